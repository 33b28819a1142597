/*
 * Builds the more-games dialog in code, once for portrait and once for landscape. ShapeFor derives
 * the box from the catalogue size, BuildDialog lays out the frame, title, rows and close button,
 * and BuildItem makes one row. The rows are built without names, descriptions or icon images; they
 * only hand their widgets to the UIAdGameItem. BuildMoreGames registers both copies with the
 * UIControl.
 */
#include "services/MoreGamesScene.h"

#include "control/Orientation.h"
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
constexpr int kRowW = 500, kRowH = 112, kRowStep = 120;
constexpr int kIconSize = 88;
// Positions are measured from the row's centre, so the left edge is -250 and the icon's centre is
// -250 + 16 + 44 = -190.
constexpr float kIconX = -kRowW / 2.f + 16 + kIconSize / 2.f;
// 500 - 16 - 88 - 16 - 56 = 324 wide. Centred on 32, the text runs from -130 to 194, and the last
// 56 units are left for the arrow.
constexpr int kTextW = kRowW - 16 - kIconSize - 16 - 56;
constexpr float kTextX = kIconX + kIconSize / 2.f + 16 + kTextW / 2.f;
constexpr float kTitleRoom = 120, kButtonRoom = 130;

// Portrait lists the apps in one column; landscape in two, so that the box needs no shrinking
// on a flat screen.
struct Shape {
  int columns;
  int boxW, boxH;
};

Shape ShapeFor(int orientation) {
  const int columns = orientation == Orientation::landscape ? 2 : 1;
  // Rounds up, so an incomplete last row still gets its space. Five apps need 5 rows in portrait,
  // a box of 560 by 850, and 3 rows in landscape, a box of 1080 by 610.
  const int rows = static_cast<int>((AdMoreGames::kCatalogueSize + columns - 1) / columns);
  return {columns, columns * (kRowW + 20) + 40, static_cast<int>(kTitleRoom + rows * kRowStep + kButtonRoom)};
}

UIAdGameItem* BuildItem(Object* parent, engine::Vec3 at) {
  Object* row = Object::Create("AdGameItem", parent);
  row->localPosition = at;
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
  // The name must stay on one line, because the description's area begins right beneath it.
  item->mAppName->SetWrap(false);
  item->mAppdesc = AddLabel(row, "Desc", {kTextX, -16, 0}, kTextW, 48, 20, kMutedInk);
  item->mAppdesc->SetAlignment(engine::Label::Align::Left);

  Object* go = Object::Create("Go", row);
  go->localPosition = {kRowW / 2.f - 32, 3, 0};
  UiSprite(go, "Icon-Next", 32, 32, kTextLayer)->SetColor(kMutedInk);
  return item;
}

UIAdMoreGames* BuildDialog(Object* parent, int orientation) {
  const Shape shape = ShapeFor(orientation);
  Frame frame = BuildFrame(parent, orientation == Orientation::landscape ? "MoreGamesLandscape" : "MoreGamesPortrait",
                           kMoreGamesDepth, shape.boxW, shape.boxH);
  AddPopOnShow(frame, kOpenClip, "AM_BoxClose", 0.25f);
  auto* dialog = AddDialog<UIAdMoreGames>(frame);
  const float top = shape.boxH / 2.f;
  AddLabel(frame.box, "Title", {0, top - 62, 0}, shape.boxW - 80, 64, 40, kInk)->SetKey("More games");
  const float columnStep = kRowW + 20;
  for (size_t i = 0; i < AdMoreGames::kCatalogueSize; ++i) {
    const int column = static_cast<int>(i) % shape.columns, row = static_cast<int>(i) / shape.columns;
    // Centres the columns on the box: a single column lies at 0, two lie at -260 and 260.
    const float x = (column - (shape.columns - 1) / 2.f) * columnStep;
    // Rows go down from below the title. In landscape top is 305, so the fourth app (i = 3) is in
    // column 1, row 1, at y = 305 - 120 - 60 - 120 = 5.
    const float y = top - kTitleRoom - kRowStep / 2.f - row * kRowStep;
    // Items are appended in catalogue-size order, left to right and then down, so an item's index
    // gives its place in the grid.
    dialog->uiAdGameItems.push_back(BuildItem(frame.box, {x, y, 0}));
  }
  dialog->uiConfirm = AddButton(frame.box, "Close", "Close", {0, -top + 72, 0}, 240, true);
  // A tap on the dimmed area around the box closes the dialog through the same OnClose that the
  // display root uses.
  engine::EventListener::Get(*frame.dimObject).onClick = [dialog](Object&) { dialog->OnClose(); };
  frame.root->SetActive(false);
  return dialog;
}

}  // namespace

void BuildMoreGames(Object* uiRoot, UIControl& uiControl) {
  // The list is current from the start, and the manager refreshes it on every resume.
  AdMoreGames::Instance();
  UIControl::DisplayCopies entry;
  entry.handover = UIControl::DisplayCopies::Handover::close;
  for (int orientation : {Orientation::portrait, Orientation::landscape}) {
    UIAdMoreGames* dialog = BuildDialog(uiRoot, orientation);
    uiControl.uiAdMoreGames[orientation] = dialog;
    entry.copies[orientation] = &dialog->object();
  }
  // Acts only on hiding, and goes through OnClose instead of just deactivating the copy. A request
  // to show does nothing here.
  entry.show = [](Object& copy, bool show) {
    if (auto* dialog = copy.GetComponent<UIAdMoreGames>(); dialog && !show) dialog->OnClose();
  };
  uiControl.AddDisplayCopies(std::move(entry));
}
