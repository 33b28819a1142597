/*
 * Builds the options screen and its language chooser twice, once for portrait and once for
 * landscape, and the three prompts for rating and inviting. A Shape holds the measures of one
 * copy, and the same building code reads them, with orientation 0 or 1 as the index. The rows go
 * into a grid inside a scroll view, in the order of the statements that add them.
 * BuildOptionScreens registers both pairs of copies with the UI control, which can then switch
 * between them. It takes the invitation prompt from the controller, so BuildRatePrompts must have
 * run before.
 */
#include "dialogs/OptionScene.h"

#include <functional>
#include <string>

#include "control/GameControl.h"
#include "control/UIBottom.h"
#include "control/UIControl.h"
#include "dialogs/DialogParts.h"
#include "dialogs/UIConstantString.h"
#include "dialogs/UILanguageItem.h"
#include "dialogs/UIOption.h"
#include "dialogs/UIRateBox.h"
#include "dialogs/UIRateTipBox.h"
#include "dialogs/UISelectLanguage.h"
#include "dialogs/UITipInvite.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollMoreMark.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Object;
using namespace dialog_parts;

// Under the game menu (2300) and the message boxes (3000 and up); a chooser above the screen
// that opens it, the prompts above every screen.
constexpr int kOptionDepth = 2100;
// Above the options screen that opens it, yet below the game menu.
constexpr int kLanguageDepth = 2150;
constexpr int kRateDepth = 2700;
constexpr int kRateTipDepth = 2710;
constexpr int kInviteDepth = 2720;

constexpr const char* kTipOpenClip = "AM_TipBox_OP";
constexpr int kRowHeight = 92;

// The shape of one display's copy: the box, the list's window in it, and the list's cells.
struct Shape {
  // The sizes of the box and of the list's window are in the box's units; viewY is the height of
  // the window's centre above the box's centre, and cellW includes the gap between cells.
  int boxW, boxH;
  int viewW, viewH;
  float viewY;
  int columns;
  int cellW;
};
// The lists show whole rows when at rest: ten in portrait, four pairs in landscape.
constexpr Shape kOptionShape[2] = {{640, 1180, 600, 920, 30, 1, 580}, {1160, 620, 1120, 368, 26, 2, 550}};
// In portrait the window shows eight cells of 84, which make up its 672. In landscape three
// columns of 336 take 1008 of its 1020.
constexpr Shape kLanguageShape[2] = {{620, 960, 580, 672, 0, 1, 540}, {1060, 620, 1020, 400, 0, 3, 336}};

// A window onto a list under the box: the grid inside it is the list, its first cell at the top.
engine::Grid* AddList(Object* box, const Shape& shape, int cellH, engine::ScrollView** view) {
  Object* window = Object::Create("Scroll View", box);
  // The window is only moved up or down, so its list stays centred across the box.
  window->localPosition = {0, shape.viewY, 0};
  *view = window->AddComponent<engine::ScrollView>();
  (*view)->size = {static_cast<float>(shape.viewW), static_cast<float>(shape.viewH)};
  // Covers the whole window, so that touches in the gaps between rows also land on the list.
  window->AddComponent<engine::Collider>(engine::Vec2{}, (*view)->size);
  Object* gridObject = Object::Create("Grid", window);
  // Centres the columns around 0. With two columns of 550 the first is centred at -275 and the
  // second at 275; with a single column this is 0. The y below puts the first cell's upper edge on
  // the window's: 184 - 46 = 138 for the landscape options.
  const float left = -(shape.columns - 1) * shape.cellW / 2.f;
  gridObject->localPosition = {left, shape.viewH / 2.f - cellH / 2.f, 0};
  auto* grid = gridObject->AddComponent<engine::Grid>();
  grid->cellWidth = static_cast<float>(shape.cellW);
  grid->cellHeight = static_cast<float>(cellH);
  grid->columns = shape.columns;
  (*view)->content = gridObject;
  return grid;
}

// While rows lie below the list's window its bottom edge fades into the box and a small arrow
// sits under it, in the gap above Done; both go once the list is scrolled to its end.
void AddMoreBelowMark(engine::ScrollView* view, const Shape& shape) {
  Object* window = &view->object();
  // Hung beside the window and not inside its list, so it stays in place while the rows move.
  Object* more = Object::Create("MoreBelow", window->parent());
  // In portrait this is 30 - 460 = -430. The arrow then covers -432 to -468, and the Done button
  // starts at -488. In landscape the edge is at -158, the arrow ends at -196 and Done starts at
  // -208.
  const float bottom = window->localPosition.y - shape.viewH / 2.f;
  more->localPosition = {0, bottom, 0};
  constexpr int kFadeH = 36;
  Object* fade = Object::Create("Fade", more);
  fade->localPosition = {0, kFadeH / 2.f, 0};
  // Drawn above the rows' captions and icons, which would otherwise show through the fade.
  UiSprite(fade, "List-Fade", shape.viewW, kFadeH, kTextLayer + 2);
  Object* arrow = Object::Create("Arrow", more);
  arrow->localPosition = {0, -20, 0};
  auto* pill = UiSprite(arrow, "Button-Primary", 72, 36, kTextLayer + 2);
  pill->SetType(engine::Sprite::Type::Sliced);
  pill->SetBorder({16, 16, 16, 16});
  Object* chevron = Object::Create("Chevron", arrow);
  chevron->localPosition = {0, 2, 0};
  UiSprite(chevron, "Icon-Collapse", 30, 30, kTextLayer + 3)->SetColor(kOnPrimary);
  // Sits on the window and not on the mark, since the mark is what gets hidden.
  auto* mark = window->AddComponent<engine::ScrollMoreMark>();
  mark->view = view;
  mark->mark = more;
}

// A row of the options list: its panel, icon and caption, with room on the right for its control.
Object* AddRow(Object* grid, int index, int w, const char* icon, const char* key, int controlRoom) {
  // The zero in front makes the order of the names the order of the rows: without it "10" would
  // sort before "2".
  Object* row = Object::Create((index < 10 ? "0" : "") + std::to_string(index), grid);
  auto* panel = UiSprite(row, "Button-Secondary", w, kRowHeight - 8, kBoxLayer + 1);
  panel->SetType(engine::Sprite::Type::Sliced);
  panel->SetBorder({24, 24, 24, 24});
  Object* iconObject = Object::Create("Icon", row);
  iconObject->localPosition = {-w / 2.f + 40, 2, 0};
  UiSprite(iconObject, icon, 44, 44, kTextLayer)->SetColor(kInk);
  // The caption starts 76 units from the left edge and ends 12 units before the room kept for the
  // control. In a row of 564 with 140 kept, it is 336 wide and ends at 130, while the switch's
  // touch area starts at 142.
  const int labelW = w - 88 - controlRoom;
  engine::Label* caption = AddLabel(row, "Caption", {-w / 2.f + 76 + labelW / 2.f, 2, 0}, labelW, 64, 30, kInk);
  caption->SetAlignment(engine::Label::Align::Left);
  caption->SetWrap(false);
  caption->SetKey(key);
  return row;
}

// A whole row that acts when tapped.
void MakeTappable(Object* row, int w, std::function<void()> action) {
  // As high as the visible panel, which is 8 units lower than the cell, so neighbouring rows do
  // not share an edge.
  row->AddComponent<engine::Collider>(engine::Vec2{}, engine::Vec2{static_cast<float>(w), kRowHeight - 8.f});
  // Without an action the row only gets its collider; the options screen is handed such rows as
  // objects and has to attach the handling itself.
  if (action) engine::EventListener::Get(*row).onClick = [action](Object&) { action(); };
}

void AddChevron(Object* row, int w) {
  Object* chevron = Object::Create("Chevron", row);
  chevron->localPosition = {w / 2.f - 36, 2, 0};
  UiSprite(chevron, "Icon-Next", 36, 36, kTextLayer)->SetColor(kMutedInk);
}

// An on/off switch whose lit half shows while it is on.
engine::Toggle* AddSwitch(Object* row, int w) {
  Object* object = Object::Create("Switch", row);
  object->localPosition = {w / 2.f - 70, 2, 0};
  UiSprite(object, "Toggle-Off", 96, 48, kButtonLayer);
  Object* on = Object::Create("On", object);
  engine::Sprite* lit = UiSprite(on, "Toggle-On", 96, 48, kTextLayer);
  // Larger than the art of 96 by 48, and as wide as the 140 units that the switch rows keep free,
  // so it does not reach the caption.
  object->AddComponent<engine::Collider>(engine::Vec2{}, engine::Vec2{140, 80});
  auto* toggle = object->AddComponent<engine::Toggle>();
  // The lit half covers the unlit one completely, so showing or hiding this one sprite is enough
  // to change the look.
  toggle->checkmark = lit;
  return toggle;
}

// Three tabs across a row, one of them on.
std::array<engine::Toggle*, 3> AddOrientationTabs(Object* row, int w) {
  std::array<engine::Toggle*, 3> tabs{};
  const char* keys[3] = {"Portrait", "Landscape", "Auto"};
  // For a row of 564 each tab is 180 wide, with centres at -184, 0 and 184. The tabs take 548
  // units with their two gaps of 4, so they stay inside the row.
  const int tabW = (w - 24) / 3;
  for (int i = 0; i < 3; ++i) {
    Object* tab = Object::Create(keys[i], row);
    tab->localPosition = {(i - 1) * (tabW + 4.f), 2, 0};
    auto* off = UiSprite(tab, "Tab-Off", tabW, 64, kButtonLayer);
    off->SetType(engine::Sprite::Type::Sliced);
    off->SetBorder({20, 20, 20, 20});
    Object* on = Object::Create("On", tab);
    engine::Sprite* lit = UiSprite(on, "Tab-On", tabW, 64, kButtonLayer + 1);
    lit->SetType(engine::Sprite::Type::Sliced);
    lit->SetBorder({20, 20, 20, 20});
    engine::Label* caption = AddLabel(tab, "Caption", {0, 0, 0}, tabW - 20, 50, 26, kInk);
    caption->SetWrap(false);
    caption->SetKey(keys[i]);
    tab->AddComponent<engine::Collider>();
    auto* toggle = tab->AddComponent<engine::Toggle>();
    // The shared group number makes the three tabs exclude one another.
    toggle->group = 1;
    toggle->checkmark = lit;
    // The index follows the keys: 0 is portrait, 1 landscape and 2 auto, and users of the array
    // depend on that order.
    tabs[i] = toggle;
  }
  return tabs;
}

Object* BuildLanguageItem(Object* parent, int w) {
  Object* root = Object::Create("UI_LanguageItem", parent);
  auto* item = root->AddComponent<UILanguageItem>();
  auto* panel = UiSprite(root, "Button-Secondary", w - 12, 76, kBoxLayer + 1);
  panel->SetType(engine::Sprite::Type::Sliced);
  panel->SetBorder({24, 24, 24, 24});
  root->AddComponent<engine::Collider>();
  // Moved 24 to the left to leave room for the check mark: at a width of 540 the name ends at 191
  // and the mark begins at 206.
  item->uiCountry = AddLabel(root, "Country", {-24, 2, 0}, w - 110, 60, 32, kInk);
  item->uiCountry->SetWrap(false);
  item->uiSelectedGo = Object::Create("Selected", root);
  item->uiSelectedGo->localPosition = {w / 2.f - 44, 2, 0};
  UiSprite(item->uiSelectedGo, "Icon-Check", 40, 40, kTextLayer)->SetColor(engine::Color::FromRgb(0x2f7d5b));
  return root;
}

void RegisterLanguageItems() {
  // Each chooser calls this, so the second call must do nothing. Testing the first template is
  // enough, as both are registered together.
  if (engine::Prefabs::Has(UILanguageItem::kTemplate)) return;
  engine::Prefabs::Register(UILanguageItem::kTemplate,
                            [](Object* parent) { return BuildLanguageItem(parent, kLanguageShape[0].cellW); });
  engine::Prefabs::Register(UILanguageItem::kTemplateHorizontal,
                            [](Object* parent) { return BuildLanguageItem(parent, kLanguageShape[1].cellW); });
}

Frame BuildScreenFrame(Object* parent, const char* name, int depth, const Shape& shape, const char* title) {
  Frame frame = BuildFrame(parent, name, depth, shape.boxW, shape.boxH);
  AddPopOnShow(frame, kOpenClip, "AM_BoxClose", 0.25f);
  // Placed from the top edge, so the title keeps the same distance to it in boxes of any height.
  AddLabel(frame.box, "Title", {0, shape.boxH / 2.f - 58, 0}, shape.boxW - 80, 64, 40, kInk)->SetKey(title);
  return frame;
}

UISelectLanguage* BuildLanguageChooser(Object* parent, int orientation) {
  RegisterLanguageItems();
  const Shape& shape = kLanguageShape[orientation];
  Frame frame = BuildScreenFrame(parent, orientation ? "SelectLanguage-Landscape" : "SelectLanguage", kLanguageDepth,
                                 shape, "Language");
  auto* chooser = AddDialog<UISelectLanguage>(frame);
  chooser->uiOrientation = orientation;
  // Also sets uiScrollview, which the next line uses, so the list has to be made first. The grid
  // starts empty here; its items come from the registered templates.
  chooser->uiTable = AddList(frame.box, shape, 84, &chooser->uiScrollview);
  chooser->uiSelectParentView = Object::Create("SelectParent", &chooser->uiScrollview->object());
  chooser->uiConfirmBtn = AddButton(frame.box, "Confirm", "OK", {0, -shape.boxH / 2.f + 62, 0}, 280, true);
  engine::EventListener::Get(*frame.dimObject).onClick = [chooser](Object&) { chooser->OnClose(); };
  frame.root->SetActive(false);
  return chooser;
}

// A two-button prompt: its text above a later and a primary button.
struct Prompt {
  Frame frame;
  engine::Label* text = nullptr;
  engine::Button* later = nullptr;
  // Stays null when BuildPrompt is given no key for it.
  engine::Button* primary = nullptr;
};
Prompt BuildPrompt(Object* parent, const char* name, int depth, int h, const std::string& textKey,
                   const char* primaryKey) {
  Prompt prompt;
  prompt.frame = BuildFrame(parent, name, depth, 580, h);
  AddPopOnShow(prompt.frame, kTipOpenClip, "AM_TipBox_CL", 0.25f);
  prompt.text = AddLabel(prompt.frame.box, "Text", {0, h / 2.f - 120, 0}, 500, 150, 32, kInk);
  prompt.text->SetKey(textKey);
  // The text is measured from the top edge and the buttons from the bottom one: a height of 360
  // gives 60 and -116, a height of 440 gives 100 and -156.
  const float buttonY = -h / 2.f + 64;
  prompt.later = AddButton(prompt.frame.box, "Later", "Later", {-130, buttonY, 0}, 230, false);
  if (primaryKey) prompt.primary = AddButton(prompt.frame.box, "Primary", primaryKey, {130, buttonY, 0}, 230, true);
  return prompt;
}

}  // namespace

UIOption* BuildOptionScreen(Object* parent, int orientation) {
  const Shape& shape = kOptionShape[orientation];
  Frame frame = BuildScreenFrame(parent, orientation ? "Option-Landscape" : "Option", kOptionDepth, shape, "Options");
  auto* option = AddDialog<UIOption>(frame);
  // Fills in the scroll view that the mark on the next line is attached to.
  option->uiGrid = AddList(frame.box, shape, kRowHeight, &option->uiScrollview);
  AddMoreBelowMark(option->uiScrollview, shape);
  Object* grid = &option->uiGrid->object();
  // The panels are 16 units narrower than their cells: 564 in portrait and 534 in landscape.
  // Everything in a row is placed from this width, so both copies use the same code.
  const int w = shape.cellW - 16;
  // Counts cells, not settings: orientation takes two, one for its heading and one for its tabs.
  // The screen ends up with 17 cells, more than either window can show at once, so both copies
  // scroll.
  int index = 0;
  option->uiSound = AddSwitch(AddRow(grid, index++, w, "Icon-Sound", "Sound", 140), w);
  option->uiDraw3 = AddSwitch(AddRow(grid, index++, w, "Icon-Draw3", "Draw three", 140), w);
  option->uiHint = AddSwitch(AddRow(grid, index++, w, "Icon-Hint", "Hints", 140), w);
  option->uiLeftHand = AddSwitch(AddRow(grid, index++, w, "Icon-LeftHand", "Left-handed", 140), w);
  AddRow(grid, index++, w, "Icon-Orientation", "Orientation", 0);
  // Made by hand, as the tabs need the whole width and no icon or caption, but named by the rule
  // of AddRow so that it keeps its place.
  Object* tabs = Object::Create((index < 10 ? "0" : "") + std::to_string(index), grid);
  ++index;
  option->uiOrientation = AddOrientationTabs(tabs, w);

  Object* backdrop = AddRow(grid, index++, w, "Icon-Backdrop", "Backdrop", 120);
  MakeTappable(backdrop, w, nullptr);
  Object* thumb = Object::Create("Preview", backdrop);
  thumb->localPosition = {w / 2.f - 80, 0, 0};
  // A texture and not an atlas sprite, filled as a cover so that a picture of other proportions is
  // cropped and not stretched.
  option->uiBackdropTexture = thumb->AddComponent<engine::Texture>();
  option->uiBackdropTexture->SetSize(46, 78);
  option->uiBackdropTexture->SetFill(engine::Texture::Fill::Cover);
  option->uiBackdropTexture->SetDepth(kTextLayer);
  AddChevron(backdrop, w);
  option->uiBackdropBtn = backdrop;

  // Takes index by reference, so each call uses up the next cell. The sprite gets its atlas and
  // size here but no picture, which is left to the screen.
  auto cardPreview = [&](const char* icon, const char* key, engine::Sprite** sprite) {
    Object* row = AddRow(grid, index++, w, icon, key, 120);
    MakeTappable(row, w, nullptr);
    Object* preview = Object::Create("Preview", row);
    preview->localPosition = {w / 2.f - 80, 0, 0};
    *sprite = preview->AddComponent<engine::Sprite>();
    (*sprite)->SetAtlas("cards");
    (*sprite)->SetSize(56, 78);
    (*sprite)->SetDepth(kTextLayer);
    AddChevron(row, w);
    return row;
  };
  option->uiCardBackBtn = cardPreview("Icon-CardBack", "Card back", &option->uiCardBackSprite);
  option->uiCardFrontBtn = cardPreview("Icon-CardFace", "Card face", &option->uiCardFrontSprite);

  Object* language = AddRow(grid, index++, w, "Icon-Language", "Language", 230);
  MakeTappable(language, w, nullptr);
  engine::Label* current = AddLabel(language, "Current", {w / 2.f - 160, 2, 0}, 200, 56, 28, kMutedInk);
  current->SetAlignment(engine::Label::Align::Right);
  current->SetWrap(false);
  current->SetKey("language");  // each language's own name for itself
  AddChevron(language, w);
  option->uiLanguageBtn = language;
  option->uiRelax = AddSwitch(AddRow(grid, index++, w, "Icon-Info", "Relax mode", 140), w);
  // After the choosers, so that the rows above keep their places.
  option->uiFourColour = AddSwitch(AddRow(grid, index++, w, "Icon-CardFace", "Four-colour suits", 140), w);
  // The width comes from UIOption, which also holds this row's caption, so both sides work with
  // one value.
  Object* speech = AddRow(grid, index++, w, "Icon-Speech", "Speech", UIOption::kSwitchRoom);
  option->uiSpeech = AddSwitch(speech, w);
  // AddRow makes exactly one label and AddSwitch none, so the first is the caption. Another label
  // placed before it in the row would be picked instead.
  option->uiSpeechCaption = speech->GetComponentsInChildren<engine::Label>().front();
  // The switches stay together, above the actions; only the actions move down.
  option->uiWinnable = AddSwitch(AddRow(grid, index++, w, "Icon-Check", "Still winnable?", 140), w);

  struct Action {
    const char* icon;
    const char* key;
    void (UIOption::*handler)();
  };
  for (Action action : {Action{"Icon-Mail", "Feedback", &UIOption::OnContactUsBtn},
                        Action{"Icon-Share", "Invite friends", &UIOption::OnInviteBtn},
                        Action{"Icon-Quit", "Quit", &UIOption::OnQuitBtn}}) {
    Object* row = AddRow(grid, index++, w, action.icon, action.key, 60);
    // The handler is copied into the lambda because the loop variable is gone when the row is
    // tapped; option is a pointer to the screen and must still be alive then.
    MakeTappable(row, w, [option, handler = action.handler] { (option->*handler)(); });
    AddChevron(row, w);
  }

  option->uiConfirm = AddButton(frame.box, "Done", "Done", {0, -shape.boxH / 2.f + 62, 0}, 300, true);
  // A sibling of the options screen and not its child, so hiding the screen does not by itself
  // hide the chooser.
  option->uiLanguage = BuildLanguageChooser(parent, orientation);
  engine::EventListener::Get(*frame.dimObject).onClick = [option](Object&) { option->OnClose(); };
  frame.root->SetActive(false);
  return option;
}

std::array<UIOption*, 2> BuildOptionScreens(Object* parent, UIControl& uiControl, GameControl& control) {
  Object* screens = Object::Create("Options", parent);
  std::array<UIOption*, 2> copies{BuildOptionScreen(screens, 0), BuildOptionScreen(screens, 1)};
  // Copies the pointer as it is now. If the prompts were built afterwards, both screens would keep
  // the old value.
  for (UIOption* option : copies) option->uiTipInvite = control.uiTipInvite;
  // The bottom bar of each display opens its own copy.
  uiControl.uiOption = {copies[0], copies[1]};
  // Stops at the shorter of the two lists. The bars must already be in uiBottom, as those added
  // later would get no screen.
  for (size_t i = 0; i < uiControl.uiBottom.size() && i < copies.size(); ++i) uiControl.uiBottom[i]->uiOption = copies[i];
  UIControl::DisplayCopies options;
  // The screens and the choosers are registered separately and with different kinds of handover,
  // because a chooser is opened on top of its screen.
  options.handover = UIControl::DisplayCopies::Handover::screen;
  // Portrait first, the same order as in the chooser list below, so that an index means the same
  // display in both.
  options.copies = {&copies[0]->object(), &copies[1]->object()};
  // The qualified name calls the base class's Show directly, so an override in UIOption would not
  // run when the copies are swapped. The choosers below do the same.
  options.show = [](Object& copy, bool show) { copy.GetComponent<UIOption>()->UIBase::Show(show); };
  uiControl.AddDisplayCopies(std::move(options));
  UIControl::DisplayCopies languages;
  languages.handover = UIControl::DisplayCopies::Handover::subScreen;
  languages.copies = {&copies[0]->uiLanguage->object(), &copies[1]->uiLanguage->object()};
  languages.show = [](Object& copy, bool show) { copy.GetComponent<UISelectLanguage>()->UIBase::Show(show); };
  uiControl.AddDisplayCopies(std::move(languages));
  return copies;
}

void BuildRatePrompts(Object* parent, GameControl& control) {
  Object* prompts = Object::Create("RatePrompts", parent);

  Prompt rate = BuildPrompt(prompts, "RateBox", kRateDepth, 440, "Enjoying the game?", nullptr);
  // Moves the text up from 100 to make room: the hint is at 90, the stars are at 0 and the button
  // at -156.
  rate.text->object().localPosition.y = 150;
  engine::Label* hint = AddLabel(rate.frame.box, "Hint", {0, 90, 0}, 500, 50, 28, kMutedInk);
  hint->SetKey("Tap a star to rate the game.");
  auto* box = AddDialog<UIRateBox>(rate.frame);
  for (int i = 0; i < 5; ++i) {
    Object* background = Object::Create("Star", rate.frame.box);
    // Five stars in steps of 92, from -184 to 184, with the third in the middle.
    background->localPosition = {(i - 2) * 92.f, 0, 0};
    UiSprite(background, "Star-Empty", 76, 76, kButtonLayer);
    // The collider is on the empty star, which stays active; the filled one starts hidden and
    // could not take the tap.
    background->AddComponent<engine::Collider>();
    Object* star = Object::Create("Filled", background);
    UiSprite(star, "Star", 76, 76, kTextLayer);
    star->SetActive(false);
    box->uiStarBGList.push_back(background);
    // Both lists grow together, so one index names the empty and the filled picture of the same
    // star; index 0 is the leftmost.
    box->uiStarList.push_back(star);
  }
  // There is no primary button in this prompt, so the remaining one moves from -130 to the centre.
  rate.later->object().localPosition.x = 0;
  box->uiCloseBtn = rate.later;
  rate.frame.root->SetActive(false);
  control.uiRateBox = box;

  Prompt tip = BuildPrompt(prompts, "RateTipBox", kRateTipDepth, 360,
                           "Rate us to unlock new card backs and backdrops.", "Rate us");
  auto* tipBox = AddDialog<UIRateTipBox>(tip.frame);
  tipBox->uiLaterBtn = tip.later;
  // Present because a key was passed for it, unlike in the star prompt.
  tipBox->uiRateBtn = tip.primary;
  tip.frame.root->SetActive(false);
  control.uiRateTipBox = tipBox;

  Prompt invite = BuildPrompt(prompts, "TipInvite", kInviteDepth, 360, UIConstantString::INVITE_FRIENDS_MESSAGE, "Invite");
  auto* inviteBox = AddDialog<UITipInvite>(invite.frame);
  inviteBox->uiLaterBtn = invite.later;
  inviteBox->uiConfirmBtn = invite.primary;
  invite.frame.root->SetActive(false);
  // The options screens read this field when they are built.
  control.uiTipInvite = inviteBox;
}
