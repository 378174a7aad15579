// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time of a reading and of a whole answer, in microseconds, for the native build and the
// WebAssembly one alike (Google Benchmark is not built for the web): scripts/bench-web.sh prints
// the two side by side.

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "api/qelvaran.h"
#include "core/output_slot.h"
#include "core/reading.h"
#include "texts/expansion.h"

namespace {

// Dates in turn, so that every sign, number and weekday is met. A first pass as long as the
// timed one lets Node's compiler finish its work, as it has on a page that has answered once.
template <typename Read>
double microsecondsEach(int rounds, Read read) {
    std::size_t kept = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 2 * rounds; ++i) {
        if (i == rounds) {
            start = std::chrono::steady_clock::now();
        }
        const std::string day = std::to_string(1 + i % 28);
        const std::string month = std::to_string(1 + (i / 28) % 12);
        const std::string year = std::to_string(1900 + i % 111);
        kept += read(day, month, year);
    }
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    // What was read is used, so that no compiler leaves the work out.
    std::fprintf(stderr, "(%zu)\n", kept);
    return spent.count() / rounds;
}

}  // namespace

int main() {
    using namespace qelvaran;
    const double reading = microsecondsEach(
        200000, [](const std::string& d, const std::string& m, const std::string& y) {
            OutputSlots slots;
            connectKeyExpansion(slots);
            ReadingState state;
            performReading(d, m, y, slots, state);
            return slots.Label4.text().size() + slots.Label5.text().size();
        });
    const double answer = microsecondsEach(
        5000, [](const std::string& d, const std::string& m, const std::string& y) {
            return std::string_view(qelvaran_answer(d.data(), d.size(), m.data(), m.size(),
                                                    y.data(), y.size(), 0))
                .size();
        });
    std::printf("reading %.2f\nanswer %.2f\n", reading, answer);
    return 0;
}
