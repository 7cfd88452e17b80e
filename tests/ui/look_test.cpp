/*
 * Checks the program's painted look by grabbing windows, buttons, lists and a scroll bar into
 * RGB32 images and comparing sampled pixels with kLavender, kPurple, kCyan and kLightCyan. init
 * gives each test a fresh ProgramWindows and cleanup drops it, so no widget state carries from one
 * case to the next. initTestCase first puts the application on the Windows style and turns off
 * native dialogs. That lets the style test tell ProgramStyle apart from what Qt's own message
 * boxes and file dialog take. Tests that need keyboard focus or an open popup first hide the
 * report window and activate the main window.
 */
#include "message_box_answerer.h"
#include "program_windows.h"
#include "test_files.h"
#include "window_lookup.h"

#include "ui/look.h"
#include "ui/program_style.h"
#include "ui/report_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace tarnholt;

namespace {

// Renders the widget offscreen and converts the result to RGB32, so image.pixel yields opaque
// colours that compare the same whatever format the grab produced.
QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Returns the pixel as a #rrggbb string, so a failed QCOMPARE prints readable colours and alpha
// plays no part.
QString colourAt(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y)).name();
}

// Pixels drawn in the given colour or close to it, such as anti-aliased text.
int pixelsNear(const QImage &image, const QRect &area, const QColor &colour)
{
    // Each channel must differ by less than 60. For black that admits any pixel with all channels
    // below 60: (50,50,50) counts, (60,0,0) does not. The loops include the area's edges, matching
    // QRect's inclusive right() and bottom().
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel(image.pixel(x, y));
            if (std::abs(pixel.red() - colour.red()) < 60 &&
                std::abs(pixel.green() - colour.green()) < 60 &&
                std::abs(pixel.blue() - colour.blue()) < 60)
                ++count;
        }
    }
    return count;
}

// Pixels of the caption's green, anti-aliased or not: far more green than red or blue.
int greenishPixels(const QImage &image)
{
    // Green must exceed the larger of red and blue by at least 80, so (40,200,100) counts with a
    // margin of 100. A cyan, whose blue is about as high as its green, stays far below 80 and is
    // never counted.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel(image.pixel(x, y));
            if (pixel.green() - std::max(pixel.red(), pixel.blue()) >= 80)
                ++count;
        }
    }
    return count;
}

QWidget *openPopup(QComboBox *list)
{
    // The popup is the view's top-level window, not the view itself. Null comes back when it is
    // never exposed, and callers turn that into a failed QVERIFY.
    list->showPopup();
    QWidget *popup = list->view()->window();
    if (!QTest::qWaitForWindowExposed(popup))
        return nullptr;
    return popup;
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonFacesAreLavender_data();
    void buttonFacesAreLavender();
    void pressedAndFocusedButtonsShowIt();
    void closedListsAreFlatPurpleWithCyanText_data();
    void closedListsAreFlatPurpleWithCyanText();
    void focusedListShowsIt();
    void openListIsPurpleWithCyanText();
    void yearListOpensAScreenfulAroundTheChosenYear();
    void characteristicsScrollBarLooksLikeItsBox();
    void qtDialogsTakeTheDesktopsStyle();
    void fixedSizeWindowsOfferNoMaximise();

private:
    QWidget *window(const QByteArray &name) const;
    bool activateMainWindow() const;

    // Rebuilt by init for every test and destroyed by cleanup, so each case starts from freshly
    // shown windows.
    std::unique_ptr<ProgramWindows> m_windows;
    const PrivateHome m_home;
};

void LookTest::initTestCase()
{
    // A desktop whose style is not the program's: its own windows keep their look.
    QApplication::setStyle(QStringLiteral("Windows"));
    // Keeps the file dialog in qtDialogsTakeTheDesktopsStyle a QWidget dialog, whose style and
    // children can be read through activeModalWidget.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void LookTest::init()
{
    m_windows = std::make_unique<ProgramWindows>();
    // Fails the case before its body runs if the windows never become exposed.
    QVERIFY(m_windows->exposed());
}

void LookTest::cleanup()
{
    m_windows.reset();
}

QWidget *LookTest::window(const QByteArray &name) const
{
    // Matches objectName as Latin-1 bytes. An unknown name aborts the whole run through qFatal
    // instead of failing one row.
    for (QWidget *window : m_windows->all()) {
        if (window->objectName().toLatin1() == name)
            return window;
    }
    qFatal("no window %s", name.constData());
}

// The modal report window would keep the main window from the keyboard.
bool LookTest::activateMainWindow() const
{
    // Returns false when activation times out; callers wrap the call in QVERIFY.
    m_windows->report->hide();
    m_windows->main->activateWindow();
    return QTest::qWaitForWindowActive(m_windows->main.get());
}

void LookTest::buttonFacesAreLavender_data()
{
    // Each row holds a window's object name and a push button's name inside it, resolved at run
    // time through window() and namedChild.
    QTest::addColumn<QByteArray>("windowName");
    QTest::addColumn<QByteArray>("buttonName");
    QTest::newRow("main, sign") << QByteArray("frmMain") << QByteArray("Command1");
    QTest::newRow("result, print") << QByteArray("frmDisplay") << QByteArray("cmdPrint");
    QTest::newRow("result, back") << QByteArray("frmDisplay") << QByteArray("cmdBack");
    QTest::newRow("report, save") << QByteArray("frmSave") << QByteArray("cmdSave");
    QTest::newRow("report, print") << QByteArray("frmSave") << QByteArray("cmdPrint");
    QTest::newRow("about, OK") << QByteArray("frmAbout") << QByteArray("cmdOK");
    QTest::newRow("exit, exit") << QByteArray("frmNagScreen2") << QByteArray("cmdClose");
    QTest::newRow("exit, refer") << QByteArray("frmNagScreen2") << QByteArray("cmdSubmit");
}

// The face is one flat colour: above, below and beside the caption alike.
void LookTest::buttonFacesAreLavender()
{
    QFETCH(QByteArray, windowName);
    QFETCH(QByteArray, buttonName);
    auto *button = namedChild<QPushButton>(window(windowName), buttonName.constData());
    const QImage face = grabbed(button);
    // Samples stay four pixels in from each edge to miss the frame. A 75x23 face is sampled at
    // (37,4), (37,18), (4,11), (70,11), (4,4) and (70,18).
    const int inset = 4;
    const int right = face.width() - 1 - inset;
    const int bottom = face.height() - 1 - inset;
    for (const QPoint point : {QPoint(face.width() / 2, inset), QPoint(face.width() / 2, bottom),
                               QPoint(inset, face.height() / 2), QPoint(right, face.height() / 2),
                               QPoint(inset, inset), QPoint(right, bottom)})
        QCOMPARE(colourAt(face, point.x(), point.y()), kLavender.name());
    // The caption must still show: at least one pixel lies within 60 per channel of black.
    QVERIFY(pixelsNear(face, face.rect(), Qt::black) > 0);
}

void LookTest::pressedAndFocusedButtonsShowIt()
{
    // Created before any click, so the message box the button's release triggers is recorded and
    // answered instead of blocking. The test waits for exactly one.
    MessageBoxAnswerer answerer;
    QVERIFY(activateMainWindow());
    MainWindow *main = m_windows->main.get();
    auto *button = namedChild<QPushButton>(main, "Command1");
    auto *lastNameBox = namedChild<QWidget>(main, "txtlName");

    // Focus starts on the last-name box so that one Tab lands on the button, which follows it in
    // the main window's tab order.
    lastNameBox->setFocus();
    const QImage plain = grabbed(button);
    QTest::keyClick(lastNameBox, Qt::Key_Tab);
    QTRY_VERIFY(button->hasFocus());
    const QImage focused = grabbed(button);
    // Holding Space keeps the button down long enough to grab it pressed; the release then clicks
    // it.
    QTest::keyPress(button, Qt::Key_Space);
    QVERIFY(button->isDown());
    const QImage pressed = grabbed(button);
    QTest::keyRelease(button, Qt::Key_Space);
    QTRY_COMPARE(answerer.seen().size(), size_t(1));

    QVERIFY2(focused != plain, "the focus does not show");
    QVERIFY2(pressed != focused, "a pressed button looks like a released one");
    // Pressed, the top edge goes dark where it was light.
    const int middle = plain.width() / 2;
    // Row 0 is the button's top edge, sampled at mid width; its lightness must fall once the
    // button is pressed.
    QVERIFY(QColor(pressed.pixel(middle, 0)).lightness() <
            QColor(plain.pixel(middle, 0)).lightness());
}

void LookTest::closedListsAreFlatPurpleWithCyanText_data()
{
    QTest::addColumn<QByteArray>("listName");
    QTest::newRow("day") << QByteArray("cmbDate");
    QTest::newRow("month") << QByteArray("cmbMonth");
    QTest::newRow("year") << QByteArray("cmbYear");
}

void LookTest::closedListsAreFlatPurpleWithCyanText()
{
    QFETCH(QByteArray, listName);
    auto *list = namedChild<QComboBox>(m_windows->main.get(), listName.constData());
    const QImage face = grabbed(list);
    // Above and below the text, from the left edge to the arrow.
    const int arrowLeft = face.width() - 20;
    for (const int y : {3, face.height() - 4}) {
        for (int x = 3; x < arrowLeft; x += 4)
            QCOMPARE(colourAt(face, x, y), kPurple.name());
    }
    // Cyan text is looked for only to the left of the arrow.
    QVERIFY(pixelsNear(face, QRect(0, 0, arrowLeft, face.height()), kCyan) > 0);
}

void LookTest::focusedListShowsIt()
{
    QVERIFY(activateMainWindow());
    auto *button = namedChild<QPushButton>(m_windows->main.get(), "Command1");
    auto *list = namedChild<QComboBox>(m_windows->main.get(), "cmbDate");
    button->setFocus();
    const QImage plain = grabbed(list);
    QTest::keyClick(button, Qt::Key_Tab);
    QTRY_VERIFY(list->hasFocus());
    QVERIFY2(grabbed(list) != plain, "the focus does not show");
}

void LookTest::openListIsPurpleWithCyanText()
{
    auto *list = namedChild<QComboBox>(m_windows->main.get(), "cmbMonth");
    // Index 0 becomes the chosen row. Row 5 stands for an unchosen one and must exist, hence the
    // isEmpty check.
    list->setCurrentIndex(0);
    QVERIFY(activateMainWindow());
    QWidget *popup = openPopup(list);
    QVERIFY(popup);
    QAbstractItemView *view = list->view();
    const QImage rows = grabbed(view->viewport());

    const QRect chosen = view->visualRect(view->model()->index(0, 0));
    const QRect other = view->visualRect(view->model()->index(5, 0));
    QVERIFY(!other.isEmpty());
    // Both rows are sampled at the same x, two pixels in from the right end, to read their
    // backgrounds.
    const int right = chosen.right() - 2;
    QCOMPARE(colourAt(rows, right, other.center().y()), kPurple.name());
    QVERIFY2(pixelsNear(rows, other, kCyan) > 0, "the rows' text is not cyan");
    // The chosen row stands out.
    QVERIFY(colourAt(rows, right, chosen.center().y()) != kPurple.name());
    // Waits until the popup is hidden before cleanup tears the windows down.
    list->hidePopup();
    QTRY_VERIFY(!popup->isVisible());
}

// Two hundred years open as a column of a few dozen around the chosen year, not a screen's
// height of them.
void LookTest::yearListOpensAScreenfulAroundTheChosenYear()
{
    auto *list = namedChild<QComboBox>(m_windows->main.get(), "cmbYear");
    // 2050 lies mid-list, so a popup centred on it has years both above and below.
    list->setCurrentIndex(list->findText(QStringLiteral("2050")));
    QVERIFY(activateMainWindow());
    QWidget *popup = openPopup(list);
    QVERIFY(popup);
    QAbstractItemView *view = list->view();

    const int rowHeight = view->visualRect(view->model()->index(0, 0)).height();
    QVERIFY(rowHeight > 0);
    // Counts whole visible rows: a 300-pixel viewport with 18-pixel rows shows 16, inside the
    // allowed 10 to 24.
    const int rowsShown = view->viewport()->height() / rowHeight;
    QVERIFY2(rowsShown >= 10 && rowsShown <= 24, qPrintable(QString::number(rowsShown)));
    QVERIFY(popup->frameGeometry().height() <= list->screen()->availableGeometry().height());
    const QRect chosen = view->visualRect(view->model()->index(list->currentIndex(), 0));
    QVERIFY(view->viewport()->rect().contains(chosen));
    // The chosen row's centre must lie within one row height of the viewport's middle.
    QVERIFY2(std::abs(chosen.center().y() - view->viewport()->height() / 2) <= rowHeight,
             "the chosen year is not in the middle");
    list->hidePopup();
    QTRY_VERIFY(!popup->isVisible());
}

// Its arrows and groove are drawn in the box's colours, none in the green of the caption above.
void LookTest::characteristicsScrollBarLooksLikeItsBox()
{
    auto *box = namedChild<QPlainTextEdit>(m_windows->result.get(), "txtCharacterstic");
    const QImage bar = grabbed(box->verticalScrollBar());
    // No pixel may be caption-green. More than a quarter of the bar must be near kLightCyan, so a
    // 17x200 bar needs over 850 such pixels.
    QCOMPARE(greenishPixels(bar), 0);
    QVERIFY(pixelsNear(bar, bar.rect(), kLightCyan) > bar.width() * bar.height() / 4);
}

// Every part of the program's own windows, pop-ups made later included, is drawn in its style;
// the message boxes and file dialog opened over them take the desktop's.
void LookTest::qtDialogsTakeTheDesktopsStyle()
{
    // A widget counts as the program's only when its style object is a ProgramStyle. Every window
    // or child that is not one is recorded by name, so a single failure lists them all.
    const auto isProgramStyle = [](const QWidget *widget) {
        return qobject_cast<const ProgramStyle *>(widget->style()) != nullptr;
    };
    QStringList foreign;
    for (QWidget *window : m_windows->all()) {
        if (!isProgramStyle(window))
            foreign << window->objectName();
        for (const QWidget *widget : window->findChildren<QWidget *>()) {
            if (!isProgramStyle(widget))
                foreign << window->objectName() + u'/' + widget->metaObject()->className();
        }
    }
    QVERIFY(activateMainWindow());
    auto *list = namedChild<QComboBox>(m_windows->main.get(), "cmbMonth");
    // The list's popup is searched only after it opens, so widgets created at that moment are
    // checked too.
    QWidget *popup = openPopup(list);
    QVERIFY(popup);
    for (const QWidget *widget : popup->findChildren<QWidget *>()) {
        if (!isProgramStyle(widget))
            foreign << QStringLiteral("open list/") + widget->metaObject()->className();
    }
    list->hidePopup();
    QCOMPARE(foreign, QStringList());

    MessageBoxAnswerer answerer;
    QTest::mouseClick(namedChild<QPushButton>(m_windows->main.get(), "Command1"), Qt::LeftButton);
    QTRY_COMPARE(answerer.seen().size(), size_t(1));
    // The message box from the click must carry the application's style, the Windows style set in
    // initTestCase.
    QCOMPARE(answerer.seen().front().styleName, QApplication::style()->name());

    QStringList dialogStyles;
    // chooseReportTarget runs a modal dialog, so the inspection is queued before the call. The
    // lambda waits for the modal widget, collects the style names of it and its children, then
    // rejects it, and the call must then return false.
    QTimer::singleShot(0, [&dialogStyles] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *dialog = QApplication::activeModalWidget();
        dialogStyles << dialog->style()->name();
        for (const QWidget *widget : dialog->findChildren<QWidget *>())
            dialogStyles << widget->style()->name();
        static_cast<QDialog *>(dialog)->reject();
    });
    QVERIFY(!chooseReportTarget(m_windows->result.get()));
    // Once duplicates are removed, exactly one style name, the application's, may remain.
    dialogStyles.removeDuplicates();
    QCOMPARE(dialogStyles, QStringList{QApplication::style()->name()});
}

// Not every frame goes by the size alone: one that goes by the flags must not offer the button
// either.
void LookTest::fixedSizeWindowsOfferNoMaximise()
{
    for (const QWidget *window : m_windows->all()) {
        // Equal minimum and maximum sizes pin each window. The flag check still catches a window
        // that asks for the maximise button.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY2(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint),
                 qPrintable(window->objectName()));
    }
}

QTEST_MAIN(LookTest)
#include "look_test.moc"
