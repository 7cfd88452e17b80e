#pragma once

#include <QCursor>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QTextEdit;

namespace tarnholt {

// Makes the web addresses in one rich-text box links for as long as it lives: they are marked
// whenever the box's text changes, show a pointing hand, and a left-button press on one opens
// exactly that address with openAddress, once per press. Every event still reaches the box
// unchanged, so a QTextBrowser given to it should not open links itself (setOpenLinks(false)).
// Owned by the box, so it goes with it; each box has its own.
class RichTextLinks : public QObject {
public:
    explicit RichTextLinks(QTextEdit *box);
    // Ends the link support and gives the box its pointer back. The link marks stay in the
    // document: removing them would change its formats and make the box lay it all out again
    // (unmarkWebAddresses removes them where that is wanted).
    ~RichTextLinks() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void markChangedText(int position, int added);
    void showPointer(const QTextEdit &box, QWidget *viewport, QPoint position);

    QPointer<QTextEdit> m_box;
    // The viewport goes before the box's other children, this one among them.
    QPointer<QWidget> m_viewport;
    QMetaObject::Connection m_marking;
    QCursor m_pointerBefore;
    bool m_trackedMouseBefore = false;
    bool m_overLink = false;
    bool m_markingNow = false;
};

} // namespace tarnholt
