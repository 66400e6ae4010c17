/*
 * Wraps the library's default display reporter, passing context, runs and finalize through to it,
 * while collecting each benchmark's time in milliseconds. A median aggregate is kept when a
 * benchmark is repeated; otherwise every iteration run is kept. PrintSummary reads these figures
 * once the runs are over and prints a table of events, then each target's verdict. A benchmark
 * that did not run shows as "-" in the table, and a target line that needs its figure is left out.
 */
#include "summary_reporter.h"

#include <cstdio>
#include <numeric>

namespace {

// The targets: the layer close to the floor (a repaint within 1.6 times it, a press within 1.5 times), at least
// 15 times the naive port's speed on both events, and a press shown within one frame at 60 Hz.
constexpr double kRepaintLayerOverFloor = 1.6;
constexpr double kPressLayerOverFloor = 1.5;
constexpr double kNaiveOverLayer = 15.0;
constexpr double kFrameMilliseconds = 16.7;

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

// The library's own choice of reporter, as it makes when given none: it follows --benchmark_format,
// --benchmark_color and --benchmark_counters_tabular.
SummaryReporter::SummaryReporter()
    : display_(benchmark::CreateDefaultDisplayReporter()),
      for_people_(dynamic_cast<benchmark::ConsoleReporter*>(display_.get()) != nullptr) {}

bool SummaryReporter::ReportContext(const Context& context) {
    // Points the wrapped reporter at this reporter's streams, so its output goes wherever this
    // reporter was sent.
    display_->SetOutputStream(&GetOutputStream());
    display_->SetErrorStream(&GetErrorStream());
    return display_->ReportContext(context);
}

void SummaryReporter::Finalize() { display_->Finalize(); }

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    // The display report receives every run unchanged, failed ones included, before any are
    // counted here.
    display_->ReportRuns(runs);
    for (const Run& run : runs) {
        // A run with an error adds no time; it only marks the summary as failed.
        if (run.error_occurred) {
            any_failed_ = true;
            continue;
        }
        // The adjusted real time is in the run's time unit. For example, 250 microseconds divided
        // by a multiplier of 1e6 gives 0.00025 s, which is 0.25 ms.
        const double ms = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        const std::string& name = run.run_name.function_name;
        // Aggregates other than the median, such as the mean or standard deviation, are ignored.
        if (run.run_type == Run::RT_Iteration)
            runs_[name].push_back(ms);
        else if (run.aggregate_name == "median")
            medians_[name] = ms;
    }
}

std::optional<double> SummaryReporter::Milliseconds(const std::string& name) const {
    // A median, when present, wins over the iteration runs of the same name.
    if (const auto median = medians_.find(name); median != medians_.end()) return median->second;
    const auto found = runs_.find(name);
    if (found == runs_.end() || found->second.empty()) return std::nullopt;
    const std::vector<double>& times = found->second;
    // Otherwise the mean of the iteration runs is used, so runs of 2.0 and 4.0 ms give 3.0 ms.
    return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

void SummaryReporter::PrintSummary() const {
    // A figure and a "-" both take 13 characters, so the columns stay aligned.
    const auto cell = [](std::optional<double> ms) {
        if (ms)
            std::printf(" %9.3f ms", *ms);
        else
            std::printf(" %12s", "-");
    };
    // Prints a divided by b, or a 14-character "-" when either figure is missing.
    const auto ratio = [](std::optional<double> a, std::optional<double> b, const char* format) {
        if (a && b)
            std::printf(format, *a / *b);
        else
            std::printf(" %13s", "-");
    };

    std::printf("\nPer event (real time, median where repeated), 1920 x 1080 client area:\n");
    std::printf("  %-8s %12s %12s %12s %13s %13s\n", "", "floor", "layer", "naive", "layer/floor", "naive/layer");
    // Each row's benchmarks are named by the event followed by "/floor", "/layer" or "/naive".
    for (const std::string event : {"repaint", "press"}) {
        const auto floor = Milliseconds(event + "/floor");
        const auto layer = Milliseconds(event + "/layer");
        const auto naive = Milliseconds(event + "/naive");
        std::printf("  %-8s", event.c_str());
        cell(floor);
        cell(layer);
        cell(naive);
        ratio(layer, floor, " %12.2fx");
        ratio(naive, layer, " %12.1fx");
        std::printf("\n");
    }
    const auto frame = Milliseconds("click_to_frame/form1");
    if (frame) std::printf("  click-to-frame: %.3f ms\n", *frame);
    // Prints the dirty-over-clean ratio only when both variants ran, so a grid at 1.0 ms clean and
    // 2.5 ms dirty reads 2.5x.
    for (const std::string arithmetic : {"grid", "beam"}) {
        const auto clean = Milliseconds("upper_registers/" + arithmetic + "/clean");
        const auto dirty = Milliseconds("upper_registers/" + arithmetic + "/dirty");
        if (clean && dirty)
            std::printf("  the %s's arithmetic with the upper halves of the vector registers in use: %.1fx as long\n",
                        arithmetic.c_str(), *dirty / *clean);
    }

    std::printf("Targets:\n");
    const auto repaintFloor = Milliseconds("repaint/floor"), repaintLayer = Milliseconds("repaint/layer");
    const auto repaintNaive = Milliseconds("repaint/naive");
    const auto pressFloor = Milliseconds("press/floor"), pressLayer = Milliseconds("press/layer");
    const auto pressNaive = Milliseconds("press/naive");
    // Equality counts as met: a floor of 0.5 ms allows a layer of up to 0.8 ms.
    if (repaintFloor && repaintLayer)
        std::printf("  repaint on the layer within %.1fx the floor: %s\n", kRepaintLayerOverFloor,
                    verdict(*repaintLayer <= kRepaintLayerOverFloor * *repaintFloor));
    if (pressFloor && pressLayer)
        std::printf("  press on the layer within %.1fx the floor: %s\n", kPressLayerOverFloor,
                    verdict(*pressLayer <= kPressLayerOverFloor * *pressFloor));
    // The naive port must be at least 15 times slower: a layer of 0.2 ms needs a naive time of 3.0
    // ms or more.
    if (repaintLayer && repaintNaive)
        std::printf("  repaint: naive port at least %.0fx the layer: %s\n", kNaiveOverLayer,
                    verdict(*repaintNaive >= kNaiveOverLayer * *repaintLayer));
    if (pressLayer && pressNaive)
        std::printf("  press: naive port at least %.0fx the layer: %s\n", kNaiveOverLayer,
                    verdict(*pressNaive >= kNaiveOverLayer * *pressLayer));
    if (frame)
        std::printf("  click-to-frame within %.1f ms: %s\n", kFrameMilliseconds, verdict(*frame <= kFrameMilliseconds));
}
