// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qelvaran {

// A text of the output slots as a speech synthesizer should read it: the error display's
// colloquial line with its vowels, which a synthesizer would otherwise read as standard
// Arabic; every other text as it is.
std::string_view spokenSlotText(std::string_view shown);

// A text as the ear should get it. The program writes a final ya without its dots, «فى», as
// its house style; a synthesizer reads every final «ى» as an alif, «fā». Spoken, the ya gets
// its dots, «في», and the alif maqsura of «على» or «إلى» stays; the tatweel, which stretches a
// word for the eye and changes it for the ear, is dropped; and the words a synthesizer would
// read as other words, «فلا» or «اكتب», get their vowels.
std::string spokenText(std::string_view shown);

// A word the ear gets with its vowels, and the form it gets.
struct VowelledWord {
    std::string_view shown;
    std::string_view said;
};
std::span<const VowelledWord> vowelledWords();

// The words of a text that end in «ى» and that the spoken form knows neither as a ya nor as
// an alif: each such word must be put in one of its tables.
std::vector<std::string> unknownFinalAlifWords(std::string_view text);

}  // namespace qelvaran
