#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QTimer>

#include <vector>

// Answers every modal message box the code under test opens, and remembers what it said.
class MessageBoxAnswerer : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        Qt::WindowFlags flags;
        QString styleName; // of the box, which takes the desktop's style
    };

    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : m_answer(answer)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { answerOpenBox(); });
        m_timer.start();
    }

    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }
    const std::vector<Seen> &seen() const { return m_seen; }
    void clear() { m_seen.clear(); }

private:
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == m_lastBox)
            return;
        m_lastBox = box;
        m_seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                          box->windowFlags(), box->style()->name()});
        if (QAbstractButton *button = box->button(m_answer))
            button->click();
        else
            box->reject();
    }

    QTimer m_timer;
    QMessageBox::StandardButton m_answer;
    QPointer<QMessageBox> m_lastBox; // a later box may reuse a closed one's address
    std::vector<Seen> m_seen;
};
