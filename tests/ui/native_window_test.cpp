/*
 * Checks that createWithOwnIconOnly gives a widget's native window the widget's own icon and
 * leaves the application-wide icon alone, so a window created later still gets the application's
 * icon. The icons are plain 16 by 16 fills and are compared by the colour at their centre.
 */
#include "ui/native_window.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QtTest>
#include <QWindow>

#include <memory>

using namespace tarnholt;

namespace {

QIcon plainIcon(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

QRgb iconColour(const QIcon &icon)
{
    // Reads the pixel at (8, 8); with a solid fill any pixel stands for the whole icon.
    return icon.pixmap(16, 16).toImage().pixel(8, 8);
}

} // namespace

class NativeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void windowKeepsItsIconAndApplicationGetsItsOwnBack();
};

void NativeWindowTest::windowKeepsItsIconAndApplicationGetsItsOwnBack()
{
    QApplication::setWindowIcon(plainIcon(Qt::red));
    auto window = std::make_unique<QWidget>();
    window->setWindowIcon(plainIcon(Qt::blue));

    createWithOwnIconOnly(window.get());

    QVERIFY(window->windowHandle() != nullptr);
    QCOMPARE(iconColour(window->windowHandle()->icon()), QColor(Qt::blue).rgb());
    QCOMPARE(iconColour(QApplication::windowIcon()), QColor(Qt::red).rgb());
    // A window made afterwards has the application's icon again.
    QWidget later;
    // winId forces the native window to exist, so windowHandle is not null.
    later.winId();
    QCOMPARE(iconColour(later.windowHandle()->icon()), QColor(Qt::red).rgb());
}

QTEST_MAIN(NativeWindowTest)
#include "native_window_test.moc"
