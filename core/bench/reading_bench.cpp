// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/hijri.h"
#include "core/reading.h"

namespace {

using qelvaran::OutputSlots;
using qelvaran::ReadingState;

void BM_OneReading(benchmark::State& state) {
    OutputSlots slots;
    ReadingState reading;
    for (auto _ : state) {
        qelvaran::performReading("15", "6", "1990", slots, reading);
        benchmark::DoNotOptimize(slots.Label5.text().data());
    }
}
BENCHMARK(BM_OneReading);

// A Hijri date is converted before it is read: the conversion beside the reading above.
void BM_HijriConversion(benchmark::State& state) {
    for (auto _ : state) {
        const qelvaran::HijriReading reading = qelvaran::readHijriDate(21, 11, 1410);
        benchmark::DoNotOptimize(reading.gregorian.day);
    }
}
BENCHMARK(BM_HijriConversion);

// The last Hijri day, the longest walk through the month lengths.
void BM_HijriConversionOfTheLastDay(benchmark::State& state) {
    for (auto _ : state) {
        const qelvaran::HijriReading reading = qelvaran::readHijriDate(25, 1, 1432);
        benchmark::DoNotOptimize(reading.gregorian.day);
    }
}
BENCHMARK(BM_HijriConversionOfTheLastDay);

// Every valid date from 1/1/1900 to 31/12/2010, as the texts of the three boxes.
void BM_SweepOfEveryValidDate(benchmark::State& state) {
    namespace chr = std::chrono;
    struct Texts {
        std::string day, month, year;
    };
    std::vector<Texts> dates;
    for (chr::sys_days day = chr::year{1900} / 1 / 1; day <= chr::year{2010} / 12 / 31;
         day += chr::days{1}) {
        const chr::year_month_day date{day};
        dates.push_back({std::to_string(unsigned(date.day())),
                         std::to_string(unsigned(date.month())), std::to_string(int(date.year()))});
    }
    OutputSlots slots;
    ReadingState reading;
    for (auto _ : state) {
        for (const Texts& t : dates) {
            qelvaran::performReading(t.day, t.month, t.year, slots, reading);
        }
        benchmark::DoNotOptimize(slots.Label5.text().data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(dates.size()));
}
BENCHMARK(BM_SweepOfEveryValidDate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
