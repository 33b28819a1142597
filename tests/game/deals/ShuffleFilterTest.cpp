#include <string>
#include <vector>

#include "DealFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "services/VanteloUtils.h"

namespace {

class ShuffleFilterTest : public DealFixture {
 protected:
  // One card alone in each column; returns the stock cards the filter is asked about.
  std::vector<CardBase*> Lay(const std::vector<Placed>& tops, const std::vector<Placed>& stock) {
    PileCards piles;
    for (size_t i = 0; i < tops.size(); ++i) piles.push_back({MoveRule::anchorIndex + static_cast<int>(i), {tops[i]}});
    Deal(piles);
    std::vector<CardBase*> cards;
    for (const Placed& p : stock) cards.push_back(&Card(p.suit, p.rank));
    return cards;
  }
};

// Tops whose only tableau moves are the two sevens onto the red eight; kings elsewhere.
const std::vector<TableFixture::Placed> kTwoMoves{{H, 8}, {S, 7}, {C, 7}, {D, 13}, {H, 13}, {S, 13}, {C, 13}};
// The same with one seven swapped for a ten: one tableau move left.
const std::vector<TableFixture::Placed> kOneMove{{H, 8}, {S, 7}, {C, 10}, {D, 13}, {H, 13}, {S, 13}, {C, 13}};

TEST_F(ShuffleFilterTest, ADealPassesWhenTwoOfItsThreeSignsOfAGoodStartHold) {
  const struct {
    const char* name;
    const std::vector<Placed>& tops;
    std::vector<Placed> stock;
    bool passes;
  } cases[] = {
      {"an ace and two tableau moves", kTwoMoves, {{D, 1}}, true},
      {"two tableau moves alone", kTwoMoves, {{D, 5}}, false},
      {"an ace and one tableau move", kOneMove, {{D, 1}}, false},
      // Red sixes fit the black seven, black queens both red kings, the red nine the ten.
      {"an ace and five stock moves", kOneMove, {{D, 1}, {D, 6}, {H, 6}, {S, 12}, {H, 9}}, false},
      {"an ace and six stock moves", kOneMove, {{D, 1}, {D, 6}, {H, 6}, {S, 12}, {H, 9}, {D, 9}}, true},
      {"six stock moves and two tableau moves", kTwoMoves, {{D, 6}, {H, 6}, {S, 12}}, true},
      {"an ace on a column and two tableau moves", {{H, 8}, {S, 7}, {C, 7}, {D, 1}, {H, 13}, {S, 13}, {C, 13}},
       {{D, 5}}, true},
  };
  for (const auto& c : cases) {
    const std::vector<CardBase*> stock = Lay(c.tops, c.stock);
    EXPECT_EQ(GameControl::CheckAble2Win(stock, control->cardAnchorList), c.passes) << c.name;
  }
}

// The filter's three signs, counted here from the rules of the table alone.
bool GoodStart(const std::vector<std::vector<const CardBase*>>& columns, const std::vector<const CardBase*>& stock) {
  auto fits = [](const CardBase* top, const CardBase& card) {
    return top->rank - card.rank == 1 && IsRed(top->suit) != IsRed(card.suit);
  };
  int aces = 0, tableau = 0, fromStock = 0;
  for (const auto& column : columns) aces += column.back()->rank == 1;
  for (const CardBase* card : stock) aces += card->rank == 1;
  for (size_t i = 0; i < columns.size(); ++i)
    for (size_t j = 0; j < columns.size(); ++j) tableau += i != j && fits(columns[j].back(), *columns[i].back());
  for (const CardBase* card : stock)
    for (const auto& column : columns) fromStock += fits(column.back(), *card);
  return (aces > 0) + (tableau >= 2) + (fromStock > 5) >= 2;
}

// A seed whose first shuffle of the deck lays out a poor start, so an unscreened deal shows.
uint32_t SeedOfAPoorFirstShuffle(const std::vector<CardBase*>& deck) {
  for (uint32_t seed = 1;; ++seed) {
    engine::Random::Seed(seed);
    std::vector<const CardBase*> cards(deck.begin(), deck.end());
    Vantelo::Utils::Shuffle(cards);
    std::vector<std::vector<const CardBase*>> columns;
    size_t next = 0;
    for (size_t i = 0; i < 7; next += ++i) columns.emplace_back(cards.begin() + next, cards.begin() + next + i + 1);
    if (!GoodStart(columns, {cards.begin() + next, cards.end()})) return seed;
  }
}

TEST_F(ShuffleFilterTest, WithoutDealTablesEveryGameIsAFilteredShuffle) {
  SolvableData& data = *SolvableData::Instance();
  data.roundList.clear();
  data.dailyRoundList.clear();
  for (int game = 0; game < 4; ++game) {
    engine::Random::Seed(SeedOfAPoorFirstShuffle(control->deck));
    if (game % 2) control->StartDailyGame({2026, 3, 7});
    else control->StartNewGame();
    FinishDeal();
    ExpectFreshDeal();
    // The cards left the shuffled list row by row across the columns; the filter saw that
    // list laid out column by column.
    std::vector<const CardBase*> list;
    for (size_t row = 0; row < 7; ++row)
      for (size_t i = row; i < 7; ++i) list.push_back(control->cardAnchorList[i]->cardStack[row]);
    std::vector<std::vector<const CardBase*>> trial;
    for (size_t i = 0, next = 0; i < 7; next += ++i) trial.emplace_back(list.begin() + next, list.begin() + next + i + 1);
    const std::vector<const CardBase*> stock(control->cardDeck->cardStack.begin(), control->cardDeck->cardStack.end());
    EXPECT_TRUE(GoodStart(trial, stock)) << "game " << game << " was not screened";
  }
}

}  // namespace
