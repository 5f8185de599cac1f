/*
 * Keeps a window's place and its listed properties in the registry store, reading them when the
 * window is attached or shown and writing them when it hides, closes or the run ends. attach()
 * installs the storage as an event filter on its window, adds it to a shared list and loads;
 * eventFilter then calls load() and save() at shows, hides and accepted closes, and saveAll()
 * walks the shared list. Both load() and save() go through forEachStored, which splits each
 * "Component.Property" entry, finds the component and binds the property. Fonts and string lists
 * then get their own layouts, and every other property is one text value. m_needsSave, shared by
 * the filter, save() and saveAll(), records which windows still owe a save.
 */
#include "settings/form_storage.h"

#include "common/colors.h"
#include "common/font_value.h"
#include "platform/registry_store.h"
#include "platform/services.h"
#include "settings/property_binding.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <functional>

namespace arkivo::settings {

namespace {

using Kind = PropertyBinding::Kind;

// Storages that ran attach(), in attach order. Each removes itself in its destructor, so saveAll()
// only visits live storages; attach() appends at most once thanks to m_attached.
QList<FormStorage*>& attachedStorages() {
    static QList<FormStorage*> list;
    return list;
}

// Null when no registry store is installed; load() and save() check this before anything else, and
// the helpers below assume it is set.
platform::RegistryStore* store() {
    return platform::services().registry;
}

// "Panel1.Left" -> ("Panel1", "Left"); a name without a full stop is a property of the window.
std::pair<QString, QString> splitEntry(const QString& entry) {
    // Only the last full stop splits, so "A.B.C" gives component "A.B" and property "C".
    const int dot = entry.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {QString(), entry.trimmed()};
    return {entry.left(dot).trimmed(), entry.mid(dot + 1).trimmed()};
}

// A missing value and text that is not an integer both give nullopt: " 42 " gives 42, "4x" gives
// nothing.
std::optional<int> readInt(const QString& key, const QString& name) {
    const auto text = store()->value(key, name);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int n = text->trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Needs exactly four comma-separated integers: "10, 20,30,40" gives {10,20,30,40}, while three or
// five parts, or any bad part, give nullopt.
std::optional<QList<int>> readFour(const QString& key, const QString& name) {
    const auto text = store()->value(key, name);
    if (!text)
        return std::nullopt;
    const QStringList parts = text->split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    QList<int> out;
    for (const QString& p : parts) {
        bool ok = false;
        out << p.trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return out;
}

// Uses the primary screen when the widget has none, and 96 when there is no screen at all.
int screenPpi(const QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

// With no screens known, the rectangle counts as visible and is applied; otherwise it must overlap
// at least one screen.
bool onSomeScreen(const QRect& rect) {
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return true;
    for (const QScreen* s : screens)
        if (s->geometry().intersects(rect))
            return true;
    return false;
}

// Each stored font value that converts changes that one attribute of the
// current font; the charset is kept for the file's sake only.
void loadFont(QObject* component, const PropertyBinding& b, const QString& key, const QString& stem) {
    // The new font starts as a copy of the current one, so attributes missing from the store keep
    // their present values, and it is assigned only if something changed.
    const QFont current = b.get().value<QFont>();
    QFont font = current;
    if (auto name = store()->value(key, stem + QStringLiteral("Name")); name && !name->trimmed().isEmpty())
        font.setFamily(name->trimmed());
    // Size wins over Height. Height goes through FontValue for a point size only when Size is
    // missing or not positive.
    if (auto size = readInt(key, stem + QStringLiteral("Size")); size && *size > 0) {
        font.setPointSize(*size);
    } else if (auto height = readInt(key, stem + QStringLiteral("Height")); height && *height != 0) {
        FontValue v;
        v.size = 0;
        v.height = *height;
        font.setPointSize(v.toQFont().pointSize());
    }
    // Pitch text other than these three names leaves fixed pitch as it is.
    if (auto pitch = store()->value(key, stem + QStringLiteral("Pitch"))) {
        if (*pitch == QLatin1String("fpFixed"))
            font.setFixedPitch(true);
        else if (*pitch == QLatin1String("fpVariable") || *pitch == QLatin1String("fpDefault"))
            font.setFixedPitch(false);
    }
    if (auto style = store()->value(key, stem + QStringLiteral("Style"))) {
        // The style is tried on a copy, so text that applyFontStyle rejects leaves the font
        // untouched.
        QFont styled = font;
        if (applyFontStyle(styled, *style))
            font = styled;
    }
    if (!(font == current))
        b.set(QVariant(font));

    // colorSet reports whether the program set the colour; a component with no font colour stops
    // here.
    bool colorSet = true;
    const auto color = fontColor(component, &colorSet);
    if (!color)
        return;
    if (auto n = readInt(key, stem + QStringLiteral("Color"))) {
        // A stored number whose top byte is 0x80 counts as a system colour, and it is skipped when
        // the palette was never set.
        const bool system = (quint32(*n) & 0xFF000000u) == 0x80000000u;
        if (system && !colorSet)
            return; // the palette already follows the desktop
        const QColor stored = colors::toQColor(*n);
        // Only a different RGBA value is written, so an equal colour runs no change handling.
        if (stored.rgba() != color->rgba())
            setFontColor(component, stored);
    }
}

void saveFont(QObject* component, const PropertyBinding& b, const QString& key, const QString& stem) {
    // Values go under the stem plus a suffix, e.g. stem "Memo1_Font" gives "Memo1_FontSize".
    bool colorSet = true;
    const auto color = fontColor(component, &colorSet);
    const qint32 colorValue = color && colorSet ? colors::fromQColor(*color) : colors::clWindowText;
    const FontValue v = FontValue::fromQFont(b.get().value<QFont>(), colorValue);
    platform::RegistryStore& r = *store();
    r.setValue(key, stem + QStringLiteral("Charset"), QString::number(v.charset));
    r.setValue(key, stem + QStringLiteral("Color"), QString::number(v.color));
    r.setValue(key, stem + QStringLiteral("Height"), QString::number(v.height));
    r.setValue(key, stem + QStringLiteral("Name"), v.name);
    r.setValue(key, stem + QStringLiteral("Pitch"), v.pitch);
    r.setValue(key, stem + QStringLiteral("Size"), QString::number(v.size));
    r.setValue(key, stem + QStringLiteral("Style"), v.style);
}

} // namespace

// m_formClass is taken here, while the window's full class is still in place; the eventFilter
// compares against it later.
FormStorage::FormStorage(QWidget* form, const QString& key, const QString& section, bool storePlace,
                         const QStringList& properties, int version)
    : QObject(form), m_form(form), m_key(key), m_section(section), m_storePlace(storePlace), m_properties(properties),
      m_version(version), m_formClass(form ? form->metaObject() : nullptr) {}

FormStorage::~FormStorage() {
    attachedStorages().removeOne(this);
}

// An empty name or the window's own objectName gives the window itself.
QObject* FormStorage::component(const QString& name) const {
    if (!m_form)
        return nullptr;
    if (name.isEmpty() || name == m_form->objectName())
        return m_form;
    // While the form is being destroyed its children list holds null entries
    // for the children already deleted, which QObject::findChild does not skip.
    const std::function<QObject*(QObject*)> find = [&](QObject* parent) -> QObject* {
        // Direct children are checked before any grandchild; after that each child's subtree is
        // searched in child order, and the first match wins.
        const QObjectList children = parent->children();
        for (QObject* child : children)
            if (child && child->objectName() == name)
                return child;
        for (QObject* child : children)
            if (child)
                if (QObject* found = find(child))
                    return found;
        return nullptr;
    };
    return find(m_form);
}

void FormStorage::forEachStored(
    const std::function<void(QObject*, const PropertyBinding&, const QString&)>& visit) const {
    // Entries whose component is missing or whose property does not bind are skipped. A bare
    // property takes the window's name: window "Main", entry "Width" gives "Main_Width".
    for (const QString& entry : m_properties) {
        const auto [componentName, property] = splitEntry(entry);
        QObject* c = component(componentName);
        const auto b = c ? bindProperty(c, property) : std::nullopt;
        if (!b)
            continue;
        visit(c, *b, (componentName.isEmpty() ? m_form->objectName() : componentName) + QLatin1Char('_') + property);
    }
}

void FormStorage::load() {
    if (!m_form || !store())
        return;
    const QString sectionKey = m_key + QLatin1Char('\\') + m_section;
    // A stored FormVersion below m_version (missing counts as 0) skips the whole load, place
    // included: stored 1 with version 2 loads nothing, and version 0 always loads.
    if (readInt(sectionKey, QStringLiteral("FormVersion")).value_or(0) < m_version)
        return;
    // Place loads first and focus last, so the focus check sees properties already loaded, such as
    // Enabled.
    if (m_storePlace)
        loadPlace();

    forEachStored([&](QObject* c, const PropertyBinding& b, const QString& valueName) {
        if (b.kind == Kind::Font) {
            loadFont(c, b, sectionKey, valueName);
            return;
        }
        std::optional<QVariant> stored;
        if (b.kind == Kind::StringList) {
            // Each string list has its own subkey "<key>\<section>.<valueName>".
            const QString listKey = m_key + QLatin1Char('\\') + m_section + QLatin1Char('.') + valueName;
            const auto count = readInt(listKey, QStringLiteral("Count"));
            // A missing or negative Count leaves the list untouched; Count 0 sets an empty list.
            if (!count || *count < 0)
                return;
            QStringList lines;
            for (int i = 0; i < *count; ++i)
                lines << store()->readString(listKey, QStringLiteral("Item%1").arg(i));
            stored = QVariant(lines);
        } else {
            const auto text = store()->value(sectionKey, valueName);
            if (!text)
                return;
            stored = parseValueText(b, *text);
        }
        // Setting only unequal values keeps equal ones from running the control's change handling.
        if (stored && !sameValue(b, b.get(), *stored))
            b.set(*stored);
    });

    if (m_storePlace) {
        const QString active = store()->readString(sectionKey, QStringLiteral("ActiveControl"));
        if (!active.isEmpty())
            if (auto* w = m_form->findChild<QWidget*>(active))
                if (w->focusPolicy() != Qt::NoFocus && w->isEnabled())
                    w->setFocus();
    }
}

void FormStorage::loadPlace() {
    const QString sectionKey = m_key + QLatin1Char('\\') + m_section;
    const auto norm = readFour(sectionKey, QStringLiteral("NormPos"));
    if (norm) {
        // Stored right and bottom are exclusive (savePlace writes left + width), so
        // "10,20,810,620" becomes an 800x600 rectangle at (10,20).
        QRect rect(QPoint((*norm)[0], (*norm)[1]), QPoint((*norm)[2] - 1, (*norm)[3] - 1));
        const int storedPpi = readInt(sectionKey, QStringLiteral("PixelsPerInch")).value_or(0);
        const int ppi = screenPpi(m_form);
        // Coordinates scale by current over stored pixels per inch with integer division: stored
        // 96, now 144, so width 800 becomes 1200.
        if (storedPpi > 0 && storedPpi != ppi)
            rect = QRect(rect.left() * ppi / storedPpi, rect.top() * ppi / storedPpi, rect.width() * ppi / storedPpi,
                         rect.height() * ppi / storedPpi);
        // An empty rectangle, or one on no screen, leaves the window where it is.
        if (rect.width() > 0 && rect.height() > 0 && onSomeScreen(rect)) {
            m_form->move(rect.topLeft());
            m_form->resize(rect.size());
        }
    }
    if (const auto show = readInt(sectionKey, QStringLiteral("ShowCmd"))) {
        // Minimised and maximised are cleared first, so ShowCmd 2 comes back restored and only 3
        // maximises; other state bits are kept.
        Qt::WindowStates state = m_form->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
        if (*show == 3)
            state |= Qt::WindowMaximized;
        if (state != m_form->windowState())
            m_form->setWindowState(state);
    }
}

void FormStorage::savePlace() {
    const QString sectionKey = m_key + QLatin1Char('\\') + m_section;
    platform::RegistryStore& r = *store();
    const Qt::WindowStates state = m_form->windowState();
    // Minimised (2) is checked before maximised (3); anything else is 1.
    const int showCmd = state & Qt::WindowMinimized ? 2 : state & Qt::WindowMaximized ? 3 : 1;
    // Qt keeps the restored geometry of a maximised window apart.
    const QRect geometry = (state & (Qt::WindowMinimized | Qt::WindowMaximized)) && m_form->normalGeometry().isValid()
                               ? m_form->normalGeometry()
                               : QRect(m_form->pos(), m_form->size());
    // Flags and MinMaxPos are fixed texts; only ShowCmd, PixelsPerInch and NormPos carry the
    // window's state.
    r.setValue(sectionKey, QStringLiteral("Flags"), QStringLiteral("0"));
    r.setValue(sectionKey, QStringLiteral("ShowCmd"), QString::number(showCmd));
    r.setValue(sectionKey, QStringLiteral("PixelsPerInch"), QString::number(screenPpi(m_form)));
    r.setValue(sectionKey, QStringLiteral("MinMaxPos"), QStringLiteral("-1,-1,-1,-1"));
    r.setValue(sectionKey, QStringLiteral("NormPos"),
               QStringLiteral("%1,%2,%3,%4")
                   .arg(geometry.left())
                   .arg(geometry.top())
                   .arg(geometry.left() + geometry.width())
                   .arg(geometry.top() + geometry.height()));
}

void FormStorage::save() {
    if (!m_form || !store())
        return;
    const QString sectionKey = m_key + QLatin1Char('\\') + m_section;
    platform::RegistryStore& r = *store();
    // The current version is written first, so the next load() passes its version check.
    r.setValue(sectionKey, QStringLiteral("FormVersion"), QString::number(m_version));
    if (m_storePlace) {
        savePlace();
        // Only a named descendant with focus is recorded; otherwise the ActiveControl already
        // stored stays.
        QWidget* focus = m_form->focusWidget();
        if (focus && focus != m_form && m_form->isAncestorOf(focus) && !focus->objectName().isEmpty())
            r.setValue(sectionKey, QStringLiteral("ActiveControl"), focus->objectName());
    }
    forEachStored([&](QObject* c, const PropertyBinding& b, const QString& valueName) {
        if (b.kind == Kind::Font) {
            saveFont(c, b, sectionKey, valueName);
        } else if (b.kind == Kind::StringList) {
            const QString listKey = m_key + QLatin1Char('\\') + m_section + QLatin1Char('.') + valueName;
            const QStringList lines = b.get().toStringList();
            // Cleared first so items from a longer earlier list do not remain after Count.
            r.clearKey(listKey);
            r.setValue(listKey, QStringLiteral("Count"), QString::number(lines.size()));
            for (int i = 0; i < lines.size(); ++i)
                r.setValue(listKey, QStringLiteral("Item%1").arg(i), lines[i]);
        } else {
            r.setValue(sectionKey, valueName, valueText(b, b.get()));
        }
    });
    // saveAll() skips this storage until the next non-spontaneous show sets the flag again.
    m_needsSave = false;
}

void FormStorage::attach() {
    // A second attach() does nothing, so the filter is installed and listed once.
    if (!m_form || m_attached)
        return;
    m_attached = true;
    m_form->installEventFilter(this);
    attachedStorages().append(this);
    load();
}

void FormStorage::saveAll() {
    for (FormStorage* storage : attachedStorages())
        if (storage->m_needsSave)
            storage->save();
}

bool FormStorage::eventFilter(QObject* watched, QEvent* event) {
    // The filter reacts only to its own window.
    if (watched != m_form)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        // A spontaneous show is the window system's, at a restore from minimised.
        if (!event->spontaneous()) {
            load();
            m_needsSave = true;
        }
        break;
    case QEvent::Hide:
        // A spontaneous hide is a minimise. While the window's destructor runs,
        // its own class is gone and its values cannot be read any more.
        if (!event->spontaneous() && m_needsSave && m_form->metaObject()->inherits(m_formClass)) {
            save();
            m_needsSave = true; // a hide is no close: the end of the run saves again
        }
        break;
    case QEvent::Close:
        // m_inClose keeps a close that arrives while the window handles this one from being
        // forwarded a second time.
        if (!m_inClose) {
            // Let the window decide first; save only a close it accepts.
            m_inClose = true;
            static_cast<QObject*>(m_form.data())->event(event); // QObject::event is public
            m_inClose = false;
            // The close is consumed either way, so Qt does not deliver it to the window again
            // after the direct call.
            if (event->isAccepted())
                save();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace arkivo::settings
