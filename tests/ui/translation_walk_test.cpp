// Walks every window and every message the program can show, collecting each text it shows, and
// checks them against the translations: in English every text is one of the .ts file's source
// texts (or a name that no language changes); in German none of the program's English texts is
// left, and Qt's own buttons speak German too.
#include "read_only_path.h"
#include "test_files.h"
#include "url_catcher.h"
#include "window_lookup.h"

#include "app/translations.h"
#include "engine/engine.h"
#include "shell/referral.h"
#include "shell/update_reminder.h"
#include "site/site.h"
#include "tarnholt_version.h"
#include "text/text.h"
#include "ui/exit_screen.h"
#include "ui/message_box.h"
#include "ui/report_window.h"
#include "ui/result_window.h"

#include <QtTest>
#include <QtWidgets>

#include <functional>
#include <set>

using namespace tarnholt;

namespace {

// One text as the user sees it, and where.
struct Shown {
    QString where;
    QString text;
};

// Line ends as a message box or a text box shows them.
QString normalised(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The text of a <source> or <translation>, where lupdate writes a control character as
// <byte value="xd"/>.
QString elementText(QXmlStreamReader &xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text +=
                QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

// The source texts of the .ts file with their German translations.
struct Catalogue {
    std::set<QString> sources;
    QHash<QString, QString> german;
    std::vector<QRegularExpression> patterns; // sources with %1 ... as wildcards
};

Catalogue readTs(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = normalised(elementText(xml));
            catalogue.sources.insert(source);
            static const QRegularExpression placeholder(QStringLiteral("%\\d"));
            if (source.contains(placeholder)) {
                QStringList parts = source.split(placeholder);
                for (QString &part : parts)
                    part = QRegularExpression::escape(part);
                catalogue.patterns.emplace_back(
                    QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".+"))));
            }
        } else if (xml.name() == QLatin1String("translation")) {
            catalogue.german.insert(source, normalised(elementText(xml)));
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return catalogue;
}

// Texts no language changes: the program's name and caption, the publisher's site, the Gaelic
// names, and what the test typed or picked as numbers.
bool untranslatable(const QString &text)
{
    static const QStringList names = [] {
        QStringList list = {toQString(kApplicationTitle),
                            toQString(kWindowCaption),
                            toQString(kSiteHost),
                            toQString(kSiteAddress),
                            QStringLiteral("ANNE"),
                            QStringLiteral("QUIRKHART"),
                            QStringLiteral("ann@example.org"),
                            QStringLiteral("bo@example.org"),
                            QStringLiteral("x"),
                            QStringLiteral("ANN")};
        for (int number = 1; number <= kSignCount; ++number)
            list << toQString(signRecord(static_cast<SignId>(number)).gaelicName);
        return list;
    }();
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    return text.trimmed().isEmpty() || names.contains(text) || number.match(text).hasMatch();
}

// Every text a window shows: captions, labels, buttons, boxes, lists, menus and what a screen
// reader says of each control.
std::vector<Shown> textsOf(QWidget *window)
{
    std::vector<Shown> texts;
    const auto add = [&texts, window](const QObject *object, const QString &text) {
        if (!text.isEmpty())
            texts.push_back({window->objectName() + u'/' + object->objectName(), text});
    };
    add(window, window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        if (qobject_cast<QDialogButtonBox *>(widget->parentWidget()) &&
            qobject_cast<QMessageBox *>(window)) {
            continue; // Qt's own buttons: checked apart
        }
        add(widget, widget->accessibleName());
        add(widget, widget->toolTip());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button, button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(group, group->title());
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(edit, edit->text());
        else if (auto *list = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                add(list, list->itemText(i));
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
            for (const QString &line : plain->toPlainText().split(u'\n'))
                add(plain, line);
        } else if (auto *rich = qobject_cast<QTextEdit *>(widget)) {
            for (const QString &line : rich->toPlainText().split(u'\n'))
                add(rich, line);
        } else if (auto *menus = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : menus->actions()) {
                add(action, action->text());
                if (QMenu *menu = action->menu()) {
                    for (QAction *entry : menu->actions())
                        add(entry, entry->text());
                }
            }
        }
    }
    return texts;
}

// What a save dialog is answered with, each time it comes up: a file name, or empty for Cancel.
using FileDialogAnswers = QStringList;

// Runs open, which shows modal windows; collects each window's texts (and a message box's standard
// buttons' texts apart into buttons), then closes it. Qt's file dialog is not collected: it is
// answered with the next of fileAnswers. A modal window that was open before, under, is left alone.
void collectModal(const std::function<void()> &open, std::vector<Shown> &texts,
                  QStringList *buttons = nullptr, FileDialogAnswers fileAnswers = {},
                  const QWidget *under = nullptr)
{
    // Guarded: a window that comes up after the last one went may be made at its address.
    QPointer<QWidget> seen;
    int collected = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == seen || modal == under)
            return;
        seen = modal;
        if (auto *fileDialog = qobject_cast<QFileDialog *>(modal)) {
            const QString answer = fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
            // Answered from outside this timer, so that a message the answer brings up is
            // seen by it.
            QTimer::singleShot(0, fileDialog, [fileDialog, answer] {
                if (answer.isEmpty()) {
                    fileDialog->reject();
                    return;
                }
                // Qt's dialog leaves its name box alone while the box has the focus.
                if (QWidget *focused = fileDialog->focusWidget())
                    focused->clearFocus();
                fileDialog->selectFile(answer);
                static_cast<QDialog *>(fileDialog)->accept();
            });
            return;
        }
        ++collected;
        const std::vector<Shown> found = textsOf(modal);
        texts.insert(texts.end(), found.begin(), found.end());
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (buttons) {
                for (QAbstractButton *button : box->buttons())
                    *buttons << button->text();
            }
        }
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    poll.start();
    open();
    QVERIFY2(collected > 0, "no modal window came up");
}

// The names typed and the date picked on the main window; pressing the button asks for the sign.
void request(MainWindow &window, const QString &first, const QString &last, int day, int month)
{
    for (const auto &[name, text] : {std::pair{"txtFName", first}, {"txtlName", last}}) {
        auto *box = namedChild<QLineEdit>(&window, name);
        box->clear();
        QTest::keyClicks(box, text);
    }
    namedChild<QComboBox>(&window, "cmbDate")->setCurrentIndex(day - 1);
    namedChild<QComboBox>(&window, "cmbMonth")->setCurrentIndex(month - 1);
    QTest::mouseClick(namedChild<QPushButton>(&window, "Command1"), Qt::LeftButton);
}

// The refer-a-friend form filled in as given, then sent.
void refer(ExitScreen &screen, const QString &name, const QString &email, const QString &friendName,
           const QString &friendEmail)
{
    namedChild<QLineEdit>(&screen, "txtName")->setText(name);
    namedChild<QLineEdit>(&screen, "txtEmail")->setText(email);
    namedChild<QLineEdit>(&screen, "txtFriendName")->setText(friendName);
    namedChild<QLineEdit>(&screen, "txtFriendEmail")->setText(friendEmail);
    QTest::mouseClick(namedChild<QPushButton>(&screen, "cmdSubmit"), Qt::LeftButton);
}

// Everything the program shows, window by window and message by message; the Yes/No buttons
// of the update question are collected into questionButtons.
std::vector<Shown> walkProgram(QStringList &questionButtons)
{
    std::vector<Shown> texts;
    const auto take = [&texts](QWidget *window) {
        const std::vector<Shown> found = textsOf(window);
        texts.insert(texts.end(), found.begin(), found.end());
    };

    std::unique_ptr<MainWindow> mainWindow = showMainWindow();
    mainWindow->pickFrontPromoLabel([] { return 1; });
    take(mainWindow.get());

    // The main window's messages.
    collectModal([&] { request(*mainWindow, QString(), QString(), 1, 1); }, texts);
    collectModal([&] { request(*mainWindow, QStringLiteral("ANNE"), QString(), 1, 1); }, texts);
    collectModal(
        [&] { request(*mainWindow, QStringLiteral("ANNE"), QStringLiteral("QUIRKHART"), 30, 2); },
        texts);
    collectModal(
        [&] { request(*mainWindow, QStringLiteral("ANNE"), QStringLiteral("QUIRKHART"), 31, 4); },
        texts);
    collectModal(
        [&] { QTest::keyClick(namedChild<QLineEdit>(mainWindow.get(), "txtMName"), Qt::Key_1); },
        texts);

    // The result for every sign (each by its first day), the report, and the about window.
    for (const auto &[day, month] : {std::pair{24, 12},
                                     {21, 1},
                                     {18, 2},
                                     {18, 3},
                                     {15, 4},
                                     {13, 5},
                                     {10, 6},
                                     {8, 7},
                                     {5, 8},
                                     {2, 9},
                                     {30, 9},
                                     {28, 10},
                                     {25, 11},
                                     {23, 12}}) {
        request(*mainWindow, QStringLiteral("ANNE"), QStringLiteral("QUIRKHART"), day, month);
        QWidget *result = findResultWindow();
        if (!result)
            qFatal("no result window");
        take(result);
        QTest::mouseClick(namedChild<QPushButton>(result, "cmdBack"), Qt::LeftButton);
    }
    QWidget *result = findResultWindow();
    request(*mainWindow, QStringLiteral("ANNE"), QStringLiteral("QUIRKHART"), 15, 8);
    collectModal(
        [&] { QTest::mouseClick(namedChild<QPushButton>(result, "cmdPrint"), Qt::LeftButton); },
        texts);
    collectModal([&] { namedChild<QAction>(result, "mnuAbout")->trigger(); }, texts);

    // The report window's save: a name in a folder that does not exist, a read-only file and a
    // folder that takes no files.
    {
        ReportWindow report(qobject_cast<ResultWindow *>(result));
        report.show();
        auto *save = namedChild<QPushButton>(&report, "cmdSave");
        collectModal([&] { QTest::mouseClick(save, Qt::LeftButton); }, texts, nullptr,
                     {QStringLiteral("/no-such-folder/report.rtf"), QString()}, &report);
        // A read-only file: refused while the dialog is open; then Cancel.
        QTemporaryDir folder;
        const QString locked = folder.filePath(QStringLiteral("locked.rtf"));
        QFile(locked).open(QIODevice::WriteOnly);
        const ReadOnlyPath readOnly(locked);
        if (readOnly.isReadOnly()) {
            collectModal([&] { QTest::mouseClick(save, Qt::LeftButton); }, texts, nullptr,
                         {locked, QString()}, &report);
        }
        // A save that fails as it writes (the file may not grow past 512 bytes) says why.
        {
            const FileSizeLimit limit(512);
            collectModal([&] { QTest::mouseClick(save, Qt::LeftButton); }, texts, nullptr,
                         {folder.filePath(QStringLiteral("report.rtf")), QString()}, &report);
        }
    }
    result->hide();

    // The exit screen with each support message, and the messages of its form.
    for (int message = 0; message < 4; ++message) {
        ExitScreen screen([message] { return message; });
        screen.show();
        take(&screen);
        if (message > 0)
            continue;
        const QString ann = QStringLiteral("ann@example.org");
        const QString bo = QStringLiteral("bo@example.org");
        collectModal([&] { refer(screen, QStringLiteral("ANN"), ann, QStringLiteral("BO"), ann); },
                     texts);
        collectModal(
            [&] {
                refer(screen, QStringLiteral("ANN"), QStringLiteral("x"), QStringLiteral("BO"), bo);
            },
            texts);
        collectModal([&] { refer(screen, yourNamePlaceholder(), ann, QStringLiteral("BO"), bo); },
                     texts);
        collectModal(
            [&] { refer(screen, QStringLiteral("ANN"), ann, friendNamePlaceholder(), bo); }, texts);
        collectModal(
            [&] {
                auto *email = namedChild<QLineEdit>(&screen, "txtEmail");
                email->setFocus();
                QTest::keyClick(email, Qt::Key_Space);
            },
            texts);
    }

    // Start-up's messages.
    collectModal([&] { askYesNo(nullptr, updateQuestion()); }, texts, &questionButtons);
    collectModal(
        [&] {
            showMessage(nullptr,
                        QCoreApplication::translate("StartUp", "Application is already running"),
                        QMessageBox::Information);
        },
        texts);
    return texts;
}

void removeTranslations()
{
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

class TranslationWalkTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextShownIsInTheTranslations();
    void germanLeavesNoEnglish();
    void qtSpeaksAnyLanguageItHas();

private:
    const PrivateHome m_home;
    Catalogue m_catalogue;
    UrlCatcher m_browser;
};

void TranslationWalkTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Qt's own save dialog, which refuses a target while it is still open.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    m_catalogue = readTs(QStringLiteral(TARNHOLT_TS_FILE));
    QVERIFY(m_catalogue.sources.size() > 100);
}

void TranslationWalkTest::cleanup()
{
    removeTranslations();
}

void TranslationWalkTest::everyTextShownIsInTheTranslations()
{
    QVERIFY(!installTranslations(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    QStringList buttons;
    const std::vector<Shown> texts = walkProgram(buttons);
    QVERIFY(texts.size() > 300);

    const auto known = [this](const QString &text) {
        if (untranslatable(text) || m_catalogue.sources.count(text))
            return true;
        return std::any_of(
            m_catalogue.patterns.begin(), m_catalogue.patterns.end(),
            [&text](const QRegularExpression &pattern) { return pattern.match(text).hasMatch(); });
    };
    QStringList unknown;
    for (const Shown &shown : texts) {
        const QString text = normalised(shown.text);
        if (known(text) || known(text.trimmed()))
            continue;
        // A line of the report: a label and its value in one.
        bool split = false;
        for (qsizetype at = 1; at < text.size() && !split; ++at)
            split = known(text.left(at)) && known(text.mid(at));
        if (!split)
            unknown << shown.where + QStringLiteral(": ") + text;
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u'\n')));
}

void TranslationWalkTest::germanLeavesNoEnglish()
{
    QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)));
    QStringList buttons;
    const std::vector<Shown> texts = walkProgram(buttons);

    // An English text stays only where German says it the same way (a planet, "OK").
    const auto stillEnglish = [this](const QString &text) {
        for (const QString &source : m_catalogue.sources) {
            const QString german = m_catalogue.german.value(source);
            if (source == german || untranslatable(source))
                continue;
            if (text == source ||
                (source.size() >= 12 && text.contains(source) && !german.contains(source)))
                return true;
        }
        return false;
    };
    QStringList english;
    for (const Shown &shown : texts) {
        const QString text = normalised(shown.text);
        if (stillEnglish(text) || stillEnglish(text.trimmed()))
            english << shown.where + QStringLiteral(": ") + text;
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));

    // Qt's own buttons, from Qt's German translations.
    QCOMPARE(buttons.size(), 2);
    QVERIFY2(buttons.contains(QStringLiteral("&Ja")) && buttons.contains(QStringLiteral("&Nein")),
             qPrintable(buttons.join(u' ')));
}

// A language the program does not speak: its own texts stay English, Qt's buttons follow the
// desktop as in every other Qt program.
void TranslationWalkTest::qtSpeaksAnyLanguageItHas()
{
    QVERIFY(!installTranslations(QLocale(QLocale::French, QLocale::France)));
    QStringList buttons;
    std::vector<Shown> texts;
    collectModal([] { askYesNo(nullptr, updateQuestion()); }, texts, &buttons);
    QVERIFY2(buttons.contains(QStringLiteral("&Oui")) && buttons.contains(QStringLiteral("&Non")),
             qPrintable(buttons.join(u' ')));
    const auto question = std::find_if(texts.begin(), texts.end(), [](const Shown &shown) {
        return shown.text.startsWith(QLatin1String("There maybe an update"));
    });
    QVERIFY(question != texts.end());
}

QTEST_MAIN(TranslationWalkTest)
#include "translation_walk_test.moc"
