/*
 * Converts Unix seconds to calendar fields, and those fields to and from the store's date text.
 * Date arithmetic goes through a day number counted from 1970-01-01: DaysFromCivil produces it and
 * CivilFromDays reverses it. FromUnixSeconds adds the offset before it splits off the day, so the
 * fields are local. Parse accepts only the exact layout that ToText writes for years of four
 * digits, and then checks the ranges.
 */
#include "engine/clock/DateTime.h"

#include <cstdio>

namespace engine {
namespace {

// Days from civil date, proleptic Gregorian calendar (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so that a leap day is the last day of its year.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first: y = -1 gives era -1 and
    // year 399 within it.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March is month 0 and February 11. The fraction yields the days before a month: for May, (153
    // * 2 + 2) / 5 = 61, the 31 of March and 30 of April.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01 the sum is 4 * 146097 + 135080 = 719468,
    // so the result is 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365: the era's last day, 146096, becomes 145999
    // and gives year 399, not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Reverses the month formula: day 61 gives (5 * 61 + 2) / 153 = 2, which is May, and the next
    // line gives day 1.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(y + (m <= 2 ? 1 : 0));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Reads exactly `width` decimal digits.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t width, int& out) {
    // On failure both pos and out keep their old values.
    if (pos + width > text.size()) {
        return false;
    }
    int value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    pos += width;
    out = value;
    return true;
}

bool ReadChar(std::string_view text, std::size_t& pos, char expected) {
    if (pos >= text.size() || text[pos] != expected) {
        return false;
    }
    ++pos;
    return true;
}

} // namespace

DateTime DateTime::FromUnixSeconds(std::int64_t unixSeconds, int utcOffsetSeconds) {
    const std::int64_t local = unixSeconds + utcOffsetSeconds;
    std::int64_t days = local / 86400;
    std::int64_t rest = local % 86400;
    // The remainder is negative before 1970. One second before the epoch, 0 days and -1 becomes
    // day -1 and 86399, which is 23:59:59 on 1969-12-31.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    DateTime result;
    CivilFromDays(days, result.year, result.month, result.day);
    result.hour = static_cast<int>(rest / 3600);
    result.minute = static_cast<int>(rest / 60 % 60);
    result.second = static_cast<int>(rest % 60);
    return result;
}

std::int64_t DateTime::DayNumber() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

DateTime DateTime::AddDays(int days) const {
    DateTime result = *this;
    CivilFromDays(DayNumber() + days, result.year, result.month, result.day);
    return result;
}

std::string DateTime::ToText() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", month, day, year, hour, minute,
                  second);
    return buffer;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime result;
    std::size_t pos = 0;
    const bool wellFormed = ReadNumber(text, pos, 2, result.month) && ReadChar(text, pos, '/') &&
                            ReadNumber(text, pos, 2, result.day) && ReadChar(text, pos, '/') &&
                            ReadNumber(text, pos, 4, result.year) && ReadChar(text, pos, ' ') &&
                            ReadNumber(text, pos, 2, result.hour) && ReadChar(text, pos, ':') &&
                            ReadNumber(text, pos, 2, result.minute) && ReadChar(text, pos, ':') &&
                            ReadNumber(text, pos, 2, result.second) && pos == text.size();
    // The month is checked before DaysInMonth uses it as an array index, so this order must stay.
    if (!wellFormed || result.year < 1 || result.month < 1 || result.month > 12 || result.day < 1 ||
        result.day > DaysInMonth(result.year, result.month) || result.hour > 23 || result.minute > 59 ||
        result.second > 59) {
        return std::nullopt;
    }
    return result;
}

} // namespace engine
