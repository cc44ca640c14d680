#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Google Benchmark's console rows as usual, with each run's time and counters kept for the
// closing lines that set one row beside another measured in the same run.
class KeptFigures : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            // Seconds an iteration, whatever unit the row prints in.
            Keep(run.benchmark_name(), "seconds", run.real_accumulated_time / static_cast<double>(run.iterations));
            for (const auto& [name, counter] : run.counters) Keep(run.benchmark_name(), name, counter.value);
        }
    }

    // The least a figure was over a row's repetitions: the least disturbed.
    std::optional<double> Least(const std::string& row, const std::string& figure) const {
        const auto found = kept_.find(row + ":" + figure);
        if (found == kept_.end()) return std::nullopt;
        return found->second;
    }

private:
    void Keep(const std::string& row, const std::string& figure, double value) {
        const auto [it, fresh] = kept_.try_emplace(row + ":" + figure, value);
        if (!fresh) it->second = std::min(it->second, value);
    }

    std::map<std::string, double> kept_;
};
