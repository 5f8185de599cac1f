#pragma once

#include <QString>

class QBoxLayout;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

// Small builders the settings dialog's pages share.
namespace arkivo::settings {

// A page: a navy header in white bold text that can take the focus, and an
// "Ohje F1" button for the page's help topic. Returns the page's own layout,
// below the header; `header` receives the header.
QBoxLayout* makePage(QWidget* page, const QString& headerText, const char* helpTopic, QLabel** header);
QGroupBox* group(const QString& title, QBoxLayout* into);
QRadioButton* radioButton(const char* name, const QString& caption, QButtonGroup* exclusive, QGroupBox* box,
                          bool checked = false);

} // namespace arkivo::settings
