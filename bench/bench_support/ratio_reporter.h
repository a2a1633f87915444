#pragma once
// A console reporter that keeps the time of each benchmark (per iteration, or the median of its
// repetitions), so that a program can print the ratio of an editor path to its baseline of the
// same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own console reporter does.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                seconds_[run.run_name.str()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The benchmark named path's time over baseline's, by their full names; NaN when either
    // did not run.
    double Ratio(const std::string& path, const std::string& baseline) const {
        const auto pathTime = seconds_.find(path);
        const auto baselineTime = seconds_.find(baseline);
        if (pathTime == seconds_.end() || baselineTime == seconds_.end()) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return pathTime->second / baselineTime->second;
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace bench_support
