/*
 * Builds two hidden overlays in code and hands them to the game controller: the pulsing frame that
 * marks a hint and the prompt that offers to finish the game. Each builder creates its object
 * tree, wires the parts into the fields of the component that drives them, and deactivates the
 * root last.
 */
#include "control/TableOverlays.h"

#include "control/GameControl.h"
#include "dialogs/UIAutoComplete.h"
#include "dialogs/UIHint.h"
#include "engine/core/Animator.h"
#include "engine/core/Tween.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "table/CardBase.h"

namespace {

using engine::Object;
using engine::Vec3;

constexpr int kHintDepth = 1100;  // above the cards, and above the copies a hint flies (1000 + i)
// Above the hint frame's depth, so the prompt covers it where the two overlap.
constexpr int kPromptDepth = 2000;
constexpr int kPromptWidth = 420, kPromptHeight = 112;
// The button leaves (420 - 372) / 2 = 24 units of the panel at either side and, when centred, (112
// - 80) / 2 = 16 above and below.
constexpr int kButtonWidth = 372, kButtonHeight = 80;

// Creates a child object with a sprite on it and returns the sprite; callers reach the object
// through it.
engine::Sprite* AddSprite(Object* parent, const char* name, const char* atlas, const char* sprite, int width,
                          int height) {
  Object* object = Object::Create(name, parent);
  auto* widget = object->AddComponent<engine::Sprite>();
  widget->SetAtlas(atlas);
  widget->SetSize(width, height);
  widget->SetSpriteName(sprite);
  return widget;
}

UIHint* BuildHintFrame(Object* cards) {
  Object* root = Object::Create("UIHint", cards);
  auto* hint = root->AddComponent<UIHint>();
  root->AddComponent<engine::Panel>()->SetDepth(kHintDepth);
  // The frame is larger than a card by kMargin in total, so half of the margin shows on each side.
  hint->uiHintSprite = AddSprite(root, "Frame", "cards", "Card-Hint-Frame", CardBase::kWidth + UIHint::kMargin,
                                 CardBase::kHeight + UIHint::kMargin);
  // Fades from 1 to 0.25 in half a second and back in the next, one pulse a second. It is built
  // disabled, so the frame stays steady until the tween is enabled.
  auto* shine = hint->uiHintSprite->object().AddComponent<engine::TweenAlpha>();
  shine->from = 1;
  shine->to = 0.25f;
  shine->duration = 0.5f;
  shine->style = engine::TweenStyle::PingPong;
  shine->ease = engine::Ease::InOut;
  shine->SetEnabled(false);
  hint->uiTweenAlpha = shine;
  root->SetActive(false);
  return hint;
}

// The prompt pops up from its bottom edge and fades away.
engine::Clip PromptClip(engine::Panel* panel, Object* target, bool show) {
  engine::Clip clip;
  // Both clips last kCloseSeconds, so the hide animation takes exactly the time the prompt's own
  // constant gives for closing.
  clip.length = static_cast<float>(UIAutoComplete::kCloseSeconds);
  const float from = show ? 0.f : 1.f, to = show ? 1.f : 0.f;
  // Showing runs alpha from 0 to 1 and hiding from 1 to 0, while the scale moves between 0.9 and
  // full size over the same time.
  clip.floats.push_back({[panel](float alpha) { panel->SetAlpha(alpha); }, {{0, from, true}, {clip.length, to, true}}});
  const Vec3 small{0.9f, 0.9f, 1}, full{1, 1, 1};
  clip.scales.push_back({target, {{0, show ? small : full, true}, {clip.length, show ? full : small, true}}});
  return clip;
}

UIAutoComplete* BuildAutoCompletePrompt(Object* uiRoot) {
  Object* root = Object::Create("UIAutoComplete", uiRoot);
  auto* prompt = root->AddComponent<UIAutoComplete>();
  auto* panel = root->AddComponent<engine::Panel>();
  panel->SetDepth(kPromptDepth);
  prompt->uiWidget = root->AddComponent<engine::Widget>();
  prompt->uiWidget->SetSize(kPromptWidth, kPromptHeight);
  auto* anchor = root->AddComponent<engine::Anchor>();
  anchor->edge = engine::Anchor::Edge::Bottom;
  // Starts with the portrait distance from the bottom edge.
  anchor->SetOffset(UIAutoComplete::kPortraitOffset);

  engine::Sprite* back = AddSprite(root, "Panel", "ui", "Dialog-Panel", kPromptWidth, kPromptHeight);
  // Sliced, so the 24-unit corners keep their shape while the middle stretches to the panel's
  // size.
  back->SetType(engine::Sprite::Type::Sliced);
  back->SetBorder({24, 24, 24, 24});
  back->SetAlpha(0.9f);

  engine::Sprite* face = AddSprite(root, "Confirm", "ui", "Button-Primary", kButtonWidth, kButtonHeight);
  face->SetType(engine::Sprite::Type::Sliced);
  face->SetBorder({22, 22, 22, 22});
  Object* button = &face->object();
  button->localPosition = {0, 2, 0};
  button->AddComponent<engine::Collider>();
  prompt->uiConfirm = button->AddComponent<engine::Button>();
  Object* caption = Object::Create("Label", button);
  caption->localPosition = {0, 3, 0};
  auto* label = caption->AddComponent<engine::Label>();
  // The caption's box is 332 by 60, which keeps the text off the button's rounded ends.
  label->SetSize(kButtonWidth - 40, kButtonHeight - 20);
  label->SetFontSize(34);
  label->SetWrap(false);
  label->SetKey("Auto complete");

  prompt->animation = root->AddComponent<engine::Animator>();
  // The clips are found by these exact names, whose capitals differ between the two.
  prompt->animation->AddClip("AM_AutoComplete_Show", PromptClip(panel, root, true));
  prompt->animation->AddClip("AM_AutoComplete_hide", PromptClip(panel, root, false));
  root->SetActive(false);
  return prompt;
}

}  // namespace

void BuildTableOverlays(GameControl& control, Object* uiRoot, Object* cards) {
  control.uiHint = BuildHintFrame(cards);
  control.uiAutoComplete = BuildAutoCompletePrompt(uiRoot);
}
