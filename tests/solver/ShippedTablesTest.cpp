/*
 * Checks the two shipped deal tables for clean form and for winnability. The fixture reloads both
 * before each test, keeping the raw text for the line-ending checks and the split lines for
 * parsing. A line gives only the columns, so the winnability test builds stocks from the cards
 * left over and asks the solver.
 */
#include <gtest/gtest.h>

#include <bitset>
#include <fstream>
#include <set>
#include <sstream>

#include "solver/DealLine.h"
#include "solver/Random.h"
#include "solver/Solver.h"

namespace solver {
namespace {

// Binary mode keeps any '\r' visible to the tests. A file that cannot be opened yields an empty
// string, which the tests reject.
std::string ReadAsset(const std::string& name) {
    std::ifstream in(std::string(TOLVAREN_SOURCE_DIR) + "/assets/StreamingAssets/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The final '\n' adds no empty entry, so the size is the number of deals.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        normalText_ = ReadAsset("ey");
        dailyText_ = ReadAsset("sd");
        normal_ = Lines(normalText_);
        daily_ = Lines(dailyText_);
    }
    std::string normalText_, dailyText_;
    std::vector<std::string> normal_, daily_;
};

TEST_F(ShippedTables, HoldOneCleanStandardDealPerLineAndNoRepeats) {
    EXPECT_EQ(daily_.size(), 366u);
    EXPECT_GE(normal_.size(), 2000u);
    for (const std::string* text : {&normalText_, &dailyText_}) {
        ASSERT_FALSE(text->empty());
        EXPECT_EQ(text->back(), '\n');
        EXPECT_EQ(text->find('\r'), std::string::npos);
    }
    // Shared by both tables, so a daily deal repeated among the normal ones also fails.
    std::set<std::string> seen;
    for (const auto* table : {&daily_, &normal_}) {
        for (const std::string& line : *table) {
            const auto parsed = ParseDealLine(line);
            ASSERT_TRUE(parsed.ok) << line << ": " << parsed.reason;
            EXPECT_TRUE(IsStandardTableau(parsed.columns)) << line;
            // Repeats are found by comparing text, which works only if each deal has a single
            // spelling.
            EXPECT_EQ(WriteDealLine(parsed.columns), line);
            EXPECT_TRUE(seen.insert(line).second) << "repeated: " << line;
        }
    }
}

// A seeded handful of lines from each table, each with a few random stocks: every tableau
// must be won with at least one of them in each draw mode.
TEST_F(ShippedTables, SampledTableauxAreWinnable) {
    // Picks lines and shuffles stocks alike. A win skips the remaining shuffles, so a changed
    // solver verdict can change which lines are sampled next.
    Random pick(20261223);
    Limits limits;
    limits.maxStates = 40'000;
    for (const auto* table : {&daily_, &normal_}) {
        ASSERT_FALSE(table->empty());
        for (int sample = 0; sample < 4; ++sample) {
            const std::string& line = (*table)[pick.Below(table->size())];
            const auto parsed = ParseDealLine(line);
            ASSERT_TRUE(parsed.ok) << line;
            std::bitset<kCardCount> dealt;
            for (const auto& column : parsed.columns) {
                for (const Card& card : column) dealt.set(CardIndex(card));
            }
            std::vector<Card> rest;
            for (int i = 0; i < kCardCount; ++i) {
                if (!dealt.test(i)) rest.push_back(CardFromIndex(i));
            }
            for (int drawCount : {1, 3}) {
                bool won = false;
                // Running out of states counts as not won, just like a loss.
                for (int stock = 0; stock < 3 && !won; ++stock) {
                    std::vector<Card> order = rest;
                    pick.Shuffle(order);
                    won = Solve(PositionFromDeal(parsed.columns, order), drawCount, limits).outcome == Outcome::Won;
                }
                EXPECT_TRUE(won) << "draw " << drawCount << ": " << line;
            }
        }
    }
}

}  // namespace
}  // namespace solver
