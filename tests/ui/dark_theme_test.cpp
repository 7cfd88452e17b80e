// Every text the windows show stays readable under a dark desktop palette: the program paints its
// own colours, so each control must set both its text and its background colour.

#include "program_windows.h"
#include "window_lookup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include <cmath>

using namespace tarnholt;

namespace {

// A desktop theme of light text on dark grey.
QPalette darkPalette()
{
    // Every role a control might use gets a dark-theme colour. Any colour the program leaves unset
    // therefore shows up dark, and a control that sets only its text colour or only its background
    // is caught.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x5f, 0xa0));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    palette.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    palette.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x40));
    palette.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
    palette.setColor(QPalette::Dark, QColor(0x19, 0x19, 0x19));
    palette.setColor(QPalette::Shadow, Qt::black);
    return palette;
}

double relativeLuminance(const QColor &colour)
{
    // sRGB channels in 0..1 are turned back into linear light and weighted for the eye's
    // sensitivity, giving 0 for black and 1 for white. The window grey 0x2b2b2b comes to about
    // 0.024.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor &first, const QColor &second)
{
    // The ratio is the lighter luminance plus 0.05 over the darker plus 0.05, in whichever order
    // the colours come, so it runs from 1 (same colour) to 21 (black on white). White text on the
    // 0x2b2b2b window grey gives 1.05 / 0.074, about 14.1.
    const double a = relativeLuminance(first) + 0.05;
    const double b = relativeLuminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

// Controls that fill their own background whether or not they are told to.
bool paintsOwnBackground(const QWidget *widget)
{
    // Windows, and widgets told to fill their background, paint their palette's background role.
    // The check box test must come before the button test: a QCheckBox is also a QAbstractButton,
    // yet it is treated here as drawing its text on whatever lies behind it.
    if (widget->isWindow() || widget->autoFillBackground())
        return true;
    if (qobject_cast<const QCheckBox *>(widget))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QMenuBar *>(widget);
}

// The colour a widget's text lies on: its own background, or the nearest one behind it.
QColor backgroundBehind(const QWidget *widget)
{
    // The walk goes from the widget up through its parents and takes the background-role colour of
    // the first one that paints. A top-level widget always counts, so the walk ends at the window
    // at the latest.
    for (const QWidget *under = widget; under; under = under->parentWidget()) {
        if (paintsOwnBackground(under))
            return under->palette().color(under->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

struct TextOnBackground {
    QPalette::ColorRole text;
    QPalette::ColorRole background; // NoRole: whatever lies behind the widget
};

// The colour pairs a widget draws its text in, none when it shows no text.
QList<TextOnBackground> textColoursOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        // A label with no text, such as one showing only a picture, yields no pair and is not
        // checked.
        if (label->text().isEmpty())
            return {};
        return {{label->foregroundRole(), QPalette::NoRole}};
    }
    // A check box's text is measured against the background behind it, matching its exclusion in
    // paintsOwnBackground.
    if (qobject_cast<const QCheckBox *>(widget))
        return {{widget->foregroundRole(), QPalette::NoRole}};
    // Push buttons are checked as ButtonText on their own Button face.
    if (qobject_cast<const QPushButton *>(widget))
        return {{QPalette::ButtonText, QPalette::Button}};
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget)) {
        if (frame->title().isEmpty())
            return {};
        return {{QPalette::WindowText, QPalette::NoRole}};
    }
    // A closed list draws its current item in the text colour on its button face.
    if (qobject_cast<const QComboBox *>(widget))
        return {{QPalette::Text, QPalette::Button}, {QPalette::ButtonText, QPalette::Button}};
    if (qobject_cast<const QLineEdit *>(widget))
        return {{QPalette::Text, QPalette::Base}};
    if (qobject_cast<const QMenuBar *>(widget))
        return {{QPalette::ButtonText, QPalette::Window}};
    if (qobject_cast<const QMenu *>(widget))
        return {{QPalette::Text, QPalette::Base}, {QPalette::WindowText, QPalette::Window}};
    // Text boxes and lists draw on their viewport.
    if (qobject_cast<const QPlainTextEdit *>(widget->parentWidget()) ||
        qobject_cast<const QTextEdit *>(widget->parentWidget()) ||
        qobject_cast<const QAbstractItemView *>(widget->parentWidget()))
        return {{QPalette::Text, QPalette::Base}, {QPalette::HighlightedText, QPalette::Highlight}};
    return {};
}

// Each text shown in the window and the windows it has popped up, with too little contrast.
QStringList unreadableTexts(QWidget *window)
{
    QStringList failures;
    // findChildren returns all descendants, not only direct children. The window itself goes
    // first, so a popup passed in, such as a menu, has its own text checked too.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        // Hidden widgets show no text, so they are skipped whatever their colours.
        if (!widget->isVisible())
            continue;
        for (const TextOnBackground &pair : textColoursOf(widget)) {
            const QColor text = widget->palette().color(pair.text);
            const QColor background = pair.background == QPalette::NoRole
                                          ? backgroundBehind(widget)
                                          : widget->palette().color(pair.background);
            const double ratio = contrastRatio(text, background);
            // 4.5:1 is the usual minimum contrast for normal-size text. A failure reads, for
            // example, "Label2 (QLabel) in frmNagScreen2: #ffffff on #ffffff, 1.00:1". A widget
            // without a name is reported by its parent's name followed by "'s child".
            if (ratio < 4.5) {
                QString name = widget->objectName();
                if (name.isEmpty() && widget->parentWidget())
                    name = widget->parentWidget()->objectName() + QStringLiteral("'s child");
                failures << QStringLiteral("%1 (%2) in %3: %4 on %5, %6:1")
                                .arg(name, QString::fromLatin1(widget->metaObject()->className()),
                                     window->objectName(), text.name(), background.name())
                                .arg(ratio, 0, 'f', 2);
            }
        }
    }
    return failures;
}

} // namespace

class DarkThemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyWindowIsReadable();
    void menusAreReadable();
    void openListsAreReadable();
    void scrollBarsKeepTheirLook();
};

void DarkThemeTest::initTestCase()
{
    // The palette is set once for the whole application before any window is made, so every window
    // the tests build starts from the dark palette.
    QApplication::setPalette(darkPalette());
}

void DarkThemeTest::everyWindowIsReadable()
{
    ProgramWindows windows;
    QVERIFY(windows.exposed());
    QStringList failures;
    for (QWidget *window : windows.all())
        failures << unreadableTexts(window);
    // Every window is checked before the test fails, so the message lists all unreadable texts at
    // once, one per line.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void DarkThemeTest::menusAreReadable()
{
    ProgramWindows windows;
    QVERIFY(windows.exposed());
    QStringList failures;
    for (QMainWindow *window : {static_cast<QMainWindow *>(windows.main.get()),
                                static_cast<QMainWindow *>(windows.result.get())}) {
        // The menus are children of the menu bar. Each is popped up at its window's top-left
        // corner, checked once it is on screen, and hidden again before the next, so only one menu
        // is open at a time.
        for (QMenu *menu : window->menuBar()->findChildren<QMenu *>()) {
            menu->popup(window->mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            failures << unreadableTexts(menu);
            menu->hide();
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void DarkThemeTest::openListsAreReadable()
{
    ProgramWindows windows;
    QVERIFY(windows.exposed());
    // The report window is put away, and the main window is made active and waited for, before any
    // list is opened. Each list's popup therefore opens from the active main window.
    windows.report->hide();
    windows.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows.main.get()));
    QStringList failures;
    for (QComboBox *list : windows.main->findChildren<QComboBox *>()) {
        list->showPopup();
        // The popup checked is the top-level window that holds the list's view, not the view
        // itself, so the whole popup and its viewport are covered.
        QWidget *popup = list->view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        failures << unreadableTexts(popup);
        list->hidePopup();
        // The test waits for the hide, so the next list's popup does not open while this one is
        // still up.
        QTRY_VERIFY(!popup->isVisible());
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

// A box keeps its own light colours, and so does its scroll bar: none takes the desktop's dark
// greys beside a light box.
void DarkThemeTest::scrollBarsKeepTheirLook()
{
    ProgramWindows windows;
    QVERIFY(windows.exposed());
    QStringList failures;
    int checked = 0;
    for (QWidget *window : windows.all()) {
        for (auto *box : window->findChildren<QAbstractScrollArea *>()) {
            QScrollBar *scrollBar = box->verticalScrollBar();
            // Only visible light boxes, whose Base luminance is at least 0.5 and whose vertical
            // scroll bar is visible, are checked. A dark box may well have a dark bar.
            if (!box->isVisible() || !scrollBar->isVisible() ||
                relativeLuminance(box->palette().color(QPalette::Base)) < 0.5)
                continue;
            ++checked;
            // The bar is rendered to an image and the luminance of its pixels is averaged. A bar
            // in the desktop's 0x353535 button grey averages about 0.036, far below 0.4, while a
            // light bar stays close to 1.
            const QImage image = scrollBar->grab().toImage();
            double luminance = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    luminance += relativeLuminance(image.pixelColor(x, y));
            luminance /= image.width() * image.height();
            if (luminance < 0.4)
                failures << QStringLiteral("%1 in %2: mean luminance %3")
                                .arg(box->objectName(), window->objectName())
                                .arg(luminance);
        }
    }
    // At least two boxes must have been checked, so the test cannot pass by skipping every box.
    QVERIFY(checked >= 2);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

QTEST_MAIN(DarkThemeTest)
#include "dark_theme_test.moc"
