/*
 * Plays the stock and the waste with taps on a laid-out table and checks card order, places in the
 * fan, score, moves, sounds and undo. Each test sets the draw mode, lays a short known stock with
 * StockOf, then taps and settles before it looks, since piles and positions are final only at
 * rest. Stock names read top first and waste names bottom first, so the same list before a draw
 * and after a recycle means the same drawing order.
 */
#include "TableFixture.h"
#include "control/GameSetting.h"
#include "records/Stats.h"
#include "table/CardDraw.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

namespace {

constexpr int kWaste = MoveRule::drawIndex;
constexpr int kStock = MoveRule::deckIndex;

class StockWasteTest : public TableFixture {
 protected:
  // A stock of exactly these cards (top first), nothing else on the table but a far column.
  void StockOf(std::vector<Placed> cards) {
    // Collects the cards the test did not name, so that Deal receives the full deck. Deal puts
    // leftovers into the stock, and a single one there would make it longer than the test asked
    // for.
    std::vector<Placed> rest;
    for (int s = 0; s < 4; ++s)
      for (int r = 1; r <= 13; ++r) {
        bool listed = false;
        for (const Placed& p : cards) listed = listed || (p.suit == static_cast<Suit>(s) && p.rank == r);
        if (!listed) rest.push_back({static_cast<Suit>(s), r, false});
      }
    // Park every other card face down on the last column, where no rule reaches it.
    Deal({{kStock, cards}, {13, rest}});
  }
  CardDraw& Waste() { return *MoveRule::Instance()->GetCardDraw(); }
};

TEST_F(StockWasteTest, DrawsTurnOneOrThreeCardsWithTheirSound) {
  struct Case {
    const char* name;
    int mode;
    int stockSize;
    int expectedDrawn;
    const char* sound;
  };
  // The sound follows the number of cards that really turn, not the mode: two cards in mode 3
  // still play the three-card sound, while one last card plays the one-card sound.
  const Case cases[] = {
      {"draw one", 1, 4, 1, "draw_card1-wav"},
      {"draw three", 3, 4, 3, "draw_card3-wav"},
      {"draw three with two left turns two", 3, 2, 2, "draw_card3-wav"},
      {"draw three with one left turns one", 3, 1, 1, "draw_card1-wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetDrawMode(c.mode);
    std::vector<Placed> stock;
    for (int r = 1; r <= c.stockSize; ++r) stock.push_back({H, r, false});
    StockOf(stock);
    // The list of played sounds keeps growing from case to case, so the test compares the
    // difference across one tap.
    const int before = SoundsPlayed(c.sound);
    TapStock();
    Settle();
    EXPECT_EQ(Waste().Count(), c.expectedDrawn);
    EXPECT_EQ(Pile(kStock).Count(), c.stockSize - c.expectedDrawn);
    EXPECT_EQ(SoundsPlayed(c.sound), before + 1);
    ExpectDeckWhole();
  }
}

TEST_F(StockWasteTest, TheWasteFansItsLastThreeCardsAndOnlyItsTopPlays) {
  SetDrawMode(1);
  StockOf({{H, 2, false}, {S, 5, false}, {C, 9, false}, {D, 11, false}});
  for (int i = 0; i < 4; ++i) {
    TapStock();
    Settle();
  }
  EXPECT_EQ(Names(kWaste), (std::vector<std::string>{"H2", "S5", "C9", "D11"}));
  const CardDraw& waste = Waste();
  // Four cards share three places: the newest, D11, lies right, C9 centre, S5 left, and H2 stays
  // under S5 at the same left place.
  EXPECT_EQ(Card(D, 11).GetPosition(), waste.rightSlot);
  EXPECT_EQ(Card(C, 9).GetPosition(), waste.centerSlot);
  EXPECT_EQ(Card(S, 5).GetPosition(), waste.leftSlot);
  EXPECT_EQ(Card(H, 2).GetPosition(), waste.leftSlot);
  EXPECT_EQ(waste.centerSlot.x, waste.rightSlot.x - 35);
  EXPECT_EQ(waste.leftSlot.x, waste.rightSlot.x - 70);
  EXPECT_TRUE(Card(D, 11).clickable);
  EXPECT_FALSE(Card(C, 9).clickable);
  EXPECT_FALSE(Card(H, 2).frontShadowStyle[0]->activeSelf()) << "cards under the fan lose their shadows";
}

TEST_F(StockWasteTest, DrawThreeLandsLeftCentreRightAndUndoRestoresTheStockOrder) {
  SetDrawMode(3);
  StockOf({{H, 2, false}, {S, 5, false}, {C, 9, false}, {D, 11, false}});
  TapStock();
  Settle();
  EXPECT_EQ(Names(kWaste), (std::vector<std::string>{"H2", "S5", "C9"}));
  EXPECT_EQ(Card(C, 9).GetPosition(), Waste().rightSlot);
  EXPECT_EQ(Card(H, 2).GetPosition(), Waste().leftSlot);
  EXPECT_EQ(Stats::Instance()->score, 0);
  control->UndoMove();
  Settle();
  // The three cards return above D11, which stayed in the stock, and in their old order, so
  // drawing again would turn the same three.
  EXPECT_EQ(Names(kStock), (std::vector<std::string>{"H2", "S5", "C9", "D11"}));
  EXPECT_FALSE(Card(H, 2).flip);
  EXPECT_EQ(Waste().Count(), 0);
  EXPECT_EQ(Stats::Instance()->moves, 2) << "an undo counts as a move";
  ExpectDeckWhole();
}

TEST_F(StockWasteTest, RecyclingKeepsTheOrderScoresFiveAndUndoTakesItBack) {
  SetDrawMode(1);
  StockOf({{H, 2, false}, {S, 5, false}, {C, 9, false}});
  for (int i = 0; i < 3; ++i) {
    TapStock();
    Settle();
  }
  TapStock();  // the empty stock: a release there turns the waste back
  Settle();
  // H2, the waste's bottom card, is the stock's top again, so a second pass turns the cards in the
  // same order as the first.
  EXPECT_EQ(Names(kStock), (std::vector<std::string>{"H2", "S5", "C9"}));
  EXPECT_EQ(Stats::Instance()->score, 5);
  EXPECT_FALSE(Card(S, 5).flip);
  control->UndoMove();
  Settle();
  EXPECT_EQ(Names(kWaste), (std::vector<std::string>{"H2", "S5", "C9"}));
  EXPECT_EQ(Card(C, 9).GetPosition(), Waste().rightSlot);
  EXPECT_EQ(Stats::Instance()->score, 0);
  ExpectDeckWhole();
}

TEST_F(StockWasteTest, ALoneWasteCardIsNeverRecycled) {
  SetDrawMode(1);
  StockOf({{H, 2, false}});
  TapStock();
  Settle();
  // The stock is empty now, so this tap would turn back a longer waste. With one card nothing
  // moves, and the history keeps just the draw's entry.
  TapStock();
  Settle();
  EXPECT_EQ(Names(kWaste), (std::vector<std::string>{"H2"}));
  EXPECT_EQ(Pile(kStock).Count(), 0);
  EXPECT_EQ(MoveHistory::Instance()->Count(), 1);
}

TEST_F(StockWasteTest, PlayingTheWasteTopClosesTheFanAndScoresTheWasteBonus) {
  SetDrawMode(1);
  StockOf({{H, 2, false}, {S, 5, false}, {D, 1, false}});
  for (int i = 0; i < 3; ++i) {
    TapStock();
    Settle();
  }
  Tap(Card(D, 1));
  Settle();
  EXPECT_EQ(Card(D, 1).slot->anchorIndex, 0);
  // 10 points for reaching a foundation and 5 more for coming from the waste. S5 then closes up
  // from centre to right, and H2 from left to centre.
  EXPECT_EQ(Stats::Instance()->score, 15);
  EXPECT_EQ(Card(S, 5).GetPosition(), Waste().rightSlot);
  EXPECT_EQ(Card(H, 2).GetPosition(), Waste().centerSlot);
  EXPECT_TRUE(Card(S, 5).clickable);
  control->UndoMove();
  Settle();
  EXPECT_EQ(Stats::Instance()->score, 0);
  EXPECT_EQ(Names(kWaste), (std::vector<std::string>{"H2", "S5", "D1"}));
  ExpectDeckWhole();
}

}  // namespace
