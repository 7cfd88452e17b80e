#include "ui/clipboard_rule.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tarnholt {

namespace {

class ClipboardEmptier : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            emptyClipboard();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void markForNoHistory(QMimeData &data)
{
    data.setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
}

QMimeData *NoHistoryPlainTextEdit::createMimeDataFromSelection() const
{
    QMimeData *copied = QPlainTextEdit::createMimeDataFromSelection();
    if (copied)
        markForNoHistory(*copied);
    return copied;
}

QMimeData *NoHistoryTextEdit::createMimeDataFromSelection() const
{
    QMimeData *copied = QTextEdit::createMimeDataFromSelection();
    if (copied)
        markForNoHistory(*copied);
    return copied;
}

void emptyClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->clear(QClipboard::Clipboard);
    // Text selected with the mouse also lands in the primary selection (X11), which a middle
    // click pastes anywhere. The box puts it there only after it has seen the mouse release
    // this rule runs on, so it is emptied once the event has been handled. A selection that
    // another program owns is not ours to empty.
    if (clipboard->supportsSelection()) {
        QMetaObject::invokeMethod(
            clipboard,
            [clipboard] {
                if (clipboard->ownsSelection())
                    clipboard->clear(QClipboard::Selection);
            },
            Qt::QueuedConnection);
    }
}

void emptyClipboardOnUse(QAbstractScrollArea *box)
{
    QWidget *viewport = box->viewport();
    viewport->setMouseTracking(true);
    viewport->installEventFilter(new ClipboardEmptier(box));
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        QObject::connect(plain, &QPlainTextEdit::textChanged, box, &emptyClipboard);
    else if (auto *rich = qobject_cast<QTextEdit *>(box))
        QObject::connect(rich, &QTextEdit::textChanged, box, &emptyClipboard);
}

} // namespace tarnholt
