#include "report/paper_size.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSizeF>

#include <langinfo.h>
#include <locale.h>

namespace tarnholt {

namespace {

// The papers that the paper library names otherwise than Qt does.
struct OtherName {
    const char *name;
    QPageSize::PageSizeId id;
};
constexpr OtherName kOtherNames[] = {
    {"11x17", QPageSize::Tabloid},
    {"halfletter", QPageSize::Statement},
};

// The paper of the locale that decides LC_PAPER, as glibc describes it in millimetres; invalid
// where the environment names none, or C or POSIX, which say nothing of paper.
QPageSize localePaperSize()
{
    QByteArray name;
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        name = qgetenv(variable);
        if (!name.isEmpty())
            break;
    }
    if (name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C."))
        return {};
    const locale_t paperLocale = ::newlocale(LC_PAPER_MASK, name.constData(), locale_t(nullptr));
    if (paperLocale == locale_t(nullptr))
        return {};
    // glibc hands these out as numbers in the place of a string.
    const auto millimetres = [paperLocale](nl_item item) {
        return int(reinterpret_cast<std::intptr_t>(::nl_langinfo_l(item, paperLocale)));
    };
    const QSizeF size(millimetres(_NL_PAPER_WIDTH), millimetres(_NL_PAPER_HEIGHT));
    ::freelocale(paperLocale);
    if (size.isEmpty())
        return {};
    // The locale rounds to whole millimetres: Letter is 216 by 279.
    const QPageSize::PageSizeId id =
        QPageSize::id(size, QPageSize::Millimeter, QPageSize::FuzzyMatch);
    return id == QPageSize::Custom ? QPageSize(size, QPageSize::Millimeter) : QPageSize(id);
}

// The first name in a papersize file: blanks and anything after a # are left out.
QString firstPaperName(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        line.truncate(line.indexOf(u'#') < 0 ? line.size() : line.indexOf(u'#'));
        const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
        if (!words.isEmpty())
            return words.constFirst();
    }
    return {};
}

// The user's papersize file, where the paper library looks for it.
QString userPaperFile()
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/papersize");
}

} // namespace

QPageSize paperSizeNamed(const QString &name)
{
    for (const OtherName &other : kOtherNames) {
        if (name.compare(QLatin1String(other.name), Qt::CaseInsensitive) == 0)
            return QPageSize(other.id);
    }
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto pageSizeId = QPageSize::PageSizeId(id);
        if (pageSizeId != QPageSize::Custom &&
            QPageSize::key(pageSizeId).compare(name, Qt::CaseInsensitive) == 0)
            return QPageSize(pageSizeId);
    }
    return {};
}

QPageSize userPaperSize()
{
    if (const QPageSize named = paperSizeNamed(qEnvironmentVariable("PAPERSIZE").trimmed());
        named.isValid())
        return named;
    if (const QPageSize user = paperSizeNamed(firstPaperName(userPaperFile())); user.isValid())
        return user;
    if (const QPageSize locale = localePaperSize(); locale.isValid())
        return locale;
    const QString file = qEnvironmentVariableIsEmpty("PAPERCONF")
                             ? QStringLiteral("/etc/papersize")
                             : qEnvironmentVariable("PAPERCONF");
    if (const QPageSize system = paperSizeNamed(firstPaperName(file)); system.isValid())
        return system;
    return QPageSize(QPageSize::A4);
}

} // namespace tarnholt
