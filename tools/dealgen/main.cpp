// dealgen: builds the deal tables "ey" and "sd" from seeded shuffles, keeping only tableaux
// that the solver wins with most random stocks in both draw modes.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Candidate.h"
#include "RunLog.h"
#include "Tables.h"

namespace {

// Set by the signal handler and read by the main loop and the workers, hence atomic.
std::atomic<bool> stopRequested{false};

// Does no more than set the flag, since little else is allowed inside a signal handler. The files
// are written later by main, after the workers have ended.
void OnSignal(int) { stopRequested = true; }

void PrintHelp() {
    std::puts(
        "usage: dealgen [options]\n"
        "Builds the deal tables \"sd\" (daily) and \"ey\" (normal) in the output folder and a\n"
        "report. Runs are resumable: a killed or stopped run goes on from its state file, and the\n"
        "tables depend only on the seed and the sampling options, never on threads or interruptions.\n"
        "\n"
        "  --seed N        seed of the whole run (default 1)\n"
        "  --threads N     worker threads (default: every core)\n"
        "  --out DIR       folder for sd and ey (default assets/StreamingAssets)\n"
        "  --report FILE   report (default tools/dealgen/REPORT.md)\n"
        "  --state FILE    state file (default dealgen.state)\n"
        "  --daily N       lines of sd (default 366)\n"
        "  --normal N      lines of ey wanted (default 5000)\n"
        "  --stocks N      random stocks per tableau and draw mode (default 100)\n"
        "  --min-one X     share of stocks to win with one card per draw (default 0.95)\n"
        "  --min-three X   share of stocks to win with three (default 0.85)\n"
        "  --states N      solver budget per stock, in positions (default 40000)\n"
        "  --minutes M     stop after M minutes, keeping what is done (default: no limit)\n"
        "  --help          this text");
}

struct Options {
    dealgen::TableSettings tables;
    // hardware_concurrency may return 0 when the number is unknown. ParseOptions then refuses to
    // go on unless --threads gives a number.
    unsigned threads = std::thread::hardware_concurrency();
    std::string out = "assets/StreamingAssets";
    std::string report = "tools/dealgen/REPORT.md";
    std::string state = "dealgen.state";
    double minutes = 0;
};

// Reads pairs of name and value and returns false for an unknown name, a missing value, a
// malformed number or a setting out of range. Help ends the parsing at once with true, so what
// follows it is not checked. An option given twice keeps its last value.
bool ParseOptions(int argc, char** argv, Options& options, bool& help) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            help = true;
            return true;
        }
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        char* end = nullptr;
        // Both lambdas leave `end` at the first character they could not use, for the check after
        // the chain. The text options use `continue` to get past that check, because `end` is
        // still null for them.
        auto number = [&] { return std::strtoull(value, &end, 10); };
        auto real = [&] { return std::strtod(value, &end); };
        auto& sampling = options.tables.sampling;
        if (name == "--seed") options.tables.seed = number();
        else if (name == "--threads") options.threads = static_cast<unsigned>(number());
        else if (name == "--daily") options.tables.dailyLines = number();
        else if (name == "--normal") options.tables.normalLines = number();
        else if (name == "--stocks") sampling.stocks = static_cast<int>(number());
        else if (name == "--states") sampling.maxStates = number();
        else if (name == "--min-one") sampling.minDrawOne = real();
        else if (name == "--min-three") sampling.minDrawThree = real();
        else if (name == "--minutes") options.minutes = real();
        else if (name == "--out") { options.out = value; continue; }
        else if (name == "--report") { options.report = value; continue; }
        else if (name == "--state") { options.state = value; continue; }
        else return false;
        // `end` equals `value` when no number was found, and points at the rest when something
        // follows it: "abc" and "12x" are both refused.
        if (end == value || *end != '\0') return false;
    }
    const auto& sampling = options.tables.sampling;
    // The shares are tested as "inside the range", so a NaN, which strtod accepts, fails too.
    return options.threads > 0 && sampling.stocks > 0 && sampling.maxStates > 0 &&
           sampling.minDrawOne >= 0 && sampling.minDrawOne <= 1 && sampling.minDrawThree >= 0 &&
           sampling.minDrawThree <= 1;
}

// Names the settings that the stored results depend on; RunLog compares this text exactly, so a
// change to its wording or number format makes existing state files unusable. The table sizes are
// left out on purpose of reuse: a run with a larger --normal can go on from the same records.
std::string Header(const dealgen::TableSettings& settings) {
    std::ostringstream header;
    const auto& s = settings.sampling;
    header << "dealgen state: seed=" << settings.seed << " stocks=" << s.stocks << " min-one=" << s.minDrawOne
           << " min-three=" << s.minDrawThree << " states=" << s.maxStates;
    return header.str();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    if (!ParseOptions(argc, argv, options, help)) {
        PrintHelp();
        return 2;
    }
    if (help) {
        PrintHelp();
        return 0;
    }
    // The options that decide the tables; threads, paths and interruptions do not.
    std::ostringstream commandLine;
    {
        const auto& t = options.tables;
        commandLine << "dealgen --seed " << t.seed << " --stocks " << t.sampling.stocks << " --min-one "
                    << t.sampling.minDrawOne << " --min-three " << t.sampling.minDrawThree << " --states "
                    << t.sampling.maxStates << " --daily " << t.dailyLines << " --normal " << t.normalLines;
    }

    std::map<std::uint64_t, dealgen::CandidateResult> results;
    dealgen::RunLog log(options.state, Header(options.tables));
    std::string error;
    if (!log.Load(results, error)) {
        std::fprintf(stderr, "dealgen: %s\n", error.c_str());
        return 1;
    }
    // Taken before the workers start, as they add to the same map.
    const std::size_t resumed = results.size();

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const auto started = std::chrono::steady_clock::now();

    std::mutex mutex;
    // Results not yet in the state file. The mutex guards both this list and `results`.
    std::vector<std::pair<std::uint64_t, dealgen::CandidateResult>> fresh;
    std::atomic<std::uint64_t> next{0};
    std::atomic<bool> done{false};
    // Each worker takes the next index until told to stop. The flags are read only between
    // candidates, so an index once taken is always finished; after the joins there is no gap below
    // `next`, and BuildTables can use everything that was tried.
    auto work = [&] {
        while (!done && !stopRequested) {
            // The atomic increment gives each index to a single worker. Indices already in the
            // state file are passed over below, which also fills any gaps an earlier run left.
            const std::uint64_t index = next++;
            {
                std::lock_guard lock(mutex);
                if (results.count(index)) continue;
            }
            // Runs without the lock, since this is the long part and the other workers would
            // otherwise wait for it.
            auto result = dealgen::Evaluate(options.tables.seed, index, options.tables.sampling);
            std::lock_guard lock(mutex);
            results[index] = result;
            fresh.emplace_back(index, result);
        }
    };
    // Saves the new records, rebuilds and writes the tables, prints the progress and returns
    // whether both tables are full. The lock is held throughout, so workers with a finished result
    // wait until the files are written.
    auto flush = [&](bool final) {
        std::lock_guard lock(mutex);
        // The records go out in the order they were finished, which need not be index order; Load
        // sorts them again through the map. An error in Append stays set on the stream, so the
        // Flush below reports it.
        for (const auto& [index, result] : fresh) log.Append(index, result);
        fresh.clear();
        if (!log.Flush()) std::fprintf(stderr, "dealgen: cannot write %s\n", options.state.c_str());
        const auto tables = dealgen::BuildTables(results, options.tables);
        std::string writeError;
        if (!dealgen::WriteTables(tables, options.tables, options.out, options.report, commandLine.str(), writeError)) {
            std::fprintf(stderr, "dealgen: %s\n", writeError.c_str());
        }
        const double minutes =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / 60.0;
        std::printf("%s%.1f min: %llu tried, %llu kept, sd %zu, ey %zu\n", final ? "done after " : "",
                    minutes, static_cast<unsigned long long>(tables.examined),
                    static_cast<unsigned long long>(tables.accepted), tables.daily.size(), tables.normal.size());
        std::fflush(stdout);
        return tables.Complete(options.tables);
    };

    if (flush(false)) return 0;  // a finished run read back: the files are written again, nothing more
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < options.threads; ++t) workers.emplace_back(work);

    if (resumed > 0) std::printf("resuming with %zu candidates already tried\n", resumed);
    // Wakes once a second, so a signal or the time limit is noticed within about that time.
    for (int tick = 0; !done && !stopRequested; ++tick) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double minutes =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / 60.0;
        if (options.minutes > 0 && minutes >= options.minutes) break;
        // True at ticks 29, 59, 89 and so on, which makes a flush after every 30 sleeps of one
        // second.
        if (tick % 30 == 29 && flush(false)) done = true;
    }
    // Needed after a time limit too, where the loop was left by `break` and the workers are still
    // running.
    done = true;
    for (auto& worker : workers) worker.join();
    // Comes after the joins so that the candidates finished during the stop are saved as well.
    flush(true);
    return 0;
}
