#include "solver/Solver.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <thread>
#include <tuple>
#include <utility>

#include "solver/SharedStateTable.h"
#include "solver/StuckCards.h"

namespace solver {
namespace {

// A card as one byte: rank * 4 + suit, so 0 is never a card.
using Id = std::uint8_t;
constexpr Id ToId(Card card) { return static_cast<Id>(card.rank * 4 + static_cast<int>(card.suit)); }
constexpr int RankOf(Id id) { return id >> 2; }
constexpr int SuitOf(Id id) { return id & 3; }
constexpr bool RedId(Id id) { return (id & 3) < 2; }

constexpr int kMaxColumn = 20;  // 7 face-down cards and a run of 13 at most
constexpr int kMaxTalon = 52;
constexpr int kMostThreads = 16;
// The most positions a three-card question spends on its one-card proof of loss first: enough
// for the one-card losses of fresh deals seen but one (up to 2.0 M; the other takes 4.6 M, past
// a second either way), about what a second's search stores.
constexpr std::size_t kOneCardProofStates = std::size_t{3} << 20;

// The waste and stock together form the talon: waste bottom to top, then the stock in drawing
// order. Draws and recycles only move the boundary (`wasteLen`), so the talon order itself
// changes only when a card leaves it.
struct Node {
    std::array<std::array<Id, kMaxColumn>, 7> col{};
    std::array<std::uint8_t, 7> len{};
    std::array<std::uint8_t, 7> down{};  // face-down cards at the bottom of each column
    std::array<std::uint8_t, 4> found{};  // top rank of each suit's foundation, by `Suit`
    std::array<Id, kMaxTalon> talon{};
    std::uint8_t talonLen = 0;
    std::uint8_t wasteLen = 0;
    std::uint64_t talonMask = 0;  // the cards of the starting talon still in it
    std::uint8_t owed = 0;        // what the next move must do: see below
    // Bit per card id, kept as cards move so that move generation need not gather them.
    std::uint64_t faceUp = 0;      // the face-up cards of the columns
    std::uint64_t talonCards = 0;  // the cards of the talon
    std::array<std::uint32_t, 7> runs{};  // each column's RunCode, kept as the column changes
};

constexpr std::uint64_t CardBit(int card) { return std::uint64_t{1} << card; }

// The cards that fit their foundations now, bit per card id.
std::uint64_t FoundationFits(const Node& n) {
    std::uint64_t fits = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (n.found[suit] < 13) fits |= CardBit((n.found[suit] + 1) * 4 + suit);
    }
    return fits;
}

// A move that only prepares another must be followed by it at once: any winning line can be
// reordered so that it is, because until then the prepared card or column serves nothing.
//   fill j:         a column emptied onto another must take a king next;
//   feed c:         a card taken from a one-card talon must take a card next;
//   feed or lift u: a card freed by moving part of a run onto its twin must take a card or
//                   go up next;
//   feed or drop f: a card brought down from a foundation must take a card next, or let the
//                   card below it come down.
// Stored as one byte: 1 + column for fill, or a kind in the top two bits over a card id.
constexpr std::uint8_t kOwedNothing = 0;
constexpr std::uint8_t kOwedFeed = 1 << 6;
constexpr std::uint8_t kOwedFeedOrLift = 2 << 6;
constexpr std::uint8_t kOwedFeedOrDrop = 3 << 6;
constexpr std::uint8_t OwedKind(std::uint8_t owed) { return owed & 0xC0; }
constexpr Id OwedCard(std::uint8_t owed) { return owed & 0x3F; }

enum class Kind : std::uint8_t {
    TalonToFoundation,   // a: talon position q (card talon[q − 1])
    TalonToColumn,       // a: talon position, b: column
    ColumnToFoundation,  // a: column
    ColumnToColumn,      // a: column, b: column, count
    FoundationToColumn,  // a: suit, b: column
};

struct Move {
    Kind kind;
    std::uint8_t a;
    std::uint8_t b;
    std::uint8_t count;
};

// Where the waste boundary sits in a key: after the four foundation ranks.
constexpr int kWasteKeyShift = 16;
constexpr std::uint64_t kWasteKeyMask = std::uint64_t{0x3F} << kWasteKeyShift;
// The key bits a table hashes: the same cards with another waste boundary lie side by side.
constexpr StateTable::Key kHashedKeyBits{~kWasteKeyMask, ~0ull, ~0ull};

// A run's code keeps its length in bits above the code itself.
constexpr int kRunBitsShift = 24;

// A column's face-up run as the key holds it: first card and length in 9 bits (a run is at
// most as long as its first card's rank), then one bit per further card choosing between the
// two cards of the needed colour and rank. An empty column is nine zero bits.
std::uint32_t RunCode(const Node& n, int j) {
    const int up = n.len[j] - n.down[j];
    if (up == 0) return std::uint32_t{9} << kRunBitsShift;
    const Id* run = &n.col[j][n.down[j]];
    const int rank = RankOf(run[0]);
    std::uint32_t code = 1 + 2 * (rank - 1) * rank + SuitOf(run[0]) * rank + (up - 1);
    for (int i = 1; i < up; ++i) code |= static_cast<std::uint32_t>(run[i] & 1) << (8 + i);
    return code | static_cast<std::uint32_t>(8 + up) << kRunBitsShift;
}

// The card masks and run codes of a node whose columns and talon are filled in.
void Derive(Node& n) {
    n.faceUp = 0;
    n.talonCards = 0;
    for (int j = 0; j < 7; ++j) {
        for (int k = n.down[j]; k < n.len[j]; ++k) n.faceUp |= CardBit(n.col[j][k]);
        n.runs[j] = RunCode(n, j);
    }
    for (int q = 0; q < n.talonLen; ++q) n.talonCards |= CardBit(n.talon[q]);
}

class KeyWriter {
public:
    void Put(std::uint64_t value, int bits) {
        const int word = pos_ / 64;
        const int shift = pos_ % 64;
        key_[word] |= value << shift;
        if (shift + bits > 64) key_[word + 1] |= value >> (64 - shift);
        pos_ += bits;
    }
    const StateTable::Key& Key() const { return key_; }

private:
    StateTable::Key key_{};
    int pos_ = 0;
};

// A position as the best-first search keeps it: the column cards back to back and the talon
// as the cards still in it (its order only ever loses cards).
struct Packed {
    std::array<Id, kCardCount> cards{};
    std::array<std::uint8_t, 7> len{};
    std::array<std::uint8_t, 7> down{};
    std::array<std::uint8_t, 4> found{};
    std::uint64_t talonMask = 0;
    std::uint8_t wasteLen = 0;
    std::uint8_t owed = 0;
};

using Clock = std::chrono::steady_clock;

// One question searched by several threads at once, each with a search of its own over one
// shared table. A thread out of work waits; the others hand it the moves left at the
// shallowest choice of their line. The loss is proven once every thread waits and nothing is
// left to hand over: every stored position has then been expanded by the thread that stored
// it. The first win, or the first reason to stop, ends every search.
struct Task {
    Node node;                // a position already stored, or passed through on a folded step
    std::vector<Move> path;   // the line to it
    std::vector<Move> moves;  // its moves still to search
};

class Team {
public:
    Team(int threads, const StateTable::Key& hashed, Clock::time_point asked)
        : started(asked), seen(threads, hashed), asked(threads), threads_(threads) {}

    void Give(Task task);
    // The next task, once one is given; none once the question is over.
    std::optional<Task> Take();
    // The first outcome given stands; `line` is the winning line when won.
    void End(Outcome outcome, const std::vector<Move>& line = {});
    void LeaveOut(int threads);  // threads that could not be started
    bool Over() const { return over_.load(std::memory_order_relaxed); }
    bool Hungry() const { return hungry_.load(std::memory_order_relaxed); }
    Outcome TheOutcome() const { return outcome_.value_or(Outcome::Undecided); }
    const std::vector<Move>& WinningLine() const { return won_; }

    const Clock::time_point started;  // when the question was asked: the time limit counts from then
    SharedStateTable seen;
    const int asked;  // threads asked for
    std::atomic<std::size_t> states{0};  // positions stored, as each search last counted them

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Task> tasks_;
    int threads_;
    int waiting_ = 0;
    // True when fewer tasks wait than threads wait, plus one spare for each helper: a thread
    // done with its task takes the next at once instead of waiting for a dive to hand one over,
    // which in some runs left a thread in four idle (loss proofs took two to three times longer).
    bool Short() const { return waiting_ + threads_ - 1 > static_cast<int>(tasks_.size()); }
    std::atomic<bool> hungry_{false};  // more tasks are wanted
    std::atomic<bool> over_{false};
    std::optional<Outcome> outcome_;
    std::vector<Move> won_;
};

void Team::Give(Task task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    hungry_ = Short();
    wake_.notify_one();
}

std::optional<Task> Team::Take() {
    std::unique_lock lock(mutex_);
    ++waiting_;
    for (;;) {
        if (over_) break;
        if (!tasks_.empty()) {
            Task task = std::move(tasks_.back());
            tasks_.pop_back();
            --waiting_;
            hungry_ = Short();
            return task;
        }
        if (waiting_ == threads_) {
            if (!outcome_) outcome_ = Outcome::Lost;
            over_ = true;
            wake_.notify_all();
            break;
        }
        hungry_ = true;
        wake_.wait(lock);
    }
    --waiting_;
    return std::nullopt;
}

void Team::End(Outcome outcome, const std::vector<Move>& line) {
    std::lock_guard lock(mutex_);
    if (!outcome_) {
        outcome_ = outcome;
        won_ = line;
    }
    over_ = true;
    wake_.notify_all();
}

void Team::LeaveOut(int threads) {
    std::lock_guard lock(mutex_);
    threads_ -= threads;
}

class Search {
public:
    Search(const Position& position, int drawCount, const Limits& limits, const Shortcuts& shortcuts, Team& team);
    // The whole search, on the thread that asked; it ends the team's question.
    void Run();
    // Searches what other threads hand over until the question is over.
    void Help();
    Result Finish(Outcome outcome, const std::vector<Move>& line);
    std::size_t States() const { return states_; }

private:
    using StepLog = std::vector<Step>;
    enum class Progress { Going, Won, Exhausted, Stopped };

    std::uint64_t Reachable(const Node& n) const;
    std::uint64_t ReachableFrom(int total, int wasteLen) const;
    bool SafeToFoundation(const Node& n, Id card) const;
    bool Won(const Node& n) const;
    void Apply(Node& n, Move move) const;
    void Play(Node& n, Move move, StepLog* steps);
    void AutoPlay(Node& n, StepLog* steps);
    void Generate(const Node& n, std::vector<Move>& out) const;
    StateTable::Key KeyOf(const Node& n) const;
    // Stores `key` unless it, or the same cards with a larger reach, is stored already.
    SharedStateTable::Added Store(SharedStateTable& seen, const StateTable::Key& key, int talonLen, std::size_t room);
    void Emit(Node& n, Move move, StepLog& steps);
    int FoundationPile(int suit);
    Result Replay(const std::vector<Move>& path);

    bool Admit(const Node& parent, const Node& child, SharedStateTable& seen);
    bool OverBudget();
    Packed Pack(const Node& n) const;
    Node Unpack(const Packed& packed) const;
    static int Estimate(const Node& n);
    std::size_t Bytes() const;
    std::size_t OwnBytes() const;  // all but the shared table
    std::size_t BestFirstBytes() const;
    std::size_t BestFirstCap() const;
    struct Dive;
    Progress DepthFirst(Dive& dive, std::size_t slice);
    Progress BestFirst(std::size_t slice);
    void Share(Dive& dive);
    // The best open position, off the list, with the line to it; the best-first search's
    // memory goes with the last one.
    std::pair<Node, std::vector<Move>> TakeOpen();
    void DropBestFirst();  // ends the best-first search and frees what it holds

    const int draw_;
    const Limits limits_;
    const Shortcuts shortcuts_;
    Node start_;
    std::array<std::uint8_t, 64> talonBit_{};
    std::uint64_t everyDraw_ = 0;  // bit 0 and every draw-th bit after it
    std::array<int, 4> startPiles_{};  // foundation pile of each suit at the start, −1 for none
    std::array<int, 4> piles_{};       // the same while replaying a line

    std::size_t states_ = 0;  // positions stored by both searches
    std::size_t counted_ = 0;  // of those, the ones added to the team's count
    std::size_t teamStates_ = 0;  // the team's count when last added to
    std::size_t checks_ = 0;  // calls of OverBudget, which looks at the clock every 1,024
    std::size_t peakBytes_ = 0;
    std::optional<Outcome> stopped_;  // why the search must stop before a verdict
    std::vector<Move> won_;  // the winning line once found

    // Depth first, in the move order: finds most wins at once and proves losses with little
    // memory.
    struct Frame {
        Node node;
        std::size_t next;
        std::size_t end;
    };
    struct Dive {
        std::vector<Move> rootPath;  // the line to the dive's current root
        std::vector<Move> pool;
        std::vector<Frame> frames;
    };
    // One table for both searches: a stored position belongs to the search that stored it,
    // which expands it (the best-first search through its open list, which the depth-first
    // search drains once its own stack is empty), so no position is searched twice. Once the
    // best-first search has stopped, a second dive takes the place of its turns and goes on
    // with its open list, so a win behind it does not wait for the first dive to end. Beside
    // helpers the best-first search has a table of its own (`bestFirstSeen_`) and only looks
    // for wins; the dives prove the loss.
    Team& team_;
    Dive fromRoot_;
    Dive fromOpen_;

    // Best first, by how often the line strays from the move order, then by an estimate of
    // what is left to do: finds wins the depth-first search reaches late, because that search
    // comes back to a choice near the start only once everything after it is searched.
    // It keeps every position it expands, so it stops at its share of the memory.
    struct Expanded {
        Packed packed;
        std::uint32_t parent;
        Move move;
    };
    struct Open {
        std::uint16_t strays;  // moves on the line that were not the move order's first choice
        std::uint16_t estimate;
        std::uint32_t order;
        std::uint32_t parent;
        Move move;
        bool operator<(const Open& other) const {
            if (strays != other.strays) return strays > other.strays;
            return estimate != other.estimate ? estimate > other.estimate : order < other.order;
        }
    };
    Node NodeOf(const Open& entry);
    std::vector<Move> PathTo(const Open& entry) const;
    std::vector<Expanded> expanded_;
    std::priority_queue<Open> open_;
    // Beside helpers, the positions the best-first search has stored, apart from theirs: on
    // the shared table the helpers, starting at once, stored the positions around the start
    // first, and the best-first search often found nothing left to open (deals whose wins only
    // it finds were then undecided after 3 s in one run in three).
    std::unique_ptr<SharedStateTable> bestFirstSeen_;
    std::uint32_t order_ = 0;
    bool bestFirstOn_ = true;
};

Search::Search(const Position& position, int drawCount, const Limits& limits, const Shortcuts& shortcuts,
               Team& team)
    : draw_(drawCount),
      limits_(limits),
      shortcuts_(shortcuts),
      team_(team),
      bestFirstOn_(shortcuts.bestFirst) {
    startPiles_.fill(-1);
    for (int bit = 0; bit < 64; bit += draw_) everyDraw_ |= std::uint64_t{1} << bit;
    for (int pile = 0; pile < 4; ++pile) {
        const auto& cards = position.foundations[pile];
        if (cards.empty()) continue;
        const int suit = static_cast<int>(cards.front().suit);
        startPiles_[suit] = pile;
        start_.found[suit] = static_cast<std::uint8_t>(cards.size());
    }
    for (int j = 0; j < 7; ++j) {
        const Column& column = position.columns[j];
        for (const Card& card : column.faceDown) start_.col[j][start_.len[j]++] = ToId(card);
        for (const Card& card : column.faceUp) start_.col[j][start_.len[j]++] = ToId(card);
        start_.down[j] = static_cast<std::uint8_t>(column.faceDown.size());
    }
    for (const Card& card : position.waste) start_.talon[start_.talonLen++] = ToId(card);
    for (const Card& card : position.stock) start_.talon[start_.talonLen++] = ToId(card);
    start_.wasteLen = static_cast<std::uint8_t>(position.waste.size());
    for (int i = 0; i < start_.talonLen; ++i) {
        talonBit_[start_.talon[i]] = static_cast<std::uint8_t>(i);
        start_.talonMask |= std::uint64_t{1} << i;
    }
    Derive(start_);
}

// Bit q set: talon[q − 1] can be brought to the top of the waste by draws and recycles alone.
// With one card per draw every talon card is always within reach; with three, only the cards
// that end a draw, on the way to the end of the stock and on one full pass after a recycle
// (a second pass repeats the first). A recycle needs two waste cards, but a lone waste card is
// reachable where it lies, so the rule never hides a card.
std::uint64_t Search::Reachable(const Node& n) const { return ReachableFrom(n.talonLen, n.wasteLen); }

std::uint64_t Search::ReachableFrom(int total, int q) const {
    if (total == 0) return 0;
    if (draw_ == 1) return ((std::uint64_t{1} << total) - 1) << 1;
    // Every draw-th position from the boundary on, and from the start after a recycle (which
    // a talon of one card never needs), below the end; the end itself ends a draw either way.
    const std::uint64_t belowEnd = (std::uint64_t{1} << total) - 1;
    std::uint64_t bits = (everyDraw_ << q) & belowEnd;
    if (total >= 2) bits |= everyDraw_ & belowEnd;
    return (bits & ~std::uint64_t{1}) | std::uint64_t{1} << total;
}

// A card may go up for good when no card that could ever be wanted on it is still in play:
// the two cards that fit on it (other colour, one lower) are up, and so is every card that
// could in turn be wanted on those (its own colour, two lower).
bool Search::SafeToFoundation(const Node& n, Id card) const {
    const int rank = RankOf(card);
    if (rank <= 2) return true;
    const int other = RedId(card) ? 2 : 0;
    return n.found[other] >= rank - 1 && n.found[other + 1] >= rank - 1 &&
           n.found[SuitOf(card) ^ 1] >= rank - 2;
}

// With no face-down card left and the whole talon within reach, the lowest card still in play
// is always free (a run holds only lower cards above it), so the rest goes up one by one.
bool Search::Won(const Node& n) const {
    for (int j = 0; j < 7; ++j) {
        if (n.down[j] > 0) return false;
    }
    return draw_ == 1 || n.talonLen == 0;
}

void Search::Apply(Node& n, Move move) const {
    auto takeFromTalon = [&n, this](int q) {
        const Id card = n.talon[q - 1];
        n.talonMask &= ~(std::uint64_t{1} << talonBit_[card]);
        n.talonCards &= ~CardBit(card);
        std::copy(n.talon.begin() + q, n.talon.begin() + n.talonLen, n.talon.begin() + q - 1);
        --n.talonLen;
        n.wasteLen = static_cast<std::uint8_t>(q - 1);
        return card;
    };
    auto popColumn = [&n](int j, int count) {
        n.len[j] = static_cast<std::uint8_t>(n.len[j] - count);
        if (n.len[j] == n.down[j] && n.down[j] > 0) n.faceUp |= CardBit(n.col[j][--n.down[j]]);
    };
    auto push = [&n](int j, Id card) {
        n.col[j][n.len[j]++] = card;
        n.faceUp |= CardBit(card);
    };

    auto recode = [&n](int j) { n.runs[j] = RunCode(n, j); };

    n.owed = kOwedNothing;
    switch (move.kind) {
        case Kind::TalonToFoundation: ++n.found[SuitOf(takeFromTalon(move.a))]; break;
        case Kind::TalonToColumn: {
            const Id card = takeFromTalon(move.a);
            push(move.b, card);
            recode(move.b);
            if (draw_ == 1 && shortcuts_.preparedMovesUsedAtOnce) n.owed = kOwedFeed | card;
            break;
        }
        case Kind::ColumnToFoundation: {
            const Id card = n.col[move.a][n.len[move.a] - 1];
            ++n.found[SuitOf(card)];
            n.faceUp &= ~CardBit(card);
            popColumn(move.a, 1);
            recode(move.a);
            break;
        }
        case Kind::ColumnToColumn:
            for (int k = n.len[move.a] - move.count; k < n.len[move.a]; ++k) push(move.b, n.col[move.a][k]);
            if (!shortcuts_.preparedMovesUsedAtOnce) {
            } else if (move.count == n.len[move.a] && n.down[move.a] == 0) {
                n.owed = static_cast<std::uint8_t>(1 + move.a);
            } else if (n.len[move.a] - move.count > n.down[move.a]) {
                n.owed = kOwedFeedOrLift | n.col[move.a][n.len[move.a] - move.count - 1];
            }
            popColumn(move.a, move.count);
            recode(move.a);
            recode(move.b);
            break;
        case Kind::FoundationToColumn: {
            const auto card = static_cast<Id>(n.found[move.a] * 4 + move.a);
            push(move.b, card);
            recode(move.b);
            --n.found[move.a];
            if (shortcuts_.preparedMovesUsedAtOnce) n.owed = kOwedFeedOrDrop | card;
            break;
        }
    }
}

void Search::Play(Node& n, Move move, StepLog* steps) {
    if (steps) Emit(n, move, *steps);
    Apply(n, move);
}

void Search::AutoPlay(Node& n, StepLog* steps) {
    std::uint8_t owed = n.owed;  // automatic moves keep what is owed
    for (bool again = true; again;) {
        again = false;
        for (int j = 0; j < 7; ++j) {
            if (n.len[j] == 0) continue;
            const Id card = n.col[j][n.len[j] - 1];
            // A card lying on a face-up card may go up whether safe or not: it can come
            // straight back down onto that card, so the two positions are won alike.
            const bool reversible = shortcuts_.reversibleUps && shortcuts_.preparedMovesUsedAtOnce && owed == kOwedNothing &&
                                    n.len[j] - 1 > n.down[j];
            if (n.found[SuitOf(card)] == RankOf(card) - 1 && (reversible || SafeToFoundation(n, card))) {
                Play(n, {Kind::ColumnToFoundation, static_cast<std::uint8_t>(j), 0, 1}, steps);
                // A freed card that goes up by itself has done what it was freed for.
                if (OwedKind(owed) == kOwedFeedOrLift && OwedCard(owed) == card) owed = kOwedNothing;
                n.owed = owed;
                again = true;
            }
        }
        // Taking a card out of a three-card talon regroups the cards behind it, which can put
        // others out of reach; with one card per draw nothing is ever out of reach.
        if (draw_ != 1 || (n.talonCards & FoundationFits(n)) == 0) continue;
        for (int q = 1; q <= n.talonLen; ++q) {
            const Id card = n.talon[q - 1];
            if (n.found[SuitOf(card)] == RankOf(card) - 1 && SafeToFoundation(n, card)) {
                Play(n, {Kind::TalonToFoundation, static_cast<std::uint8_t>(q), 0, 1}, steps);
                n.owed = owed;
                again = true;
                break;
            }
        }
    }
}

void Search::Generate(const Node& n, std::vector<Move>& out) const {
    struct Scored {
        Move move;
        int score;
    };
    std::array<Scored, 640> moves;
    int count = 0;
    auto add = [&](Move move, int score) { moves[count++] = {move, score}; };

    std::array<std::int8_t, 64> columnOfTop;
    columnOfTop.fill(-1);
    int firstEmpty = -1;
    for (int j = 0; j < 7; ++j) {
        if (n.len[j] > 0) {
            columnOfTop[n.col[j][n.len[j] - 1]] = static_cast<std::int8_t>(j);
        } else if (firstEmpty < 0) {
            firstEmpty = j;
        }
    }
    if (n.owed != kOwedNothing && OwedKind(n.owed) == 0) firstEmpty = n.owed - 1;
    // Columns onto which `card` fits: the first empty one for a king (all empty columns are
    // alike), otherwise those topped by one of the two cards one higher of the other colour.
    const int due = n.owed == kOwedNothing ? -1 : OwedKind(n.owed) == 0 ? n.owed - 1 : columnOfTop[OwedCard(n.owed)];
    auto targets = [&](Id card, int skip, auto&& each) {
        const int rank = RankOf(card);
        if (rank == 13) {
            if (firstEmpty >= 0 && firstEmpty != skip) each(firstEmpty);
            return;
        }
        const int other = RedId(card) ? 2 : 0;
        const int first = columnOfTop[(rank + 1) * 4 + other];
        const int second = columnOfTop[(rank + 1) * 4 + other + 1];
        // With both twins free the card goes onto one: the other result is one move away, the
        // card moved across, and back (see docs). A column that is owed a card takes it.
        if (shortcuts_.twinTopsAsOne && first >= 0 && second >= 0 && first != skip && second != skip) {
            each(second == due ? second : first);
            return;
        }
        for (const int j : {first, second}) {
            if (j >= 0 && j != skip) each(j);
        }
    };
    auto fitsFoundation = [&n](Id card) { return n.found[SuitOf(card)] == RankOf(card) - 1; };

    // A card is free to move now when it is face up in a column, within reach in the talon or
    // on top of its foundation.
    const std::uint64_t reach = Reachable(n);
    std::uint64_t free = n.faceUp;  // bit per card id
    auto isFree = [&free](int card) { return (free >> card & 1) != 0; };
    std::uint64_t tops = 0;        // the top cards of the columns
    std::uint64_t upAtBottom = 0;  // face-up cards with no card under them
    for (int j = 0; j < 7; ++j) {
        if (n.len[j] == 0) continue;
        tops |= CardBit(n.col[j][n.len[j] - 1]);
        if (n.down[j] == 0) upAtBottom |= CardBit(n.col[j][0]);
    }
    if (draw_ == 1) {
        free |= n.talonCards;  // all within reach
    } else {
        for (int q = 1; q <= n.talonLen; ++q) {
            if (reach >> q & 1) free |= CardBit(n.talon[q - 1]);
        }
    }
    for (int suit = 0; suit < 4; ++suit) {
        if (n.found[suit] > 0) free |= CardBit(n.found[suit] * 4 + suit);
    }
    const std::uint64_t goesUpNext = FoundationFits(n);
    constexpr std::uint64_t kKings = std::uint64_t{0xF} << (13 * 4);
    const bool kingFree = (free & kKings & ~upAtBottom) != 0;  // a king that would gain from an empty column

    // What is owed narrows what may follow: a column left waiting takes only the cards that fit
    // on it, and a freed card may also go up itself. Only moves of these cards can pass the
    // filter at the end, so no other card's moves are made (a filter keeping more must widen
    // this); what the others may lay is still gathered.
    std::uint64_t wanted = ~std::uint64_t{0};
    if (n.owed != kOwedNothing && OwedKind(n.owed) != kOwedFeedOrDrop) {
        wanted = 0;
        if (due >= 0 && n.len[due] == 0) wanted = kKings;
        if (due >= 0 && n.len[due] > 0) {
            const Id top = n.col[due][n.len[due] - 1];
            const int other = RedId(top) ? 2 : 0;
            if (RankOf(top) > 1) wanted = CardBit((RankOf(top) - 1) * 4 + other) | CardBit((RankOf(top) - 1) * 4 + other + 1);
        }
        if (OwedKind(n.owed) == kOwedFeedOrLift) wanted |= CardBit(OwedCard(n.owed));
    }
    auto isWanted = [&wanted](Id card) { return (wanted >> card & 1) != 0; };
    auto twin = [](Id card) { return static_cast<Id>(card ^ 1); };
    auto takesFreeCard = [&isFree](Id card) {
        const int below = RankOf(card) - 1;
        const int other = RedId(card) ? 2 : 0;
        return below >= 1 && (isFree(below * 4 + other) || isFree(below * 4 + other + 1));
    };
    // Cards of the columns and foundations that a move generated here may lay on a column.
    std::uint64_t mayLay = 0;

    // With strict moves part of a run moves only off a card that can go up, so a column with no
    // such card under its top offers only its whole face-up run. A run falls one rank a card,
    // so each such card has one place in a column where it could lie.
    unsigned splitColumns = shortcuts_.strictMoves ? 0 : 0x7F;  // bit per column
    for (std::uint64_t under = n.faceUp & ~tops & goesUpNext; under != 0; under &= under - 1) {
        const Id card = static_cast<Id>(std::countr_zero(under));
        for (int j = 0; j < 7; ++j) {
            if (n.len[j] == 0) continue;
            const int at = n.down[j] + RankOf(n.col[j][n.down[j]]) - RankOf(card);
            if (at >= n.down[j] && at < n.len[j] - 1 && n.col[j][at] == card) {
                splitColumns |= 1u << j;
                break;
            }
        }
    }
    for (int j = 0; j < 7; ++j) {
        if (n.len[j] == 0) continue;
        const Id top = n.col[j][n.len[j] - 1];
        const bool partsMove = (splitColumns >> j & 1) != 0;
        const bool lastUp = n.len[j] - 1 == n.down[j];
        if (fitsFoundation(top) && isWanted(top)) {
            add({Kind::ColumnToFoundation, static_cast<std::uint8_t>(j), 0, 1},
                lastUp && n.down[j] > 0 ? 120 + n.down[j] : 65);
        }
        for (int k = n.down[j]; k < (partsMove ? n.len[j] : n.down[j] + 1); ++k) {
            const Id card = n.col[j][k];
            int score;
            if (k == n.down[j] && n.down[j] > 0) {
                score = 100 + n.down[j];
            } else if (k == 0) {
                // Emptying a column pays only for a king to fill it.
                if (RankOf(card) == 13 || (!kingFree && shortcuts_.preparedMovesUsedAtOnce)) continue;
                score = 50;
            } else {
                // Moving part of a run onto the twin of the card below it only swaps which
                // twin lies free; that pays only when the freed card can go up. Laying the
                // twin of the moved card on the freed one instead would only swap the two
                // twin runs between the columns, which nothing needs.
                const Id under = n.col[j][k - 1];
                if (!fitsFoundation(under) && (shortcuts_.strictMoves || !isFree(twin(card)))) continue;
                score = fitsFoundation(under) ? 60 : 45;
            }
            mayLay |= std::uint64_t{1} << card;
            if (!isWanted(card)) continue;
            const auto count = static_cast<std::uint8_t>(n.len[j] - k);
            targets(card, j, [&](int t) {
                add({Kind::ColumnToColumn, static_cast<std::uint8_t>(j), static_cast<std::uint8_t>(t), count},
                    score);
            });
        }
    }

    // Whether a card one rank below `rank`, not of colour `other`, may land once the cards above
    // it are down (see the foundation rule below): on a card of `rank` and colour `other` that is
    // a column top, in a one-card talon, or on its foundation, at the top or under cards that went
    // down first (a foundation no higher than `highestFoundation`).
    auto topOfRank = [&](int rank, int other) {
        return rank <= 13 && (columnOfTop[rank * 4 + other] >= 0 || columnOfTop[rank * 4 + other + 1] >= 0);
    };
    auto landingOfRank = [&](int rank, int other, int highestFoundation) {
        if (topOfRank(rank, other)) return true;
        if (draw_ == 1 && (n.talonCards & std::uint64_t{3} << (rank * 4 + other)) != 0) return true;
        for (int s2 = other; s2 < other + 2; ++s2) {
            if (n.found[s2] >= rank && n.found[s2] <= highestFoundation) return true;
        }
        return false;
    };
    // An unsafe foundation card may come down when a card may be laid on it or the card under
    // it may land somewhere.
    for (int suit = 0; suit < 4; ++suit) {
        const auto card = static_cast<Id>(n.found[suit] * 4 + suit);
        if (n.found[suit] > 0 && !SafeToFoundation(n, card) &&
            (takesFreeCard(card) || landingOfRank(RankOf(card), RedId(card) ? 2 : 0, 13))) {
            mayLay |= std::uint64_t{1} << card;
        }
    }
    // With one card per draw a card laid from the talon must take a card at once; when that one
    // comes from the talon too it owes the same. Such a chain pays only once a card from a
    // column or a foundation ends it. Laying talon cards changes neither foundations nor what
    // may move out of the columns, so that card must be one that may move now.
    std::uint64_t inTalon = 0;
    for (int q = 1; q <= n.talonLen; ++q) inTalon |= std::uint64_t{1} << n.talon[q - 1];
    auto chainEnds = [&](Id card) {
        if (!shortcuts_.talonChainsEndInPlay) return takesFreeCard(card);
        for (int rank = RankOf(card) - 1, other = RedId(card) ? 2 : 0; rank >= 1; --rank, other ^= 2) {
            const std::uint64_t fits = std::uint64_t{3} << (rank * 4 + other);
            if ((mayLay & fits) != 0) return true;
            if ((inTalon & fits) == 0) return false;
        }
        return false;
    };

    std::uint64_t talonMayLay = 0;
    for (int q = 1; q <= n.talonLen; ++q) {
        if (!(reach >> q & 1)) continue;
        const Id card = n.talon[q - 1];
        const auto at = static_cast<std::uint8_t>(q);
        if (fitsFoundation(card) && isWanted(card)) add({Kind::TalonToFoundation, at, 0, 1}, 70);
        // With one card per draw the talon keeps every card within reach, so a card leaves it
        // for a column only to take a card that is free to follow at once.
        if (draw_ == 1 && shortcuts_.preparedMovesUsedAtOnce && !chainEnds(card)) continue;
        talonMayLay |= std::uint64_t{1} << card;
        if (!isWanted(card)) continue;
        targets(card, -1, [&](int t) {
            add({Kind::TalonToColumn, at, static_cast<std::uint8_t>(t), 1}, RankOf(card) == 13 ? 30 : 40);
        });
    }

    // A card brought down from a foundation pays only once a card is laid on it or the card
    // below it comes down too, so it comes down only when one of those can follow at once; a
    // card that would go straight back up by the safe rule never needs to come down. Bringing
    // it down only takes moves away from the other cards (one foundation falls by one), so a
    // card to lay on it must be one that a move generated now may lay.
    for (int suit = 0; suit < 4; ++suit) {
        if (n.found[suit] == 0) continue;
        const auto card = static_cast<Id>(n.found[suit] * 4 + suit);
        if (!isWanted(card) || SafeToFoundation(n, card)) continue;
        const int rank = RankOf(card);
        const int other = RedId(card) ? 2 : 0;
        // A card laid on x must be one that a move generated now may lay.
        auto layableOn = [&](Id x) {
            const int below = RankOf(x) - 1;
            if (below < 1) return false;
            if (!shortcuts_.dropsNeedAMovableCard) return takesFreeCard(x);
            return ((mayLay | talonMayLay) & std::uint64_t{3} << (below * 4 + other)) != 0;
        };
        // Or the card under it comes down, and pays the same way in turn: going down the suit,
        // each card comes down only when unsafe (the safe rule would send it straight back up)
        // and onto a card of the rank above and the other colour, until one takes a card laid
        // on it. That landing is a column top, or one readied once the card above is down:
        // taken from a one-card talon, or brought down from a foundation of the other colour,
        // possibly after the cards above it there went down for the cards above here (either,
        // made first, would owe a card at once). A three-card talon card owes nothing and is
        // laid first; a card freed from under a run needs no move either, since that run can
        // only go onto the card's twin, a column top.
        bool dropPays = layableOn(card);
        for (int below = rank - 1; below >= 1 && !dropPays; --below) {
            const auto x = static_cast<Id>(below * 4 + suit);
            if (shortcuts_.dropsLetOnlyUnsafeCardsDown && SafeToFoundation(n, x)) break;
            if (!landingOfRank(below + 1, other, rank)) break;
            dropPays = !shortcuts_.dropChainsEndInACardLaid || layableOn(x);
        }
        if (!dropPays && shortcuts_.preparedMovesUsedAtOnce) continue;
        targets(card, -1, [&](int t) {
            add({Kind::FoundationToColumn, static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(t), 1}, 0);
        });
    }

    if (n.owed != kOwedNothing) {
        const int kind = OwedKind(n.owed);
        const Id card = OwedCard(n.owed);
        // The card below a dropped one may also wait for a card to be readied for it: one taken
        // from the talon or freed from a run, on which it fits.
        auto readiesDrop = [&](const Move& m) {
            const Id below = static_cast<Id>(card - 4);
            Id readied = 0;
            if (m.kind == Kind::TalonToColumn && draw_ == 1) readied = n.talon[m.a - 1];
            if (m.kind == Kind::FoundationToColumn) readied = static_cast<Id>(n.found[m.a] * 4 + m.a);
            if (m.kind == Kind::ColumnToColumn && n.len[m.a] - m.count > n.down[m.a]) {
                readied = n.col[m.a][n.len[m.a] - m.count - 1];
            }
            return readied != 0 && RankOf(readied) == RankOf(card) && RedId(readied) != RedId(below);
        };
        // The card just moved off a freed card lies on the freed card's twin; moving it back
        // would only undo the move.
        Id justMoved = 0;
        if (kind == kOwedFeedOrLift) {
            for (int j = 0; j < 7 && justMoved == 0; ++j) {
                for (int k = n.down[j]; k + 1 < n.len[j]; ++k) {
                    if (n.col[j][k] == twin(card)) justMoved = n.col[j][k + 1];
                }
            }
        }
        auto keeps = [&](const Scored& scored) {
            const Move& m = scored.move;
            const bool ontoDue = m.kind != Kind::TalonToFoundation && m.kind != Kind::ColumnToFoundation && m.b == due;
            if (ontoDue) {
                return !(shortcuts_.strictMoves && m.kind == Kind::ColumnToColumn &&
                         n.col[m.a][n.len[m.a] - m.count] == justMoved);
            }
            if (kind == kOwedFeedOrLift) return m.kind == Kind::ColumnToFoundation && m.a == due;
            if (kind == kOwedFeedOrDrop) {
                return (m.kind == Kind::FoundationToColumn && m.a == SuitOf(card)) || readiesDrop(m);
            }
            return false;
        };
        int kept = 0;
        if (due >= 0 || kind == kOwedFeedOrDrop) {
            for (int i = 0; i < count; ++i) {
                if (keeps(moves[i])) moves[kept++] = moves[i];
            }
        }
        count = kept;
    }
    // Insertion sort, highest score first, ties in the order generated: a handful of moves,
    // sorted without the buffer a library stable sort allocates.
    for (int i = 1; i < count; ++i) {
        const Scored scored = moves[i];
        int k = i;
        for (; k > 0 && moves[k - 1].score < scored.score; --k) moves[k] = moves[k - 1];
        moves[k] = scored;
    }
    for (int i = 0; i < count; ++i) out.push_back(moves[i].move);
}

// Exact canonical key: foundations, the waste boundary (irrelevant with one card per draw),
// the face-down count of each column (those cards never move, so the count names them), and
// each column's face-up run by its RunCode. Columns without face-down cards are
// interchangeable, so their runs are sorted. Which cards remain in the talon needs no bits:
// they are those neither up nor in a column, in their starting order. Each run's bits follow
// its length, so the key is at most 51 + 7 · 9 + 52 bits.
StateTable::Key Search::KeyOf(const Node& n) const {
    std::array<std::uint32_t, 7> runs = n.runs;
    std::array<std::uint32_t, 7> loose{};
    int looseCount = 0;
    for (int j = 0; j < 7; ++j) {
        if (n.down[j] == 0) loose[looseCount++] = runs[j];
    }
    for (int i = 1; i < looseCount; ++i) {  // insertion sort, largest first: at most seven runs
        for (int k = i; k > 0 && loose[k - 1] < loose[k]; --k) std::swap(loose[k - 1], loose[k]);
    }
    for (int j = 0, i = 0; j < 7; ++j) {
        if (n.down[j] == 0) runs[j] = loose[i++];
    }

    KeyWriter key;
    for (int suit = 0; suit < 4; ++suit) key.Put(n.found[suit], 4);
    // Only the cards within reach matter, so a waste boundary that reaches the same cards as an
    // empty waste (a multiple of the draw, or the whole talon) is written as an empty waste.
    int waste = draw_ == 1 ? 0 : n.wasteLen;
    if (waste % draw_ == 0 || waste == n.talonLen) waste = 0;
    key.Put(static_cast<std::uint64_t>(waste), 6);  // at kWasteKeyShift
    key.Put(n.owed, 8);
    for (int j = 0; j < 7; ++j) key.Put(n.down[j], 3);
    for (int j = 0; j < 7; ++j) key.Put(runs[j] & ((1u << kRunBitsShift) - 1), static_cast<int>(runs[j] >> kRunBitsShift));
    return key.Key();
}

int Search::FoundationPile(int suit) {
    if (piles_[suit] < 0) {
        for (int pile = 0; pile < 4; ++pile) {
            if (std::find(piles_.begin(), piles_.end(), pile) == piles_.end()) {
                piles_[suit] = pile;
                break;
            }
        }
    }
    return piles_[suit];
}

// Writes `move` as the game's own steps: first the draws and recycles that bring a talon card
// to the top of the waste, then the move itself. An ace takes the first free foundation.
void Search::Emit(Node& n, Move move, StepLog& steps) {
    const int column = kFirstColumnPile;
    switch (move.kind) {
        case Kind::TalonToFoundation:
        case Kind::TalonToColumn: {
            for (int guard = 0; n.wasteLen != move.a && guard <= 2 * kMaxTalon; ++guard) {
                if (n.wasteLen < n.talonLen) {
                    const int drawn = std::min(draw_, n.talonLen - n.wasteLen);
                    steps.push_back({Step::Kind::Draw, kStockPile, kWastePile, drawn});
                    n.wasteLen = static_cast<std::uint8_t>(n.wasteLen + drawn);
                } else {
                    steps.push_back({Step::Kind::Recycle, kWastePile, kStockPile, n.talonLen});
                    n.wasteLen = 0;
                }
            }
            const int to = move.kind == Kind::TalonToColumn ? column + move.b
                                                            : FoundationPile(SuitOf(n.talon[move.a - 1]));
            steps.push_back({Step::Kind::Move, kWastePile, to, 1});
            break;
        }
        case Kind::ColumnToFoundation:
            steps.push_back({Step::Kind::Move, column + move.a,
                             FoundationPile(SuitOf(n.col[move.a][n.len[move.a] - 1])), 1});
            break;
        case Kind::ColumnToColumn:
            steps.push_back({Step::Kind::Move, column + move.a, column + move.b, move.count});
            break;
        case Kind::FoundationToColumn:
            steps.push_back({Step::Kind::Move, piles_[move.a], column + move.b, 1});
            if (n.found[move.a] == 1) piles_[move.a] = -1;
            break;
    }
}

// Plays the found line again from the start, with the same automatic moves, writing steps;
// then sends what is left up in order.
Result Search::Replay(const std::vector<Move>& path) {
    Result result;
    result.outcome = Outcome::Won;
    piles_ = startPiles_;
    Node n = start_;
    AutoPlay(n, &result.steps);
    for (const Move& move : path) {
        Play(n, move, &result.steps);
        AutoPlay(n, &result.steps);
    }
    for (bool moved = true; moved;) {
        moved = false;
        for (int j = 0; j < 7 && !moved; ++j) {
            if (n.len[j] == 0) continue;
            const Id card = n.col[j][n.len[j] - 1];
            if (n.found[SuitOf(card)] == RankOf(card) - 1) {
                Play(n, {Kind::ColumnToFoundation, static_cast<std::uint8_t>(j), 0, 1}, &result.steps);
                moved = true;
            }
        }
        const std::uint64_t reach = Reachable(n);
        for (int q = 1; q <= n.talonLen && !moved; ++q) {
            const Id card = n.talon[q - 1];
            if ((reach >> q & 1) && n.found[SuitOf(card)] == RankOf(card) - 1) {
                Play(n, {Kind::TalonToFoundation, static_cast<std::uint8_t>(q), 0, 1}, &result.steps);
                moved = true;
            }
        }
    }
    return result;
}

Result Search::Finish(Outcome outcome, const std::vector<Move>& line) {
    peakBytes_ = std::max(peakBytes_, Bytes());
    Result result = outcome == Outcome::Won ? Replay(line) : Result{};
    result.outcome = outcome;
    result.peakBytes = peakBytes_;
    return result;
}

std::size_t Search::BestFirstBytes() const {
    return expanded_.capacity() * sizeof(Expanded) + open_.size() * sizeof(Open) +
           (bestFirstSeen_ ? bestFirstSeen_->Bytes() : 0);
}

std::size_t Search::Bytes() const { return team_.seen.Bytes() + OwnBytes(); }

std::size_t Search::OwnBytes() const {
    std::size_t dives = 0;
    for (const Dive* dive : {&fromRoot_, &fromOpen_}) {
        dives += dive->frames.capacity() * sizeof(Frame) + dive->pool.capacity() * sizeof(Move);
    }
    return dives + BestFirstBytes();
}

// The best-first search may hold half the memory allowed, and without a cap a fixed amount.
std::size_t Search::BestFirstCap() const {
    constexpr std::size_t kWithoutCap = std::size_t{64} << 20;
    return limits_.maxBytes > 0 ? limits_.maxBytes / 2 : kWithoutCap;
}

// A preparing move and its follow-up count as one step: the position between them is not
// stored. A follow-up that prepares again is stored, so every cycle passes through a stored
// position. True when `child` is to be searched.
bool Search::Admit(const Node& parent, const Node& child, SharedStateTable& seen) {
    if (shortcuts_.foldPreparingMoves && child.owed != kOwedNothing && parent.owed == kOwedNothing) return true;
    // What follows a card laid from a one-card talon goes on with the same step while it owes
    // a move: talon cards laid on each other fall in rank, and the card from play that ends
    // the chain prepares at most once more before a stored position. Such positions mostly
    // have one parent, so little is searched twice.
    if (shortcuts_.foldTalonChains && OwedKind(parent.owed) == kOwedFeed && child.owed != kOwedNothing) return true;
    const bool bestFirstOwn = &seen == bestFirstSeen_.get();
    std::size_t room = 0;
    if (bestFirstOwn) {
        // The best-first search's own table keeps within that search's share; once it is
        // full that search stops, and the question goes on without it.
        const std::size_t rest = BestFirstBytes() - seen.Bytes();
        if (rest >= BestFirstCap()) {
            bestFirstOn_ = false;
            return false;
        }
        room = BestFirstCap() - rest;
    } else if (limits_.maxBytes > 0) {
        // Alone, the table has what this search does not hold; beside other threads it leaves
        // the best-first search its share and every dive a little.
        constexpr std::size_t kDiveBytes = std::size_t{256} << 10;
        const std::size_t own = team_.asked == 1 ? OwnBytes() : BestFirstCap() + static_cast<std::size_t>(team_.asked) * kDiveBytes;
        if (own >= limits_.maxBytes) {
            stopped_ = Outcome::Undecided;
            return false;
        }
        room = limits_.maxBytes - own;
    }
    switch (Store(seen, KeyOf(child), child.talonLen, room)) {
        case SharedStateTable::Added::NoRoom:
            if (bestFirstOwn) bestFirstOn_ = false;
            else stopped_ = Outcome::Undecided;
            return false;
        case SharedStateTable::Added::Seen: return false;
        case SharedStateTable::Added::New: break;
    }
    ++states_;
    return true;
}

// With three cards per draw two positions with the same cards may differ in their waste
// boundary alone. Everything playable from the one that reaches fewer talon cards is playable,
// to the same result, from the one whose reach holds all of those, so the first is skipped
// while the second is stored: its search covers this one's. The larger reach comes from a
// lower boundary of the same remainder, or from any boundary over one keyed as an empty waste.
SharedStateTable::Added Search::Store(SharedStateTable& seen, const StateTable::Key& key, int talonLen,
                                      std::size_t room) {
    if (draw_ == 1 || !shortcuts_.talonDominance) return seen.Insert(key, room);
    auto reachOf = [&](const StateTable::Key& k) {
        return ReachableFrom(talonLen, static_cast<int>((k[0] & kWasteKeyMask) >> kWasteKeyShift));
    };
    const std::uint64_t reach = reachOf(key);
    return seen.Insert(key, room, [&](const StateTable::Key& stored) { return (reach & ~reachOf(stored)) == 0; });
}

bool Search::OverBudget() {
    if (stopped_ || teamStates_ + (states_ - counted_) >= limits_.maxStates || team_.Over()) return true;
    if ((++checks_ & 1023) == 0) {
        teamStates_ = team_.states.fetch_add(states_ - counted_, std::memory_order_relaxed) + (states_ - counted_);
        counted_ = states_;
        peakBytes_ = std::max(peakBytes_, Bytes());
        if (limits_.stop.stop_requested()) {
            stopped_ = Outcome::Cancelled;
            return true;
        }
        if (limits_.maxTime.count() > 0 && Clock::now() - team_.started > limits_.maxTime) return true;
    }
    return false;
}

Search::Progress Search::DepthFirst(Dive& dive, std::size_t slice) {
    for (const std::size_t until = states_ + slice; states_ < until;) {
        if (team_.Hungry()) Share(dive);
        if (dive.frames.empty()) {
            // Own positions all searched: go on with those the best-first search has stored
            // but not yet expanded; with none left, the dive is done.
            // A best-first search with a table of its own only looks for wins: its open
            // positions are not this search's to expand.
            if (open_.empty() || bestFirstSeen_) return Progress::Exhausted;
            if (OverBudget()) return Progress::Stopped;
            Node root;
            std::tie(root, dive.rootPath) = TakeOpen();
            dive.pool.clear();
            Generate(root, dive.pool);
            dive.frames.push_back({root, 0, dive.pool.size()});
            continue;
        }
        Frame& frame = dive.frames.back();
        if (frame.next == frame.end) {
            dive.pool.resize(dive.frames.size() > 1 ? dive.frames[dive.frames.size() - 2].end : 0);
            dive.frames.pop_back();
            continue;
        }
        const Move move = dive.pool[frame.next++];
        // The child is made in the frame it will have if admitted, so it is copied only once.
        dive.frames.push_back({frame.node, dive.pool.size(), dive.pool.size()});
        const Node& parent = dive.frames[dive.frames.size() - 2].node;
        Node& child = dive.frames.back().node;
        Apply(child, move);
        AutoPlay(child, nullptr);
        if (Won(child)) {
            won_ = dive.rootPath;
            for (std::size_t f = 0; f + 1 < dive.frames.size(); ++f) won_.push_back(dive.pool[dive.frames[f].next - 1]);
            return Progress::Won;
        }
        if (!Admit(parent, child, team_.seen)) {
            dive.frames.pop_back();
            if (stopped_) return Progress::Stopped;
            continue;
        }
        if (OverBudget()) return Progress::Stopped;
        Generate(child, dive.pool);
        dive.frames.back().end = dive.pool.size();
    }
    return Progress::Going;
}

// Hands a waiting thread the moves left at the shallowest choice of the dive's line: that
// choice heads the most work left. The dive keeps the choice it is working on, so a task
// handed on always leaves its giver with work and is never handed straight back.
void Search::Share(Dive& dive) {
    for (std::size_t f = 0; f + 1 < dive.frames.size(); ++f) {
        Frame& frame = dive.frames[f];
        if (frame.next == frame.end) continue;
        Task task{frame.node, dive.rootPath,
                  std::vector<Move>(dive.pool.begin() + static_cast<std::ptrdiff_t>(frame.next),
                                    dive.pool.begin() + static_cast<std::ptrdiff_t>(frame.end))};
        for (std::size_t g = 0; g < f; ++g) task.path.push_back(dive.pool[dive.frames[g].next - 1]);
        frame.end = frame.next;  // `next` still names the move the line took from here
        team_.Give(std::move(task));
        return;
    }
}

std::pair<Node, std::vector<Move>> Search::TakeOpen() {
    const Open next = open_.top();
    open_.pop();
    std::pair<Node, std::vector<Move>> taken{NodeOf(next), PathTo(next)};
    if (open_.empty()) DropBestFirst();  // nothing is left for the best-first search to expand
    return taken;
}

void Search::DropBestFirst() {
    bestFirstOn_ = false;
    expanded_ = {};
    open_ = {};
    bestFirstSeen_.reset();
}

Packed Search::Pack(const Node& n) const {
    Packed packed;
    for (int j = 0, at = 0; j < 7; ++j) {
        std::copy(n.col[j].begin(), n.col[j].begin() + n.len[j], packed.cards.begin() + at);
        at += n.len[j];
    }
    packed.len = n.len;
    packed.down = n.down;
    packed.found = n.found;
    packed.talonMask = n.talonMask;
    packed.wasteLen = n.wasteLen;
    packed.owed = n.owed;
    return packed;
}

Node Search::Unpack(const Packed& packed) const {
    Node n;
    for (int j = 0, at = 0; j < 7; ++j) {
        std::copy(packed.cards.begin() + at, packed.cards.begin() + at + packed.len[j], n.col[j].begin());
        at += packed.len[j];
    }
    n.len = packed.len;
    n.down = packed.down;
    n.found = packed.found;
    n.talonMask = packed.talonMask;
    n.wasteLen = packed.wasteLen;
    n.owed = packed.owed;
    for (int i = 0; i < start_.talonLen; ++i) {  // every card written, only those left kept
        n.talon[n.talonLen] = start_.talon[i];
        n.talonLen = static_cast<std::uint8_t>(n.talonLen + (packed.talonMask >> i & 1));
    }
    Derive(n);
    return n;
}

// Smaller is closer to a win: face-down cards weigh most, then every card not yet up.
int Search::Estimate(const Node& n) {
    int estimate = 0;
    for (int j = 0; j < 7; ++j) estimate += 4 * n.down[j];
    for (int suit = 0; suit < 4; ++suit) estimate += 13 - n.found[suit];
    return estimate;
}

// The position an open entry stands for: its parent with its move played.
Node Search::NodeOf(const Open& entry) {
    Node node = Unpack(expanded_[entry.parent].packed);
    if (entry.order != 0) {  // the root is expanded_[0] itself
        Apply(node, entry.move);
        AutoPlay(node, nullptr);
    }
    return node;
}

std::vector<Move> Search::PathTo(const Open& entry) const {
    std::vector<Move> path;
    if (entry.order == 0) return path;
    path.push_back(entry.move);
    for (std::uint32_t at = entry.parent; at != 0; at = expanded_[at].parent) path.push_back(expanded_[at].move);
    std::reverse(path.begin(), path.end());
    return path;
}

Search::Progress Search::BestFirst(std::size_t slice) {
    std::vector<Move> moves;
    for (const std::size_t until = states_ + slice; states_ < until && bestFirstOn_;) {
        if (open_.empty()) {
            bestFirstOn_ = false;
            break;
        }
        if (OverBudget()) return Progress::Stopped;
        const Open next = open_.top();
        // At its share of the memory the best-first search stops; the depth-first search
        // takes over what it left open.
        if (next.order != 0 && expanded_.size() == expanded_.capacity() &&
            BestFirstBytes() + expanded_.capacity() * sizeof(Expanded) > BestFirstCap()) {
            bestFirstOn_ = false;
            break;
        }
        open_.pop();
        const Node node = NodeOf(next);
        std::uint32_t index = 0;
        if (next.order != 0) {
            index = static_cast<std::uint32_t>(expanded_.size());
            expanded_.push_back({Pack(node), next.parent, next.move});
        }
        moves.clear();
        Generate(node, moves);
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const Move move = moves[i];
            Node child = node;
            Apply(child, move);
            AutoPlay(child, nullptr);
            if (Won(child)) {
                won_.push_back(move);
                for (std::uint32_t at = index; at != 0; at = expanded_[at].parent) won_.push_back(expanded_[at].move);
                std::reverse(won_.begin(), won_.end());
                return Progress::Won;
            }
            if (!Admit(node, child, bestFirstSeen_ ? *bestFirstSeen_ : team_.seen)) {
                if (stopped_) return Progress::Stopped;
                continue;
            }
            const int strays = std::min(next.strays + (i > 0 ? 1 : 0), 0xFFFF);
            open_.push({static_cast<std::uint16_t>(strays), static_cast<std::uint16_t>(Estimate(child)), ++order_,
                        index, move});
            if (OverBudget()) return Progress::Stopped;
        }
    }
    return Progress::Going;
}

// The two searches take turns, the depth-first one with two thirds of the positions; once the
// best-first search has stopped, a dive from its open list takes its turns, with twice the
// positions of the dive from the start. The loss is proven once both dives have run out of
// positions, their own and those the best-first search left open.
void Search::Run() {
    Node root = start_;
    AutoPlay(root, nullptr);
    if (Won(root)) return team_.End(Outcome::Won);

    team_.seen.Insert(KeyOf(root), 0);
    fromRoot_.frames.reserve(256);
    Generate(root, fromRoot_.pool);
    fromRoot_.frames.push_back({root, 0, fromRoot_.pool.size()});
    if (bestFirstOn_) {
        if (team_.asked > 1) {
            bestFirstSeen_ = std::make_unique<SharedStateTable>(1, kHashedKeyBits);
            bestFirstSeen_->Insert(KeyOf(root), 0);
        }
        expanded_.push_back({Pack(root), 0, {}});
        open_.push({0, static_cast<std::uint16_t>(Estimate(root)), 0, 0, {}});
    }
    states_ = 1;

    constexpr std::size_t kSlice = 4096;
    for (;;) {
        Progress progress = DepthFirst(fromRoot_, 2 * kSlice);
        if (progress == Progress::Going || progress == Progress::Exhausted) {
            const bool fromRootDone = progress == Progress::Exhausted;
            if (bestFirstSeen_ && (fromRootDone || !bestFirstOn_)) {
                // Beside helpers the best-first search only looks for wins, so it ends with
                // the dive from the start, whose thread goes on to help prove the loss.
                DropBestFirst();
                if (fromRootDone) return Help();
                continue;
            }
            progress = bestFirstOn_ ? BestFirst(kSlice) : DepthFirst(fromOpen_, 4 * kSlice);
            if (progress == Progress::Exhausted && !fromRootDone) progress = Progress::Going;
        }
        switch (progress) {
            case Progress::Going: continue;
            case Progress::Won: return team_.End(Outcome::Won, won_);
            case Progress::Exhausted: return Help();
            case Progress::Stopped: return team_.End(stopped_.value_or(Outcome::Undecided));
        }
    }
}

void Search::Help() {
    Dive dive;
    dive.frames.reserve(256);
    for (std::optional<Task> task; (task = team_.Take());) {
        dive.rootPath = std::move(task->path);
        dive.pool = std::move(task->moves);
        dive.frames.clear();
        dive.frames.push_back({task->node, 0, dive.pool.size()});
        Progress progress = Progress::Going;
        while (progress == Progress::Going) progress = DepthFirst(dive, 1 << 16);
        if (progress == Progress::Won) return team_.End(Outcome::Won, won_);
        if (progress == Progress::Stopped) return team_.End(stopped_.value_or(Outcome::Undecided));
    }
}

// One search of `position`, by as many threads as asked and the machine gives.
Result SearchTogether(const Position& position, int drawCount, const Limits& limits, const Shortcuts& shortcuts,
                      Clock::time_point asked) {
    // A browser build without threads searches on the asking thread alone.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    const int threads = 1;
#else
    const int threads = std::clamp(limits.threads, 1, kMostThreads);
#endif
    Team team(threads, kHashedKeyBits, asked);
    Search search(position, drawCount, limits, shortcuts, team);
    std::vector<std::unique_ptr<Search>> helpers;
    std::vector<std::thread> workers;
    for (int i = 1; i < threads; ++i) {
        helpers.push_back(std::make_unique<Search>(position, drawCount, limits, shortcuts, team));
        try {
            workers.emplace_back([helper = helpers.back().get()] { helper->Help(); });
        } catch (const std::system_error&) {  // the machine has no thread to spare: fewer search
            helpers.pop_back();
            team.LeaveOut(threads - i);
            break;
        }
    }
    search.Run();
    team.End(Outcome::Undecided);  // stops the helpers, or changes nothing once decided
    for (std::thread& worker : workers) worker.join();
    Result solved = search.Finish(team.TheOutcome(), team.WinningLine());
    solved.states = search.States();
    for (const auto& helper : helpers) solved.states += helper->States();
    return solved;
}

}  // namespace

Result Solve(const Position& position, int drawCount, const Limits& limits, const Shortcuts& shortcuts) {
    const Clock::time_point asked = Clock::now();
    Result result;
    if (drawCount != 1 && drawCount != 3) {
        result.reason = "the draw count must be 1 or 3";
        return result;
    }
    result.reason = CheckPosition(position);
    if (!result.reason.empty()) return result;
    if (shortcuts.stuckCards && HasStuckCard(position)) {
        result.outcome = Outcome::Lost;
        return result;
    }
    if (drawCount == 1 || !shortcuts.oneCardProof) return SearchTogether(position, drawCount, limits, shortcuts, asked);

    // A draw of three is three draws of one, so every three-card line is a one-card line and a
    // table lost with one card per draw is lost with three. That proof is often far smaller; it
    // may take a quarter of the positions, at most kOneCardProofStates.
    Limits oneCardLimits = limits;
    oneCardLimits.maxStates = std::min(kOneCardProofStates, limits.maxStates / 4);
    const Result oneCard = SearchTogether(position, 1, oneCardLimits, shortcuts, asked);
    if (oneCard.outcome == Outcome::Lost || oneCard.outcome == Outcome::Cancelled) {
        result.outcome = oneCard.outcome;
        result.states = oneCard.states;
        result.peakBytes = oneCard.peakBytes;
        return result;
    }
    Limits threeCardLimits = limits;
    threeCardLimits.maxStates = limits.maxStates - oneCard.states;
    result = SearchTogether(position, 3, threeCardLimits, shortcuts, asked);
    result.states += oneCard.states;
    result.peakBytes = std::max(result.peakBytes, oneCard.peakBytes);
    return result;
}

}  // namespace solver
