/*
 * Builds the object trees of the backdrop, card-back and card-face choosers and of the photo list,
 * and wires their parts into the dialog components. BuildThemeChoosers makes one set per
 * orientation, links it to the options screen of that orientation and registers the pairs with
 * UIControl. The two grid choosers share BuildChooser for the layout and WireChooser for the
 * pointers, and their item cells come from registered templates. Each dialog builder holds a
 * creation batch for its whole body, so the fields that OnCreate reads must be set before it
 * returns.
 */
#include "themes/ThemeScene.h"

#include <string>

#include "control/UIControl.h"
#include "dialogs/DialogParts.h"
#include "dialogs/UIOption.h"
#include "engine/core/Scene.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "themes/UIBackdrop.h"
#include "themes/UIBackdropItem.h"
#include "themes/UICardBack.h"
#include "themes/UICardBackItem.h"
#include "themes/UICardFront.h"
#include "themes/UIPhotoList.h"

namespace {

using engine::Object;
using namespace dialog_parts;

// Above the options screen (2100) and its language chooser (2150), under the game menu.
constexpr int kBackdropDepth = 2160;
constexpr int kCardBackDepth = 2170;
constexpr int kCardFrontDepth = 2180;
constexpr int kPhotoListDepth = 2190;  // over the backdrop chooser that opens it

constexpr int kThumb = 170;               // a backdrop's square thumbnail
constexpr int kBackW = 100, kBackH = 140;  // a card back, at the cards' shape

// One display's box and the grid's window in it.
struct Shape {
  int boxW, boxH;
  int viewW, viewH;
  int columns;
};
// Index 0 is portrait, 1 landscape. The columns times the cell width must fit viewW: 3 × 186 = 558
// of 600 here, and 6 × 186 = 1116 of 1120 in landscape.
constexpr Shape kBackdropShape[2] = {{640, 1060, 600, 820, 3}, {1160, 640, 1120, 420, 6}};
constexpr Shape kPhotoListShape[2] = {{640, 1000, 580, 700, 1}, {900, 640, 840, 360, 1}};
// With cells 116 wide, 5 columns take 580 of 600 and 9 take 1044 of 1120.
constexpr Shape kCardBackShape[2] = {{640, 1060, 600, 820, 5}, {1160, 640, 1120, 420, 9}};

// Carries the pieces from BuildChooser to WireChooser, which copies the pointers into the dialog.
struct Chooser {
  Frame frame;
  engine::ScrollView* view = nullptr;
  engine::Grid* grid = nullptr;
  Object* selectParent = nullptr;
  Object* select = nullptr;
  engine::Button* done = nullptr;
};

// The box with its title, a scrolling grid of `cellW` × `cellH` cells with the selection frame
// over it, and the Done button.
Chooser BuildChooser(Object* parent, const char* name, int depth, const char* title, const Shape& shape, int cellW,
                     int cellH, int frameW, int frameH) {
  Chooser chooser;
  chooser.frame = BuildFrame(parent, name, depth, shape.boxW, shape.boxH);
  AddPopOnShow(chooser.frame, kOpenClip, "AM_BoxClose", 0.25f);
  Object* box = chooser.frame.box;
  AddLabel(box, "Title", {0, shape.boxH / 2.f - 60, 0}, shape.boxW - 80, 64, 40, kInk)->SetKey(title);

  Object* window = Object::Create("Scroll View", box);
  window->localPosition = {0, 10, 0};
  chooser.view = window->AddComponent<engine::ScrollView>();
  chooser.view->size = {static_cast<float>(shape.viewW), static_cast<float>(shape.viewH)};
  window->AddComponent<engine::Collider>(engine::Vec2{}, chooser.view->size);
  Object* content = Object::Create("Content", window);
  chooser.view->content = content;
  Object* gridObject = Object::Create("Grid", content);
  // Centre of the top left cell, with the row centred in the window. Three columns of 186 in a
  // view 820 high give x = -186 and y = 410 - 93 = 317.
  gridObject->localPosition = {-(shape.columns - 1) * cellW / 2.f, shape.viewH / 2.f - cellH / 2.f, 0};
  chooser.grid = gridObject->AddComponent<engine::Grid>();
  chooser.grid->cellWidth = static_cast<float>(cellW);
  chooser.grid->cellHeight = static_cast<float>(cellH);
  chooser.grid->columns = shape.columns;
  // The frame hangs beside the grid, not in it, so it does not take up a cell; sharing the content
  // object lets it scroll with the items.
  chooser.selectParent = Object::Create("SelectParent", content);
  chooser.select = Object::Create("Select", chooser.selectParent);
  // One layer above the lock and New marks, which the item templates put on kTextLayer.
  auto* frameSprite = UiSprite(chooser.select, "Select-Frame", frameW, frameH, kTextLayer + 1);
  frameSprite->SetType(engine::Sprite::Type::Sliced);
  frameSprite->SetBorder({20, 20, 20, 20});

  chooser.done = AddButton(box, "Done", "Done", {0, -shape.boxH / 2.f + 70, 0}, 260, true);
  return chooser;
}

// Template of a backdrop cell. It has no picture or name of its own: UIBackdropItem::Create fills
// in both after instantiation.
Object* BuildBackdropItem(Object* parent) {
  Object* root = Object::Create("UI_BackdropItem", parent);
  root->AddComponent<engine::Collider>(engine::Vec2{}, engine::Vec2{kThumb, kThumb});
  auto* item = root->AddComponent<UIBackdropItem>();
  item->uiTexture = root->AddComponent<engine::Texture>();
  item->uiTexture->SetSize(kThumb, kThumb);
  item->uiTexture->SetDepth(kButtonLayer);
  // Left as created, since SetLock shows or hides it from the unlock record; the New mark below is
  // switched off here.
  item->uiInviteLockIconGo = Object::Create("Lock", root);
  auto* lock = item->uiInviteLockIconGo->AddComponent<engine::Sprite>();
  lock->SetAtlas("cards");
  lock->SetSpriteName("Card-Lock");
  lock->SetSize(50, 60);
  lock->SetDepth(kTextLayer);
  item->uiNewIconGo = Object::Create("New", root);
  // Offset 85 - 24 = 61, so the 40-unit mark ends at 81, 4 units inside the tile's top right
  // corner.
  item->uiNewIconGo->localPosition = {kThumb / 2.f - 24, kThumb / 2.f - 24, 0};
  UiSprite(item->uiNewIconGo, "New-Mark", 40, 40, kTextLayer);
  item->uiNewIconGo->SetActive(false);
  return root;
}

// Template of a card-back cell. Unlike a backdrop, which carries its own texture, the back is a
// sprite of the "cards" atlas, and its sprite name is left unset here.
Object* BuildCardBackItem(Object* parent) {
  Object* root = Object::Create("UI_CardBackItem", parent);
  root->AddComponent<engine::Collider>(engine::Vec2{}, engine::Vec2{kBackW, kBackH});
  auto* item = root->AddComponent<UICardBackItem>();
  item->uiTexture = root->AddComponent<engine::Sprite>();
  item->uiTexture->SetAtlas("cards");
  item->uiTexture->SetSize(kBackW, kBackH);
  item->uiTexture->SetDepth(kButtonLayer);
  item->uiLockIconGo = Object::Create("Lock", root);
  item->uiLockIcon = item->uiLockIconGo->AddComponent<engine::Sprite>();
  item->uiLockIcon->SetAtlas("cards");
  item->uiLockIcon->SetSpriteName("Card-Lock");
  item->uiLockIcon->SetSize(40, 48);
  item->uiLockIcon->SetDepth(kTextLayer);
  item->uiNewIconGo = Object::Create("New", root);
  // The 32-unit mark sits flush in the corner: 50 - 16 = 34 across and 70 - 16 = 54 up.
  item->uiNewIconGo->localPosition = {kBackW / 2.f - 16, kBackH / 2.f - 16, 0};
  UiSprite(item->uiNewIconGo, "New-Mark", 32, 32, kTextLayer);
  item->uiNewIconGo->SetActive(false);
  return root;
}

// "Your photo": a tile like the thumbnails, the last cell of the backdrop grid.
Object* BuildPhotoItem(Object* grid) {
  Object* root = Object::Create("~YourPhoto", grid);  // '~' sorts after every backdrop name
  root->AddComponent<engine::Collider>(engine::Vec2{}, engine::Vec2{kThumb, kThumb});
  // The tile gets no UIBackdropItem, so it has no lock or theme name; the chooser reaches it
  // through uiPhotoItem instead.
  auto* tile = UiSprite(root, "Button-Primary", kThumb, kThumb, kButtonLayer);
  tile->SetType(engine::Sprite::Type::Sliced);
  tile->SetBorder({24, 24, 24, 24});
  Object* icon = Object::Create("Icon", root);
  icon->localPosition = {0, 28, 0};
  UiSprite(icon, "Icon-Backdrop", 64, 64, kTextLayer)->SetColor(kOnPrimary);
  AddLabel(root, "Caption", {0, -42, 0}, kThumb - 20, 56, 28, kOnPrimary)->SetKey("Your photo");
  return root;
}

// Builds the photo list, hidden, with an empty grid. The row size is handed to the dialog along
// with the grid, so the two must agree on the cell dimensions.
UIPhotoList* BuildPhotoList(Object* parent, int orientation) {
  engine::CreationBatch batch;  // OnCreate sees the dialog wired
  // Any orientation other than 1 takes the portrait shape, which keeps the index inside the table.
  const Shape& shape = kPhotoListShape[orientation == 1 ? 1 : 0];
  // The 700-unit portrait view has room for about nine rows of this height, the 360-unit landscape
  // view for fewer than five.
  constexpr int kRowH = 76;
  Frame frame = BuildFrame(parent, "PhotoList", kPhotoListDepth, shape.boxW, shape.boxH);
  AddPopOnShow(frame, kOpenClip, "AM_BoxClose", 0.25f);
  Object* box = frame.box;
  AddLabel(box, "Title", {0, shape.boxH / 2.f - 60, 0}, shape.boxW - 80, 64, 40, kInk)->SetKey("Your photo");
  auto* dialog = AddDialog<UIPhotoList>(frame);
  dialog->uiFolder = AddLabel(box, "Folder", {0, shape.boxH / 2.f - 110, 0}, shape.boxW - 80, 36, 24, kMutedInk);
  // A long folder path has to stay on one line, as the label is only 36 units high.
  dialog->uiFolder->SetWrap(false);

  Object* window = Object::Create("Scroll View", box);
  window->localPosition = {0, -5, 0};
  dialog->uiScrollView = window->AddComponent<engine::ScrollView>();
  dialog->uiScrollView->size = {static_cast<float>(shape.viewW), static_cast<float>(shape.viewH)};
  window->AddComponent<engine::Collider>(engine::Vec2{}, dialog->uiScrollView->size);
  Object* content = Object::Create("Content", window);
  dialog->uiScrollView->content = content;
  Object* gridObject = Object::Create("Grid", content);
  // With a single column x stays 0; the first row's centre lies half a row below the top, at 350 -
  // 38 = 312 in portrait.
  gridObject->localPosition = {0, shape.viewH / 2.f - kRowH / 2.f, 0};
  dialog->uiGrid = gridObject->AddComponent<engine::Grid>();
  dialog->uiGrid->cellWidth = static_cast<float>(shape.viewW);
  dialog->uiGrid->cellHeight = kRowH;
  dialog->uiGrid->columns = 1;
  dialog->rowWidth = static_cast<float>(shape.viewW);
  dialog->rowHeight = kRowH;
  // Lies over the same area as the rows and starts hidden, so a newly built list does not yet say
  // that the folder is empty.
  dialog->uiEmpty = AddLabel(box, "Empty", {0, 10, 0}, shape.viewW - 40, 200, 32, kMutedInk);
  dialog->uiEmpty->SetKey("There are no PNG or JPEG pictures in this folder.");
  dialog->uiEmpty->object().SetActive(false);

  dialog->uiCloseBtn = AddButton(box, "Close", "Close", {0, -shape.boxH / 2.f + 70, 0}, 260, false);
  // Hidden while the batch is still open, as the batch lasts until the function returns.
  frame.root->SetActive(false);
  return dialog;
}

// Runs for each grid chooser built, four times in BuildThemeChoosers; the Has checks turn the
// later calls into no-ops.
void RegisterItemTemplates() {
  if (!engine::Prefabs::Has(UIBackdropItem::kTemplate)) engine::Prefabs::Register(UIBackdropItem::kTemplate, BuildBackdropItem);
  if (!engine::Prefabs::Has(UICardBackItem::kTemplate)) engine::Prefabs::Register(UICardBackItem::kTemplate, BuildCardBackItem);
}

// A chooser's dialog on its built pieces: the grid of items, the selection mark, Done.
template <class Dialog>
Dialog* WireChooser(const Chooser& chooser) {
  auto* dialog = AddDialog<Dialog>(chooser.frame);
  dialog->uiScrollView = chooser.view;
  dialog->uiGrid = chooser.grid;
  dialog->uiSelect = chooser.select;
  dialog->uiSelectParent = chooser.selectParent;
  dialog->uiDoneBtn = chooser.done;
  return dialog;
}

// Registers the portrait and landscape copies of one dialog as a pair, portrait first. Both
// objects must carry the Dialog component, because the show callback looks it up on whichever copy
// it is given.
template <class Dialog>
void AddCopies(UIControl& uiControl, Dialog* portrait, Dialog* landscape) {
  UIControl::DisplayCopies copies;
  copies.handover = UIControl::DisplayCopies::Handover::subScreen;
  copies.copies = {&portrait->object(), &landscape->object()};
  // The qualified call runs UIBase's own Show, even where Dialog or a class between them declares
  // another.
  copies.show = [](Object& copy, bool show) { copy.GetComponent<Dialog>()->UIBase::Show(show); };
  uiControl.AddDisplayCopies(std::move(copies));
}

}  // namespace

// Builds the backdrop chooser together with the photo list it opens. The catalogue cells are not
// made here; UIBackdrop adds them the first time it shows.
UIBackdrop* BuildBackdropChooser(Object* parent, int orientation) {
  engine::CreationBatch batch;  // OnCreate sees the dialog wired
  RegisterItemTemplates();
  const Shape& shape = kBackdropShape[orientation == 1 ? 1 : 0];
  // The cell is 186 and the selection frame 184, so the frame stands 7 units out from the 170
  // thumbnail on each side and still stays within its own cell.
  Chooser chooser = BuildChooser(parent, "Backdrop", kBackdropDepth, "Backdrops", shape, kThumb + 16, kThumb + 16,
                                 kThumb + 14, kThumb + 14);
  auto* dialog = WireChooser<UIBackdrop>(chooser);
  // Must be set before the batch closes, because UIBackdrop::OnCreate attaches its handlers to
  // this tile and to the photo list.
  dialog->uiPhotoItem = BuildPhotoItem(&chooser.grid->object());
  // Built under the chooser's parent, not inside its box, so the list is a dialog of its own that
  // can be shown and handed over separately.
  dialog->uiPhotoList = BuildPhotoList(parent, orientation);
  chooser.frame.root->SetActive(false);
  return dialog;
}

// Card-back counterpart of BuildBackdropChooser, without an extra tile or a second dialog.
UICardBack* BuildCardBackChooser(Object* parent, int orientation) {
  engine::CreationBatch batch;  // OnCreate sees the dialog wired
  RegisterItemTemplates();
  const Shape& shape = kCardBackShape[orientation == 1 ? 1 : 0];
  // Cells of 116 × 156 with a frame of 114 × 154, leaving the same margins as in the backdrop
  // grid.
  Chooser chooser = BuildChooser(parent, "CardBack", kCardBackDepth, "Card backs", shape, kBackW + 16, kBackH + 16,
                                 kBackW + 14, kBackH + 14);
  auto* dialog = WireChooser<UICardBack>(chooser);
  // The same atlas that the cells built by BuildCardBackItem draw from.
  dialog->uiCardBackAtlas = engine::Atlas::Get("cards");
  chooser.frame.root->SetActive(false);
  return dialog;
}

// Builds the card-face chooser with two fixed samples, so it needs no grid, scroll view or item
// template. Only the box width depends on the orientation.
UICardFront* BuildCardFrontChooser(Object* parent, int orientation) {
  engine::CreationBatch batch;  // OnCreate sees the dialog wired
  const int boxW = orientation == 1 ? 760 : 600;
  Frame frame = BuildFrame(parent, "CardFront", kCardFrontDepth, boxW, 560);
  AddPopOnShow(frame, kOpenClip, "AM_BoxClose", 0.25f);
  AddLabel(frame.box, "Title", {0, 220, 0}, boxW - 80, 64, 40, kInk)->SetKey("Card faces");
  auto* dialog = AddDialog<UICardFront>(frame);
  constexpr int kSampleW = 150, kSampleH = 210;
  for (int style = 0; style < 2; ++style) {
    Object* sample = Object::Create(style == 0 ? "Style0" : "Style1", frame.box);
    // At ±110 the 150-wide samples cover 35 to 185 on either side of the centre. The 170-wide
    // frame around one starts at 25, so it does not reach the other sample.
    sample->localPosition = {style == 0 ? -110.f : 110.f, 10, 0};
    auto* sprite = sample->AddComponent<engine::Sprite>();
    sprite->SetAtlas("cards");
    sprite->SetSpriteName(style == 0 ? "Card-Style-01" : "Card-Style-02");
    sprite->SetSize(kSampleW, kSampleH);
    sprite->SetDepth(kButtonLayer);
    sample->AddComponent<engine::Collider>(engine::Vec2{}, engine::Vec2{kSampleW, kSampleH});
    // The position in the list is the style number: 0 shows "Card-Style-01" and 1 shows
    // "Card-Style-02".
    dialog->uiCardFrontList[style] = sample;
  }
  dialog->uiSelect = Object::Create("Select", frame.box);
  auto* frameSprite = UiSprite(dialog->uiSelect, "Select-Frame", kSampleW + 20, kSampleH + 20, kTextLayer + 1);
  frameSprite->SetType(engine::Sprite::Type::Sliced);
  frameSprite->SetBorder({20, 20, 20, 20});
  dialog->uiDoneBtn = AddButton(frame.box, "Done", "Done", {0, -210, 0}, 260, true);
  frame.root->SetActive(false);
  return dialog;
}

// Both options pointers must be valid, as they are dereferenced without a check. The loop index
// serves as the orientation, so options[0] has to be the portrait screen.
void BuildThemeChoosers(Object* parent, UIControl& uiControl, const std::array<UIOption*, 2>& options) {
  Object* choosers = Object::Create("ThemeChoosers", parent);
  std::array<UIBackdrop*, 2> backdrops{};
  std::array<UICardBack*, 2> cardBacks{};
  std::array<UICardFront*, 2> cardFronts{};
  for (int i = 0; i < 2; ++i) {
    backdrops[i] = BuildBackdropChooser(choosers, i);
    cardBacks[i] = BuildCardBackChooser(choosers, i);
    cardFronts[i] = BuildCardFrontChooser(choosers, i);
    UIOption& option = *options[i];
    option.uiBackdrop = backdrops[i];
    option.uiCardBack = cardBacks[i];
    option.uiCardFront = cardFronts[i];
    UIBackdrop* backdrop = backdrops[i];
    UICardBack* cardBack = cardBacks[i];
    // The callbacks stay with the options screen after this function returns, so they capture the
    // pointer by value; capturing the local variables by reference would leave them dangling.
    option.refreshBackdrop = [backdrop] { backdrop->Refresh(); };
    option.refreshCardBack = [cardBack] { cardBack->Refresh(); };
  }
  // Pairs can be registered only after the loop, when both orientations exist. The photo list is a
  // pair of its own beside its chooser.
  AddCopies(uiControl, backdrops[0], backdrops[1]);
  AddCopies(uiControl, backdrops[0]->uiPhotoList, backdrops[1]->uiPhotoList);
  AddCopies(uiControl, cardBacks[0], cardBacks[1]);
  AddCopies(uiControl, cardFronts[0], cardFronts[1]);
}
