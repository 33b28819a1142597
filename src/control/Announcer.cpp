/*
 * Speaks changes on the table by comparing each late frame with what the frame before left in the
 * seen fields. OnLateFrame settles whether speech is on, and Watch then checks the top modal
 * panel, the move history and the marked focus in that order, joining the phrases into one
 * utterance. DescribeMove reads the piles as they stand after a move, so it must run once the
 * cards have changed slots. Watch updates the seen fields even when silent, so turning speech on
 * reads no backlog.
 */
#include "control/Announcer.h"

#include <fmt/format.h>

#include <map>

#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "engine/audio/Speech.h"
#include "engine/data/Localization.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UISystem.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

namespace {

const char* const kRankKeys[13] = {"ace", "two",  "three", "four", "five",  "six", "seven",
                                   "eight", "nine", "ten", "jack", "queen", "king"};
// By suit: diamonds, hearts, spades, clubs.
const char* const kSuitKeys[4] = {"{0} of diamonds", "{0} of hearts", "{0} of spades", "{0} of clubs"};

std::string Text(const std::string& key) { return engine::Localization::Main().Get(key); }

// The pattern is a translation known only at run time, hence fmt::runtime; it may reorder {0} and
// {1}, and a pattern that uses only {0} ignores `b`.
std::string Fill(const std::string& key, const std::string& a, const std::string& b = {}) {
  return fmt::format(fmt::runtime(Text(key)), a, b);
}

// The speech service's name for the table's current language.
std::string LanguageCode() {
  static const std::map<std::string, std::string> codes{
      {"English", "en"},  {"French", "fr"},   {"German", "de"},   {"Spanish", "es"},
      {"Italian", "it"},  {"Portuguese", "pt"}, {"Russian", "ru"}, {"Japanese", "ja"},
      {"Korean", "ko"},   {"ChineseSimplified", "zh"}, {"ChineseTraditional", "zh"}};
  const auto code = codes.find(engine::Localization::Main().language());
  // A language outside the table is spoken with the English code.
  return code == codes.end() ? "en" : code->second;
}

// The first text shown under `object`: a screen's title, a button's caption.
std::string FirstLabel(const engine::Object& object) {
  for (engine::Label* label : object.GetComponentsInChildren<engine::Label>(false))
    if (!label->text().empty()) return label->text();
  return {};
}

void Join(std::string& said, const std::string& more) {
  if (more.empty()) return;
  if (!said.empty()) said += "; ";
  said += more;
}

}  // namespace

engine::Speech& Announcer::Voice() { return speech ? *speech : engine::Speech::System(); }

bool Announcer::SpeechAvailable() { return Voice().available(); }

std::string Announcer::CardName(const CardBase& card) {
  const int suit = static_cast<int>(card.suit);
  // Out-of-range cards give an empty name instead of reading past the key tables; rank 13 uses
  // index 12, "king".
  if (suit < 0 || suit > 3 || card.rank < 1 || card.rank > 13) return {};
  return Fill(kSuitKeys[suit], Text(kRankKeys[card.rank - 1]));
}

std::string Announcer::DescribeMove(const Move& move) {
  MoveRule& rule = *MoveRule::Instance();
  CardSlot* to = rule.GetSlot(move.to);
  CardSlot* from = rule.GetSlot(move.from);
  if (!to || !from) return {};
  std::string said;
  if (move.from == MoveRule::drawIndex && move.to == MoveRule::deckIndex) {
    said = Text("Waste turned over");
  } else if (move.from == MoveRule::deckIndex) {
    if (CardBase* top = to->GetTopCard()) said = Fill("{0} drawn", CardName(*top));
  } else {
    // The moved cards are the top `count` of the destination: with 5 cards there after a move of
    // 2, `first` is 3, so card 3 led the move and card 2 is the one it landed on.
    const int first = to->Count() - move.count;
    if (first < 0 || move.count <= 0) return {};
    const std::string moved = CardName(*to->cardStack[first]);
    // Slots below drawIndex are read as foundations, so this test comes before the column phrases.
    if (move.to < MoveRule::drawIndex) said = Fill("{0} to the foundation", moved);
    else if (first > 0) said = Fill("{0} onto {1}", moved, CardName(*to->cardStack[first - 1]));
    else said = Fill("{0} to an empty column", moved);
  }
  if (move.flip)
    if (CardBase* turned = from->GetTopCard()) Join(said, Fill("{0} turned up", CardName(*turned)));
  return said;
}

std::string Announcer::FocusText(engine::Collider& focused) const {
  if (GameControl* control = GameControl::gameControl) {
    for (CardBase* card : control->deck)
      if (card->object().GetComponent<engine::Collider>() == &focused) return CardName(*card);
    if (CardSlot* stock = MoveRule::Instance()->GetSlot(MoveRule::deckIndex); stock && &stock->object() == &focused.object())
      return Text("Stock");
  }
  return FirstLabel(focused.object());
}

void Announcer::Watch(bool speaking) {
  const std::vector<Move>& moves = MoveHistory::Instance()->Get();
  engine::UISystem* ui = engine::UISystem::current();
  engine::Panel* modal = ui ? ui->focus().topModal() : nullptr;
  engine::Collider* focus = ui && ui->focus().markShown() ? ui->focus().focused() : nullptr;
  std::string said;
  // The first pass only records, so moves already in the history are not read out.
  if (speaking && watching_) {
    if (modal != seenModal_) Join(said, modal ? FirstLabel(modal->object()) : Text("Table"));
    // Growth from 3 to 5 moves reads entries 3 and 4. A history exactly one shorter counts as an
    // undo, while a larger drop, say 10 to 0, says nothing.
    if (moves.size() > seenMoves_)
      for (size_t i = seenMoves_; i < moves.size(); ++i) Join(said, DescribeMove(moves[i]));
    else if (moves.size() + 1 == seenMoves_)
      Join(said, Text("Move undone"));
    if (focus && focus != seenFocus_) Join(said, FocusText(*focus));
  }
  // The stored panel and collider pointers are only compared later, never dereferenced. A lost
  // focus is stored as null, so returning to the same control reads it again.
  seenMoves_ = moves.size();
  seenModal_ = modal;
  seenFocus_ = focus;
  watching_ = true;
  if (!said.empty()) {
    // Only a plain ASCII letter is raised; the first byte of a multi-byte UTF-8 character stays as
    // it is.
    if (said[0] >= 'a' && said[0] <= 'z') said[0] = static_cast<char>(said[0] - 'a' + 'A');
    Voice().Say(said, LanguageCode());
  }
}

void Announcer::OnLateFrame() {
  // The voice is asked for only once speech is on, so a machine without it never looks.
  const bool speaking = GameSetting::Instance()->speech == 1 && Voice().available();
  Watch(speaking);
}
