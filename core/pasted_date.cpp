// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pasted_date.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/utf8.h"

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

// The Hijri months, folded, with the spellings in use for the second of two words; the
// months of «ذو» also run together, as web text often writes them.
constexpr std::array<MonthName, 10> kHijriMonths{{
    {U"محرم", 1},
    {U"صفر", 2},
    {U"رجب", 7},
    {U"شعبان", 8},
    {U"رمضان", 9},
    {U"شوال", 10},
    {U"ذوالقعده", 11},
    {U"ذيالقعده", 11},
    {U"ذوالحجه", 12},
    {U"ذيالحجه", 12},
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

// The code points of the text with where each stands in it.
std::vector<CodePoint> placedCodePointsOf(std::string_view text) {
    std::vector<CodePoint> points;
    for (std::size_t i = 0; i < text.size();) {
        const DecodedPoint point = decodeAt(text, i);
        points.push_back({point.value, i, point.length});
        i += point.length;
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

// Characters that join the numbers of a date, as in 15/6/1990, 1990-06-15 and 15.06.1990.
constexpr std::array<char32_t, 14> kDateSeparators{
    U'/',      U'-',      U'.',      U'\\',     U'\u060D', U'\u066B', U'\u2010',
    U'\u2011', U'\u2012', U'\u2013', U'\u2212', U'\uFF0F', U'\uFF0D', U'\uFF0E'};
// What joins the numbers of a time of day, as in 10:30.
constexpr std::array<char32_t, 2> kTimeSeparators{U':', U'\uFF1A'};
// The words that may follow a time of day, folded: «10:30 م» is half past ten at night.
constexpr std::array<std::u32string_view, 7> kTimeOfDayWords{U"am",    U"pm",   U"ص",    U"م",
                                                             U"صباحا", U"مساء", U"مساءا"};

// Characters no one sees, which copied text carries around digits: they join nothing.
bool isUnseen(char32_t c) {
    return c == U'\u061C' || (c >= U'\u200B' && c <= U'\u200F') ||
           (c >= U'\u202A' && c <= U'\u202E') || (c >= U'\u2066' && c <= U'\u2069') ||
           c == U'\uFEFF';
}

bool isBlankOrUnseen(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0' ||
           c == U'\u202F' || c == U'\u3000' || isUnseen(c);
}

enum class TokenKind { Number, Word, Separator };

struct Token {
    TokenKind kind;
    std::string digits;   // a number's text as written
    std::size_t count;    // a number's digits
    std::u32string word;  // a word, folded
    char32_t separator;   // any other visible character

    bool number() const { return kind == TokenKind::Number; }
    bool separatedBy(const auto& separators) const {
        return kind == TokenKind::Separator &&
               std::find(separators.begin(), separators.end(), separator) != separators.end();
    }
};

std::vector<Token> tokensOf(std::string_view text) {
    const std::vector<CodePoint> points = placedCodePointsOf(text);
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < points.size();) {
        if (digitAt(text, points[i].start)) {
            Token number{TokenKind::Number, {}, 0, {}, 0};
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
            tokens.push_back({TokenKind::Word, {}, 0, foldWord(word), 0});
        } else {
            if (!isBlankOrUnseen(points[i].value) && !isArabicWordMark(points[i].value)) {
                tokens.push_back({TokenKind::Separator, {}, 0, {}, points[i].value});
            }
            ++i;
        }
    }
    return tokens;
}

// Leaves out the times of day, as phones and chat programs write them after a date
// («15/6/1990 10:30», «[15/06/1990, 10:30:12]»), with the word that says morning or night.
std::vector<Token> withoutTimesOfDay(const std::vector<Token>& tokens) {
    std::vector<Token> kept;
    for (std::size_t i = 0; i < tokens.size();) {
        std::size_t end = i;
        while (end + 2 < tokens.size() && tokens[end].number() &&
               tokens[end + 1].separatedBy(kTimeSeparators) && tokens[end + 2].number()) {
            end += 2;
        }
        if (end == i) {
            kept.push_back(tokens[i]);
            ++i;
            continue;
        }
        i = end + 1;
        if (i < tokens.size() && tokens[i].kind == TokenKind::Word &&
            std::find(kTimeOfDayWords.begin(), kTimeOfDayWords.end(), tokens[i].word) !=
                kTimeOfDayWords.end()) {
            ++i;
        }
    }
    return kept;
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
        if (at + 1 < tokens.size() && tokens[at + 1].kind == TokenKind::Word &&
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

// The numbers and named months of a text, in its order, with the calendars it names by its
// marks and by its months' names.
struct Parts {
    std::vector<Part> parts;
    std::optional<Calendar> marked;  // by «هـ», «م» and their words
    std::optional<Calendar> named;   // by the months' names
    bool marksDisagree = false;
    bool namesDisagree = false;
    bool halfNamed = false;  // a Hijri month half named is no date to guess

    static void say(std::optional<Calendar>& said, bool& disagree, Calendar calendar) {
        disagree = disagree || (said && *said != calendar);
        said = calendar;
    }
    // A text that names two calendars is no one date.
    bool twoCalendars() const {
        return marksDisagree || namesDisagree || (marked && named && *marked != *named);
    }
};

Parts partsOf(const std::vector<Token>& tokens) {
    Parts found;
    for (std::size_t i = 0; i < tokens.size();) {
        const Token& token = tokens[i];
        if (token.kind != TokenKind::Word) {
            if (token.number()) {
                found.parts.push_back({token.digits, token.count, 0});
            }
            ++i;
            continue;
        }
        const auto* const mark =
            std::find_if(kCalendarMarks.begin(), kCalendarMarks.end(),
                         [&token](const CalendarMark& m) { return m.word == token.word; });
        if (mark != kCalendarMarks.end()) {
            Parts::say(found.marked, found.marksDisagree, mark->calendar);
            ++i;
            continue;
        }
        const NamedMonth named = monthNamed(tokens, i);
        found.halfNamed = found.halfNamed || named.unfinished;
        if (named.month != 0) {
            Parts::say(found.named, found.namesDisagree, named.calendar);
            found.parts.push_back({{}, 0, named.month});
        }
        i += named.words;  // any other word is passed over
    }
    return found;
}

// Three numbers as a date: the year first when it has four digits, else the day first.
std::optional<WholeDate> numericDate(const Part& first, const Part& second, const Part& third,
                                     std::optional<Calendar> calendar) {
    if (first.count == 4 && second.count <= 2 && third.count <= 2) {
        return WholeDate{third.digits, second.digits, first.digits, calendar};
    }
    if (first.count <= 2 && second.count <= 2 && third.count <= 4) {
        return WholeDate{first.digits, second.digits, third.digits, calendar};
    }
    return std::nullopt;
}

// The one run of three numbers joined by the same date separator («15/6/1990»,
// «1990-06-15») that makes a date, with no more numbers joined to it the same way; nothing
// when there is none, or more than one.
std::optional<WholeDate> joinedDate(const std::vector<Token>& tokens,
                                    std::optional<Calendar> calendar) {
    const auto joins = [&tokens](std::size_t at, char32_t separator) {
        return at + 1 < tokens.size() && tokens[at].kind == TokenKind::Separator &&
               tokens[at].separator == separator && tokens[at + 1].number();
    };
    std::optional<WholeDate> found;
    for (std::size_t i = 0; i + 4 < tokens.size(); ++i) {
        if (!tokens[i].number() || !tokens[i + 1].separatedBy(kDateSeparators)) {
            continue;
        }
        const char32_t separator = tokens[i + 1].separator;
        const bool joinedBefore = i >= 2 && tokens[i - 2].number() &&
                                  tokens[i - 1].kind == TokenKind::Separator &&
                                  tokens[i - 1].separator == separator;
        if (joinedBefore || !joins(i + 1, separator) || !joins(i + 3, separator) ||
            joins(i + 5, separator)) {
            continue;
        }
        const auto part = [&tokens](std::size_t at) {
            return Part{tokens[at].digits, tokens[at].count, 0};
        };
        auto date = numericDate(part(i), part(i + 2), part(i + 4), calendar);
        if (date) {
            if (found) {
                return std::nullopt;  // two dates: which one is meant is not for us to guess
            }
            found = std::move(date);
        }
    }
    return found;
}

}  // namespace

std::optional<WholeDate> readWholeDate(std::string_view text) {
    const std::vector<Token> tokens = withoutTimesOfDay(tokensOf(text));
    const Parts found = partsOf(tokens);
    if (found.marksDisagree) {
        return std::nullopt;
    }
    // Where three numbers make the date, a word that only looks like a month's name («الأب»
    // in «تاريخ ميلاد الأب: 15/6/1990», the month آب) neither counts nor names a calendar.
    if (auto joined = joinedDate(tokens, found.marked)) {
        return joined;
    }
    std::vector<Part> numbers;
    std::vector<int> months;
    for (const Part& part : found.parts) {
        if (part.named != 0) {
            months.push_back(part.named);
        } else {
            numbers.push_back(part);
        }
    }
    if (numbers.size() == 3) {
        return numericDate(numbers[0], numbers[1], numbers[2], found.marked);
    }
    if (found.halfNamed || found.twoCalendars() || numbers.size() != 2 || months.size() != 1) {
        return std::nullopt;
    }
    // A named month: the number of four digits is the year, the other the day; without one,
    // the day comes first.
    if (numbers[0].count == 4 && numbers[1].count != 4) {
        std::swap(numbers[0], numbers[1]);
    }
    if (numbers[0].count > 2 || numbers[1].count > 4) {
        return std::nullopt;
    }
    return WholeDate{numbers[0].digits, digitsLike(std::to_string(months[0]), numbers[0].digits),
                     numbers[1].digits, found.marked ? found.marked : found.named};
}

}  // namespace qelvaran
