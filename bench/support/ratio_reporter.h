#pragma once
// A console reporter that keeps each benchmark's real time per iteration (with repetitions, the
// median), so that a program can print the ratio of a path to its baseline of the same run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench_support {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                seconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The time of the benchmark named path over that of the one named baseline.
    double Ratio(const std::string& path, const std::string& baseline) {
        return seconds_[path] / seconds_[baseline];
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace bench_support
