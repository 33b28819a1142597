#include "TableFixture.h"
#include "engine/core/Tween.h"
#include "engine/ui/UIRoot.h"
#include "table/CardDraw.h"
#include "table/MoveRule.h"

namespace {

constexpr int kWaste = MoveRule::drawIndex;
constexpr int kStock = MoveRule::deckIndex;

// Checks where cards are headed while they glide, before any pile lays them out again.
class GlideTest : public TableFixture {
 protected:
  CardDraw& Waste() { return *MoveRule::Instance()->GetCardDraw(); }
  static engine::Vec3 Heading(const CardBase& card) { return card.tweenPosition->to; }
};

TEST_F(GlideTest, ARefusedDropGlidesBackToItsExactPlacesAboveEveryPile) {
  const struct {
    const char* name;
    PileCards table;
    int pile;
    Suit suit;
    int rank;
    int draws;  // taps on the stock first, to fill the waste
  } cases[] = {
      {"a run of two from a column", {{7, {{S, 4, false}, {D, 3}, {C, 2}}}, {13, {{H, 12}}}}, 7, D, 3, 0},
      {"the waste's top card", {{kStock, {{H, 2, false}, {S, 5, false}, {C, 9, false}}}}, kWaste, C, 9, 3},
      {"a foundation's top card", {{0, {{H, 1}, {H, 2}}}}, 0, H, 2, 0},
  };
  SetDrawMode(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(c.table);
    for (int i = 0; i < c.draws; ++i) {
      TapStock();
      Settle();
    }
    CardSlot& pile = Pile(c.pile);
    const std::vector<CardBase*> group = pile.PopTapCards(Card(c.suit, c.rank), false);
    std::vector<engine::Vec3> home;
    for (const CardBase* card : group) home.push_back(card->GetPosition());

    DragTo(*group[0], {0, -450, 0});  // the bare table below the columns
    ASSERT_EQ(pile.moveCtrl->state, MoveCardCtrl::State::reverse_move);
    for (size_t i = 0; i < group.size(); ++i) {
      EXPECT_NE(group[i]->GetPosition(), home[i]) << "card " << i << " jumped home instead of gliding";
      EXPECT_EQ(Heading(*group[i]), home[i]) << "card " << i;
    }
    // A glide of 0.2 s, lifted over every pile for the whole way, exactly home on arrival.
    int frames = 0;
    while (frames < 60 && pile.moveCtrl->state != MoveCardCtrl::State::none) {
      for (const CardBase* card : group) EXPECT_GE(card->GetDepth(), 1000) << "frame " << frames;
      Step();
      ++frames;
    }
    EXPECT_GE(frames, 10) << "the cards were back home too soon";
    for (size_t i = 0; i < group.size(); ++i) EXPECT_EQ(group[i]->GetPosition(), home[i]) << "card " << i;
    Settle();
    EXPECT_EQ(pile.PopTapCards(Card(c.suit, c.rank), false), group);
    ExpectDeckWhole();
  }
}

TEST_F(GlideTest, ADrawSlidesTheOlderWasteCardsLeftByTheRoomTheNewCardsNeed) {
  const struct {
    const char* name;
    int mode;
    float topShift, secondShift;  // how far left the old top and second cards slide
  } cases[] = {
      {"draw one", 1, 35, 35},
      {"draw three", 3, 70, 35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetDrawMode(1);
    Deal({{kStock, {{H, 2, false}, {S, 5, false}, {C, 9, false}, {D, 11, false}, {S, 12, false}, {H, 13, false}}}});
    for (int i = 0; i < 2; ++i) {
      TapStock();
      Settle();
    }
    const engine::Vec3 top = Card(S, 5).GetPosition(), second = Card(H, 2).GetPosition();
    const int topDepth = Card(S, 5).GetDepth();
    SetDrawMode(c.mode);
    TapStock();
    EXPECT_EQ(Heading(Card(S, 5)), (top - engine::Vec3{c.topShift, 0, 0}));
    EXPECT_EQ(Heading(Card(H, 2)), (second - engine::Vec3{c.secondShift, 0, 0}));
    EXPECT_NE(Card(S, 5).GetPosition(), Heading(Card(S, 5))) << "the old top card slides, it does not jump";
    EXPECT_EQ(Card(S, 5).GetDepth(), topDepth) << "a slide keeps the card under the new ones";
    EXPECT_GE(Card(C, 9).GetDepth(), 1000) << "drawn cards glide above the waste";
    Settle();
    EXPECT_EQ(Card(c.mode == 1 ? C : S, c.mode == 1 ? 9 : 12).GetPosition(), Waste().rightSlot);
  }
}

TEST_F(GlideTest, TheFanClosesUpInASlideAfterAnUndoneDrawAndAfterAPlay) {
  const struct {
    const char* name;
    bool undo;  // undo the last draw, or play the waste's top card
  } cases[] = {{"undone draw", true}, {"played top card", false}};
  SetDrawMode(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Deal({{kStock, {{H, 2, false}, {S, 5, false}, {C, 9, false}, {D, 1, false}}}});
    for (int i = 0; i < 4; ++i) {
      TapStock();
      Settle();
    }
    if (c.undo) control->UndoMove();
    else Tap(Card(D, 1));
    Step();
    EXPECT_EQ(Heading(Card(C, 9)), Waste().rightSlot);
    EXPECT_EQ(Heading(Card(S, 5)), Waste().centerSlot);
    EXPECT_NE(Card(C, 9).GetPosition(), Waste().rightSlot) << "the fan snapped shut in one frame";
    EXPECT_TRUE(Card(C, 9).clickable) << "the new top card plays at once";
    Settle();
    EXPECT_EQ(Card(C, 9).GetPosition(), Waste().rightSlot);
    EXPECT_EQ(Card(S, 5).GetPosition(), Waste().centerSlot);
    EXPECT_EQ(Card(H, 2).GetPosition(), Waste().leftSlot);
    ExpectDeckWhole();
  }
}

// A card that another move takes to another pile mid-glide is let go by the glide it left: that
// glide ends (it would wait for the card for ever) and the card heads for its new pile.
TEST_F(GlideTest, ACardTakenElsewhereMidGlideEndsTheGlideItLeft) {
  const struct {
    const char* name;
    Suit suit;
    int rank;
    int left;    // the pile whose glide the card leaves
    int joined;  // the pile it goes to instead
    void (*takeAway)(GlideTest&, CardBase&);
  } cases[] = {
      {"undone on its way to a foundation", H, 1, 0, 7,
       [](GlideTest& t, CardBase& card) {
         t.Tap(card);
         t.Step(2);
         t.control->UndoMove();
       }},
      {"tapped on its way home from a refused drop", D, 3, 7, 8,
       [](GlideTest& t, CardBase& card) {
         t.DragTo(card, {0, -450, 0});
         t.Step(2);
         t.Tap(card);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Deal({{7, {{C, 8, false}, {c.suit, c.rank}}}, {8, {{S, 4}}}});
    CardBase& card = Card(c.suit, c.rank);
    // Where it ends: back in its place on the column, or on the four of spades.
    const engine::Vec3 place = c.joined == 7 ? card.GetPosition() : Pile(8).GetEmptyPosition(1).front();
    c.takeAway(*this, card);
    ASSERT_EQ(card.slot, &Pile(c.joined));
    EXPECT_EQ(Heading(card), place);
    Step(60);
    EXPECT_EQ(Pile(c.left).moveCtrl->state, MoveCardCtrl::State::none) << "the glide it left still waits for it";
    EXPECT_TRUE(Pile(c.left).moveCtrl->cardList.empty());
    EXPECT_EQ(card.GetPosition(), place);
    Settle();
    ExpectDeckWhole();
  }
}

TEST_F(GlideTest, ADragFollowsThePointerOnAScreenOfHalfAPixelPerUnit) {
  SetScreen({360, 640});
  const engine::UIRoot& root = *engine::UIRoot::Find();
  ASSERT_FLOAT_EQ(root.pixelsPerUnit(), 0.5f);
  Deal({{7, {{H, 7}}}, {10, {{S, 8}}}});
  using Kind = engine::InputEvent::Kind;
  auto send = [this](Kind kind, engine::Vec2 at) {
    engine::InputEvent event;
    event.kind = kind;
    event.position = at;
    backend.Queue({event});
    Step(2);  // a drag delta reaches the cards on the frame after it arrives
  };
  const engine::Vec3 start = Card(H, 7).GetPosition();
  const engine::Vec2 grab = ScreenOf({start.x, start.y + 50, 0});
  const engine::Vec3 target = Card(S, 8).GetPosition();
  const engine::Vec2 drop = ScreenOf({target.x, target.y + 50, 0});
  send(Kind::PointerDown, grab);
  send(Kind::PointerMove, grab + engine::Vec2{0, 30});
  send(Kind::PointerMove, drop);
  const engine::Vec2 moved = root.ScreenToUI(drop) - root.ScreenToUI(grab);
  EXPECT_NEAR(Card(H, 7).GetPosition().x - start.x, moved.x, 0.01);
  EXPECT_NEAR(Card(H, 7).GetPosition().y - start.y, moved.y, 0.01);
  send(Kind::PointerUp, drop);
  Settle();
  EXPECT_EQ(Names(10), (std::vector<std::string>{"S8", "H7"}));
}

}  // namespace
