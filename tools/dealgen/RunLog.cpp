/*
 * Keeps the results of a run in a text file so that an interrupted run can go on from them. Load
 * has to come first: it reads the records back, writes the file anew without the ones that did not
 * parse, and opens the append stream. Append and Flush work on that stream, so they fail until
 * Load has succeeded.
 */
#include "RunLog.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace dealgen {
namespace {

std::string Record(std::uint64_t index, const CandidateResult& result) {
    std::ostringstream text;
    text << index << ' ' << (result.accepted ? 1 : 0) << ' ' << result.winsOne << ' ' << result.winsThree << ' '
         << result.line << '\n';
    return text.str();
}

// The get() drops the one space after winsThree, so getline takes the rest as the deal line,
// spaces included. "7 1 98 90 abc" gives index 7, accepted, 98 and 90 wins, line "abc".
bool ParseRecord(const std::string& text, std::uint64_t& index, CandidateResult& result) {
    std::istringstream in(text);
    int accepted = 0;
    if (!(in >> index >> accepted >> result.winsOne >> result.winsThree)) return false;
    in.get();
    std::getline(in, result.line);
    result.accepted = accepted == 1;
    return !result.line.empty() && (accepted == 0 || accepted == 1);
}

}  // namespace

RunLog::RunLog(std::string path, std::string header) : path_(std::move(path)), header_(std::move(header)) {}

bool RunLog::Load(std::map<std::uint64_t, CandidateResult>& results, std::string& error) {
    std::vector<std::string> kept;
    {
        // A file that is absent or empty gives an empty text, so the loop is skipped and a new
        // file with just the header is written below.
        std::ifstream in(path_, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t start = 0;
        bool first = true;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            if (end == std::string::npos) break;  // torn by a kill: tried again
            const std::string line = text.substr(start, end - start);
            start = end + 1;
            if (first) {
                first = false;
                if (line != header_) {
                    error = path_ + " was written with other settings: \"" + line + "\"";
                    return false;
                }
                continue;
            }
            std::uint64_t index = 0;
            CandidateResult result;
            if (!ParseRecord(line, index, result)) continue;
            // If an index occurs twice, the later record wins.
            results[index] = result;
            kept.push_back(line);
        }
    }
    // The new content goes to a side file that takes the old one's place by rename, so a kill
    // during the writing leaves the old state file whole. The inner scope closes the stream before
    // the rename.
    const std::string temporary = path_ + ".tmp";
    {
        std::ofstream rewrite(temporary, std::ios::binary | std::ios::trunc);
        rewrite << header_ << '\n';
        for (const std::string& line : kept) rewrite << line << '\n';
        if (!rewrite.flush()) {
            error = "cannot write " + temporary;
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
        error = "cannot replace " + path_;
        return false;
    }
    out_.open(path_, std::ios::binary | std::ios::app);
    if (!out_) error = "cannot append to " + path_;
    return static_cast<bool>(out_);
}

bool RunLog::Append(std::uint64_t index, const CandidateResult& result) {
    out_ << Record(index, result);
    return static_cast<bool>(out_);
}

bool RunLog::Flush() { return static_cast<bool>(out_.flush()); }

}  // namespace dealgen
