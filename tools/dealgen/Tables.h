#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Candidate.h"

namespace dealgen {

struct TableSettings {
    std::uint64_t seed = 1;
    Sampling sampling;
    std::size_t dailyLines = 366;
    std::size_t normalLines = 5000;
};

// The two tables as they stand: tableaux accepted among the first `examined` candidates,
// in candidate order, without repeats; the first `dailyLines` are the daily table. Candidates
// after the one that completes both tables are not counted.
struct Tables {
    std::vector<CandidateResult> daily;
    std::vector<CandidateResult> normal;
    std::uint64_t examined = 0;  // candidates 0 … examined − 1 all tried
    std::uint64_t accepted = 0;  // accepted among them, repeats included
    bool Complete(const TableSettings& settings) const {
        return daily.size() == settings.dailyLines && normal.size() >= settings.normalLines;
    }
};

Tables BuildTables(const std::map<std::uint64_t, CandidateResult>& results, const TableSettings& settings);

// Writes "sd", "ey" (one deal line per line, each ending in "\n") into `folder`, replacing
// each file whole, and the report at `reportPath`.
bool WriteTables(const Tables& tables, const TableSettings& settings, const std::string& folder,
                 const std::string& reportPath, const std::string& commandLine, std::string& error);

}  // namespace dealgen
