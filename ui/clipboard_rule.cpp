#include "ui/clipboard_rule.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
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

void emptyClipboard()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->clear(QClipboard::Clipboard);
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
