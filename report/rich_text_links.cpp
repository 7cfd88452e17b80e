/*
 * Turns web addresses in one QTextEdit into clickable links. hookRichTextLinks marks the addresses
 * already in the document and re-marks edited paragraphs on each contentsChange. It also puts a
 * LinkClickFilter on the viewport, which opens the anchor under a left press and shows a pointing
 * hand over anchors. All of this sits in one function-local LinkHookState, so hooking a box first
 * unhooks the previous one.
 */
#include "report/rich_text_links.h"

#include "report/web_address.h"
#include "site/page_opener.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTextEdit>
#include <QUrl>

namespace tarnholt {

namespace {

// Watches the viewport without consuming anything: eventFilter always returns false, so the box
// still handles every press and move itself. Being parented to the box, it goes with the box.
class LinkClickFilter : public QObject {
public:
    explicit LinkClickFilter(QTextEdit *richText)
        : QObject(richText), m_richText(richText), m_viewport(richText->viewport())
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The viewport still gets events while the box is being destroyed: look at the box
        // only for mouse events.
        if (watched != m_viewport)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto *press = static_cast<QMouseEvent *>(event);
            if (press->button() == Qt::LeftButton) {
                const QString href = m_richText->anchorAt(press->position().toPoint());
                if (!href.isEmpty())
                    openAddress(QUrl(href));
            }
            break;
        }
        case QEvent::MouseMove:
            showPointer(static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        default:
            break;
        }
        return false;
    }

    // Puts back the cursor saved on entering a link, so the viewport is not left showing a hand
    // once the filter is deleted.
    void restorePointer()
    {
        if (m_overLink)
            m_viewport->setCursor(m_pointerBefore);
        m_overLink = false;
    }

private:
    // Acts only when the pointer crosses between link and plain text: entering saves the
    // viewport's current cursor and shows the hand, leaving puts the saved one back.
    void showPointer(QPoint position)
    {
        const bool overLink = !m_richText->anchorAt(position).isEmpty();
        if (overLink == m_overLink)
            return;
        if (overLink) {
            m_pointerBefore = m_viewport->cursor();
            m_viewport->setCursor(Qt::PointingHandCursor);
        } else {
            m_viewport->setCursor(m_pointerBefore);
        }
        m_overLink = overLink;
    }

    QTextEdit *const m_richText;
    QWidget *const m_viewport;
    QCursor m_pointerBefore;
    bool m_overLink = false;
};

// The one hooked box. QPointer, because the box may be destroyed before it is unhooked.
struct LinkHookState {
    QPointer<QTextEdit> richText;
    QPointer<QWidget> owner;
    QPointer<LinkClickFilter> filter;
    QMetaObject::Connection marking;
    bool markingNow = false;
    // Mouse tracking as it was before hooking, restored on unhook.
    bool trackedMouseBefore = false;
    // Set last in hookRichTextLinks; unhook does nothing while it is false, and the reset at the
    // end of unhook clears it again.
    bool hooked = false;
};

LinkHookState &hookState()
{
    static LinkHookState state;
    return state;
}

} // namespace

void hookRichTextLinks(QTextEdit *richText, QWidget *owner)
{
    unhookRichTextLinks();
    if (richText == nullptr)
        return;

    LinkHookState &state = hookState();
    state.richText = richText;
    state.owner = owner;
    state.filter = new LinkClickFilter(richText);
    richText->viewport()->installEventFilter(state.filter);
    // Moves without a button pressed, for the pointing hand.
    state.trackedMouseBefore = richText->viewport()->hasMouseTracking();
    richText->viewport()->setMouseTracking(true);

    QTextDocument *document = richText->document();
    // The filter is the context object, so deleting the filter in unhook also drops this
    // connection.
    state.marking = QObject::connect(document, &QTextDocument::contentsChange, state.filter,
                                     [document](int position, int, int added) {
                                         // Marking changes formats, which is a change too.
                                         LinkHookState &current = hookState();
                                         // Marking merges formats, which emits contentsChange
                                         // again; the flag makes that nested call return at once.
                                         if (current.markingNow)
                                             return;
                                         current.markingNow = true;
                                         // Only the paragraphs touched by the change are checked:
                                         // typing one character at position 40 gives position 40
                                         // and added 1, so the blocks holding 40 through 41 are
                                         // marked.
                                         markWebAddresses(*document, position, position + added);
                                         current.markingNow = false;
                                     });
    markWebAddresses(*document);
    state.hooked = true;
}

void unhookRichTextLinks(LinkMarks marks)
{
    LinkHookState &state = hookState();
    if (!state.hooked)
        return;
    QObject::disconnect(state.marking);
    if (LinkClickFilter *filter = state.filter.data(); filter != nullptr) {
        filter->restorePointer();
        delete filter;
    }
    if (QTextEdit *richText = state.richText.data(); richText != nullptr) {
        richText->viewport()->setMouseTracking(state.trackedMouseBefore);
        if (marks == LinkMarks::Remove)
            unmarkWebAddresses(*richText->document());
    }
    state = LinkHookState();
}

} // namespace tarnholt
