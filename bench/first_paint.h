#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace tarnholt::bench {

// Runs `then` once the first window that `isTarget` accepts has been painted: on the first
// paint event of any of its widgets a call is queued, and it runs after the repaint that sent
// that event has been drawn and flushed.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(std::function<bool(const QWidget *)> isTarget, std::function<void()> then)
        : m_isTarget(std::move(isTarget)), m_then(std::move(then))
    {
        qApp->installEventFilter(this);
    }
    ~FirstPaintWatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType() &&
            m_isTarget(static_cast<QWidget *>(watched)->window())) {
            m_seen = true;
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(this, m_then, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool(const QWidget *)> m_isTarget;
    std::function<void()> m_then;
    bool m_seen = false;
};

// Milliseconds to keep running after the first paint, from TARNHOLT_BENCH_LINGER_MS (none
// without it). Counting instructions a while past the first picture also counts the work that
// a program puts off until just after it.
inline int lingerMs()
{
    const char *value = std::getenv("TARNHOLT_BENCH_LINGER_MS");
    return value ? std::atoi(value) : 0;
}

// The line a measured program prints once its window has been painted: the proof that a run
// measured a start-up and not an early failure.
inline void reportFirstPaint(const QByteArray &windowName)
{
    std::printf("first paint: %s\n", windowName.constData());
    std::fflush(stdout);
}

inline void reportFirstPaint(const QWidget *window)
{
    reportFirstPaint(window->objectName().isEmpty() ? QByteArray(window->metaObject()->className())
                                                    : window->objectName().toUtf8());
}

// Ends the process with exit code 0 once the window has been painted once and the linger time
// has passed, after saying so on standard output (reportFirstPaint). Teardown is skipped so
// that only the way to the first picture is measured, in every program alike.
inline void endAfterFirstPaint(std::function<bool(const QWidget *)> isTarget)
{
    auto painted = std::make_shared<const QWidget *>(nullptr);
    auto isTargetAndRemember = [isTarget = std::move(isTarget), painted](const QWidget *window) {
        if (!isTarget(window))
            return false;
        *painted = window;
        return true;
    };
    new FirstPaintWatcher(std::move(isTargetAndRemember), [painted] {
        reportFirstPaint(*painted);
        const auto end = [] {
            std::fflush(nullptr);
            std::_Exit(0);
        };
        if (const int linger = lingerMs(); linger > 0)
            QTimer::singleShot(linger, end);
        else
            end();
    });
}

} // namespace tarnholt::bench
