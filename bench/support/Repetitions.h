#pragma once

#include <string>
#include <vector>

namespace bench {

// One figure per repetition of a benchmark, under a name of the caller's choice. Repetitions
// interleaved at random with the other benchmarks' see the same load on a shared machine, so
// the medians of two such series compare fairly where the best of each flatters one side.
void RecordRepetition(const std::string& name, double value);
// The median of what was recorded under the name; 0 when nothing was.
double MedianOf(const std::string& name);

// Runs the registered benchmarks, each repeated that many times interleaved with the others
// unless the arguments say otherwise; false when an argument was not understood.
bool RunInterleaved(int argc, char** argv, int repetitions);

// The value below which the given share of the values lie (0.5: median, 0.99: p99).
double Percentile(std::vector<double> values, double share);

}  // namespace bench
