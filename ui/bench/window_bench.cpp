// A whole reading through the window: from the traits button's click to the four labels
// fitted, on Qt's offscreen platform unless QT_QPA_PLATFORM names another.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>

#include "ui/application.h"
#include "ui/fitting.h"
#include "ui/form1.h"

namespace {

using qelvaran::ui::FittingLabel;
using qelvaran::ui::Form1;

// Times the click that performs a reading and reports how many fitting passes the four labels
// needed for it. The form lives in main, which must set this pointer before the benchmarks run, as
// the helpers find the boxes and labels through it by object name. Both benchmarks share
// runReadings and differ in whether fitted sizes are forgotten before the click.
Form1* g_form = nullptr;

int fittingPasses() {
    int passes = 0;
    for (const char* name : {"Label4", "Label5", "Label6", "Label7"}) {
        passes += g_form->findChild<FittingLabel*>(name)->fittingPasses();
    }
    return passes;
}

void enterDate(const char* day, const char* month, const char* year) {
    g_form->findChild<QLineEdit*>("Text1")->setText(QString::fromLatin1(day));
    g_form->findChild<QLineEdit*>("Text2")->setText(QString::fromLatin1(month));
    g_form->findChild<QLineEdit*>("Text3")->setText(QString::fromLatin1(year));
}

// Readings that alternate between two dates with four different paragraphs each, so that
// every click changes every label.
void runReadings(benchmark::State& state, bool fittedAhead) {
    // The labels' counts are running totals, so the passes of this run are the difference from
    // here.
    const int passesBefore = fittingPasses();
    int readings = 0;
    for (auto _ : state) {
        // Forgetting sizes and typing the date stay off the clock; the click alone is timed.
        state.PauseTiming();
        if (!fittedAhead) {
            qelvaran::ui::forgetFittedSizes();
        }
        const bool even = readings % 2 == 0;
        enterDate(even ? "15" : "3", even ? "6" : "1", even ? "1990" : "1977");
        state.ResumeTiming();
        g_form->Command1_Click();
        ++readings;
    }
    // The cast keeps fractions, so 7 passes in 2 readings give 3.5, and the max avoids dividing by
    // zero.
    state.counters["passes/reading"] =
        benchmark::Counter(double(fittingPasses() - passesBefore) / std::max(1, readings));
}

void BM_ReadingFirstFit(benchmark::State& state) {
    runReadings(state, false);
}
BENCHMARK(BM_ReadingFirstFit)->Unit(benchmark::kMillisecond);

void BM_ReadingSizesKnown(benchmark::State& state) {
    runReadings(state, true);
}
BENCHMARK(BM_ReadingSizesKnown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication is constructed, since that is when Qt chooses its platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    qelvaran::ui::prepareApplication(application);
    Form1 form;
    // An empty presenter, so that no message waits for a user during the run.
    form.setMessagePresenter([](QWidget*, const QString&) {});
    form.start();
    g_form = &form;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
