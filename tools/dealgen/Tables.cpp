/*
 * Turns the results gathered so far into the two deal tables and writes them out with a report.
 * BuildTables makes a fresh selection from the whole result map at each call, and WriteTables
 * formats that selection and passes each text to WriteWhole. Nothing is kept between calls, so the
 * same results and settings give the same tables, whatever order the results came in.
 */
#include "Tables.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace dealgen {
namespace {

// Writes to a side file and renames it over `path`, so a reader finds either the old content or
// the new, not a half-written file. The flush is checked before the rename, as a failed write must
// not replace a good file.
bool WriteWhole(const std::string& path, const std::string& text, std::string& error) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            error = "cannot write " + temporary;
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path;
        return false;
    }
    return true;
}

std::string Lines(const std::vector<CandidateResult>& table) {
    std::string text;
    for (const CandidateResult& result : table) text += result.line + '\n';
    return text;
}

// Takes a share, not a percentage: 0.95 becomes "95.0 %".
std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", 100.0 * share);
    return text;
}

std::string Row(const char* name, const std::vector<CandidateResult>& table, int stocks) {
    std::ostringstream row;
    row << "| " << name << " | " << table.size() << " | ";
    // Without tableaux there is no lowest or mean value, and n below would be zero.
    if (table.empty()) {
        row << "– | – | – | – |";
        return row.str();
    }
    // Both minima start at the highest count possible, so the first tableau can only lower or
    // equal them.
    int lowOne = stocks;
    int lowThree = stocks;
    double sumOne = 0;
    double sumThree = 0;
    for (const CandidateResult& result : table) {
        lowOne = std::min(lowOne, result.winsOne);
        lowThree = std::min(lowThree, result.winsThree);
        sumOne += result.winsOne;
        sumThree += result.winsThree;
    }
    // The wins are summed over all stocks of the table: two tableaux with 98 and 96 wins out of
    // 100 stocks give 194 / 200, a mean of 97.0 %.
    const double n = static_cast<double>(table.size()) * stocks;
    row << Percent(double(lowOne) / stocks) << " | " << Percent(sumOne / n) << " | "
        << Percent(double(lowThree) / stocks) << " | " << Percent(sumThree / n) << " |";
    return row.str();
}

}  // namespace

Tables BuildTables(const std::map<std::uint64_t, CandidateResult>& results, const TableSettings& settings) {
    Tables tables;
    std::set<std::string> seen;
    // The map is sorted by index, and `examined` is also the next index expected, so the loop ends
    // at the first gap. With results 0, 1 and 3, `examined` stops at 2, and 3 has to wait until 2
    // is there. Threads finish out of order, and without this the tables would depend on their
    // timing.
    for (auto it = results.begin(); it != results.end() && it->first == tables.examined && !tables.Complete(settings);
         ++it) {
        ++tables.examined;
        const CandidateResult& result = it->second;
        if (!result.accepted) continue;
        ++tables.accepted;
        // A repeated deal line has been counted as accepted above but takes no place in a table.
        if (!seen.insert(result.line).second) continue;
        if (tables.daily.size() < settings.dailyLines) {
            tables.daily.push_back(result);
        } else if (tables.normal.size() < settings.normalLines) {
            tables.normal.push_back(result);
        }
    }
    return tables;
}

bool WriteTables(const Tables& tables, const TableSettings& settings, const std::string& folder,
                 const std::string& reportPath, const std::string& commandLine, std::string& error) {
    // The files are replaced one at a time, and the first failure ends the call: if "ey" fails,
    // "sd" is already new while the report is still the old one.
    if (!WriteWhole(folder + "/sd", Lines(tables.daily), error)) return false;
    if (!WriteWhole(folder + "/ey", Lines(tables.normal), error)) return false;

    const Sampling& s = settings.sampling;
    std::ostringstream report;
    report << "# Deal tables\n\n"
           << "Written by `dealgen` (tools/dealgen) with:\n\n    " << commandLine << "\n\n"
           << "Each candidate tableau (the first 28 cards of a seeded shuffle, 1 to 7 cards per column) "
              "was tried with "
           << s.stocks << " random stocks (the other 24 cards in seeded random order), the same stocks in "
           << "both draw modes, by the solver with a budget of " << s.maxStates
           << " positions per stock; a stock it could not win within that budget counts as lost. A tableau "
              "is kept when at least "
           << Percent(s.minDrawOne) << " of its stocks are won with one card per draw and at least "
           << Percent(s.minDrawThree)
           << " with three; trying stops as soon as it can no longer get there. The first " << settings.dailyLines
           << " kept tableaux form `sd`, the following ones `ey`; a repeated line would be skipped.\n\n"
           << "- Seed: " << settings.seed << "\n"
           << "- Sample size: " << s.stocks << " stocks per tableau and draw mode\n"
           << "- Thresholds: draw one " << Percent(s.minDrawOne) << ", draw three " << Percent(s.minDrawThree)
           << "\n"
           << "- Candidates tried: " << tables.examined << ", kept: " << tables.accepted;
    // Before the first candidate is examined there is no share to print, and the division would be
    // by zero.
    if (tables.examined > 0) report << " (" << Percent(double(tables.accepted) / tables.examined) << ")";
    report << "\n\n"
           << "Estimated win share (stocks won out of " << s.stocks << ") per file:\n\n"
           << "| File | Lines | Lowest draw one | Mean draw one | Lowest draw three | Mean draw three |\n"
           << "|---|---|---|---|---|---|\n"
           << Row("sd", tables.daily, s.stocks) << "\n"
           << Row("ey", tables.normal, s.stocks) << "\n";
    return WriteWhole(reportPath, report.str(), error);
}

}  // namespace dealgen
