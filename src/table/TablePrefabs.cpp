/*
 * Builds the table's cards and piles in code and registers each builder under a template name, so
 * that an object tree is made when that template is asked for. A card is a root that carries
 * position, depth and touch, with two complete faces beneath it, one for each style. The piles
 * share BuildPile, to which the site adds its bursts and the deck its press handling. The builders
 * also fill the components' pointers to their parts, which other code relies on.
 */
#include "table/TablePrefabs.h"

#include <string>

#include "engine/core/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardShake.h"
#include "table/CardSite.h"
#include "table/CardSlot.h"
#include "table/ScaleParticles.h"
#include "table/Suit.h"

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr const char* kCards = "cards";

// Where each part of a face sits, in card units from the card's centre (y up).
struct FacePart {
  // Offset of the part's centre from the card's centre, so a negative x lies left and a positive y
  // lies up.
  Vec2 center;
  int width, height;
};
// `pictureBig` and `court` are two boxes for the same centre sprite, one for a pip and one for a
// court picture.
struct FaceLayout {
  const char* base;
  FacePart number, pip, pictureBig, court;
};
// The index is the style number that BuildCard uses for all of its per-style arrays.
constexpr FaceLayout kFaces[2] = {
    // Classic: corner index with its pip, a large centre picture.
    {"Card-Front", {{-32, 48}, 20, 24}, {{-32, 28}, 14, 14}, {{4, -10}, 48, 48}, {{9, -16}, 60, 88}},
    // Large index: a big rank at top left, a big pip at top right, a smaller picture lower down.
    {"Card-Front-s2", {{-21, 39}, 40, 44}, {{23, 42}, 30, 30}, {{0, -28}, 50, 50}, {{0, -26}, 68, 68}},
};
constexpr int kShadowWidth = 104, kShadowHeight = 140;

// `center` is relative to `parent`, and `depth` orders the sprites within the card or pile. The
// widget is returned so the caller can keep it or reach its object.
engine::Sprite* AddSprite(Object* parent, const char* name, const std::string& sprite, Vec2 center, int width,
                          int height, int depth) {
  Object* object = Object::Create(name, parent);
  object->localPosition = {center.x, center.y, 0};
  auto* widget = object->AddComponent<engine::Sprite>();
  widget->SetAtlas(kCards);
  widget->SetSize(width, height);
  widget->SetDepth(depth);
  widget->SetSpriteName(sprite);
  return widget;
}

// A sideways swing that dies down. It moves the Shake child and not the card's root, so it does
// not disturb a glide, which tweens the root.
engine::Clip ShakeClip(Object* target) {
  engine::Clip clip;
  clip.length = 0.3f;
  engine::PositionTrack track{target, {}};
  const float offsets[] = {0, -6, 6, -5, 4, -2, 0};
  // Seven keys 0.05 s apart put the last at 6 * 0.05 = 0.3 s, the clip's length. The first and
  // last offsets are 0, so the card ends where it began; a changed key count needs a new length.
  for (int i = 0; i < 7; ++i) track.keys.push_back({i * 0.05f, Vec3{offsets[i], 0, 0}, true});
  clip.positions.push_back(track);
  clip.endEvent = "OnShakeStop";
  return clip;
}

// The card narrows to an edge, shows its face and widens again.
engine::Clip FlipClip(Object* target, Object* back) {
  engine::Clip clip;
  clip.length = 0.25f;
  clip.scales.push_back({target, {{0, Vec3{1, 1, 1}, true}, {0.125f, Vec3{0, 1, 1}, true}, {0.25f, Vec3{1, 1, 1}, true}}});
  // The back disappears at 0.125 s, exactly when the width is 0, so the swap to the face is not
  // seen.
  clip.actives.push_back({back, {{0, true}, {0.125f, false}}});
  clip.endEvent = "OnFlipStop";
  return clip;
}

// The sprite depths carry the look: shadows 0, face 1, rank and pips 2, back 3. An active back
// therefore covers the whole face, and hiding it is enough to turn the card up.
Object* BuildCard(Object* parent) {
  Object* root = Object::Create("CardBase", parent);
  auto* card = root->AddComponent<CardBase>();
  card->depthPanel = root->AddComponent<engine::Panel>();
  card->tweenPosition = root->AddComponent<engine::TweenPosition>();
  card->tweenPosition->duration = 0.2f;
  card->tweenPosition->ease = engine::Ease::Out;
  // The tween starts switched off, so a new card stays put until a move starts it.
  card->tweenPosition->SetEnabled(false);
  // The collider sits on the root, so both styles share it and the flip's narrowing does not
  // shrink the touch area.
  root->AddComponent<engine::Collider>(Vec2{0, 0}, Vec2{CardBase::kWidth, CardBase::kHeight});
  for (int style = 0; style < 2; ++style) {
    const FaceLayout& face = kFaces[style];
    Object* styleRoot = Object::Create(style == 0 ? "Style0" : "Style1", root);
    // The sprites hang under this extra object so the clips can shift and scale them together
    // without touching the root.
    Object* shake = Object::Create("Shake", styleRoot);
    card->styleGo[style] = styleRoot;
    card->shakeStyle[style] = shake->AddComponent<CardShake>();
    card->aniStyle[style] = shake->AddComponent<engine::Animator>();
    card->frontShadowStyle[style] =
        &AddSprite(shake, "ShadowFront", "Card-Shadow-Front", {0, -2}, kShadowWidth, kShadowHeight, 0)
             ->object();
    card->backShadowStyle[style] =
        &AddSprite(shake, "ShadowBack", "Card-Shadow-Back", {0, -2}, kShadowWidth, kShadowHeight, 0)
             ->object();
    AddSprite(shake, "Face", face.base, {0, 0}, CardBase::kWidth, CardBase::kHeight, 1);
    card->cardNumberStyle[style] =
        AddSprite(shake, "Number", "", face.number.center, face.number.width, face.number.height, 2);
    card->cardColorStyle[style] = AddSprite(shake, "Color", "", face.pip.center, face.pip.width, face.pip.height, 2);
    card->cardColorBigStyle[style] =
        AddSprite(shake, "ColorBig", "", face.pictureBig.center, face.pictureBig.width, face.pictureBig.height, 2);
    // Both boxes are kept on the card because the centre sprite starts with the pip box and needs
    // other bounds for a court picture.
    card->pipPictureBox[style] = {face.pictureBig.center, face.pictureBig.width, face.pictureBig.height};
    card->courtPictureBox[style] = {face.court.center, face.court.width, face.court.height};
    card->cardBackStyle[style] = AddSprite(shake, "Back", "", {0, 0}, CardBase::kWidth, CardBase::kHeight, 3);
    card->aniStyle[style]->AddClip("AM_Card_Shake", ShakeClip(shake));
    // Each style needs its own clips, since their tracks point at that style's objects. The flip
    // is given the back sprite's object, so it must come after the back is made.
    card->aniStyle[style]->AddClip("AM_Card_Show", FlipClip(shake, &card->cardBackStyle[style]->object()));
  }
  return root;
}

// A pile's object: the pile component over a faint outline, below every card.
template <class Pile>
Object* BuildPile(Object* parent, const char* name, const char* outline) {
  Object* root = Object::Create(name, parent);
  root->AddComponent<Pile>();
  root->AddComponent<engine::Panel>()->SetDepth(10);
  // A null outline makes a pile that draws nothing, as the plain CardSlot template does.
  if (outline) AddSprite(root, "Outline", outline, {0, 0}, CardBase::kWidth, CardBase::kHeight, 0);
  return root;
}

Object* BuildSite(Object* parent) {
  Object* root = BuildPile<CardSite>(parent, "CardSite", "Card-Foundation");
  auto* site = root->GetComponent<CardSite>();
  Object* effects = Object::Create("Effects", root);
  // Above the cards in motion, whose depths start at 1000 by default, so the bursts show over
  // them.
  effects->AddComponent<engine::Panel>()->SetDepth(1500);
  // The suit's value is the index: 2 gives BurstSpades with the sprite Particle-Spades in
  // particleList[2]. The order must follow the Suit enum.
  for (int suit = 0; suit < 4; ++suit) {
    Object* effect = Object::Create(std::string("Burst") + std::string(SuitName(static_cast<Suit>(suit))), effects);
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->atlas = "ui";
    particles->sprite = "Particle-" + std::string(SuitName(static_cast<Suit>(suit)));
    particles->count = 16;
    // Bursts start inactive and wait in particleList to be switched on.
    effect->SetActive(false);
    site->particleList[suit] = effect;
  }
  // Added after the four bursts, because it looks up the particle systems beneath its own object
  // and pairs their sizes by order.
  site->sp = effects->AddComponent<ScaleParticles>();
  return root;
}

Object* BuildDeck(Object* parent) {
  Object* root = BuildPile<CardDeck>(parent, "CardDeck", "Card-Stock-Empty");
  root->AddComponent<engine::Collider>(Vec2{0, 0}, Vec2{CardBase::kWidth, CardBase::kHeight});
  auto* deck = root->GetComponent<CardDeck>();
  // The handler keeps a bare pointer to the deck; the listener and the deck component sit on the
  // same object.
  engine::EventListener::Get(*root).onPress = [deck](Object&, bool pressed) { deck->OnPress(pressed); };
  return root;
}

}  // namespace

// Registers builders without building anything. It has to run before the first card or pile is
// created from these templates.
void RegisterTablePrefabs() {
  engine::Prefabs::Register(CardBase::kTemplate, BuildCard);
  engine::Prefabs::Register("Prefabs/CardSlot", [](Object* p) { return BuildPile<CardSlot>(p, "CardSlot", nullptr); });
  engine::Prefabs::Register("Prefabs/CardDraw", [](Object* p) { return BuildPile<CardDraw>(p, "CardDraw", "Card-Empty"); });
  engine::Prefabs::Register("Prefabs/CardDeck", BuildDeck);
  engine::Prefabs::Register("Prefabs/CardSite", BuildSite);
  engine::Prefabs::Register("Prefabs/CardAnchor", [](Object* p) { return BuildPile<CardAnchor>(p, "CardAnchor", "Card-Empty"); });
}
