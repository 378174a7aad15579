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
     "الحكومى", "الحقيقى", "الحادى",  "ميلادى"});

// The words whose final «ى» is an alif maqsura, said as written.
constexpr auto kAlifMaqsura = std::to_array<std::string_view>(
    {"إلى", "على", "حتى", "تسعى", "ترى", "جمادى", "يسمى", "كبرى", "ترضى", "تتلقى", "تبقى", "تأبى",
     "المدى", "الأولى", "فجمادى", "أقسى"});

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

// Calls `word` with the start and length of every run of Arabic letters that ends in «ى».
template <typename Visit>
void forEachFinalAlifWord(std::string_view text, Visit word) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isArabicAt(text, i)) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (isArabicAt(text, i)) {
            i += 2;
        }
        const std::string_view run = text.substr(start, i - start);
        if (run.ends_with(kAlif)) {
            word(start, run);
        }
    }
}

bool isIn(const auto& table, std::string_view word) {
    // libc++ 13, the web build's, has no std::ranges::find.
    return std::find(table.begin(), table.end(), word) != table.end();
}

}  // namespace

std::string_view spokenSlotText(std::string_view shown) {
    return shown == kErrorText ? std::string_view("إِحْنا هَنِسْتَهْبِل") : shown;
}

std::string spokenText(std::string_view shown) {
    std::string spoken(spokenSlotText(shown));
    for (std::size_t at = spoken.find(kTatweel); at != std::string::npos;
         at = spoken.find(kTatweel, at)) {
        spoken.erase(at, kTatweel.size());
    }
    const std::string words = spoken;
    forEachFinalAlifWord(words, [&spoken](std::size_t start, std::string_view word) {
        if (isIn(kFinalYa, word)) {
            spoken.replace(start + word.size() - kAlif.size(), kAlif.size(), kYa);
        }
    });
    return spoken;
}

std::vector<std::string> unknownFinalAlifWords(std::string_view text) {
    std::vector<std::string> unknown;
    forEachFinalAlifWord(text, [&unknown](std::size_t /*start*/, std::string_view word) {
        if (!isIn(kFinalYa, word) && !isIn(kAlifMaqsura, word)) {
            unknown.emplace_back(word);
        }
    });
    return unknown;
}

}  // namespace qelvaran
