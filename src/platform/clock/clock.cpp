/*
 * Reads the local date and time from Qt unless a test has installed a source; then every reading
 * comes from that function. ClockTicks reads steady_clock, which never goes back, as a count of
 * nanoseconds.
 */
#include "platform/clock/clock.h"

#include <QDateTime>
#include <chrono>

namespace platform {

namespace {

std::function<LocalDateTime()>& SourceOverride() {
    static std::function<LocalDateTime()> source;
    return source;
}

}  // namespace

LocalDateTime CurrentLocalDateTime() {
    // An empty std::function tests false, so installing an empty one returns to the real clock.
    if (SourceOverride()) {
        return SourceOverride()();
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    // dayOfYear is Qt's count from 1, giving 1 to 366.
    return LocalDateTime{date.year(), date.month(),  date.day(),   date.dayOfYear(),
                         time.hour(), time.minute(), time.second()};
}

void SetLocalDateTimeSourceForTesting(std::function<LocalDateTime()> source) {
    SourceOverride() = std::move(source);
}

std::uint64_t ClockTicks() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

}  // namespace platform
