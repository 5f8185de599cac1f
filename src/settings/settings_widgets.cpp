/*
 * Builds the shared pieces of a settings page. makePage puts a header row into a new vertical
 * layout on the page and returns that layout. The row holds a navy label in bold white text and a
 * help button. group adds a titled box with its own vertical layout to a given layout. radioButton
 * puts a named radio button into such a box and into an exclusive button group, so group must come
 * first.
 */
#include "settings/settings_widgets.h"

#include "controls/push_button.h"
#include "controls/widget_colors.h"
#include "platform/help.h"
#include "platform/services.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace arkivo::settings {

// header may be null, and then the label is not handed back. Widgets added to the returned layout
// go below the header row.
QBoxLayout* makePage(QWidget* page, const QString& headerText, const char* helpTopic, QLabel** header) {
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(4);
    auto* top = new QHBoxLayout;
    auto* label = new QLabel(headerText, page);
    controls::setColors(label, {{QPalette::Window, QColor(0, 0, 0x80)}, {QPalette::WindowText, Qt::white}},
                        controls::Fill::Background);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setMargin(4);
    // A QLabel takes no focus by default; StrongFocus lets the header take it by tab or click.
    label->setFocusPolicy(Qt::StrongFocus);
    top->addWidget(label, 1);
    // The topic is copied into a QString the lambda captures by value, so helpTopic need not
    // outlive this call.
    const QString topic = QString::fromUtf8(helpTopic);
    QPushButton* help = controls::makeButton(page, QStringLiteral("Ohje F1"), {.hint = QStringLiteral("Ohje")});
    // With page as the context, the connection ends when the page is destroyed.
    QObject::connect(help, &QPushButton::clicked, page, [topic] { platform::help().show(topic); });
    top->addWidget(help);
    outer->addLayout(top);
    if (header)
        *header = label;
    return outer;
}

// The box is made without a parent; adding it to into gives it to into's widget.
QGroupBox* group(const QString& title, QBoxLayout* into) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(1);
    into->addWidget(box);
    return box;
}

QRadioButton* radioButton(const char* name, const QString& caption, QButtonGroup* exclusive, QGroupBox* box,
                          bool checked) {
    auto* r = new QRadioButton(caption, box);
    r->setObjectName(QString::fromLatin1(name));
    r->setChecked(checked);
    exclusive->addButton(r);
    box->layout()->addWidget(r);
    return r;
}

} // namespace arkivo::settings
