#include "platform/desktop/AdPlaceholder.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/data/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/FillScreen.h"
#include "engine/ui/FitInScreen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetParts.h"

namespace platform {
namespace {

using engine::Object;

// The full-screen ad's box, in UI units; it shrinks to fit a flat landscape screen.
constexpr int kBoxWidth = 600, kBoxHeight = 760;
constexpr int kCloseSize = 72;
const engine::Color kInk = engine::Color::FromRgb(0x2e3a46);
const engine::Color kMutedInk = engine::Color::FromRgb(0x5d6b78);

constexpr int kTextLayer = 3;  // above the box and its close button

engine::Sprite* AddSprite(Object* object, const char* name, int w, int h, int depth) {
  return engine::AddSprite(object, "ui", name, w, h, depth);
}

engine::Label* AddLabel(Object* parent, const char* name, engine::Vec3 at, int w, int h, int fontSize,
                        engine::Color color) {
  return engine::AddLabel(parent, name, at, w, h, fontSize, color, kTextLayer);
}

// The width and height used here are provisional: Create calls PlaceBanner right afterwards, which
// derives them from the screen.
void BuildBanner(AdPlaceholder& ad) {
  Object* object = Object::Create("Strip", &ad.object());
  ad.strip = AddSprite(object, "Dialog-Panel", kBoxWidth, AdPlaceholder::kBannerHeight, 1);
  ad.strip->SetType(engine::Sprite::Type::Sliced);
  ad.strip->SetBorder({12, 12, 12, 12});
  object->AddComponent<engine::Collider>();  // a tap on the banner is the banner's, not the table's
  ad.text = AddLabel(object, "Text", {0, 0, 0}, kBoxWidth, AdPlaceholder::kBannerHeight, 28, kMutedInk);
  ad.text->SetKey("Advertisement");
}

// A screen over the table (a dialog, a full-screen ad) takes every tap; its buttons may lie
// where the banner is, so the banner steps aside while one is open.
bool AScreenIsOpen() {
  const engine::UISystem* ui = engine::UISystem::current();
  // Without a UI system no screen can be open, so the banner stays visible.
  return ui && !ui->modals().empty();
}

// The dimmed backdrop fills the screen and has a collider of its own, while the box sits under a
// fitting object that is told the box's full size.
void BuildScreen(AdPlaceholder& ad) {
  Object* root = &ad.object();
  root->GetComponent<engine::Panel>()->SetModal(true);
  Object* dim = Object::Create("Dim", root);
  AddSprite(dim, "Dialog-Dim", 16, 16, 0)->SetAlpha(0.9f);
  dim->AddComponent<engine::FillScreen>();
  dim->AddComponent<engine::Collider>();

  Object* fit = Object::Create("Fit", root);
  auto* fitting = fit->AddComponent<engine::FitInScreen>();
  fitting->size = {static_cast<float>(kBoxWidth), static_cast<float>(kBoxHeight)};
  Object* box = Object::Create("Box", fit);
  ad.strip = AddSprite(box, "Dialog-Panel", kBoxWidth, kBoxHeight, 1);
  ad.strip->SetType(engine::Sprite::Type::Sliced);
  ad.strip->SetBorder({24, 24, 24, 24});
  box->AddComponent<engine::Collider>();
  AddLabel(box, "Title", {0, 60, 0}, kBoxWidth - 80, 120, 52, kInk)->SetKey("Advertisement");
  // Stays null for an interstitial; CountDown, which writes to it, is started for videos alone.
  if (ad.kind == AdPlaceholder::Kind::RewardedVideo)
    ad.countdown = AddLabel(box, "Countdown", {0, -80, 0}, kBoxWidth - 80, 80, 34, kMutedInk);

  // Inside the box's corner: the box always fits the screen, so the button is always on it.
  Object* close = Object::Create("Close", box);
  // Measured from the box's centre: x = 300 - 36 - 16 = 248 and y = 380 - 36 - 16 = 328, which
  // leaves 16 units between the button's area and the box's edges.
  close->localPosition = {kBoxWidth / 2.f - kCloseSize / 2.f - 16, kBoxHeight / 2.f - kCloseSize / 2.f - 16, 0};
  AddSprite(close, "Icon-Close", 40, 40, 2)->SetColor(kInk);
  // The tap area is 72 units square although the icon is drawn at 40, so a near miss still closes
  // the ad.
  close->AddComponent<engine::Collider>(engine::Vec2{0, 0}, engine::Vec2{kCloseSize, kCloseSize});
  ad.closeButton = close->AddComponent<engine::Button>();
}

}  // namespace

// The callbacks are still empty on return, so the caller sets them on the ad it receives.
AdPlaceholder* AdPlaceholder::Create(Kind kind, const StandInAdSettings& settings, AdPosition position) {
  engine::UIRoot* root = engine::UIRoot::Find();
  if (!root) return nullptr;
  const char* name = kind == Kind::Banner ? "StandInBanner" : kind == Kind::Interstitial ? "StandInInterstitial"
                                                                                        : "StandInRewardedVideo";
  Object* object = Object::Create(name, &root->object());
  object->AddComponent<engine::Panel>()->SetDepth(kind == Kind::Banner         ? kBannerDepth
                                                  : kind == Kind::Interstitial ? kInterstitialDepth
                                                                               : kVideoDepth);
  auto* ad = object->AddComponent<AdPlaceholder>();
  ad->kind = kind;
  ad->position = position;
  // Only the address is kept, so the settings must outlive the ad.
  ad->settings = &settings;
  if (kind == Kind::Banner) {
    BuildBanner(*ad);
    ad->PlaceBanner();
  } else {
    BuildScreen(*ad);
    ad->closeButton->onClick.Add([ad] { ad->Close(); });
  }
  return ad;
}

void AdPlaceholder::OnStart() {
  if (kind == Kind::RewardedVideo) StartRoutine(CountDown());
}

engine::Routine AdPlaceholder::CountDown() {
  const std::string text = engine::Localization::Main().Get("Reward in {0} s");
  // With videoSeconds = 3 the label reads 3, 2, 1, one second each; zero or a negative value still
  // gives one second.
  for (int left = std::max(1, settings->videoSeconds); left > 0; --left) {
    // The translated pattern is known only at run time, hence fmt::runtime.
    countdown->SetText(fmt::format(fmt::runtime(text), left));
    co_await engine::Seconds{1};
  }
  // Taken out first because Remove clears both callbacks. Calling it after Remove lets the owner
  // act with this ad already withdrawn.
  Callback<> ended = std::move(onCountdownEnd);
  Remove();
  if (ended) ended();
}

void AdPlaceholder::Close() {
  Callback<> closed = std::move(onClosed);
  Remove();
  if (closed) closed();
}

// Clearing both callbacks means that a removal by the owner is not reported as a close or a
// finished video. onGone is left in place, since OnDestroy still has to report it. The check lets
// Remove be called again once the object is destroyed.
void AdPlaceholder::Remove() {
  onClosed = nullptr;
  onCountdownEnd = nullptr;
  if (!object().destroyed()) Object::Destroy(&object());
}

void AdPlaceholder::OnLateFrame() {
  if (kind != Kind::Banner) return;
  const bool shown = !AScreenIsOpen();
  // Switches the strip's object, not the ad's own, which the banner's Show and Hide control; a
  // hidden banner is therefore not brought back when a dialog closes.
  if (strip->object().activeSelf() != shown) strip->object().SetActive(shown);
  // Repeated each frame so that the banner follows a changed screen size, scale or inset.
  PlaceBanner();
}

// A standard banner's size in the screen's pixels, centred at its edge, just inside the bars
// the game keeps there.
void AdPlaceholder::PlaceBanner() {
  engine::UIRoot* root = engine::UIRoot::Find();
  // A scale of zero or less cannot be turned into units per pixel, so the last placement stays.
  if (!root || root->pixelsPerUnit() <= 0) return;
  const engine::Rect screen = root->visibleRect();
  const float unitsPerPixel = 1 / root->pixelsPerUnit();
  // At 2 pixels per unit the banner is 160 by 25 units, and a narrower screen caps the width. At
  // the bottom, with screen.y = -400 and an inset of 10, the centre lies at -400 + 10 + 12.5 =
  // -377.5.
  const int width = static_cast<int>(std::min(screen.w, kBannerWidth * unitsPerPixel));
  const int height = static_cast<int>(kBannerHeight * unitsPerPixel);
  const float inset = settings->edgeInset ? settings->edgeInset(position) : 0.f;
  const float y = position == AdPosition::Top ? screen.y + screen.h - inset - height / 2.f
                                              : screen.y + inset + height / 2.f;
  const engine::Vec3 centre{screen.x + screen.w / 2, y, 0};
  if (!(object().localPosition == centre)) object().localPosition = centre;  // an idle table stays undrawn
  strip->SetSize(width, height);
  text->SetSize(width, height);
}

void AdPlaceholder::OnDestroy() {
  // Moved out before the call, so it can run only once.
  Callback<> gone = std::move(onGone);
  if (gone) gone();
}

}  // namespace platform
