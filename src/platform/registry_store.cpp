/*
 * Keeps a registry-like tree of keys and string values in a text file, but maps the autostart Run
 * key onto an AutostartEntry once mapping is on. Each change goes into the in-memory root, is
 * recorded as a TreeChange and marks the store dirty, which queues a single save on the event
 * loop. A save re-reads the file, replays the recorded changes onto it and writes the result, so
 * other edits to the file survive unless fromText replaced the whole tree. load fills the tree,
 * and a damaged file is renamed aside while the tree starts empty.
 */
#include "platform/registry_store.h"

#include "common/finnish_format.h"
#include "common/whole_file.h"
#include "platform/autostart_entry.h"
#include "platform/registry_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

namespace arkivo::platform {

namespace {

// Backslash path of the autostart Run key, which isRunKey compares without regard to case.
const QString kRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QStringList splitPath(const QString& key) {
    // Empty parts are dropped, so a leading, trailing or doubled backslash adds no extra level.
    return key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

bool isRunKey(const QString& key) {
    return splitPath(key).join(QLatin1Char('\\')).compare(kRunKey, Qt::CaseInsensitive) == 0;
}

// UTF-8 as written here, or UTF-16 with a byte-order mark as regedit exports.
QString decodeFile(const QByteArray& bytes) {
    // Either byte-order mark selects UTF-16, and the decoder takes the byte order from the mark.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16);
        return decoder(bytes);
    }
    return QString::fromUtf8(bytes);
}

} // namespace

namespace {

// One change this process made to the tree since it last read or wrote the
// file. A save applies these, in order, to the file as it is then, so that
// what someone else wrote there meanwhile (an edit by hand) is kept.
struct TreeChange {
    // Set records the written text. ClearKey empties a key's values and subkeys but keeps the key.
    // DeleteKey removes the key from its parent.
    enum class Kind { Set, DeleteValue, DeleteKey, ClearKey } kind;
    QString key;
    QString name;
    QString text;
};

registry_text::Key* findIn(const registry_text::Key& root, const QString& key) {
    const registry_text::Key* k = &root;
    for (const QString& part : splitPath(key)) {
        // The first missing part ends the walk with null. An empty path gives the root itself.
        k = k->child(part);
        if (!k)
            return nullptr;
    }
    return const_cast<registry_text::Key*>(k);
}

registry_text::Key& makeIn(registry_text::Key& root, const QString& key) {
    registry_text::Key* k = &root;
    // Missing levels are created along the way, so the returned key always exists.
    for (const QString& part : splitPath(key))
        k = &k->makeChild(part);
    return *k;
}

void applyChange(registry_text::Key& root, const TreeChange& c) {
    switch (c.kind) {
    case TreeChange::Kind::Set:
        makeIn(root, c.key).setString(c.name, c.text);
        break;
    case TreeChange::Kind::DeleteValue:
        if (registry_text::Key* k = findIn(root, c.key))
            k->removeValue(c.name);
        break;
    case TreeChange::Kind::DeleteKey: {
        const QStringList parts = splitPath(c.key);
        // The parent path is every part but the last. For a one-part key it is empty, which finds
        // the root.
        if (registry_text::Key* parent = findIn(root, QStringList(parts.mid(0, parts.size() - 1)).join(u'\\')))
            parent->removeChild(parts.last());
        break;
    }
    case TreeChange::Kind::ClearKey: {
        registry_text::Key& k = makeIn(root, c.key);
        k.values.clear();
        k.children.clear();
        break;
    }
    }
}

} // namespace

struct RegistryStore::Impl {
    QString filePath;
    AutostartEntry autostart;
    bool autostartMapped = false;
    registry_text::Key root;
    bool dirty = false;
    // Set while a queued save is pending, so repeated changes queue only one save.
    bool saveScheduled = false;
    std::vector<TreeChange> changes; // since the file was last read or written
    bool replaced = false;           // the whole tree was set from a text: write it as it is
    QObject context;                 // queued saves die with the store

    registry_text::Key* find(const QString& key) const { return findIn(root, key); }
    registry_text::Key& make(const QString& key) { return makeIn(root, key); }

    void record(RegistryStore* store, TreeChange change) {
        changes.push_back(std::move(change));
        changed(store);
    }

    // Mapping is on only for a store given a file path or an autostart folder. A store made with
    // no arguments keeps the Run key in its tree.
    bool mapsRunKey(const QString& key) const { return autostartMapped && isRunKey(key); }

    void changed(RegistryStore* store) {
        dirty = true;
        // A store without a file only marks itself dirty and never writes anything.
        if (!filePath.isEmpty())
            store->scheduleSave();
    }
};

RegistryStore::RegistryStore() : d(std::make_unique<Impl>()) {}

RegistryStore::RegistryStore(const QString& filePath) : d(std::make_unique<Impl>()) {
    d->filePath = filePath;
    d->autostartMapped = true;
    d->autostart.dir = AutostartEntry::defaultDir();
    // The quit hook writes pending changes while the application still exists. It is tied to
    // context, so it goes away with the store.
    if (auto* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, &d->context, [this] {
            if (d->dirty)
                (void)save(); // at quit nobody is left to tell
        });
}

RegistryStore::~RegistryStore() {
    // A failed save here is discarded.
    if (d->dirty && !d->filePath.isEmpty())
        (void)save();
}

RegistryStore::LoadResult RegistryStore::load() {
    LoadResult result;
    // The tree is emptied first, so with no file path or no file the result stays a default one
    // over an empty tree.
    d->root = registry_text::Key();
    d->dirty = false;
    if (d->filePath.isEmpty())
        return result;
    QFile file(d->filePath);
    if (!file.exists())
        return result;
    QString error;
    bool readable = file.open(QIODevice::ReadOnly);
    if (readable) {
        const QByteArray bytes = file.readAll();
        file.close();
        // fromText marks the store dirty and replaced. The lines below undo that, because a tree
        // just read from the file has nothing to save.
        if (fromText(decodeFile(bytes), &error)) {
            d->dirty = false;
            d->saveScheduled = false;
            d->changes.clear();
            d->replaced = false;
            return result;
        }
    } else {
        error = fi::fileError(file.errorString());
    }
    // Set the damaged file aside so that nothing of it is lost, and start from design values.
    const QString aside = d->filePath + QStringLiteral(".vioittunut-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The tree ends up empty either way, and the message tells whether the file was moved to the
    // timestamped name or left where it was.
    result.ok = false;
    if (QFile::rename(d->filePath, aside)) {
        result.setAsidePath = aside;
        result.error = QStringLiteral("Asetustiedosto %1 oli vioittunut (%2). Se siirrettiin nimelle %3, ja "
                                      "Arkivo aloittaa oletusasetuksin.")
                           .arg(QDir::toNativeSeparators(d->filePath), error, QDir::toNativeSeparators(aside));
    } else {
        result.error = QStringLiteral("Asetustiedostoa %1 ei voitu lukea (%2), eikä sitä voitu siirtää sivuun. "
                                      "Arkivo aloittaa oletusasetuksin.")
                           .arg(QDir::toNativeSeparators(d->filePath), error);
    }
    d->root = registry_text::Key();
    return result;
}

RegistryStore::SaveResult RegistryStore::save() {
    // Cleared first, so a queued save that arrives after this one finds nothing scheduled and does
    // nothing.
    d->saveScheduled = false;
    if (d->filePath.isEmpty()) {
        d->dirty = false;
        return {};
    }
    const auto failed = [this](const QString& reason) {
        return SaveResult{false, QStringLiteral("Asetuksia ei voitu tallentaa tiedostoon %1:\n%2")
                                     .arg(QDir::toNativeSeparators(d->filePath), reason)};
    };
    const QFileInfo info(d->filePath);
    if (!QDir().mkpath(info.absolutePath()))
        return failed(QStringLiteral("Kansiota %1 ei voi luoda.").arg(QDir::toNativeSeparators(info.absolutePath())));
    // The file as it is now, with this process's own changes on top: values
    // that someone else changed meanwhile and this process did not stay theirs.
    if (!d->replaced) {
        // If the file cannot be opened or parsed, the in-memory tree is written as it is and
        // replaces the file.
        QFile current(d->filePath);
        if (current.open(QIODevice::ReadOnly)) {
            registry_text::Key merged;
            if (registry_text::parse(decodeFile(current.readAll()), merged, nullptr)) {
                for (const TreeChange& change : d->changes)
                    applyChange(merged, change);
                // The merged tree becomes the live one, so values others wrote now show in reads
                // as well.
                d->root = std::move(merged);
            }
        }
    }
    // On failure dirty and the recorded changes stay, so the next change queues another save that
    // still carries them.
    if (const WriteResult written = writeWholeFile(d->filePath, toText().toUtf8(), kOwnerOnly); !written.ok)
        return failed(written.reason);
    d->dirty = false;
    d->changes.clear();
    d->replaced = false;
    return {};
}

void RegistryStore::scheduleSave() {
    if (d->saveScheduled || d->filePath.isEmpty())
        return;
    auto* app = QCoreApplication::instance();
    // With no application there is no event loop to queue on, so the save runs at once.
    if (!app) {
        (void)save();
        return;
    }
    d->saveScheduled = true;
    // Queued on context, so all changes made before the event loop runs share one save, and a
    // store destroyed first takes the pending call with it.
    QMetaObject::invokeMethod(
        &d->context,
        [this] {
            // A direct save in between clears the flag, and this call then does nothing.
            if (d->saveScheduled)
                (void)save();
        },
        Qt::QueuedConnection);
}

QString RegistryStore::filePath() const {
    return d->filePath;
}

bool RegistryStore::keyExists(const QString& key) const {
    // A mapped Run key counts as existing whenever an autostart entry exists, even if the tree
    // lacks the key.
    if (d->mapsRunKey(key) && d->autostart.read())
        return true;
    return d->find(key) != nullptr;
}

std::optional<QString> RegistryStore::value(const QString& key, const QString& name) const {
    if (d->mapsRunKey(key)) {
        const auto entry = d->autostart.read();
        // The mapped Run key holds at most one entry, and only a name matching it without regard
        // to case returns its command.
        if (entry && entry->first.compare(name, Qt::CaseInsensitive) == 0)
            return entry->second;
        return std::nullopt;
    }
    const registry_text::Key* k = d->find(key);
    if (!k)
        return std::nullopt;
    const registry_text::Value* v = k->value(name);
    // A value that is not a string reads as missing.
    if (!v || !v->isString)
        return std::nullopt;
    return v->text;
}

void RegistryStore::setValue(const QString& key, const QString& name, const QString& text) {
    if (d->mapsRunKey(key)) {
        // A registry value write reports nothing; an entry that could not be
        // written reads back as missing, which is what the panel then shows.
        (void)d->autostart.write(name, text);
        return;
    }
    registry_text::Key& k = d->make(key);
    registry_text::Value* v = k.value(name);
    // Writing the text a string value already has records nothing and queues no save.
    if (v && v->isString && v->text == text)
        return;
    k.setString(name, text);
    d->record(this, {TreeChange::Kind::Set, key, name, text});
}

bool RegistryStore::deleteValue(const QString& key, const QString& name) {
    if (d->mapsRunKey(key)) {
        const auto entry = d->autostart.read();
        // Only the entry's own name deletes it.
        if (!entry || entry->first.compare(name, Qt::CaseInsensitive) != 0)
            return false;
        return d->autostart.remove();
    }
    registry_text::Key* k = d->find(key);
    if (!k || !k->removeValue(name))
        return false;
    d->record(this, {TreeChange::Kind::DeleteValue, key, name, {}});
    return true;
}

bool RegistryStore::deleteKey(const QString& key) {
    const QStringList parts = splitPath(key);
    if (parts.isEmpty())
        return false;
    bool removed = false;
    // Both the autostart entry and the tree's key are removed, and the result is true if either
    // one went.
    if (d->mapsRunKey(key) && d->autostart.read())
        removed = d->autostart.remove();
    registry_text::Key* parent = d->find(QStringList(parts.mid(0, parts.size() - 1)).join(QLatin1Char('\\')));
    if (parent && parent->removeChild(parts.last())) {
        d->record(this, {TreeChange::Kind::DeleteKey, key, {}, {}});
        removed = true;
    }
    return removed;
}

void RegistryStore::clearKey(const QString& key) {
    // Clearing a mapped Run key removes the autostart entry and leaves the tree as it is.
    if (d->mapsRunKey(key)) {
        d->autostart.remove();
        return;
    }
    registry_text::Key& k = d->make(key);
    k.values.clear();
    k.children.clear();
    d->record(this, {TreeChange::Kind::ClearKey, key, {}, {}});
}

QStringList RegistryStore::valueNames(const QString& key) const {
    if (d->mapsRunKey(key)) {
        const auto entry = d->autostart.read();
        return entry ? QStringList{entry->first} : QStringList{};
    }
    QStringList names;
    if (const registry_text::Key* k = d->find(key))
        for (const registry_text::Value& v : k->values)
            names << v.name;
    return names;
}

QStringList RegistryStore::subKeys(const QString& key) const {
    QStringList names;
    // Reads only the tree, even for the Run key. Names come from each child's stored name, since
    // the map key is the folded form.
    if (const registry_text::Key* k = d->find(key))
        for (const auto& [folded, child] : k->children)
            names << child->name;
    return names;
}

QString RegistryStore::readString(const QString& key, const QString& name) const {
    return value(key, name).value_or(QString());
}

void RegistryStore::writeString(const QString& key, const QString& name, const QString& text) {
    setValue(key, name, text);
}

bool RegistryStore::readBool(const QString& key, const QString& section, const QString& name) const {
    // As an ini switch reads an integer: any non-zero number is on, anything else off.
    bool ok = false;
    // The value lives under key\section. For example, " 2 " is on, while "0" and "ja" are off.
    const int n = readString(key + QLatin1Char('\\') + section, name).trimmed().toInt(&ok);
    return ok && n != 0;
}

void RegistryStore::writeBool(const QString& key, const QString& section, const QString& name, bool on) {
    setValue(key + QLatin1Char('\\') + section, name, on ? QStringLiteral("1") : QStringLiteral("0"));
}

QString RegistryStore::toText() const {
    return registry_text::write(d->root);
}

bool RegistryStore::fromText(const QString& text, QString* error) {
    registry_text::Key parsed;
    QString message;
    if (!registry_text::parse(text, parsed, &message)) {
        if (error)
            *error = message;
        return false;
    }
    // Success replaces the whole tree, drops the recorded changes and queues a save that writes
    // this tree over the file without merging.
    d->root = std::move(parsed);
    d->replaced = true;
    d->changes.clear();
    d->changed(this);
    return true;
}

void RegistryStore::setAutostartDir(const QString& dir) {
    d->autostart.dir = dir;
    // Turns on the Run-key mapping for any store, including one made without a file.
    d->autostartMapped = true;
}

QString defaultRegistryPath() {
    const QString home = qEnvironmentVariable("ARKIVO_HOME");
    // Uses the same ARKIVO_HOME as programFolder. Otherwise the file goes under the XDG config
    // home, which defaults to ~/.config.
    if (!home.isEmpty())
        return QDir(home).filePath(QStringLiteral("Arkivo.reg"));
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/arkivo/Arkivo.reg");
}

} // namespace arkivo::platform
