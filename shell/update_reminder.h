#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QSettings;

namespace tarnholt {

// The question of the reminder, its two lines joined by one carriage return, translated.
QString updateQuestion();

// How far, in days either way, the last reminder may lie from today without a new one.
inline constexpr qint64 kUpdateReminderDays = 14;

// The stored date lives in section "Settings" under the encoded key "Duration", itself encoded
// and written as yyyy-MM-dd whatever the user's locale. Trouble reading the store or the stored
// text ends the reminder silently, so start-up always goes on; a store that cannot be written
// still gets its due question, only the date is not kept.
void remindOfUpdate(QSettings &store, QDate today, const std::function<bool()> &askUser,
                    const std::function<void()> &openDownloadPage);

} // namespace tarnholt
