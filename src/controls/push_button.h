#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace arkivo::controls {

// What a push button is made with besides its caption; a field left out
// keeps Qt's default. Written with the field names:
//   makeButton(panel, QStringLiteral("&Sulje"), {.name = QStringLiteral("SuljeNappi"), .hint = ...});
struct ButtonParts {
    QString name;                            // the object name, for stored values and tests
    QString hint;                            // the tool tip
    QRect place;                             // the geometry; an empty one leaves the button to a layout
    bool enterClicks = true;                 // false where Enter belongs to the window, not to the focused button
    Qt::FocusPolicy focus = Qt::StrongFocus; // Qt::TabFocus where a click must not take the keys
};

QPushButton* makeButton(QWidget* parent, const QString& caption, const ButtonParts& parts = {});

} // namespace arkivo::controls
