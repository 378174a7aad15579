// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/spoken_forms.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/tables.h"

namespace qelvaran {
namespace {

// The words of the program's texts whose final «ى» is a ya, said «ي».
constexpr auto kFinalYa = std::to_array<std::string_view>(
    {"فى",      "هى",      "الذى",    "التى",   "أى",     "لأى",     "الجدى",    "المشترى",
     "عاطفى",   "رومانسى", "الهوائى", "النارى", "المائى", "الترابى", "قوى",      "ذكى",
     "تعطى",    "الشخصى",  "الثانى",  "ينبغى",  "هجرى",   "معانى",   "قيادى",    "فنى",
     "غنى",     "روحانى",  "حيوى",    "تفى",    "تأتى",   "الفضى",   "الروتينى", "الذهبى",
     "الحكومى", "الحقيقى", "الحادى",  "ميلادى", "ذى",     "التالى"});

// The words whose final «ى» is an alif maqsura, said as written.
constexpr auto kAlifMaqsura =
    std::to_array<std::string_view>({"إلى", "على", "حتى", "تسعى", "جمادى", "يسمى", "كبرى", "ترضى",
                                     "تتلقى", "تبقى", "تأبى", "المدى", "الأولى", "فجمادى", "أقسى"});

// The words a synthesizer reads as other words from their letters alone: «فلا» as "falan",
// «ترى» as "turr", «صفر» as "zero", an imperative or an accusative without its vowels. Each
// is given the vowels that settle it, and the design's «أ» where the word takes «ا» or «إ».
constexpr auto kVowelled = std::to_array<VowelledWord>({
    {"فلا", "فَلا"},
    {"ترى", "تَرَى"},
    {"له", "لَهُ"},
    {"اكتب", "اُكْتُبْ"},
    {"امسح", "اِمْسَحْ"},
    {"بعضه", "بَعْضَهُ"},
    {"قم", "قُمْ"},
    {"يوما", "يَوْمًا"},
    {"رقما", "رَقْمًا"},
    {"تاريخا", "تارِيخًا"},
    {"هجرية", "هِجرية"},
    {"هجريا", "هِجْرِيًا"},
    {"يوافق", "يُوافِق"},
    {"صفر", "صَفَر"},
    {"الأثنين", "الاثنين"},
    {"أعطاء", "إعطاء"},
    {"بأعطاء", "بِإعطاء"},
    {"الأستخدام", "الاستخدام"},
});

constexpr std::string_view kAlif = "\u0649";  // ى
constexpr std::string_view kYa = "\u064A";    // ي
constexpr std::string_view kTatweel = "\u0640";

// An Arabic letter or vowel mark, as its two UTF-8 bytes; not a digit or a punctuation mark.
bool isArabicAt(std::string_view text, std::size_t pos) {
    if (pos + 1 >= text.size()) {
        return false;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    const auto next = static_cast<unsigned char>(text[pos + 1]);
    if (lead < 0xD8 || lead > 0xDB || (next & 0xC0U) != 0x80U) {
        return false;
    }
    const unsigned point = ((lead & 0x1FU) << 6U) | (next & 0x3FU);
    return (point >= 0x0621 && point <= 0x065F) || (point >= 0x0670 && point <= 0x06D3);
}

// Calls `word` with every run of Arabic letters of a text and `other` with the text between.
template <typename Word, typename Other>
void forEachWord(std::string_view text, Word word, Other other) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        if (!isArabicAt(text, i)) {
            while (i < text.size() && !isArabicAt(text, i)) {
                ++i;
            }
            other(text.substr(start, i - start));
            continue;
        }
        while (isArabicAt(text, i)) {
            i += 2;
        }
        word(text.substr(start, i - start));
    }
}

bool isIn(const auto& table, std::string_view word) {
    // libc++ 13, the web build's, has no std::ranges::find.
    return std::find(table.begin(), table.end(), word) != table.end();
}

const VowelledWord* vowelledForm(std::string_view word) {
    const auto* found = std::find_if(kVowelled.begin(), kVowelled.end(),
                                     [word](const VowelledWord& row) { return row.shown == word; });
    return found == kVowelled.end() ? nullptr : found;
}

}  // namespace

std::string_view spokenSlotText(std::string_view shown) {
    return shown == kErrorText ? std::string_view("إِحْنا هَنِسْتَهْبِل") : shown;
}

std::string spokenText(std::string_view shown) {
    std::string unstretched(spokenSlotText(shown));
    for (std::size_t at = unstretched.find(kTatweel); at != std::string::npos;
         at = unstretched.find(kTatweel, at)) {
        unstretched.erase(at, kTatweel.size());
    }
    std::string spoken;
    spoken.reserve(unstretched.size());
    forEachWord(
        unstretched,
        [&spoken](std::string_view word) {
            if (const VowelledWord* vowelled = vowelledForm(word)) {
                spoken.append(vowelled->said);
            } else if (word.ends_with(kAlif) && isIn(kFinalYa, word)) {
                spoken.append(word.substr(0, word.size() - kAlif.size())).append(kYa);
            } else {
                spoken.append(word);
            }
        },
        [&spoken](std::string_view between) { spoken.append(between); });
    return spoken;
}

std::vector<std::string> unknownFinalAlifWords(std::string_view text) {
    std::vector<std::string> unknown;
    forEachWord(
        text,
        [&unknown](std::string_view word) {
            if (word.ends_with(kAlif) && !isIn(kFinalYa, word) && !isIn(kAlifMaqsura, word) &&
                vowelledForm(word) == nullptr) {
                unknown.emplace_back(word);
            }
        },
        [](std::string_view /*between*/) {});
    return unknown;
}

std::span<const VowelledWord> vowelledWords() {
    return kVowelled;
}

}  // namespace qelvaran
