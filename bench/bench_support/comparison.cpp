/*
 * Registers each comparison or measure with Google Benchmark and appends its goal row, then runs
 * them through GoalReporter. The reporter records each benchmark's median value counter and
 * afterwards prints the goal lines. For a comparison, each repetition is one manually timed
 * iteration whose time is the path's and whose value counter is path over baseline; for a measure,
 * value is what measure returns. GoalRows and the reporter's medians meet by the registered name.
 */
#include "bench_support/comparison.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace bench_support {

namespace {

// One per registration, kept in registration order, which is the order of the printed goal lines.
struct GoalRow {
    std::string path;
    std::string unit;  // empty: a ratio to the floor
    double goal = 0;
};

std::vector<GoalRow>& GoalRows() {
    static std::vector<GoalRow> rows;
    return rows;
}

std::string Format(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Keeps the median of each benchmark's "value" counter.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    GoalReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto value = run.counters.find("value");
            // Any errored run, such as a failed check, makes RunBenchmarks return 1.
            if (run.error_occurred) {
                failed_ = true;
            } else if (value != run.counters.end() &&
                       (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")) {
                // A single repetition has no aggregates; with more, the median comes last.
                medians_[run.run_name.function_name] = value->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    bool failed() const { return failed_; }

    void PrintGoals() const {
        for (const GoalRow& row : GoalRows()) {
            const auto median = medians_.find(row.path);
            const bool measured = median != medians_.end();
            // An empty unit marks a ratio, printed with an x.
            const std::string suffix = row.unit.empty() ? "x" : " " + row.unit;
            const std::string value = measured ? Format(median->second) + suffix : "not measured";
            // A path without a median, for example one filtered out on the command line, prints as
            // not measured and MISSED.
            std::printf("goal|%s|%s|<= %s%s|%s\n", row.path.c_str(), value.c_str(),
                        Format(row.goal).c_str(), suffix.c_str(),
                        measured && median->second <= row.goal ? "met" : "MISSED");
        }
    }

private:
    std::map<std::string, double> medians_;
    bool failed_ = false;
};

}  // namespace

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void Register(Comparison comparison) {
    GoalRows().push_back({comparison.path, "", comparison.goal});
    // Iterations(1) makes each repetition one timed sample, so the reported median is over
    // kRepetitions ratios.
    benchmark::RegisterBenchmark(
        comparison.path.c_str(),
        [comparison, round = 0](benchmark::State& state) mutable {
            if (round == 0) {  // both once untimed, so that no side pays for a first run
                for (const auto& side : {comparison.run, comparison.baseline}) {
                    if (comparison.prepare) {
                        comparison.prepare();
                    }
                    side();
                }
            }
            for (auto _ : state) {
                double seconds[2] = {0, 0};  // path, baseline
                // Round 0 times the path first, round 1 the baseline first, and so on.
                const bool pathFirst = round++ % 2 == 0;
                for (int side = 0; side < 2; ++side) {
                    const bool path = (side == 0) == pathFirst;
                    if (comparison.prepare) {
                        comparison.prepare();
                    }
                    // prepare runs before each side, outside the timing.
                    seconds[path ? 0 : 1] =
                        MillisecondsOf(path ? comparison.run : comparison.baseline) / 1e3;
                    // The check follows only the path's run; a failure ends the repetition with an
                    // error and no time.
                    if (path && comparison.check && !comparison.check()) {
                        state.SkipWithError("the path did not do its work");
                        return;
                    }
                }
                state.SetIterationTime(seconds[0]);
                state.counters["bare_ms"] = seconds[1] * 1e3;
                // Example: a 30 ms path against a 20 ms baseline sets value 1.5, which meets a
                // goal of 1.5.
                state.counters["value"] = seconds[0] / seconds[1];
            }
        })
        ->Iterations(1)
        ->Repetitions(kRepetitions)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void Register(Measure measure) {
    GoalRows().push_back({measure.path, measure.unit, measure.goal});
    benchmark::RegisterBenchmark(measure.path.c_str(),
                                 [measure](benchmark::State& state) {
                                     for (auto _ : state) {
                                         // No manual time here: the value counter carries
                                         // measure's result, and the median of those is checked
                                         // against the goal.
                                         state.counters["value"] = measure.measure();
                                     }
                                 })
        ->Iterations(1)
        ->Repetitions(measure.repetitions)
        ->Unit(benchmark::kMillisecond);
}

int RunBenchmarks(int& argc, char** argv) {
    // Initialize consumes the library's own flags from argv; goals print only after every
    // benchmark has run.
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintGoals();
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}

}  // namespace bench_support
