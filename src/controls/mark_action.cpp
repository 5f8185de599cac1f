#include "controls/mark_action.h"

#include "controls/short_cut.h"

namespace arkivo::controls {

MarkAction::MarkAction(const QString& name, const QString& caption, QObject* parent, bool checkable, bool checked)
    : QAction(caption, parent), m_caption(caption) {
    setObjectName(name);
    setCheckable(checkable);
    if (checkable)
        setChecked(checked);
}

void MarkAction::setCaption(const QString& caption) {
    m_caption = caption;
    updateText();
}

void MarkAction::setShortCut(int code) {
    m_shortCut = shortCutText(code).isEmpty() ? 0 : code;
    updateText();
}

void MarkAction::updateText() {
    // The menu lays out the part after the tab as the short-cut column.
    const QString keys = shortCutText(m_shortCut);
    setText(keys.isEmpty() ? m_caption : m_caption + u'\t' + keys);
}

} // namespace arkivo::controls
