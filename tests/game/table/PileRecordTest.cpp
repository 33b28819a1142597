/*
 * Writes piles to compact JSON text and reads them back, checking the exact format, the restored
 * order and faces, and that a bad record changes nothing. Reading takes cards from the deck it is
 * given, so a card must be free of other piles before a record can claim it.
 */
#include "TableFixture.h"
#include "engine/core/Log.h"
#include "table/CardDraw.h"
#include "table/MoveRule.h"

namespace {


class PileRecordTest : public TableFixture {};

TEST_F(PileRecordTest, APileWritesItsExactCompactRecord) {
  Deal({{9, {{S, 13, false}, {H, 12}}}});
  // The match is exact, so key order and the lack of spaces count. Cards run from the bottom of
  // the pile up, with spades written as 2 and hearts as 1.
  EXPECT_EQ(Pile(9).ToJsonString(),
            R"({"anchorIndex":9,"cards":[{"suit":2,"rank":13,"flip":false},{"suit":1,"rank":12,"flip":true}]})");
}

TEST_F(PileRecordTest, ARecordReadIntoAnotherPileFillsThatPile) {
  Deal({{9, {{S, 13, false}, {H, 12}}}});
  const std::string record = Pile(9).ToJsonString();
  // The cards must leave pile 9 first, or pile 11 would refuse them as already held. The record
  // still says 9, but the pile that reads it is the one filled.
  Pile(9).Clear();
  ASSERT_TRUE(Pile(11).FromJsonString(record, control->deck));
  Step();
  EXPECT_EQ(Names(11), (std::vector<std::string>{"S13", "H12"}));
  EXPECT_FALSE(Card(S, 13).flip);
  EXPECT_TRUE(Card(H, 12).flip);
  EXPECT_EQ(Card(H, 12).slot, &Pile(11));
}

TEST_F(PileRecordTest, ABadRecordIsRejectedWholeWithOneLine) {
  // As before a restore: every pile emptied but one that already holds the four of diamonds.
  Deal({{7, {{D, 4}}}});
  // With the other piles empty, the four of diamonds is the one card that can be refused as held
  // elsewhere.
  for (CardSlot* slot : MoveRule::Instance()->allCardSlot)
    if (slot->anchorIndex != 7) slot->Clear();
  // Cut down to 32 bits, 4294967296 would become 0, which is diamonds, and 4294967301 would become
  // 5. Both would then pass for real cards, so they have to be refused before any narrowing.
  const struct {
    const char* name;
    std::string record;
    const char* why;
  } cases[] = {
      {"empty", "", "empty"},
      {"not JSON", "{\"anchorIndex\":8,", "does not parse"},
      {"a rank outside the deck", R"({"anchorIndex":8,"cards":[{"suit":1,"rank":14,"flip":true}]})", "not in the deck"},
      {"suit 2^32 is not diamonds", R"({"anchorIndex":8,"cards":[{"suit":4294967296,"rank":5,"flip":true}]})",
       "does not parse"},
      {"rank 2^32 + 5 is not 5", R"({"anchorIndex":8,"cards":[{"suit":1,"rank":4294967301,"flip":true}]})",
       "does not parse"},
      {"a huge float for a suit", R"({"anchorIndex":8,"cards":[{"suit":1e300,"rank":5,"flip":true}]})", "does not parse"},
      {"a card named twice",
       R"({"anchorIndex":8,"cards":[{"suit":1,"rank":3,"flip":true},{"suit":1,"rank":3,"flip":true}]})", "twice"},
      {"a card another pile holds", R"({"anchorIndex":8,"cards":[{"suit":0,"rank":4,"flip":true}]})", "already in"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    EXPECT_FALSE(Pile(8).FromJsonString(c.record, control->deck));
    // The twice-named three of hearts is valid the first time, so an empty pile here shows that no
    // part of a bad record is kept.
    EXPECT_EQ(Pile(8).Count(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(c.why));
  }
  EXPECT_EQ(Names(7), (std::vector<std::string>{"D4"}));
}

TEST_F(PileRecordTest, ARestoredWasteFansItsTopCards) {
  Deal({});
  const std::string record =
      R"({"anchorIndex":5,"cards":[{"suit":0,"rank":2,"flip":true},{"suit":0,"rank":3,"flip":true},{"suit":0,"rank":5,"flip":true}]})";
  for (CardSlot* slot : MoveRule::Instance()->allCardSlot) slot->Clear();
  auto& waste = *MoveRule::Instance()->GetCardDraw();
  ASSERT_TRUE(waste.FromJsonString(record, control->deck));
  // No step runs after the read, so reading itself must lay out the fan. The last card in the
  // record is the top one and goes on the right.
  EXPECT_EQ(Card(D, 5).GetPosition(), waste.rightSlot);
  EXPECT_EQ(Card(D, 3).GetPosition(), waste.centerSlot);
  EXPECT_EQ(Card(D, 2).GetPosition(), waste.leftSlot);
}

}  // namespace
