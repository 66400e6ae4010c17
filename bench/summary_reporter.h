#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// The console report, plus what the figures mean side by side: after the run, each event's time on the
// floor, the window's drawing layer and the naive port, their ratios, and the click-to-frame time, each
// against its target. A benchmark run several times counts by its median.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    void PrintSummary() const;
    // A benchmark reported an error (it found the window or the layer not drawing as it should).
    bool AnyFailed() const { return any_failed_; }

private:
    // Milliseconds per iteration of the benchmark so named, if it ran.
    std::optional<double> Milliseconds(const std::string& name) const;

    std::map<std::string, double> medians_;
    std::map<std::string, std::vector<double>> runs_;
    bool any_failed_ = false;
};
