#include "services/MoreGamesScene.h"

#include "control/UIControl.h"
#include "dialogs/DialogParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "services/AdMoreGames.h"
#include "services/UIAdGameItem.h"
#include "services/UIAdMoreGames.h"

namespace {

using engine::Object;
using namespace dialog_parts;

// Over the leaderboard (2400), under the win screen (2500).
constexpr int kMoreGamesDepth = 2450;
constexpr int kBoxW = 600, kBoxH = 860;
constexpr int kRowW = 560, kRowH = 112, kRowStep = 120;
constexpr int kIconSize = 88;
constexpr float kIconX = -kRowW / 2.f + 16 + kIconSize / 2.f;
constexpr int kTextW = 360;
constexpr float kTextX = kIconX + kIconSize / 2.f + 16 + kTextW / 2.f;

UIAdGameItem* BuildItem(Object* parent, float y) {
  Object* row = Object::Create("AdGameItem", parent);
  row->localPosition = {0, y, 0};
  engine::Sprite* back = UiSprite(row, "Button-Secondary", kRowW, kRowH, kButtonLayer);
  back->SetType(engine::Sprite::Type::Sliced);
  back->SetBorder({24, 24, 24, 24});
  row->AddComponent<engine::Collider>();
  auto* item = row->AddComponent<UIAdGameItem>();
  item->mAdGameItemButton = row->AddComponent<engine::Button>();

  Object* icon = Object::Create("Icon", row);
  icon->localPosition = {kIconX, 3, 0};
  item->mAppIcon = icon->AddComponent<engine::Texture>();
  item->mAppIcon->SetSize(kIconSize, kIconSize);
  item->mAppIcon->SetDepth(kTextLayer);

  item->mAppName = AddLabel(row, "Name", {kTextX, 24, 0}, kTextW, 40, 28, kInk);
  item->mAppName->SetAlignment(engine::Label::Align::Left);
  item->mAppName->SetWrap(false);
  item->mAppdesc = AddLabel(row, "Desc", {kTextX, -16, 0}, kTextW, 48, 20, kMutedInk);
  item->mAppdesc->SetAlignment(engine::Label::Align::Left);

  Object* go = Object::Create("Go", row);
  go->localPosition = {kRowW / 2.f - 32, 3, 0};
  UiSprite(go, "Icon-Next", 32, 32, kTextLayer)->SetColor(kMutedInk);
  return item;
}

}  // namespace

void BuildMoreGames(Object* uiRoot, UIControl& uiControl) {
  Frame frame = BuildFrame(uiRoot, "MoreGames", kMoreGamesDepth, kBoxW, kBoxH);
  AddPopOnShow(frame, kOpenClip, "AM_BoxClose", 0.25f);
  auto* dialog = AddDialog<UIAdMoreGames>(frame);
  AddLabel(frame.box, "Title", {0, kBoxH / 2.f - 62, 0}, kBoxW - 80, 64, 40, kInk)->SetKey("More games");
  const float firstRowY = kBoxH / 2.f - 180;
  for (size_t i = 0; i < AdMoreGames::kCatalogueSize; ++i)
    dialog->uiAdGameItems.push_back(BuildItem(frame.box, firstRowY - kRowStep * static_cast<float>(i)));
  dialog->uiConfirm = AddButton(frame.box, "Close", "Close", {0, -kBoxH / 2.f + 72, 0}, 240, true);
  engine::EventListener::Get(*frame.dimObject).onClick = [dialog](Object&) { dialog->OnClose(); };
  frame.root->SetActive(false);

  // The list is current from the start, and the manager refreshes it on every resume.
  AdMoreGames::Instance();
  uiControl.uiAdMoreGames = dialog;
  UIControl::DisplayCopies entry;
  entry.handover = UIControl::DisplayCopies::Handover::close;
  entry.copies = {frame.root, frame.root};
  entry.show = [dialog](Object&, bool show) {
    if (!show) dialog->OnClose();
  };
  uiControl.AddDisplayCopies(std::move(entry));
}
