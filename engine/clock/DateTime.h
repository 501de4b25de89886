#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and time of day, without a time zone: what the player's device shows.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // The smallest value (01/01/0001 00:00:00), standing for "never".
    static constexpr DateTime Min() { return DateTime{}; }
    // The calendar fields of a point in time, shifted by a UTC offset.
    static DateTime FromUnixSeconds(std::int64_t unixSeconds, int utcOffsetSeconds);

    auto operator<=>(const DateTime&) const = default;

    DateTime Date() const { return DateTime{year, month, day, 0, 0, 0}; }
    // Days since 1970-01-01 of this calendar date (negative before it).
    std::int64_t DayNumber() const;
    int SecondsIntoDay() const { return hour * 3600 + minute * 60 + second; }
    // Seconds since 1970-01-01 00:00:00 if these fields were UTC.
    std::int64_t SecondsAsIfUtc() const { return DayNumber() * 86400 + SecondsIntoDay(); }
    DateTime AddDays(int days) const;

    // The store's local date text: "MM/dd/yyyy HH:mm:ss".
    std::string ToText() const;
    // Reads the store's local date text; nothing when the text is not a valid date.
    static std::optional<DateTime> Parse(std::string_view text);
};

} // namespace engine
