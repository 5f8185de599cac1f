#pragma once

#include <QAction>

namespace arkivo::controls {

// A menu item with the stored names `Checked`, `Visible`, `Enabled`,
// `Caption` and `ShortCut` (the numeric short-cut code, short_cut.h). Hidden
// marks are checkable items that are never shown; only their check state
// matters. The short cut is shown beside the caption and answered by the
// menus themselves (PopupMenu), not by a Qt shortcut, so that two items may
// share a key and the first visible one answers.
class MarkAction : public QAction {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ isChecked WRITE setChecked)
    Q_PROPERTY(bool Visible READ isVisible WRITE setVisible)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int ShortCut READ shortCut WRITE setShortCut)

public:
    MarkAction(const QString& name, const QString& caption, QObject* parent, bool checkable = false,
               bool checked = false);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int shortCut() const { return m_shortCut; }
    void setShortCut(int code);

private:
    void updateText();

    QString m_caption;
    int m_shortCut = 0;
};

} // namespace arkivo::controls
