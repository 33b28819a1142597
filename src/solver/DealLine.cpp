/*
 * Converts between a line of a deal file and seven columns of cards. ParseDealLine cuts the line
 * into groups, the groups into pieces and each piece into a suit digit and a rank, stopping at the
 * first error with a reason. WriteDealLine does the reverse. File digits differ from the Suit
 * values, so both directions go through the two mapping functions. Parsing accepts columns of any
 * length; the standard shape is a separate test, IsStandardTableau.
 */
#include "solver/DealLine.h"

#include <bitset>
#include <charconv>

namespace solver {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// The limit of four digits means the number can't overflow an int, so the result of from_chars
// needs no test. Signs are refused, leading zeros are not: "07" reads as 7.
bool ParseDecimal(std::string_view text, int& value) {
    if (text.empty() || text.size() > 4) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    std::from_chars(text.data(), text.data() + text.size(), value);
    return true;
}

}  // namespace

Suit SuitFromFileDigit(int digit) {
    switch (digit) {
        case 0: return Suit::Spades;
        case 1: return Suit::Hearts;
        case 2: return Suit::Clubs;
        default: return Suit::Diamonds;
    }
}

int FileDigitFromSuit(Suit suit) {
    switch (suit) {
        case Suit::Spades: return 0;
        case Suit::Hearts: return 1;
        case Suit::Clubs: return 2;
        case Suit::Diamonds: return 3;
    }
    return 3;
}

DealLineResult ParseDealLine(std::string_view line) {
    DealLineResult result;
    // Without a line end find gives npos and substr keeps the whole text. A '\r' before the line
    // end stays here and is removed when the last group is trimmed.
    line = line.substr(0, line.find('\n'));

    std::vector<std::string_view> groups;
    for (std::size_t start = 0;;) {
        const auto bar = line.find('|', start);
        groups.push_back(line.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (groups.size() < result.columns.size()) {
        result.reason = "only " + std::to_string(groups.size()) + " groups, seven needed";
        return result;
    }

    std::bitset<kCardCount> seen;
    for (std::size_t i = 0; i < result.columns.size(); ++i) {
        const std::string_view group = Trim(groups[i]);
        // For "0-11 2-7" start goes 0, 5, 9 and the loop ends past the size of 8. An empty group
        // runs once with an empty piece, which leaves its column empty.
        for (std::size_t start = 0; start <= group.size();) {
            auto space = group.find(' ', start);
            if (space == std::string_view::npos) space = group.size();
            const std::string_view piece = group.substr(start, space - start);
            start = space + 1;
            if (piece.empty()) continue;

            // The split is at the first dash, so "1--5" leaves "-5" as the rank, which
            // ParseDecimal refuses.
            const auto dash = piece.find('-');
            int digit = 0;
            int rank = 0;
            if (dash == std::string_view::npos || !ParseDecimal(piece.substr(0, dash), digit) ||
                !ParseDecimal(piece.substr(dash + 1), rank)) {
                result.reason = "group " + std::to_string(i) + ": \"" + std::string(piece) +
                                "\" is not two integers";
                return result;
            }
            // Must come before CardIndex: a Spades rank of 14 would give 2 * 13 + 14 - 1 = 39, the
            // index of the ace of Clubs.
            if (rank < 1 || rank > 13) {
                result.reason = "group " + std::to_string(i) + ": rank " + std::to_string(rank) +
                                " outside 1-13";
                return result;
            }
            const Card card{SuitFromFileDigit(digit), rank};
            // The test is on the card, not its spelling: "3-5" and "7-5" are both the five of
            // Diamonds, index 4. On rejection `columns` still holds the cards read so far, so
            // callers must look at `ok` first.
            if (seen.test(CardIndex(card))) {
                result.reason = "group " + std::to_string(i) + ": card \"" + std::string(piece) +
                                "\" named twice";
                return result;
            }
            seen.set(CardIndex(card));
            result.columns[i].push_back(card);
        }
    }
    result.ok = true;
    return result;
}

// An empty column writes nothing between its bars, so the line always has seven groups and
// ParseDealLine can read it back.
std::string WriteDealLine(const Tableau& columns) {
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) line += '|';
        for (std::size_t k = 0; k < columns[i].size(); ++k) {
            if (k > 0) line += ' ';
            line += std::to_string(FileDigitFromSuit(columns[i][k].suit));
            line += '-';
            line += std::to_string(columns[i][k].rank);
        }
    }
    return line;
}

bool IsStandardTableau(const Tableau& columns) {
    std::bitset<kCardCount> seen;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Sizes of 1 to 7 add up to 28, so with no repeats the total needs no count of its own.
        if (columns[i].size() != i + 1) return false;
        for (const Card& card : columns[i]) {
            if (card.rank < 1 || card.rank > 13 || seen.test(CardIndex(card))) return false;
            seen.set(CardIndex(card));
        }
    }
    return true;
}

}  // namespace solver
