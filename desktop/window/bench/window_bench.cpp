// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole reading through the window: from the traits button's click to the four labels
// fitted, on Qt's offscreen platform unless QT_QPA_PLATFORM names another.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "desktop/window/fitting.h"
#include "desktop/window/form1.h"
#include "quiet_window.h"

namespace {

using qelvaran::ui::FittingLabel;
using qelvaran::ui::Form1;

// Each lookup goes by object name and its result is used at once, so these names must stay those
// of the form's labels.
int fittingPasses(const Form1& form) {
    int passes = 0;
    for (const char* name : {"Label4", "Label5", "Label6", "Label7"}) {
        passes += form.findChild<FittingLabel*>(name)->fittingPasses();
    }
    return passes;
}

void enterDate(const Form1& form, const char* day, const char* month, const char* year) {
    form.findChild<QLineEdit*>("Text1")->setText(QString::fromLatin1(day));
    form.findChild<QLineEdit*>("Text2")->setText(QString::fromLatin1(month));
    form.findChild<QLineEdit*>("Text3")->setText(QString::fromLatin1(year));
}

// Readings that alternate between two dates with four different paragraphs each, so that
// every click changes every label.
void runReadings(benchmark::State& state, Form1& form, bool fittedAhead) {
    // Both benchmarks share the form, and the library may call this function several times with
    // growing iteration counts. Only the difference from this count belongs to the present run.
    const int passesBefore = fittingPasses(form);
    int readings = 0;
    for (auto _ : state) {
        // Forgetting the sizes and entering the date are preparation, kept out of the measured
        // time.
        state.PauseTiming();
        if (!fittedAhead) {
            qelvaran::ui::forgetFittedSizes();
        }
        const bool even = readings % 2 == 0;
        enterDate(form, even ? "15" : "3", even ? "6" : "1", even ? "1990" : "1977");
        state.ResumeTiming();
        // No event loop runs here, so the time covers just what click() does before it returns.
        form.findChild<QPushButton*>("Command1")->click();
        ++readings;
    }
    // 8 passes over 4 readings give 2. The lower bound of 1 avoids a division by zero when the
    // loop never ran.
    state.counters["passes/reading"] =
        benchmark::Counter(double(fittingPasses(form) - passesBefore) / std::max(1, readings));
}

}  // namespace

int main(int argc, char** argv) {
    qelvaran::bench::useOffscreenUnlessAsked();
    QApplication application(argc, argv);
    Form1 form;
    qelvaran::bench::startQuietly(application, form);

    benchmark::RegisterBenchmark("BM_ReadingFirstFit", [&form](benchmark::State& state) {
        runReadings(state, form, false);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ReadingSizesKnown", [&form](benchmark::State& state) {
        runReadings(state, form, true);
    })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
