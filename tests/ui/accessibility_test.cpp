// What a screen reader and a keyboard user get of the windows: a name for every control they
// can reach, labels tied to the boxes they describe, and the whole road from names to result
// and back without a mouse.

#include "engine/engine.h"
#include "text/text.h"
#include "ui/about_dialog.h"
#include "ui/exit_screen.h"
#include "ui/main_window.h"
#include "ui/report_window.h"
#include "ui/result_window.h"
#include "window_lookup.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace tarnholt;

namespace {

QString describe(const QWidget *widget)
{
    return QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                         QString::fromLatin1(widget->metaObject()->className()));
}

QString accessibleNameOf(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
}

// Whether a label announces the widget: Qt relates a label to its buddy. (It relates the frame
// around a control too, which names the group, not the control.)
bool isAnnouncedBy(QWidget *widget, const QLabel *label)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    for (const auto &[other, relation] : accessible->relations(QAccessible::Label)) {
        if (label ? other->object() == label : qobject_cast<QLabel *>(other->object()) != nullptr)
            return true;
    }
    return false;
}

// What a screen reader would get wrong about a control's purpose; empty when nothing.
QString namingFault(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    const QString name = accessibleNameOf(control);
    if (name.isEmpty())
        return QStringLiteral("no name");
    if (isAnnouncedBy(control, nullptr))
        return {};
    // On Linux a list announces its current item as its name and ignores setAccessibleName;
    // only a label (a buddy) tells what the list is for.
    if (name == accessible->text(QAccessible::Value).trimmed() && control->accessibleName() != name)
        return QStringLiteral("named only by its value \"%1\"").arg(name);
    // Lacking a name of its own, a control borrows the caption of the frame around it.
    if (control->accessibleName().isEmpty()) {
        for (QWidget *up = control->parentWidget(); up; up = up->parentWidget()) {
            const auto *frame = qobject_cast<QGroupBox *>(up);
            if (frame && QString(frame->title()).remove(u'&') == name)
                return QStringLiteral("named only after its frame \"%1\"").arg(name);
        }
    }
    return {};
}

// Whether the window is still there and shown. Read once: each read of a QPointer may find the
// window gone.
bool isShown(const QPointer<QWidget> &window)
{
    const QWidget *widget = window.data();
    return widget && widget->isVisible();
}

// The controls the Tab key can reach.
QList<QWidget *> focusableControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window) &&
            widget->isEnabled())
            controls << widget;
    }
    return controls;
}

// Types text as the platform delivers keys, one key at a time.
void typeText(QWindow *window, const char *text)
{
    for (; *text; ++text)
        QTest::keyClick(window, *text);
}

void press(QWindow *window, Qt::Key key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(window, key);
}

// Answers every modal window that opens as a keyboard user would: Enter for a message box,
// Escape for any other window; and remembers the message or the window's name. Modal windows
// run their own event loop, so the test cannot answer them in line.
class ModalAnswerer : public QObject {
public:
    ModalAnswerer()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start();
    }

    const QStringList &seen() const { return m_seen; }

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last || !modal->windowHandle() ||
            !modal->windowHandle()->isExposed())
            return;
        m_last = modal;
        const auto *box = qobject_cast<QMessageBox *>(modal);
        m_seen << (box ? box->text() : modal->objectName());
        QTest::keyClick(modal->windowHandle(), box ? Qt::Key_Return : Qt::Key_Escape);
    }

    QTimer m_timer;
    QPointer<QWidget> m_last; // a later window may reuse a closed one's address
    QStringList m_seen;
};

enum class Window { Main, Result, Report, About, ExitScreen };

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlHasAName_data();
    void everyControlHasAName();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void pictureIsNamedAfterTheSign();
    void wholeRoadWorksFromTheKeyboard();

private:
    QWidget *open(Window window);
    void activate(QWidget *window);

    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<ReportWindow> m_report;
    std::unique_ptr<AboutDialog> m_about;
    std::unique_ptr<ExitScreen> m_exitScreen;
};

void AccessibilityTest::init()
{
    m_main = showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    activate(m_main.get());
}

void AccessibilityTest::cleanup()
{
    m_exitScreen.reset();
    m_about.reset();
    m_report.reset();
    m_main.reset();
    // The exit screen that closing a window brought up; deleting it, unlike closing it, leaves
    // the program running.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("frmNagScreen2"))
            delete widget;
    }
    QTRY_VERIFY(!findResultWindow());
}

// The offscreen platform does not hand activation back to a window by itself when the one in
// front goes away; a desktop does.
void AccessibilityTest::activate(QWidget *window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

QWidget *AccessibilityTest::open(Window window)
{
    switch (window) {
    case Window::Main:
        return m_main.get();
    case Window::Result:
        QTest::keyClicks(namedChild<QLineEdit>(m_main.get(), "txtFName"), QStringLiteral("ann"));
        QTest::keyClicks(namedChild<QLineEdit>(m_main.get(), "txtlName"), QStringLiteral("lee"));
        QTest::mouseClick(namedChild<QPushButton>(m_main.get(), "Command1"), Qt::LeftButton);
        return findResultWindow();
    case Window::Report:
        m_report =
            std::make_unique<ReportWindow>(qobject_cast<ResultWindow *>(open(Window::Result)));
        m_report->show();
        return m_report.get();
    case Window::About:
        m_about = std::make_unique<AboutDialog>(m_main.get());
        m_about->show();
        return m_about.get();
    case Window::ExitScreen:
        m_exitScreen = std::make_unique<ExitScreen>();
        m_exitScreen->show();
        return m_exitScreen.get();
    }
    return nullptr;
}

void AccessibilityTest::everyControlHasAName_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("main window") << Window::Main;
    QTest::newRow("result window") << Window::Result;
    QTest::newRow("report window") << Window::Report;
    QTest::newRow("about window") << Window::About;
    QTest::newRow("exit screen") << Window::ExitScreen;
}

void AccessibilityTest::everyControlHasAName()
{
    QFETCH(Window, window);
    QWidget *shown = open(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    const QList<QWidget *> controls = focusableControls(shown);
    QVERIFY(!controls.isEmpty());
    QStringList faults;
    QHash<QString, QString> owners; // name to the control that has it
    for (QWidget *control : controls) {
        if (const QString fault = namingFault(control); !fault.isEmpty()) {
            faults << describe(control) + QStringLiteral(": ") + fault;
            continue;
        }
        // Two controls announced alike cannot be told apart by ear.
        const QString name = accessibleNameOf(control);
        const QString owner = owners.value(name);
        QVERIFY2(
            owner.isEmpty(),
            qPrintable(
                QStringLiteral("\"%1\" names both %2 and %3").arg(name, owner, describe(control))));
        owners.insert(name, describe(control));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));

    // A label names its buddy for a screen reader only when the two share a container, and its
    // access key leads nowhere unless the buddy can take the focus.
    for (QLabel *label : shown->findChildren<QLabel *>()) {
        QWidget *buddy = label->buddy();
        if (!buddy)
            continue;
        const QString what = describe(label) + QStringLiteral(" -> ") + describe(buddy);
        QVERIFY2(controls.contains(buddy), qPrintable(what + QStringLiteral(": not focusable")));
        QVERIFY2(isAnnouncedBy(buddy, label),
                 qPrintable(what + QStringLiteral(": not announced as its label")));
    }
}

void AccessibilityTest::enterPressesTheFocusedButton_data()
{
    everyControlHasAName_data();
}

void AccessibilityTest::enterPressesTheFocusedButton()
{
    QFETCH(Window, window);
    QWidget *shown = open(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    activate(shown);

    const QList<QPushButton *> buttons = shown->findChildren<QPushButton *>();
    QVERIFY(!buttons.isEmpty());
    for (QPushButton *button : buttons) {
        // What each button does is tested with its window; here only whether the keys press it.
        button->disconnect(SIGNAL(clicked(bool)));
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        button->setFocus();
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY2(clicks.size() == 3, qPrintable(QStringLiteral("%1 pressed %2 times of 3")
                                                    .arg(describe(button))
                                                    .arg(clicks.size())));
    }
}

void AccessibilityTest::pictureIsNamedAfterTheSign()
{
    QWidget *result = open(Window::Result); // 1 January
    QVERIFY(result);
    auto *picture = namedChild<QLabel>(result, "picCelticAnimal");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(picture);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(accessibleNameOf(picture), QStringLiteral("Stag"));

    // A new request renames it.
    QTest::mouseClick(namedChild<QPushButton>(result, "cmdBack"), Qt::LeftButton);
    namedChild<QComboBox>(m_main.get(), "cmbDate")->setCurrentIndex(22);
    namedChild<QComboBox>(m_main.get(), "cmbMonth")->setCurrentIndex(11);
    QTest::mouseClick(namedChild<QPushButton>(m_main.get(), "Command1"), Qt::LeftButton);
    QCOMPARE(accessibleNameOf(picture), QStringLiteral("Wren"));
}

void AccessibilityTest::wholeRoadWorksFromTheKeyboard()
{
    QWindow *main = m_main->windowHandle();
    ModalAnswerer answerer;

    // Asking with nothing typed: the message box is answered with Enter and the focus goes
    // back to the first name.
    QTest::keyClick(main, Qt::Key_A, Qt::AltModifier);
    const QString firstNameMissing =
        toQString(messageFor(ValidationOutcome::FirstNameMissing).text);
    QTRY_COMPARE(answerer.seen(), QStringList{firstNameMissing});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    activate(m_main.get());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtFName"));

    // Names, then 14 April 1984 from the lists, and Alt+A.
    typeText(main, "ann");
    press(main, Qt::Key_Tab, 2);
    typeText(main, "lee");
    press(main, Qt::Key_Tab, 2); // past the button to the day
    press(main, Qt::Key_Down, 13);
    press(main, Qt::Key_Tab);
    press(main, Qt::Key_Down, 3);
    press(main, Qt::Key_Tab);
    press(main, Qt::Key_Down, 1984 - kFirstYear);
    QTest::keyClick(main, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(resultWindowShown());
    QVERIFY(!m_main->isVisible());

    QPointer<QWidget> result = findResultWindow();
    const SignRecord &expected = signRecord(determineSign(14, 4).value());
    QCOMPARE(namedChild<QLabel>(result, "lblName")->text(), toQString(expected.signName));
    activate(result);
    QVERIFY(result->isAncestorOf(QApplication::focusWidget()));

    // The about window from the Help menu, closed with Escape.
    QTest::keyClick(result->windowHandle(), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_A);
    QTRY_COMPARE(answerer.seen(), (QStringList{firstNameMissing, QStringLiteral("frmAbout")}));
    QTRY_VERIFY(!QApplication::activeModalWidget());

    // The report with Alt+P, closed with Escape.
    activate(result);
    QTest::keyClick(result->windowHandle(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(answerer.seen().size(), qsizetype(3));
    QCOMPARE(answerer.seen().last(), QStringLiteral("frmSave"));
    QTRY_VERIFY(!QApplication::activeModalWidget());

    // Back keeps the input; asking again through the File menu shows the result once more.
    activate(result);
    QTest::keyClick(result->windowHandle(), Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(m_main->isVisible());
    QVERIFY(!result->isVisible());
    const BirthDetails details = m_main->birthDetails();
    QCOMPARE(details.firstName, std::string("ANN"));
    QCOMPARE(details.lastName, std::string("LEE"));
    QCOMPARE(details.day, 14);
    QCOMPARE(details.month, 4);
    QCOMPARE(details.year, 1984);

    activate(m_main.get());
    QTest::keyClick(main, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(isShown(result));

    // File, Exit leads to the exit screen, whose Exit button has the focus.
    activate(result);
    QTest::keyClick(result->windowHandle(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_X);
    QTRY_VERIFY(!result);
    QWidget *exitScreen = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("frmNagScreen2") && widget->isVisible())
            exitScreen = widget;
    }
    QVERIFY(exitScreen);
    activate(exitScreen);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdClose"));
    QCOMPARE(answerer.seen().size(), qsizetype(3));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
