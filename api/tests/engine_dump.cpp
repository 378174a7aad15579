// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what the engine makes of every date of its years, and of a table of pasted texts:
// two builds that print the same, byte for byte, give the same answers.

#include <array>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

#include "api/qelvaran.h"
#include "core/hijri.h"
#include "core/number_text.h"
#include "core/output_slot.h"
#include "core/pasted_date.h"
#include "core/reading.h"

namespace {

using namespace qelvaran;

// FNV-1a: the answers are long; their fingerprint is enough to tell two apart.
std::uint64_t fingerprint(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xD9 would widen to a
        // negative value and flip the upper 56 bits as well, so platforms would print different
        // hashes for the same text. The product wraps modulo 2^64, which unsigned arithmetic
        // defines.
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

// Numbers go out unpadded, as in 15/6/1990. A missing date prints as "-", so its column stays in
// the line.
std::string dateText(const std::optional<CalendarDate>& date) {
    return date ? std::to_string(date->day) + "/" + std::to_string(date->month) + "/" +
                      std::to_string(date->year)
                : "-";
}

void printReading(int day, int month, int year) {
    // Both are new for each date, so no line can depend on the dates read before it.
    OutputSlots slots;
    ReadingState state;
    const std::string d = std::to_string(day);
    const std::string m = std::to_string(month);
    const std::string y = std::to_string(year);
    performReading(d, m, y, slots, state);
    // The braces take year, month, day, the reverse of this function's parameters. The result is
    // converted back, so where both conversions succeed and agree, the date after "g" repeats the
    // one that opens the line.
    const auto hijri = hijriOfGregorian({year, month, day});
    const auto back = hijri ? gregorianOfHijri(*hijri) : std::nullopt;
    std::cout << d << '/' << m << '/' << y << ' ' << slots.Label4.text() << ' '
              << slots.Label5.text() << ' ' << slots.Label6.text() << ' ' << slots.Label7.text()
              << ' ' << decimalText(state.sum) << ' ' << decimalText(state.sumNinths) << ' '
              << decimalText(state.sumWhole) << ' ' << decimalText(state.sumProduct) << ' '
              << decimalText(state.sum / 9) << ' ' << decimalText(textToNumber(d + "." + y))
              << " h " << dateText(hijri) << " g " << dateText(back) << " a "
              << fingerprint(qelvaran_answer(d.data(), d.size(), m.data(), m.size(), y.data(),
                                             y.size(), 0));
    // The same day is asked for again by its Hijri date, with the last argument 1 instead of 0. A
    // date without a Hijri counterpart ends its line one fingerprint earlier.
    if (hijri) {
        const std::string hd = std::to_string(hijri->day);
        const std::string hm = std::to_string(hijri->month);
        const std::string hy = std::to_string(hijri->year);
        std::cout << ' '
                  << fingerprint(qelvaran_answer(hd.data(), hd.size(), hm.data(), hm.size(),
                                                 hy.data(), hy.size(), 1));
    }
    std::cout << '\n';
}

// The size is written out: a text added without raising it does not compile, and one removed
// without lowering it leaves an empty text at the end.
constexpr std::array<std::string_view, 18> kPastedTexts{
    "15/6/1990",
    "1990-06-15",
    "15.06.1990",
    "١٥/٦/١٩٩٠",
    "۱۵/۶/۱۹۹۰",
    "15 يونيو 1990",
    "15 حزيران 1990",
    "15 جوان 1990",
    "June 15, 1990",
    "21 ذو القعدة 1410",
    "21/11/1410 هـ",
    "15/6/1990 م",
    "\u200F15/6/1990",
    "15/6/1990 10:30",
    "192.168.1.1",
    "15 يونيو",
    "تاريخ الميلاد : 21/11/1410 هـ ، يوافق 15/6/1990 م",
    "１５／６／１９９０"};

}  // namespace

int main() {
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // Each month is tried up to day 31, and isValidBirthDate alone decides which
            // combinations get a line.
            for (int day = 1; day <= 31; ++day) {
                if (isValidBirthDate(day, month, year)) {
                    printReading(day, month, year);
                }
            }
        }
    }
    for (const std::string_view text : kPastedTexts) {
        const auto date = readWholeDate(text);
        // The calendar prints as its enum value, or -1 when the reader reports none, so reordering
        // Calendar changes this output. The piece is judged as if pasted into box 0, the day's.
        std::cout << text << " -> "
                  << (date ? date->day + " " + date->month + " " + date->year + " " +
                                 std::to_string(date->calendar ? static_cast<int>(*date->calendar)
                                                               : -1)
                           : std::string("none"))
                  << " | " << qelvaran_judge_piece(text.data(), text.size(), 0) << '\n';
    }
    return 0;
}
