#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The report that --benchmark_format asks for (console, JSON or CSV), passed through unchanged, plus what the
// figures mean side by side: each event's time on the floor, the window's drawing layer and the naive port,
// their ratios, and the click-to-frame time, each against its target. A benchmark run several times counts by
// its median. The summary is for people: it is printed only beside the console report, so that the JSON and
// CSV on standard output stay what their readers expect.
class SummaryReporter : public benchmark::BenchmarkReporter {
public:
    SummaryReporter();

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // The console format is in use: the summary and other lines for people may go to standard output.
    bool ForPeople() const { return for_people_; }
    // Some benchmark ran (none does when they are only listed, or the filter matches none).
    bool AnyRan() const { return !runs_.empty() || !medians_.empty() || any_failed_; }
    void PrintSummary() const;
    // A benchmark reported an error (it found the window or the layer not drawing as it should).
    bool AnyFailed() const { return any_failed_; }

private:
    // Milliseconds per iteration of the benchmark so named, if it ran.
    std::optional<double> Milliseconds(const std::string& name) const;

    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    bool for_people_ = false;
    std::map<std::string, double> medians_;
    std::map<std::string, std::vector<double>> runs_;
    bool any_failed_ = false;
};
