#pragma once
// Each benchmark times an editor path and its floor in the same repetition, one after the
// other, the order swapped every repetition (after one untimed run of each), and reports the
// median of the repetitions' ratios beside its goal. A program registers its comparisons and
// measures, then calls RunBenchmarks, which prints Google Benchmark's table and then one line per
// row of the goal table:
//     goal|<path>|<ratio or value>|<goal>|<met or MISSED>
// (scripts/bench gathers these lines of every program into one table).
#include <functional>
#include <string>

namespace bench_support {

inline constexpr int kRepetitions = 7;

struct Comparison {
    std::string path;                // what the goal table calls the path
    double goal;                     // the largest ratio path / baseline that meets the goal
    std::function<void()> prepare;   // untimed, before each run of either side (may be empty)
    std::function<void()> run;       // the editor's path
    std::function<void()> baseline;  // the same work on the bare ODBC C API (or the floor)
    std::function<bool()> check;     // untimed, after the path: false when it did not do its work
};
void Register(Comparison comparison);

// A path measured against a fixed goal instead of a floor: the median of the repetitions'
// values of measure (a time in milliseconds, or a size), at most goal.
struct Measure {
    std::string path;
    std::string unit;  // "ms", "MB", ...
    double goal;
    std::function<double()> measure;
    int repetitions = kRepetitions;
};
void Register(Measure measure);

// The wall time of work.
double MillisecondsOf(const std::function<void()>& work);

// Runs what was registered (honouring Google Benchmark's options); 0, or 1 when a check failed.
int RunBenchmarks(int& argc, char** argv);

}  // namespace bench_support
