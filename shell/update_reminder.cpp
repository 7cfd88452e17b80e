#include "shell/update_reminder.h"

#include "shell/settings_codec.h"

#include <QCoreApplication>
#include <QSettings>

namespace tarnholt {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// The section is stored plain, the key encoded.
QString durationKey()
{
    return QStringLiteral("Settings/") + encodeSetting(QStringLiteral("Duration"));
}

// A write that fails is not reported: nothing is lost but the date of this reminder.
void writeDate(QSettings &store, QDate date)
{
    store.setValue(durationKey(), encodeSetting(date.toString(kDateFormat)));
    store.sync();
}

} // namespace

QString updateQuestion()
{
    return QCoreApplication::translate("UpdateReminder",
                                       "There maybe an update to this software available\r"
                                       "Do you want to check for an update?");
}

void remindOfUpdate(QSettings &store, QDate today, const std::function<bool()> &askUser,
                    const std::function<void()> &openDownloadPage)
{
    if (!today.isValid())
        return;
    // Sections are parsed on first use; asking for every key makes a damaged one show now,
    // before a write could replace what we failed to understand.
    store.allKeys();
    if (store.status() != QSettings::NoError)
        return;

    const QVariant stored = store.value(durationKey());
    if (stored.isValid() && stored.typeId() != QMetaType::QString)
        return;

    const QString storedText = decodeSetting(stored.toString());
    if (storedText.isEmpty()) {
        // A store we cannot write would otherwise count every start as the first.
        if (store.isWritable())
            writeDate(store, today);
        return;
    }

    const QDate storedDate = QDate::fromString(storedText, kDateFormat);
    if (!storedDate.isValid())
        return;

    const qint64 days = today.daysTo(storedDate);
    if (days >= -kUpdateReminderDays && days <= kUpdateReminderDays)
        return;

    // The question is due whether or not the answer can be remembered; a store that cannot
    // be written only misses the date, silently, and asks again at the next start.
    const bool wantsUpdate = askUser();
    if (store.isWritable())
        writeDate(store, today);
    if (wantsUpdate)
        openDownloadPage();
}

} // namespace tarnholt
