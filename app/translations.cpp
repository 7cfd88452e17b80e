#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tarnholt {

namespace {

// Where the build puts the compiled translations: tarnholt_de.qm and so on.
constexpr const char *kProgramTranslations = ":/i18n";

bool install(const QLocale &language, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(language, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

bool installTranslations(const QLocale &locale)
{
    // Qt's own texts (the buttons of a message box, the file dialog) in the user's language, as
    // every Qt program on the desktop shows them, whether or not the program speaks it.
    install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    std::unique_ptr<QTranslator> program = loadProgramTranslation(locale);
    if (!program)
        return false;
    // The application owns it from here.
    QTranslator *translator = program.release();
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator);
    return true;
}

std::unique_ptr<QTranslator> loadProgramTranslation(const QLocale &locale)
{
    // The user's languages in order of preference: the first that the program speaks wins, so
    // that a German user with English as second choice reads German, and an English one with
    // German as second choice reads English.
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return nullptr;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(language, QStringLiteral("tarnholt"), QStringLiteral("_"),
                             QString::fromLatin1(kProgramTranslations)))
            return translator;
    }
    return nullptr;
}

} // namespace tarnholt
