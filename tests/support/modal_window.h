#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>

// Runs act on the modal window of type T as soon as it is open, inside the loop that runs it.
// The returned timer keeps watching until it is destroyed or has acted once.
template <typename T> std::unique_ptr<QTimer> onModalWindow(std::function<void(T *)> act)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(10);
    QTimer *watch = timer.get();
    QObject::connect(watch, &QTimer::timeout, watch, [watch, act] {
        if (auto *window = qobject_cast<T *>(QApplication::activeModalWidget())) {
            watch->stop();
            act(window);
        }
    });
    timer->start();
    return timer;
}
