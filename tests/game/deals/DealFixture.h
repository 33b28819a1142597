#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../table/TableFixture.h"
#include "table/CardAnchor.h"
#include "table/CardDeck.h"
#include "table/CardSolvableRound.h"
#include "table/DealCardsAni.h"
#include "table/MoveRule.h"
#include "table/SolvableData.h"

// The table fixture with the deal tables read and helpers to run a deal to its end.
class DealFixture : public TableFixture {
 public:
  void SetUp() override {
    TableFixture::SetUp();
    // The files are read off the main thread: give the reads real time, a frame per millisecond.
    for (int i = 0; i < 5000 && !SolvableData::Instance()->loaded(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(SolvableData::Instance()->loaded()) << "the deal tables never finished loading";
  }

  // Steps until the deal has ended and the table takes input again.
  void FinishDeal() {
    for (int i = 0; i < 2000 && (control->autoPlaying || !control->dealCardAni->finish); ++i) Step();
    ASSERT_FALSE(control->autoPlaying) << "the deal never ended";
    Settle();
  }

  // Each column's cards as "H7" names, bottom first.
  std::vector<std::vector<std::string>> Columns() const {
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < 7; ++i) out.push_back(Names(MoveRule::anchorIndex + i));
    return out;
  }

  // What a deal line puts in the columns, in the same form.
  static std::vector<std::vector<std::string>> ColumnsOf(const CardSolvableRound& round) {
    static const char* suits = "DHSC";
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < 7; ++i) {
      std::vector<std::string>& column = out.emplace_back();
      for (const CardSolvableItem& item : round.cardList[i])
        column.push_back(std::string(1, suits[static_cast<int>(item.suit)]) + std::to_string(item.rank));
    }
    return out;
  }

  // Every column shows exactly its top card face up, the stock lies face down.
  void ExpectFreshDeal() const {
    for (const CardAnchor* column : control->cardAnchorList) {
      ASSERT_FALSE(column->cardStack.empty()) << column->type << " is empty";
      for (const CardBase* card : column->cardStack)
        EXPECT_EQ(card->flip, card == column->GetTopCard()) << column->type << " " << CardName(*card);
    }
    for (const CardBase* card : control->cardDeck->cardStack) EXPECT_FALSE(card->flip) << CardName(*card);
    ExpectDeckWhole();
  }
};
