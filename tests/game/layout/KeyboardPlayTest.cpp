/*
 * Plays the table with key presses and checks which collider has the focus, whether its mark shows
 * and what the piles hold afterwards. A test deals, lets the cards settle, presses keys one frame
 * at a time and then reads the focus or the piles. Settling comes first because the arrows choose
 * by where the cards lie. Return acts on the focused card or pile, while Space draws wherever the
 * focus is.
 */
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "control/TableFocus.h"
#include "engine/core/Input.h"
#include "engine/ui/Collider.h"
#include "engine/ui/UISystem.h"
#include "table/MoveHistory.h"

namespace {

namespace key = engine::keycode;

class KeyboardPlayTest : public LayoutFixture {
 public:
  // One frame for each key, so a key is handled before the next one is pressed.
  void Press(int code) {
    backend.PressKey(code);
    Step();
  }
  void Keys(const std::vector<int>& codes) {
    for (int code : codes) Press(code);
  }
  engine::Collider* Focused() const { return engine::UISystem::current()->focus().focused(); }
  bool MarkShown() const { return engine::UISystem::current()->focus().markShown(); }
  engine::Collider* ColliderOf(Suit suit, int rank) const {
    return Card(suit, rank).object().GetComponent<engine::Collider>();
  }
  // The stock takes the focus through the collider of its pile, not through that of its top card.
  engine::Collider* Stock() const { return Pile(6).object().GetComponent<engine::Collider>(); }
};

// Columns 7, 8 and 13 hold a card each, a foundation holds the ace of clubs, the waste the
// two of clubs; the stock keeps the rest.
constexpr int kLeftColumn = 7;
void SmallTable(TableFixture& t) {
  // The last card listed is the top one: in column 7 the seven of hearts covers a face-down ten of
  // spades and can go on the eight of spades in column 8. These six cards leave 46 in the stock.
  t.Deal({{0, {{C, 1}}}, {5, {{C, 2}}}, {7, {{S, 10, false}, {H, 7}}}, {8, {{S, 8}}}, {13, {{D, 12}}}});
}

TEST_F(KeyboardPlayTest, ArrowsWalkThePlayableCardsByWhereTheyLie) {
  struct Case {
    const char* name;
    bool left;
    std::vector<int> keys;
    Suit suit;
    int rank;  // 0: the stock
  };
  const Case cases[] = {
      {"the first key shows the focus on the first column's card", false, {key::Down}, H, 7},
      {"right steps to the next column", false, {key::Down, key::Right}, S, 8},
      {"right skips empty columns", false, {key::Down, key::Right, key::Right}, D, 12},
      {"left comes back", false, {key::Down, key::Right, key::Left}, H, 7},
      {"up from the first column reaches the foundation above it", false, {key::Down, key::Up}, C, 1},
      {"up from the last column reaches the stock", false, {key::Down, key::Right, key::Right, key::Up}, S, 0},
      {"the waste sits left of the stock", false, {key::Down, key::Right, key::Right, key::Up, key::Left}, C, 2},
      {"up takes the foundation up and to the left", false, {key::Down, key::Right, key::Up}, C, 1},
      {"left-handed, the stock stands over the first column", true, {key::Down, key::Up}, S, 0},
      {"left-handed, the waste lies right of the stock", true, {key::Down, key::Up, key::Right}, C, 2},
      {"left-handed, the foundation is right of the waste", true, {key::Down, key::Up, key::Right, key::Right}, C,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetHand(c.left);
    SmallTable(*this);
    Settle();
    // The cases share one scene; without this the first Down would start from the focus the case
    // before left behind.
    control->object().GetComponent<TableFocus>()->Forget();
    Keys(c.keys);
    EXPECT_TRUE(MarkShown());
    // Rank 0 picks the stock's collider, and the suit in such a row is not used.
    EXPECT_EQ(Focused(), c.rank ? ColliderOf(c.suit, c.rank) : Stock());
  }
}

TEST_F(KeyboardPlayTest, UpWithNothingAboveStaysRatherThanSlippingIntoTheNextColumn) {
  // The next column's card lies higher, the stock far to the side: neither is above.
  Deal({{7, {{S, 10, false}, {H, 7}}}, {8, {{S, 8}}}});
  Settle();
  Keys({key::Down, key::Up});
  EXPECT_EQ(Focused(), ColliderOf(H, 7));
}

TEST_F(KeyboardPlayTest, EnterPlaysTheFocusedCardLikeATapAndTheFocusStaysWithItsPile) {
  SmallTable(*this);
  Settle();
  Keys({key::Down, key::Return});
  Settle();
  EXPECT_EQ(Names(8), (std::vector<std::string>{"S8", "H7"}));
  EXPECT_EQ(MoveHistory::Instance()->Count(), 1);
  // The column's turned card is where the focus now rests.
  Step();
  // The seven of hearts has left for column 8, so the focus was kept by pile 7 and not by the
  // card.
  EXPECT_EQ(Focused(), ColliderOf(S, 10));
  // Enter on a card with nowhere to go moves nothing.
  Press(key::Return);
  // The ten of spades finds no red jack on the table, and the empty columns take only kings.
  Settle();
  EXPECT_EQ(MoveHistory::Instance()->Count(), 1);
}

TEST_F(KeyboardPlayTest, SpaceDrawsAndOnAnEmptyStockTurnsTheWasteOver) {
  SetDrawMode(1);
  SmallTable(*this);
  Settle();
  const int stock = Pile(6).Count();
  // Taken before the key press, since the draw changes the stock's top card.
  const std::string next = CardName(*Pile(6).GetTopCard());
  Press(key::Space);
  Settle();
  EXPECT_EQ(Pile(6).Count(), stock - 1);
  EXPECT_EQ(Names(5).back(), next);
  // Starts at 1 because one card is already drawn; with 46 cards at first, 45 more presses empty
  // the stock.
  for (int i = 1; i < stock; ++i) {
    Press(key::Space);
    Settle();
  }
  ASSERT_EQ(Pile(6).Count(), 0);
  Press(key::Space);
  Settle();
  EXPECT_EQ(Pile(5).Count(), 0);
  // One more than at the start: the two of clubs dealt to the waste goes back with the drawn
  // cards.
  EXPECT_EQ(Pile(6).Count(), stock + 1);
}

TEST_F(KeyboardPlayTest, EnterOnTheStockDraws) {
  SetDrawMode(1);
  SmallTable(*this);
  Settle();
  const int stock = Pile(6).Count();
  Keys({key::Down, key::Right, key::Right, key::Up});
  ASSERT_EQ(Focused(), Stock());
  Press(key::Return);
  Settle();
  EXPECT_EQ(Pile(6).Count(), stock - 1);
}

TEST_F(KeyboardPlayTest, APointerPressHidesTheMarkAndTheNextKeyShowsItAgainInPlace) {
  SmallTable(*this);
  Settle();
  Keys({key::Down, key::Right});
  Tap(Card(D, 12));
  Settle();
  EXPECT_FALSE(MarkShown());
  // With the mark hidden, Down only shows it again: the focus is still on the eight of spades the
  // keys chose, not on the tapped queen.
  Press(key::Down);
  EXPECT_TRUE(MarkShown());
  EXPECT_EQ(Focused(), ColliderOf(S, 8));
}

}  // namespace
