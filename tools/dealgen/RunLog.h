#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <string>

#include "Candidate.h"

namespace dealgen {

// The state file of a run: a header naming the settings, then one record per tableau tried.
// A killed run reads it back and goes on; a torn last record is dropped and tried again.
class RunLog {
public:
    RunLog(std::string path, std::string header);

    // Reads earlier records into `results`. False (with `error`) when the file belongs to a
    // run with other settings.
    bool Load(std::map<std::uint64_t, CandidateResult>& results, std::string& error);
    bool Append(std::uint64_t index, const CandidateResult& result);
    bool Flush();

private:
    std::string path_;
    std::string header_;
    std::ofstream out_;
};

}  // namespace dealgen
