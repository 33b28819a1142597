// The four-colour switch: diamonds and clubs change their face sprites at once in both face
// styles, hearts and spades keep theirs, the choice is stored only on a change and a restart
// keeps it.
#include <array>
#include <string>

#include "OptionFixture.h"
#include "control/GameSetting.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"

namespace {

class FourColourTest : public OptionFixture {
 protected:
  // The options screen scrolled until the switch shows: its row lies low in the list.
  UIOption& Open() {
    UIOption& option = OptionFixture::Open();
    Reveal(option, option.uiFourColour->object());
    return option;
  }
  // The rank glyph, small pip and centre picture of one face style.
  static std::array<std::string, 3> Face(const CardBase& card, int style) {
    return {card.cardNumberStyle[style]->spriteName(), card.cardColorStyle[style]->spriteName(),
            card.cardColorBigStyle[style]->spriteName()};
  }
  static void ExpectFaces(const GameControl& control, bool fourColour) {
    struct Case {
      Suit suit;
      int rank;
      std::array<std::string, 3> classic, fourColour;  // style 0; style 1 adds "-s2"
    };
    const Case cases[] = {
        {D, 7, {"Card-Red-Num-07", "Card-Color-Diamonds", "Card-Color-Diamonds"},
         {"Card-Blue-Num-07", "Card-Color-Diamonds-4c", "Card-Color-Diamonds-4c"}},
        {D, 11, {"Card-Red-Num-11", "Card-Color-Diamonds", "Card-Texture-JackDiamonds"},
         {"Card-Blue-Num-11", "Card-Color-Diamonds-4c", "Card-Texture-JackDiamonds-4c"}},
        {C, 1, {"Card-Black-Num-01", "Card-Color-Clubs", "Card-Color-Clubs"},
         {"Card-Green-Num-01", "Card-Color-Clubs-4c", "Card-Color-Clubs-4c"}},
        {C, 13, {"Card-Black-Num-13", "Card-Color-Clubs", "Card-Texture-KingClubs"},
         {"Card-Green-Num-13", "Card-Color-Clubs-4c", "Card-Texture-KingClubs-4c"}},
        {H, 12, {"Card-Red-Num-12", "Card-Color-Hearts", "Card-Texture-QueenHearts"},
         {"Card-Red-Num-12", "Card-Color-Hearts", "Card-Texture-QueenHearts"}},
        {S, 5, {"Card-Black-Num-05", "Card-Color-Spades", "Card-Color-Spades"},
         {"Card-Black-Num-05", "Card-Color-Spades", "Card-Color-Spades"}},
    };
    for (const Case& c : cases) {
      const CardBase* card = nullptr;
      for (CardBase* each : control.deck)
        if (each->suit == c.suit && each->rank == c.rank) card = each;
      ASSERT_NE(card, nullptr);
      for (int style : {0, 1}) {
        SCOPED_TRACE(std::string(SuitName(c.suit)) + " " + std::to_string(c.rank) + " style " +
                     std::to_string(style));
        std::array<std::string, 3> want = fourColour ? c.fourColour : c.classic;
        if (style == 1)
          for (std::string& name : want) name += "-s2";
        EXPECT_EQ(Face(*card, style), want);
      }
    }
  }
};

TEST_F(FourColourTest, TheSwitchRedressesTheCardsOfBothStylesAtOnceAndBack) {
  control->StartNewGame();
  FinishDeal();
  ExpectFaces(*control, false);
  UIOption& option = Open();
  ASSERT_FALSE(option.uiFourColour->value());
  TapOn(option.uiFourColour);
  Step();
  ExpectFaces(*control, true);
  TapOn(option.uiFourColour);
  Step();
  ExpectFaces(*control, false);
}

TEST_F(FourColourTest, TheChoiceIsStoredOnlyOnAChange) {
  UIOption& option = Open();
  size_t writes = store().writeCount();
  TapOn(option.uiFourColour);
  EXPECT_EQ(store().GetInt("fourColour", -1), 1);
  EXPECT_GT(store().writeCount(), writes);

  GameSetting::Instance()->fourColour = 0;  // changed elsewhere while the screen is open
  writes = store().writeCount();
  TapOn(option.uiFourColour);
  EXPECT_FALSE(option.uiFourColour->value());
  EXPECT_EQ(store().writeCount(), writes) << "turning the switch to the value held stored it again";
}

TEST_F(FourColourTest, ARestartKeepsTheFourColourFaces) {
  UIOption& option = Open();
  TapOn(option.uiFourColour);
  Relaunch();
  ExpectFaces(*control, true);
  EXPECT_TRUE(Open().uiFourColour->value());
}

}  // namespace
