#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Collider.h"
#include "table/CardData.h"
#include "table/Suit.h"

namespace engine {
class Animator;
class Panel;
class Sprite;
class TweenPosition;
}  // namespace engine

class CardShake;
class CardSlot;

// One playing card on the table: its identity, its face, whether it may be touched, the pile
// that holds it, and its two face styles, back, shadows, clips, tween and panel.
class CardBase : public engine::Component, public engine::PointerTarget {
 public:
  enum class State : int32_t { ide = 0, click = 1, drag = 2, shake = 3, move = 4, flip = 5, auto_move = 6 };

  static constexpr const char* kTemplate = "Prefabs/CardBase";
  // The card's size in UI units: art, layout and drop tests all read these.
  static constexpr int kWidth = 92;
  static constexpr int kHeight = 128;

  // --- the template's parts, one per face style ---
  int style = 0;
  bool fourColour = false;  // diamonds and clubs in colours of their own
  std::array<engine::Object*, 2> styleGo{};
  std::array<engine::Sprite*, 2> cardColorStyle{};
  std::array<engine::Sprite*, 2> cardColorBigStyle{};
  std::array<engine::Sprite*, 2> cardNumberStyle{};
  std::array<engine::Sprite*, 2> cardBackStyle{};
  std::array<engine::Animator*, 2> aniStyle{};
  std::array<CardShake*, 2> shakeStyle{};
  std::array<engine::Object*, 2> frontShadowStyle{};
  std::array<engine::Object*, 2> backShadowStyle{};
  // Where the centre picture sits: the large suit sign of ranks 1–10, or a court figure.
  struct PictureBox {
    engine::Vec2 center;
    int width = 0, height = 0;
  };
  std::array<PictureBox, 2> pipPictureBox{};
  std::array<PictureBox, 2> courtPictureBox{};
  engine::TweenPosition* tweenPosition = nullptr;
  engine::Panel* depthPanel = nullptr;

  // --- sprite-name templates ---
  const std::string suitSprite = "Card-Color-{0:D2}";
  const std::string cardBlackNum = "Card-Black-Num-{0:D2}";
  const std::string cardRedNum = "Card-Red-Num-{0:D2}";
  const std::string cardJack = "Card-Texture-Jack{0}";
  const std::string cardQueen = "Card-Texture-Queen{0}";
  const std::string cardKing = "Card-Texture-King{0}";
  const std::string suitSpriteS2 = "Card-Color-{0:D2}-s2";
  const std::string cardBlackNumS2 = "Card-Black-Num-{0:D2}-s2";
  const std::string cardRedNumS2 = "Card-Red-Num-{0:D2}-s2";
  const std::string cardJackS2 = "Card-Texture-Jack{0}-s2";
  const std::string cardQueenS2 = "Card-Texture-Queen{0}-s2";
  const std::string cardKingS2 = "Card-Texture-King{0}-s2";
  // Four-colour faces: diamonds and clubs take glyphs of their own colour, and pips and court
  // pictures whose suit name carries this mark.
  const std::string cardBlueNum = "Card-Blue-Num-{0:D2}";
  const std::string cardGreenNum = "Card-Green-Num-{0:D2}";
  const std::string cardBlueNumS2 = "Card-Blue-Num-{0:D2}-s2";
  const std::string cardGreenNumS2 = "Card-Green-Num-{0:D2}-s2";
  const std::string fourColourMark = "-4c";

  // --- identity and play state ---
  Suit suit = Suit::Diamonds;
  int rank = 1;
  bool flip = false;
  bool clickable = false;
  State state = State::ide;
  CardSlot* slot = nullptr;
  float scaleDiff = 1;
  engine::Vec3 myPosition;

  static CardBase* Create(engine::Object* parent);

  void SetCard(Suit suit, int rank, bool f);
  void SetStyle(int style);
  void SetFourColour(bool on);
  void SetCardBack(const std::string& textureName);
  void Flip(bool f, bool ani);
  void Show(bool show);

  void SetPosition(engine::Vec3 position);
  engine::Vec3 GetPosition() const;
  void MoveTo(engine::Vec3 position, float speed);

  void SetDepth(int depth);
  int GetDepth() const;
  void SetSlot(CardSlot* s) { slot = s; }
  CardSlot* GetSourceSlot() const { return slot; }

  void ShakeCard();
  void StopShaking();
  void ShakeStop() { state = State::ide; }
  void FlipStop() { state = State::ide; }
  void SetIdle() { state = State::ide; }
  void ShowShadows();
  void HideShadows();

  CardData ToCardData() const { return CardData{static_cast<int>(suit), rank, flip}; }
  CardBase* Duplicate() const;
  bool IsEqual(const CardBase& c) const { return suit == c.suit && rank == c.rank; }
  bool IsSameColor(const CardBase& peer) const { return IsRed(suit) == IsRed(peer.suit); }
  std::string ToString() const;
  bool Clickable() const { return clickable && state == State::ide; }
  bool Dragable() const { return clickable && (state == State::ide || state == State::shake); }

  int width() const;
  int height() const;
  engine::Sprite* cardBack() const { return cardBackStyle[style]; }
  engine::Animator* ani() const { return aniStyle[style]; }
  CardShake* shake() const { return shakeStyle[style]; }

  // --- input, from the card's collider ---
  void OnPointerTap() override;
  void OnPointerDragStart() override;
  void OnPointerDrag(engine::Vec2 delta) override;
  void OnPointerDragEnd() override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void RefreshScaleDiff();
  void RefreshFace();
};
