/*
 * Draws one card, moves it and passes its input to the pile that holds it. Suit, rank, back and
 * side are applied to both face styles, while style picks the one shown and the animator and shake
 * part in use. state gates the input: a tap or a drag start needs ide, and drag movement and drops
 * count only during drag. The callbacks set in OnStart return the card to ide after a shake or
 * flip.
 */
#include "table/CardBase.h"

#include <fmt/format.h>

#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "engine/core/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "table/CardShake.h"
#include "table/CardSlot.h"

namespace {

// Fills a sprite-name template: "{0:D2}" takes a number as two digits; text goes in unchanged.
std::string Fill(const std::string& pattern, const std::string& value) {
  std::string out = pattern;
  // Only the first hole found is filled, so "Card-Red-Num-{0:D2}" with "07" gives
  // "Card-Red-Num-07"; a template with no hole comes back unchanged.
  for (const char* hole : {"{0:D2}", "{0}"}) {
    auto at = out.find(hole);
    if (at != std::string::npos) return out.replace(at, std::string_view(hole).size(), value);
  }
  return out;
}

std::string TwoDigits(int n) { return fmt::format("{:02}", n); }

}  // namespace

CardBase* CardBase::Create(engine::Object* parent) {
  return engine::Prefabs::Instantiate<CardBase>(kTemplate, parent);
}

void CardBase::OnCreate() {
  myPosition = object().localPosition;
  style = GameSetting::Instance()->style();
  fourColour = GameSetting::Instance()->fourColour == 1;
}

void CardBase::OnStart() {
  clickable = false;
  state = State::ide;
  for (CardShake* s : shakeStyle) {
    if (!s) continue;
    // While state is shake or flip, OnPointerTap ignores the card; these callbacks make it answer
    // again.
    s->cb = [this] { ShakeStop(); };
    s->flipCB = [this] { FlipStop(); };
  }
  RefreshScaleDiff();
}

void CardBase::RefreshScaleDiff() {
  // UI units per screen pixel, read again at each drag because the window can be resized.
  if (engine::UIRoot* root = engine::UIRoot::Find()) {
    const float ppu = root->pixelsPerUnit();
    // At 2 pixels per unit, a 10-pixel drag becomes 5 UI units. Without a root or a positive
    // value, the previous scale stays.
    if (ppu > 0) scaleDiff = 1.0f / ppu;
  }
}

void CardBase::SetCard(Suit s, int r, bool f) {
  suit = s;
  rank = r;
  Flip(f, false);
  RefreshFace();
}

void CardBase::SetFourColour(bool on) {
  fourColour = on;
  RefreshFace();
}

void CardBase::RefreshFace() {
  // Only these two suits change: hearts and spades keep the red and black glyphs, so a 7 of
  // diamonds takes "Card-Blue-Num-07" while a 7 of hearts stays "Card-Red-Num-07".
  const bool ownColour = fourColour && (suit == Suit::Diamonds || suit == Suit::Clubs);
  const std::string suitName = std::string(SuitName(suit)) + (ownColour ? fourColourMark : "");
  const bool red = IsRed(suit);
  const std::array<const std::string*, 2> pip{&suitSprite, &suitSpriteS2};
  std::array<const std::string*, 2> number{red ? &cardRedNum : &cardBlackNum, red ? &cardRedNumS2 : &cardBlackNumS2};
  if (ownColour && suit == Suit::Diamonds) number = {&cardBlueNum, &cardBlueNumS2};
  if (ownColour && suit == Suit::Clubs) number = {&cardGreenNum, &cardGreenNumS2};
  const std::array<const std::string*, 2> jack{&cardJack, &cardJackS2};
  const std::array<const std::string*, 2> queen{&cardQueen, &cardQueenS2};
  const std::array<const std::string*, 2> king{&cardKing, &cardKingS2};
  for (int i = 0; i < 2; ++i) {
    if (cardColorStyle[i]) cardColorStyle[i]->SetSpriteName(Fill(*pip[i], suitName));
    if (cardNumberStyle[i]) cardNumberStyle[i]->SetSpriteName(Fill(*number[i], TwoDigits(rank)));
  }
  // A rank outside 1–13 has no centre picture to choose, so the one already there stays.
  if (rank < 1 || rank > 13) return;
  for (int i = 0; i < 2; ++i) {
    const std::string* big = rank <= 10 ? pip[i] : rank == 11 ? jack[i] : rank == 12 ? queen[i] : king[i];
    engine::Sprite* picture = cardColorBigStyle[i];
    if (!picture) continue;
    // Place and size are set on each call because the same sprite serves pips and court figures,
    // whose boxes differ, and a card can be given a new rank.
    const PictureBox& box = rank <= 10 ? pipPictureBox[i] : courtPictureBox[i];
    picture->object().localPosition = {box.center.x, box.center.y, 0};
    picture->SetSize(box.width, box.height);
    picture->SetSpriteName(Fill(*big, suitName));
  }
}

void CardBase::SetStyle(int s) {
  for (engine::Object* go : styleGo)
    if (go) go->SetActive(false);
  // Any other index falls back to 0, since style is used unchecked to index the per-style arrays
  // in cardBack(), ani(), shake() and the shadow methods.
  if (s < 0 || s > 1) s = 0;
  if (styleGo[s]) styleGo[s]->SetActive(true);
  style = s;
}

void CardBase::SetCardBack(const std::string& textureName) {
  for (engine::Sprite* back : cardBackStyle)
    if (back) back->SetSpriteName(textureName);
}

void CardBase::Flip(bool f, bool ani) {
  flip = f;
  // Both styles are switched, not just the visible one, so a later SetStyle shows the right side.
  for (engine::Sprite* back : cardBackStyle)
    if (back) back->object().SetActive(!f);
  for (engine::Object* shadow : frontShadowStyle)
    if (shadow) shadow->SetActive(f);
  for (engine::Object* shadow : backShadowStyle)
    if (shadow) shadow->SetActive(f);
  // Only an animated turn face up changes state; turning face down, or without animation, leaves
  // it as it was.
  if (f && ani && this->ani()) {
    state = State::flip;
    this->ani()->Play("AM_Card_Show");
  }
}

void CardBase::Show(bool show) { object().SetActive(show); }

void CardBase::SetPosition(engine::Vec3 position) {
  myPosition = position;
  // With both ends of the tween on the new place, interpolating between them cannot carry the card
  // back to an earlier target.
  if (tweenPosition) {
    tweenPosition->from = position;
    tweenPosition->to = position;
  }
  object().localPosition = position;
}

engine::Vec3 CardBase::GetPosition() const { return object().localPosition; }

void CardBase::MoveTo(engine::Vec3 position, float speed) {
  if (!tweenPosition) return SetPosition(position);
  tweenPosition->from = object().localPosition;
  // The target is recorded at the start of the move, so StopShaking puts the card at its
  // destination even if the tween has not finished.
  myPosition = position;
  if (speed > 0) tweenPosition->duration /= speed;
  tweenPosition->ResetToBeginning();
  tweenPosition->to = position;
  tweenPosition->PlayForward();
}

void CardBase::SetDepth(int depth) {
  if (depthPanel) depthPanel->SetDepth(depth);
}

int CardBase::GetDepth() const { return depthPanel ? depthPanel->depth() : 0; }

void CardBase::ShakeCard() {
  state = State::shake;
  if (engine::Animator* a = ani()) {
    a->Rewind();
    a->Play("AM_Card_Shake");
  }
}

void CardBase::StopShaking() {
  state = State::ide;
  if (engine::Animator* a = ani()) a->Stop();
  // The clip may be cut off midway, so the shake part's own offset is cleared before the card goes
  // back to myPosition.
  if (CardShake* s = shake()) s->object().localPosition = {};
  SetPosition(myPosition);
}

void CardBase::ShowShadows() {
  if (frontShadowStyle[style]) frontShadowStyle[style]->SetActive(true);
  if (backShadowStyle[style]) backShadowStyle[style]->SetActive(true);
}

void CardBase::HideShadows() {
  if (frontShadowStyle[style]) frontShadowStyle[style]->SetActive(false);
  if (backShadowStyle[style]) backShadowStyle[style]->SetActive(false);
}

CardBase* CardBase::Duplicate() const {
  CardBase* copy = Create(object().parent());
  if (!copy) return nullptr;
  copy->SetPosition(GetPosition());
  copy->SetCard(suit, rank, flip);
  // The copy points at the same pile, but nothing here adds it to that pile's cards.
  copy->slot = slot;
  copy->SetStyle(style);
  copy->SetCardBack(GameSetting::Instance()->cardback());
  return copy;
}

std::string CardBase::ToString() const {
  return "Card suit = " + std::string(SuitName(suit)) + ", rank = " + std::to_string(rank) +
         ", flip = " + (flip ? "True" : "False");
}

// The size follows the back sprite of the current style; the constants stand in when that style
// has none.
int CardBase::width() const { return cardBack() ? cardBack()->width() : kWidth; }
int CardBase::height() const { return cardBack() ? cardBack()->height() : kHeight; }

void CardBase::OnPointerTap() {
  if (!clickable || state != State::ide || !GameControl::Clickable()) return;
  // Leaving ide before calling the pile blocks a second tap or drag while this one is handled.
  // After an accepted tap the state is not reset here, so the card ignores input until something
  // such as SetIdle or FlipStop does it.
  state = State::click;
  // A pile that refused the tap has started the shake; the card keeps shaking until its clip ends.
  if ((!slot || !slot->OnTapCard(*this)) && state == State::click) state = State::ide;
}

void CardBase::OnPointerDragStart() {
  if (!clickable || state != State::ide || !GameControl::Clickable()) return;
  // The scale must be fresh before the pile starts the drag, because OnPointerDrag multiplies each
  // movement by it.
  RefreshScaleDiff();
  if (slot) slot->OnDragCard(*this);
}

void CardBase::OnPointerDrag(engine::Vec2 delta) {
  if (state != State::drag || !slot) return;
  slot->OnDraging(*this, engine::Vec3{delta.x * scaleDiff, delta.y * scaleDiff, 0});
}

void CardBase::OnPointerDragEnd() {
  // A drag that the pile did not take up never put the card in drag, so its end is ignored.
  if (state != State::drag || !slot) return;
  slot->OnDropCard(*this);
}
