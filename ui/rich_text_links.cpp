/*
 * Gives one text box clickable web addresses by watching its document and its viewport. The
 * constructor marks the addresses already there and connects contentsChange so that only the range
 * just inserted is marked again. Mouse moves switch the viewport's cursor to a pointing hand on
 * entering an anchor and back on leaving, and a left press opens the anchor under it. The
 * destructor restores the tracking and cursor it changed.
 */
#include "ui/rich_text_links.h"

#include "report/web_address.h"
#include "site/page_opener.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTextEdit>
#include <QUrl>

namespace tarnholt {

RichTextLinks::RichTextLinks(QTextEdit *box) : QObject(box), m_box(box), m_viewport(box->viewport())
{
    QWidget *viewport = box->viewport();
    viewport->installEventFilter(this);
    // Moves without a button pressed, for the pointing hand.
    m_trackedMouseBefore = viewport->hasMouseTracking();
    // The earlier setting is kept above so the destructor can put it back.
    viewport->setMouseTracking(true);

    QTextDocument *document = box->document();
    m_marking = connect(document, &QTextDocument::contentsChange, this,
                        [this](int position, int, int added) { markChangedText(position, added); });
    markWebAddresses(*document);
}

RichTextLinks::~RichTextLinks()
{
    disconnect(m_marking);
    if (QWidget *viewport = m_viewport.data()) {
        viewport->removeEventFilter(this);
        // Only while the hand is shown is the viewport's cursor ours to undo.
        if (m_overLink)
            viewport->setCursor(m_pointerBefore);
        viewport->setMouseTracking(m_trackedMouseBefore);
    }
}

void RichTextLinks::markChangedText(int position, int added)
{
    // Marking changes formats, which is a change of the contents too.
    QTextEdit *box = m_box.data();
    // The flag stops the format change made by marking from re-entering this method.
    if (m_markingNow || box == nullptr)
        return;
    m_markingNow = true;
    // Only inserted text is marked: position 10 with 5 added marks 10 to 15, and removed
    // characters need nothing.
    markWebAddresses(*box->document(), position, position + added);
    m_markingNow = false;
}

bool RichTextLinks::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport still gets events while the box is being destroyed, when the box is no
    // longer one: look at the box only for mouse events.
    const QEvent::Type type = event->type();
    if (watched != m_viewport || (type != QEvent::MouseButtonPress && type != QEvent::MouseMove))
        return false;
    QTextEdit *box = m_box.data();
    if (box == nullptr)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (type == QEvent::MouseMove) {
        showPointer(*box, static_cast<QWidget *>(watched), mouse->position().toPoint());
    } else if (mouse->button() == Qt::LeftButton) {
        const QString href = box->anchorAt(mouse->position().toPoint());
        if (!href.isEmpty())
            openAddress(QUrl(href));
    }
    // Never consumes the event, so the box still selects and scrolls as usual.
    return false;
}

void RichTextLinks::showPointer(const QTextEdit &box, QWidget *viewport, QPoint position)
{
    const bool overLink = !box.anchorAt(position).isEmpty();
    // Acting only on a change keeps m_pointerBefore from being overwritten by the hand during
    // moves within one link.
    if (overLink == m_overLink)
        return;
    if (overLink) {
        m_pointerBefore = viewport->cursor();
        viewport->setCursor(Qt::PointingHandCursor);
    } else {
        viewport->setCursor(m_pointerBefore);
    }
    m_overLink = overLink;
}

} // namespace tarnholt
