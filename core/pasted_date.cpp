// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pasted_date.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/number_text.h"

namespace qelvaran {
namespace {

struct MonthName {
    std::u32string_view name;  // as folded by foldWord
    int month;
};

// Egyptian and Gulf, Levantine and Iraqi, Maghrebi (Algerian, Tunisian and Moroccan)
// names, folded: no «ال», alif without hamza, final ya and ta marbuta as ي and ه.
constexpr std::array<MonthName, 34> kArabicMonths{{
    {U"يناير", 1},   {U"جانفي", 1},  {U"فبراير", 2},  {U"شباط", 2},   {U"فيفري", 2},
    {U"مارس", 3},    {U"اذار", 3},   {U"ابريل", 4},   {U"نيسان", 4},  {U"افريل", 4},
    {U"مايو", 5},    {U"ايار", 5},   {U"ماي", 5},     {U"يونيو", 6},  {U"يونيه", 6},
    {U"حزيران", 6},  {U"جوان", 6},   {U"يوليو", 7},   {U"يوليه", 7},  {U"تموز", 7},
    {U"جويليه", 7},  {U"يوليوز", 7}, {U"اغسطس", 8},   {U"اب", 8},     {U"اوت", 8},
    {U"غشت", 8},     {U"سبتمبر", 9}, {U"ايلول", 9},   {U"شتنبر", 9},  {U"اكتوبر", 10},
    {U"نوفمبر", 11}, {U"نونبر", 11}, {U"ديسمبر", 12}, {U"دجنبر", 12},
}};

// Months named in two words: the Levantine and Iraqi «كانون الثاني» is January; the Hijri
// «ربيع الأول» is the third month of its year.
struct TwoWordMonth {
    std::u32string_view first;
    std::u32string_view second;
    int month;
};
constexpr std::array<TwoWordMonth, 4> kTwoWordMonths{{
    {U"كانون", U"ثاني", 1},
    {U"تشرين", U"اول", 10},
    {U"تشرين", U"ثاني", 11},
    {U"كانون", U"اول", 12},
}};

// English names and their common short forms, in lower case.
constexpr std::array<std::u32string_view, 12> kEnglishMonths{
    U"january", U"february", U"march",     U"april",   U"may",      U"june",
    U"july",    U"august",   U"september", U"october", U"november", U"december"};

// The Hijri months, folded, with the spellings in use for the second of two words.
constexpr std::array<MonthName, 6> kHijriMonths{{
    {U"محرم", 1},
    {U"صفر", 2},
    {U"رجب", 7},
    {U"شعبان", 8},
    {U"رمضان", 9},
    {U"شوال", 10},
}};
// clang-format off
constexpr std::array<TwoWordMonth, 18> kTwoWordHijriMonths{{
    {U"ربيع", U"اول", 3},    {U"ربيع", U"اخر", 4},    {U"ربيع", U"ثاني", 4},
    {U"جمادي", U"اولي", 5},  {U"جمادي", U"اول", 5},   {U"جمادي", U"اخره", 6},
    {U"جمادي", U"اخر", 6},   {U"جمادي", U"ثانيه", 6}, {U"جمادي", U"ثاني", 6},
    {U"جماد", U"اولي", 5},   {U"جماد", U"اول", 5},    {U"جماد", U"اخره", 6},
    {U"جماد", U"اخر", 6},    {U"جماد", U"ثانيه", 6},  {U"ذو", U"قعده", 11},
    {U"ذي", U"قعده", 11},    {U"ذو", U"حجه", 12},     {U"ذي", U"حجه", 12},
}};
// clang-format on

// Words that say which calendar a date is written in, as in «1410 هـ» and «1990 م».
struct CalendarMark {
    std::u32string_view word;
    Calendar calendar;
};
constexpr std::array<CalendarMark, 6> kCalendarMarks{{
    {U"ه", Calendar::Hijri},
    {U"هجري", Calendar::Hijri},
    {U"هجريه", Calendar::Hijri},
    {U"م", Calendar::Gregorian},
    {U"ميلادي", Calendar::Gregorian},
    {U"ميلاديه", Calendar::Gregorian},
}};

struct CodePoint {
    char32_t value;
    std::size_t start;
    std::size_t length;
};

// Decodes UTF-8; a byte that starts no valid sequence stands for itself as a mark.
std::vector<CodePoint> codePointsOf(std::string_view text) {
    std::vector<CodePoint> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t value = lead;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            value = lead & 0x1FU;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            value = lead & 0x0FU;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            value = lead & 0x07U;
        }
        bool valid = i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0U) == 0x80U;
            value = (value << 6U) | (next & 0x3FU);
        }
        if (!valid) {
            length = 1;
            value = 0xFFFD;
        }
        points.push_back({value, i, length});
        i += length;
    }
    return points;
}

bool isArabicLetter(char32_t c) {
    return (c >= U'\u0621' && c <= U'\u064A') || (c >= U'\u0671' && c <= U'\u06D3');
}

// Marks that belong to an Arabic word without being letters: harakat and the tatweel.
bool isArabicWordMark(char32_t c) {
    return c == U'\u0640' || (c >= U'\u064B' && c <= U'\u065F') || c == U'\u0670';
}

bool isLatinLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// A word as the month tables hold it: marks dropped, Latin letters in lower case, every
// alif with hamza or madda as a plain alif, final ى as ي and ة as ه, «ال» in front dropped.
std::u32string foldWord(const std::u32string& word) {
    std::u32string folded;
    for (char32_t c : word) {
        if (isArabicWordMark(c)) {
            continue;
        }
        if (c >= U'A' && c <= U'Z') {
            c = c - U'A' + U'a';
        }
        switch (c) {
            case U'\u0623':
            case U'\u0625':
            case U'\u0622':
            case U'\u0671':
                c = U'\u0627';
                break;
            case U'\u0649':
                c = U'\u064A';
                break;
            case U'\u0629':
                c = U'\u0647';
                break;
            default:
                break;
        }
        folded.push_back(c);
    }
    if (folded.size() > 3 && folded.starts_with(U"\u0627\u0644")) {
        folded.erase(0, 2);
    }
    return folded;
}

struct Token {
    bool number;
    std::string digits;   // a number's text as written
    std::size_t count;    // a number's digits
    std::u32string word;  // a word, folded
};

std::vector<Token> tokensOf(std::string_view text) {
    const std::vector<CodePoint> points = codePointsOf(text);
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < points.size();) {
        if (digitAt(text, points[i].start)) {
            Token number{true, {}, 0, {}};
            while (i < points.size() && digitAt(text, points[i].start)) {
                number.digits.append(text.substr(points[i].start, points[i].length));
                ++number.count;
                ++i;
            }
            tokens.push_back(std::move(number));
        } else if (isArabicLetter(points[i].value) || isLatinLetter(points[i].value)) {
            std::u32string word;
            while (i < points.size() &&
                   (isArabicLetter(points[i].value) || isLatinLetter(points[i].value) ||
                    isArabicWordMark(points[i].value))) {
                word.push_back(points[i].value);
                ++i;
            }
            tokens.push_back({false, {}, 0, foldWord(word)});
        } else {
            ++i;  // a separator, a blank or a mark
        }
    }
    return tokens;
}

struct NamedMonth {
    int month = 0;  // 0: the words name no month
    Calendar calendar = Calendar::Gregorian;
    std::size_t words = 1;    // the words the name takes
    bool unfinished = false;  // the first word of a two-word name, without its second
};

template <std::size_t Count>
NamedMonth twoWordMonth(const std::vector<Token>& tokens, std::size_t at,
                        const std::array<TwoWordMonth, Count>& names, Calendar calendar) {
    NamedMonth named;
    for (const TwoWordMonth& name : names) {
        if (tokens[at].word != name.first) {
            continue;
        }
        named.unfinished = true;
        if (at + 1 < tokens.size() && !tokens[at + 1].number &&
            tokens[at + 1].word == name.second) {
            return {name.month, calendar, 2, false};
        }
    }
    return named;
}

// The month a word names, with the word after it for the two-word names.
NamedMonth monthNamed(const std::vector<Token>& tokens, std::size_t at) {
    const std::u32string& word = tokens[at].word;
    for (const MonthName& name : kArabicMonths) {
        if (word == name.name) {
            return {name.month, Calendar::Gregorian};
        }
    }
    for (const MonthName& name : kHijriMonths) {
        if (word == name.name) {
            return {name.month, Calendar::Hijri};
        }
    }
    for (std::size_t i = 0; i < kEnglishMonths.size(); ++i) {
        const std::u32string_view name = kEnglishMonths[i];
        // The full name, or its first three letters (four for September's "sept").
        if (word == name || (word.size() >= 3 && word.size() <= 4 && name.starts_with(word))) {
            return {static_cast<int>(i) + 1, Calendar::Gregorian};
        }
    }
    const NamedMonth levantine = twoWordMonth(tokens, at, kTwoWordMonths, Calendar::Gregorian);
    if (levantine.month != 0) {
        return levantine;
    }
    const NamedMonth hijri = twoWordMonth(tokens, at, kTwoWordHijriMonths, Calendar::Hijri);
    // «كانون» without its second word is only a word; «ربيع» alone is a Hijri month unsaid.
    return hijri.month != 0 || hijri.unfinished ? hijri : NamedMonth{};
}

struct Part {
    std::string digits;
    std::size_t count = 0;  // digits; 0 for a named month
    int named = 0;          // the month a name gives
};

// The numbers and named months of a text, in its order, with the calendar it names.
struct Parts {
    std::vector<Part> parts;
    std::optional<Calendar> calendar;

    // A text that names two calendars is no one date.
    bool say(Calendar said) {
        const bool agrees = !calendar || *calendar == said;
        calendar = said;
        return agrees;
    }
};

// Nothing when the text names two calendars or half a month.
std::optional<Parts> partsOf(const std::vector<Token>& tokens) {
    Parts found;
    for (std::size_t i = 0; i < tokens.size();) {
        if (tokens[i].number) {
            found.parts.push_back({tokens[i].digits, tokens[i].count, 0});
            ++i;
            continue;
        }
        const auto* const mark =
            std::ranges::find(kCalendarMarks, tokens[i].word, &CalendarMark::word);
        if (mark != kCalendarMarks.end()) {
            if (!found.say(mark->calendar)) {
                return std::nullopt;
            }
            ++i;
            continue;
        }
        const NamedMonth named = monthNamed(tokens, i);
        if (named.unfinished) {
            return std::nullopt;  // a Hijri month half named is no date to guess
        }
        if (named.month != 0) {
            if (!found.say(named.calendar)) {
                return std::nullopt;
            }
            found.parts.push_back({{}, 0, named.month});
        }
        i += named.words;  // any other word is passed over
    }
    return found;
}

}  // namespace

std::optional<WholeDate> readWholeDate(std::string_view text) {
    const std::optional<Parts> found = partsOf(tokensOf(text));
    if (!found) {
        return std::nullopt;
    }
    const std::vector<Part>& parts = found->parts;
    const std::optional<Calendar> calendar = found->calendar;
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const auto named = std::ranges::count_if(parts, [](const Part& p) { return p.named != 0; });
    const auto fits = [](const Part& part, std::size_t most) {
        return part.named == 0 && part.count <= most;
    };
    if (named == 0) {
        if (parts[0].count == 4 && fits(parts[1], 2) && fits(parts[2], 2)) {
            return WholeDate{parts[2].digits, parts[1].digits, parts[0].digits, calendar};
        }
        if (fits(parts[0], 2) && fits(parts[1], 2) && fits(parts[2], 4)) {
            return WholeDate{parts[0].digits, parts[1].digits, parts[2].digits, calendar};
        }
        return std::nullopt;
    }
    if (named != 1) {
        return std::nullopt;
    }
    // A named month: the number of four digits is the year, the other the day; without one,
    // the day comes first.
    std::vector<Part> numbers;
    int month = 0;
    for (const Part& part : parts) {
        if (part.named != 0) {
            month = part.named;
        } else {
            numbers.push_back(part);
        }
    }
    if (numbers[0].count == 4 && numbers[1].count != 4) {
        std::swap(numbers[0], numbers[1]);
    }
    if (numbers[0].count > 2 || numbers[1].count > 4) {
        return std::nullopt;
    }
    return WholeDate{numbers[0].digits, digitsLike(std::to_string(month), numbers[0].digits),
                     numbers[1].digits, calendar};
}

}  // namespace qelvaran
