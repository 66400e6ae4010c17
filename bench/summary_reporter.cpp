#include "summary_reporter.h"

#include <cstdio>
#include <numeric>

namespace {

// The targets: the layer within twice the floor, at least 15 times the naive port's speed on a repaint,
// and a press shown within one frame at 60 Hz.
constexpr double kLayerOverFloor = 2.0;
constexpr double kNaiveOverLayer = 15.0;
constexpr double kFrameMilliseconds = 16.7;

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) {
            any_failed_ = true;
            continue;
        }
        const double ms = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        const std::string& name = run.run_name.function_name;
        if (run.run_type == Run::RT_Iteration)
            runs_[name].push_back(ms);
        else if (run.aggregate_name == "median")
            medians_[name] = ms;
    }
}

std::optional<double> SummaryReporter::Milliseconds(const std::string& name) const {
    if (const auto median = medians_.find(name); median != medians_.end()) return median->second;
    const auto found = runs_.find(name);
    if (found == runs_.end() || found->second.empty()) return std::nullopt;
    const std::vector<double>& times = found->second;
    return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

void SummaryReporter::PrintSummary() const {
    std::printf("\nPer event (real time, median where repeated), 1920 x 1080 client area:\n");
    std::printf("  %-8s %12s %12s %12s %13s %13s\n", "", "floor", "layer", "naive", "layer/floor", "naive/layer");
    for (const char* event : {"repaint", "press"}) {
        const std::string base(event);
        const auto floor = Milliseconds(base + "/floor");
        const auto layer = Milliseconds(base + "/layer");
        const auto naive = Milliseconds(base + "/naive");
        if (!floor || !layer || !naive) {
            std::printf("  %-8s (not all of floor, layer and naive ran)\n", event);
            continue;
        }
        std::printf("  %-8s %9.3f ms %9.3f ms %9.3f ms %12.2fx %12.1fx\n", event, *floor, *layer, *naive,
                    *layer / *floor, *naive / *layer);
    }
    const auto frame = Milliseconds("click_to_frame/form1");
    if (frame) std::printf("  click-to-frame: %.3f ms\n", *frame);

    std::printf("Targets:\n");
    if (const auto floor = Milliseconds("repaint/floor"), layer = Milliseconds("repaint/layer"),
        naive = Milliseconds("repaint/naive");
        floor && layer && naive) {
        std::printf("  repaint: layer within %.0fx the floor: %s; at least %.0fx faster than naive: %s\n", kLayerOverFloor,
                    verdict(*layer <= kLayerOverFloor * *floor), kNaiveOverLayer,
                    verdict(*naive >= kNaiveOverLayer * *layer));
    }
    if (const auto floor = Milliseconds("press/floor"), layer = Milliseconds("press/layer"); floor && layer)
        std::printf("  press: layer within %.0fx the floor: %s\n", kLayerOverFloor, verdict(*layer <= kLayerOverFloor * *floor));
    if (frame) std::printf("  click-to-frame within %.1f ms: %s\n", kFrameMilliseconds, verdict(*frame <= kFrameMilliseconds));
}
