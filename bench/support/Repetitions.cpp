/*
 * Collects named figures while benchmarks run and summarises them afterwards. RecordRepetition and
 * MedianOf share one map, so medians are read once RunInterleaved has returned.
 */
#include "support/Repetitions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace bench {
namespace {
std::map<std::string, std::vector<double>>& Series() {
    static std::map<std::string, std::vector<double>> series;
    return series;
}
}  // namespace

void RecordRepetition(const std::string& name, double value) {
    Series()[name].push_back(value);
}

double MedianOf(const std::string& name) {
    const auto found = Series().find(name);
    if (found == Series().end() || found->second.empty()) return 0.0;
    return Percentile(found->second, 0.5);
}

bool RunInterleaved(int argc, char** argv, int repetitions) {
    // Ahead of the caller's arguments, which win.
    std::string count = "--benchmark_repetitions=" + std::to_string(repetitions);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // The pointers lead into the two strings above, which must outlive the parsing.
    std::vector<char*> args{argv[0], count.data(), interleave.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    // Ends the list with a null as argv does; the size below leaves it out.
    args.push_back(nullptr);
    int size = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&size, args.data());
    if (benchmark::ReportUnrecognizedArguments(size, args.data())) return false;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // Nearest rank, without interpolation: for five values a share of 0.5 gives 2.5, rounded up to
    // the third smallest. The clamp keeps a share of 0 on the first.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace bench
