/*
 * Polls the preferences store late in each frame and turns its saving state into a banner that is
 * either hidden or shown with a line of text. While it is shown, its place and size are worked out
 * again every frame, so it follows a resize or a change of layout without listening for either.
 * The component sits on the banner's parent, so hiding the banner leaves the component's own
 * object active. The builder has to fill in the banner, backing and label before the first late
 * frame, since they are used unchecked.
 */
#include "control/SavingNotice.h"

#include <algorithm>

#include "control/GameControl.h"
#include "control/Orientation.h"
#include "control/TableLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "table/CardBase.h"
#include "table/MoveRule.h"

namespace {

using engine::PrefsStore;

// Over the backdrop and under every card (their panels start at 100), so a card dragged across
// the notice stays in sight.
constexpr int kPanelDepth = 50;
constexpr float kMargin = 12;
// Portrait: the top bar's strip, above the top row of piles.
constexpr int kPortraitWidth = 680;
// Landscape: beside the columns, under the piles of the side rows.
constexpr int kLandscapeHeight = 132;

}  // namespace

bool SavingNotice::Say(PrefsStore::Saving saving) {
  switch (saving) {
    case PrefsStore::Saving::Saved:
    case PrefsStore::Saving::InMemory:
      return false;
    case PrefsStore::Saving::AlreadyOpen:
      label->SetKey("The game is already open with this data. Nothing is saved here.");
      return true;
    case PrefsStore::Saving::Locked:
    case PrefsStore::Saving::Unusable:
    case PrefsStore::Saving::Refused:
      label->SetKey("Progress cannot be saved right now.");
      return true;
  }
  // Reached only by a value outside the cases above, which then counts as nothing to say.
  return false;
}

// SetActive is called only when the answer changes; the text is set before the banner appears, so
// it never shows an earlier message.
void SavingNotice::OnLateFrame() {
  const bool shown = Say(PrefsStore::Current().saving());
  if (banner->activeSelf() != shown) banner->SetActive(shown);
  if (shown) Place();
}

// Works in the UI root's coordinates, where y grows upwards; without a root the banner keeps its
// last place.
void SavingNotice::Place() {
  engine::UIRoot* root = engine::UIRoot::Find();
  if (!root) return;
  const engine::Rect screen = root->visibleRect();
  const float screenTop = screen.y + screen.h;
  const bool portrait = GameControl::TableIsPortrait();
  const TableLayout& layout = TableLayout::For(portrait ? Orientation::portrait : Orientation::landscape);
  float left, right, bottom, top;
  if (portrait) {
    // A visible width of 720 gives min(680, 696) = 680 and 20 free on each side; a width of 600
    // gives 576 and just the margin of 12.
    const float width = std::min<float>(kPortraitWidth, screen.w - 2 * kMargin);
    left = screen.x + (screen.w - width) / 2;
    right = left + width;
    top = screenTop - kMargin;
    bottom = screenTop - layout.topBarHeight;
  } else {
    // The piles before `anchorIndex` are the side rows; the largest `fromTop` is the centre of the
    // lowest one, so half a card and a margin further down is clear of them.
    float sideRows = 0;
    for (int i = 0; i < MoveRule::anchorIndex; ++i) sideRows = std::max(sideRows, layout.positions[i].fromTop);
    left = screen.x + kMargin;
    right = layout.positions[MoveRule::anchorIndex].x - CardBase::kWidth / 2.f - kMargin;
    top = screenTop - sideRows - CardBase::kHeight / 2.f - kMargin;
    bottom = top - kLandscapeHeight;
  }
  // In a narrow window the right edge can fall left of the left one; the clamp keeps the size at 1
  // or more.
  const int width = std::max(1, static_cast<int>(right - left));
  const int height = std::max(1, static_cast<int>(top - bottom));
  const engine::Vec3 centre{(left + right) / 2, (top + bottom) / 2, 0};
  if (!(banner->localPosition == centre)) banner->localPosition = centre;  // an idle table stays undrawn
  backing->SetSize(width, height);
  // The text stays 12 inside the backing at each side and 6 at top and bottom: a backing 680 wide
  // leaves it 656.
  label->SetSize(std::max(1, width - 24), std::max(1, height - 12));
}

void BuildSavingNotice(engine::Object* root) {
  engine::Object* object = engine::Object::Create("SavingNotice", root);
  object->AddComponent<engine::Panel>()->SetDepth(kPanelDepth);
  auto* notice = object->AddComponent<SavingNotice>();
  notice->banner = engine::Object::Create("Banner", object);
  notice->backing = notice->banner->AddComponent<engine::Sprite>();
  notice->backing->SetAtlas("ui");
  notice->backing->SetSpriteName("Dialog-Dim");
  notice->backing->SetColor({1, 1, 1, 0.55f});
  engine::Object* text = engine::Object::Create("Text", notice->banner);
  notice->label = text->AddComponent<engine::Label>();
  notice->label->SetFontSize(26);
  notice->label->SetDepth(1);
  notice->banner->SetActive(false);
}
