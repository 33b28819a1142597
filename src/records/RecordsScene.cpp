/*
 * Builds the statistics, seven-day and score board screens in code, one hidden copy of each per
 * display. BuildRecordsScreens makes both copies, links each seven-day screen with its score board
 * and connects them to the UIControl and the bottom bars. Each builder picks a table of measures
 * by orientation, makes a frame, adds the screen's component and then fills that component's
 * pointers with the labels, buttons and slots it creates. Slots for day cells and table rows get
 * no cell or row here; the templates for those are registered before the screens that have slots
 * are built.
 */
#include "records/RecordsScene.h"

#include <string>
#include <utility>

#include "control/Orientation.h"
#include "control/UIBottom.h"
#include "control/UIControl.h"
#include "dialogs/DialogParts.h"
#include "engine/core/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "records/UIDaily2.h"
#include "records/UIDaily2Item.h"
#include "records/UIDaily3.h"
#include "records/UIDaily3HistoryItem.h"
#include "records/UIDaily3Item.h"
#include "records/UIStatistics.h"

namespace {

using engine::Object;
using engine::Vec3;
using namespace dialog_parts;

// Above the game menu, the leaderboard and the win screen, below the message boxes (the reset
// question comes over the statistics); the score board opens over the seven-day screen.
constexpr int kStatisticsDepth = 2610;
constexpr int kSevenDayDepth = 2620;
constexpr int kScoreBoardDepth = 2630;
// Over the lists of the score board.
constexpr int kTipLayer = kTextLayer + 2;

const engine::Color kGold = engine::Color::FromRgb(0xf2c14e);

// Rows of a table: number, date and score columns, the best mark at the right end.
constexpr int kRowWidth = 520;
// Centres of the columns, measured from the middle of the row. The date box is 200 wide and spans
// -130 to 70, and the 140-wide score box goes on from 70 to 210. The 40-wide mark ends at 248,
// inside the row's edge at 260, so widening one column means moving its neighbours.
constexpr float kNoX = -205, kDateX = -30, kScoreX = 140, kMarkX = 228;

Object* Child(Object* parent, const char* name, Vec3 at = {}) {
  Object* object = Object::Create(name, parent);
  object->localPosition = at;
  return object;
}

// Sliced drawing keeps the border strips at their own size and stretches the middle, so one sprite
// can serve several sizes: Date-Cell is 126 by 170 on the seven-day screen and 68 by 60 on the
// score board. Width and height need at least twice the border; the progress bar, 24 high with a
// border of 12, just meets that.
engine::Sprite* Sliced(Object* object, const char* sprite, int w, int h, int layer, float border) {
  engine::Sprite* s = UiSprite(object, sprite, w, h, layer);
  s->SetType(engine::Sprite::Type::Sliced);
  s->SetBorder({border, border, border, border});
  return s;
}

// A faint stripe behind a row, so the eye follows it across the columns.
void Stripe(Object* parent, int w, int h) {
  Object* stripe = Child(parent, "Stripe");
  UiSprite(stripe, "Dialog-Dim", w, h, kBoxLayer)->SetAlpha(0.06f);
}

engine::Label* KeyLabel(Object* parent, const char* key, Vec3 at, int w, int h, int font, engine::Color color) {
  engine::Label* label = AddLabel(parent, key, at, w, h, font, color);
  label->SetKey(key);
  return label;
}

// One line, shrunk to fit: figures and short heads never wrap into two lines.
engine::Label* Figure(Object* parent, const char* name, Vec3 at, int w, int h, int font) {
  engine::Label* label = AddLabel(parent, name, at, w, h, font, kInk);
  label->SetWrap(false);
  return label;
}

engine::Button* CloseButton(Object* box, int w, int h) {
  Object* object = Child(box, "Close", {w / 2.f - 46, h / 2.f - 46, 0});
  UiSprite(object, "Icon-Close", 52, 52, kButtonLayer)->SetColor(kMutedInk);
  object->AddComponent<engine::Collider>()->size = {80, 80};
  return object->AddComponent<engine::Button>();
}

void TableHead(Object* parent, float y, int font) {
  // The first letter picks the width: Date starts with D and gets 200 like the column under it,
  // the other two get 110. A new head that begins with D would also be made wide.
  for (auto [key, x] : {std::pair{"No.", kNoX}, std::pair{"Date", kDateX}, std::pair{"Score", kScoreX}})
    KeyLabel(parent, key, {x, y, 0}, key[0] == 'D' ? 200 : 110, 40, font, kMutedInk)->SetWrap(false);
}

// --- templates ---

Object* BuildDaily3Item(Object* parent) {
  Object* root = Child(parent, "UI_Daily3Item");
  auto* item = root->AddComponent<UIDaily3Item>();
  constexpr int kW = 126, kH = 170;
  // The unsolved and solved looks are siblings under one root, while the day label hangs on the
  // root itself and so does not depend on which look is switched on.
  item->uiUndoneGo = Child(root, "Undone");
  Sliced(item->uiUndoneGo, "Date-Cell", kW, kH, kBoxLayer, 16);
  UiSprite(Child(item->uiUndoneGo, "Crown", {0, 20, 0}), "Crown-Empty", 80, 80, kButtonLayer);
  item->uiDoneGo = Child(root, "Done");
  Sliced(item->uiDoneGo, "Date-Cell-Solved", kW, kH, kBoxLayer, 16);
  Object* crown = Child(item->uiDoneGo, "Crown", {0, 20, 0});
  UiSprite(crown, "Crown", 80, 80, kButtonLayer);
  item->uiDayLabel = Figure(root, "Day", {0, -52, 0}, kW - 14, 40, 22);
  item->ani = root->AddComponent<engine::Animator>();
  engine::Clip done;
  done.length = 0.5f;
  // The clip scales the solved crown only: from 0.3 of its size at the start to 1.25 at 0.3 s,
  // then back to 1 at 0.5 s. The last key falls on the clip's length and has to be 1, or the crown
  // would end at the wrong size.
  done.scales.push_back({crown, {{0, {0.3f, 0.3f, 1}, true}, {0.3f, {1.25f, 1.25f, 1}, true}, {0.5f, {1, 1, 1}}}});
  item->ani->AddClip(UIDaily3Item::kDoneClip, std::move(done));
  return root;
}

Object* BuildDaily3HistoryItem(Object* parent) {
  Object* root = Child(parent, "UI_Daily3HistoryItem");
  auto* item = root->AddComponent<UIDaily3HistoryItem>();
  item->uiBGGo = Child(root, "BG");
  UiSprite(item->uiBGGo, "Dialog-Dim", kRowWidth, 44, kBoxLayer)->SetAlpha(0.06f);
  item->uiNo = Figure(root, "No", {kNoX, 0, 0}, 90, 40, 24);
  item->uiDate = Figure(root, "Date", {kDateX, 0, 0}, 200, 40, 24);
  item->uiScore = Figure(root, "Score", {kScoreX, 0, 0}, 140, 40, 26);
  item->uiIconGo = Child(root, "Best", {kMarkX, 0, 0});
  UiSprite(item->uiIconGo, "Crown-Platinum", 40, 40, kTextLayer);
  return root;
}

Object* BuildDaily2Item(Object* parent) {
  Object* root = Child(parent, "UI_Daily2Item");
  auto* item = root->AddComponent<UIDaily2Item>();
  item->uiIndex = Figure(root, "Index", {kNoX, 0, 0}, 90, 40, 24);
  item->uiDate = Figure(root, "Date", {kDateX, 0, 0}, 200, 40, 24);
  item->uiScore = Figure(root, "Score", {kScoreX, 0, 0}, 140, 40, 26);
  item->uiBestGo = Child(root, "Best", {kMarkX, 0, 0});
  UiSprite(item->uiBestGo, "Star", 36, 36, kTextLayer);
  return root;
}

// The seven-day and score board builders both call this for each display, so the first call
// registers and later ones return. Testing one name is enough because the three are registered
// together; a new template belongs in the same block.
void RegisterTemplates() {
  if (engine::Prefabs::Has(UIDaily3Item::kTemplate)) return;
  engine::Prefabs::Register(UIDaily3Item::kTemplate, BuildDaily3Item);
  engine::Prefabs::Register(UIDaily3HistoryItem::kTemplate, BuildDaily3HistoryItem);
  engine::Prefabs::Register(UIDaily2Item::kTemplate, BuildDaily2Item);
}

// A display-only toggle: `off` shows always, `on` (its checkmark) over it while on.
engine::Toggle* ShowToggle(Object* object, const char* off, const char* on, int w, int h, float border) {
  auto sprite = [&](Object* target, const char* name, int layer) {
    return border > 0 ? Sliced(target, name, w, h, layer, border) : UiSprite(target, name, w, h, layer);
  };
  sprite(object, off, kButtonLayer);
  engine::Sprite* front = sprite(Child(object, "On"), on, kButtonLayer + 1);
  auto* toggle = object->AddComponent<engine::Toggle>();
  toggle->checkmark = front;
  // Off by default, so a tap does not change a mark; the score board's tabs switch it back on
  // after the call.
  toggle->interactive = false;
  return toggle;
}

// --- statistics ---

struct StatisticsLayout {
  int w, h;
  float titleY, headY, rowY, rowStep;
  int rowH, nameFont, valueFont;
  float nameX;
  int nameW;
  float valueX[3];
  int valueW;
  float buttonY;
};
// Rows run down from rowY by a positive rowStep. In portrait the eight rows go from 258 to 258 - 7
// * 72 = -246, and with a row height of 62 the last ends at -277, clear of the buttons at -380. In
// landscape the last row is at -179 and the buttons are at -272.
constexpr StatisticsLayout kStatisticsPortrait{680, 940, 405, 330, 258, 72, 62, 26, 28,
                                               -180, 250, {3, 129, 255}, 120, -380};
constexpr StatisticsLayout kStatisticsLandscape{1040, 640, 262, 200, 150, 47, 44, 24, 26,
                                                -296, 372, {-17, 189, 395}, 190, -272};

}  // namespace

// Values other than landscape fall back to the portrait measures. The frame comes first because
// the dialog component, the box contents and the dim listener all build on it; the root is
// switched off at the end, so the copy starts hidden.
UIStatistics* BuildStatisticsScreen(Object* parent, int orientation) {
  const StatisticsLayout& l = orientation == Orientation::landscape ? kStatisticsLandscape : kStatisticsPortrait;
  Frame frame = BuildFrame(parent, "Statistics", kStatisticsDepth, l.w, l.h);
  AddPopOnShow(frame, kOpenClip, "AM_BoxClose", 0.25f);
  auto* screen = AddDialog<UIStatistics>(frame);
  KeyLabel(frame.box, "Statistics", {0, l.titleY, 0}, l.w - 200, 64, 40, kInk);
  screen->uiCloseBtn = CloseButton(frame.box, l.w, l.h);
  const char* heads[] = {"All games", "Draw one", "Draw three"};
  for (int c = 0; c < 3; ++c) KeyLabel(frame.box, heads[c], {l.valueX[c], l.headY, 0}, l.valueW, 60, 22, kMutedInk);
  const char* rows[] = {"Games played", "Games won", "Winning streak", "Win rate",
                        "Fewest moves", "Best time", "Best score",     "Total score"};
  const UIStatistics::Column* columns[] = {&UIStatistics::kTotalColumn, &UIStatistics::kDraw1Column,
                                           &UIStatistics::kDraw3Column};
  for (int r = 0; r < 8; ++r) {
    const float y = l.rowY - r * l.rowStep;
    Object* row = Child(frame.box, rows[r], {0, y, 0});
    if (r % 2 == 0) Stripe(row, l.w - 40, l.rowH);
    engine::Label* name = KeyLabel(row, rows[r], {l.nameX, 0, 0}, l.nameW, l.rowH, l.nameFont, kInk);
    name->SetAlignment(engine::Label::Align::Left);
    // Row r and column c pick the field that keeps the label: r = 4, c = 1 stores the "Fewest
    // moves" figure under "Draw one" through kDraw1Column[4]. The names in rows, the heads and the
    // Column tables must therefore keep matching orders, or figures land beside the wrong names.
    for (int c = 0; c < 3; ++c)
      screen->*(*columns[c])[r] = Figure(row, "Value", {l.valueX[c], 0, 0}, l.valueW - 10, l.rowH, l.valueFont);
  }
  screen->uiResetBtn = AddButton(frame.box, "Reset", "Reset", {-160, l.buttonY, 0}, 280, false, "Icon-Restart");
  screen->uiConfirmBtn = AddButton(frame.box, "OK", "OK", {160, l.buttonY, 0}, 280, true);
  engine::EventListener::Get(*frame.dimObject).onClick = [screen](Object&) { screen->OnClose(); };
  frame.root->SetActive(false);
  return screen;
}

// --- seven-day screen ---

namespace {

// Portrait: the marks and the history are tabs; landscape: side by side.
struct SevenDayLayout {
  int w, h;
  float titleY, aboutY;
  int aboutW;
  Vec3 marks, history;
  float markRows[2], markStep;
  float headY, historyY, historyStep;
  float tabY, buttonY;
};
// Marks and history share one position in portrait, since the tabs show them in turn. historyStep
// is negative and is added, unlike the row steps of the other tables, so the seven rows run from
// 130 down to 130 - 6 * 54 = -194.
constexpr SevenDayLayout kSevenDayPortrait{680, 940, 405, 335, 600, {0, -20, 0}, {0, -20, 0}, {110, -90},
                                           150, 190, 130, -54, 255, -380};
constexpr SevenDayLayout kSevenDayLandscape{1160, 640, 262, 205, 1000, {-285, 0, 0}, {285, 0, 0}, {80, -105},
                                            140, 150, 105, -46, 0, -272};

// Makes two stacked looks of one tab and hands both back through the out pointers: select gets the
// button of the plain look, selected the object of the highlighted one. Switching between them is
// left to the screen.
void BuildTab(Object* box, float x, float y, const char* key, engine::Button** select, Object** selected) {
  Object* off = Child(box, key, {x, y, 0});
  Sliced(off, "Tab-Off", 280, 64, kButtonLayer, 20);
  off->AddComponent<engine::Collider>();
  *select = off->AddComponent<engine::Button>();
  KeyLabel(off, key, {0, 0, 0}, 250, 50, 26, kMutedInk)->SetWrap(false);
  // Over the tab's own button, without a collider: a tap on it is ignored.
  *selected = Child(box, "Selected", {x, y, 0});
  Sliced(*selected, "Tab-On", 280, 64, kButtonLayer + 1, 20);
  KeyLabel(*selected, key, {0, 0, 0}, 250, 50, 26, kInk)->SetDepth(kTextLayer + 1);
}

}  // namespace

UIDaily3* BuildSevenDayScreen(Object* parent, int orientation) {
  RegisterTemplates();
  const bool landscape = orientation == Orientation::landscape;
  const SevenDayLayout& l = landscape ? kSevenDayLandscape : kSevenDayPortrait;
  Frame frame = BuildFrame(parent, "SevenDay", kSevenDayDepth, l.w, l.h);
  AddPopOnShow(frame, kOpenClip, "AM_UI_TipBox_Close3", 0.25f);
  auto* screen = AddDialog<UIDaily3>(frame);
  // Landscape shows both parts at once, so the flag is false there, tabY goes unread and the four
  // tab fields are not filled; code that touches them has to look at showTabBtn first.
  screen->showTabBtn = !landscape;
  screen->orientation = orientation;
  KeyLabel(frame.box, "7-day challenge", {0, l.titleY, 0}, l.w - 200, 64, 40, kInk);
  KeyLabel(frame.box, "Win at least one game on each of seven days in a row.", {0, l.aboutY, 0}, l.aboutW, 70, 26,
           kMutedInk);
  if (screen->showTabBtn) {
    BuildTab(frame.box, -145, l.tabY, "Progress", &screen->uiTab1SelectBtn, &screen->uiTab1SelectedBtn);
    BuildTab(frame.box, 145, l.tabY, "History", &screen->uiTab2SelectBtn, &screen->uiTab2SelectedBtn);
  }

  screen->uiTab1ContentGo = Child(frame.box, "Marks", l.marks);
  for (int i = 0; i < 7; ++i) {
    const int row = i < 4 ? 0 : 1;
    const int inRow = row == 0 ? 4 : 3;
    // Four marks sit in the upper row and three in the lower, each row centred on its own. With a
    // step of 150 the upper row gets -225, -75, 75 and 225 and the lower -150, 0 and 150. The list
    // is filled in reading order, from index 0 at the top left to 6 at the bottom right.
    const float x = ((row == 0 ? i : i - 4) - (inRow - 1) / 2.f) * l.markStep;
    screen->uiDailyItemGoList.push_back(Child(screen->uiTab1ContentGo, "Slot", {x, l.markRows[row], 0}));
  }
  screen->uiGetCrownGo = Child(screen->uiTab1ContentGo, "GetCrown");
  engine::Sprite* glow = UiSprite(screen->uiGetCrownGo, "Glow-Soft", 240, 240, kDimLayer + 1);
  glow->SetColor(kGold);
  screen->uiGetCrownGo->SetActive(false);

  screen->uiTab2ContentGo = Child(frame.box, "History", l.history);
  TableHead(screen->uiTab2ContentGo, l.headY, 22);
  for (int i = 0; i < 7; ++i)
    screen->uiDailyHistoryItemGoList.push_back(
        Child(screen->uiTab2ContentGo, "Slot", {0, l.historyY + i * l.historyStep, 0}));

  screen->uiScoreBoardBtn =
      AddButton(frame.box, "ScoreBoard", "Leaderboard", {-160, l.buttonY, 0}, 280, false, "Icon-Leaderboard");
  screen->uiConfirmBtn = AddButton(frame.box, "OK", "OK", {160, l.buttonY, 0}, 280, true);
  engine::EventListener::Get(*frame.dimObject).onClick = [screen](Object&) { screen->OnClose(); };
  frame.root->SetActive(false);
  return screen;
}

// --- score board ---

namespace {

// Portrait: one column; landscape: the progress and the tip on the left, the lists on the right.
struct ScoreBoardLayout {
  int w, h;
  float titleY;
  Vec3 progress;  // the day cells' row; the bar and the crowns hang below it
  Vec3 tipRow, tip;
  Vec3 lists;     // the tabs' row; the table hangs below it
  float headY, rowY, rowStep;
  int rowH;
  float buttonY;
};
constexpr ScoreBoardLayout kScoreBoardPortrait{680, 1000, 440, {0, 360, 0}, {0, 170, 0}, {0, -60, 0},
                                               {0, 95, 0}, -62, -112, 50, 44, -430};
constexpr ScoreBoardLayout kScoreBoardLandscape{1160, 640, 262, {-285, 160, 0}, {-285, -40, 0}, {-285, -95, 0},
                                                {285, 185, 0}, -58, -100, 42, 38, -272};
// Seven steps make 560, the length of the bar under the cells. Landscape limits the step: centred
// on -285, the bar runs from -565 to -5 in a box whose left edge is at -580.
constexpr float kCellStep = 80;

}  // namespace

UIDaily2* BuildScoreBoardScreen(Object* parent, int orientation) {
  RegisterTemplates();
  const ScoreBoardLayout& l = orientation == Orientation::landscape ? kScoreBoardLandscape : kScoreBoardPortrait;
  Frame frame = BuildFrame(parent, "ScoreBoard", kScoreBoardDepth, l.w, l.h);
  AddPopOnShow(frame, kOpenClip, "AM_BoxClose", 0.25f);
  auto* board = AddDialog<UIDaily2>(frame);
  KeyLabel(frame.box, "Leaderboard", {0, l.titleY, 0}, l.w - 200, 64, 40, kInk);

  // The seven dates, the bar of those won, and the crowns of the first, third and seventh.
  Object* progress = Child(frame.box, "Progress", l.progress);
  for (int i = 0; i < 7; ++i) {
    Object* cell = Child(progress, "Day", {(i - 3) * kCellStep, 0, 0});
    board->uiDay7Toggle.push_back(ShowToggle(cell, "Date-Cell", "Date-Cell-Solved", 68, 60, 16));
    Figure(cell, "Number", {0, 0, 0}, 50, 40, 26)->SetText(std::to_string(i + 1));
    // The platinum crown is a sibling of the cell, not its child, so it can be shown or hidden
    // independently of the toggle.
    Object* record = Child(progress, "Best", {(i - 3) * kCellStep, 0, 0});
    UiSprite(record, "Crown-Platinum", 60, 60, kTextLayer);
    record->SetActive(false);
    board->uiDay7Record.push_back(record);
  }
  Object* bar = Child(progress, "Bar", {0, -62, 0});
  Sliced(bar, "Progress-Back", 7 * static_cast<int>(kCellStep), 24, kButtonLayer, 12);
  Object* fill = Child(bar, "Fill", {-3.5f * kCellStep, 0, 0});
  engine::Sprite* fillSprite = Sliced(fill, "Progress-Fill", 7 * static_cast<int>(kCellStep), 24, kButtonLayer + 1, 12);
  // With the pivot at its left end and its position at -280, the fill grows to the right as its
  // width changes. Since the bar is seven steps long, three sevenths is 240 and ends at -40, the
  // right edge of the third day's step.
  fillSprite->SetPivot({0, 0.5f});
  board->uiDay7Bar = bar->AddComponent<engine::ProgressBar>();
  board->uiDay7Bar->foreground = fillSprite;
  board->uiDay7Bar->fullWidth = 7 * static_cast<int>(kCellStep);
  engine::Toggle** crowns[] = {&board->uiCrown01, &board->uiCrown03, &board->uiCrown07};
  const int crownDays[] = {0, 2, 6};
  for (int c = 0; c < 3; ++c) {
    Object* crown = Child(progress, "Crown", {(crownDays[c] - 3) * kCellStep, -114, 0});
    *crowns[c] = ShowToggle(crown, "Crown-Empty", "Crown", 56, 56, 0);
  }

  // Held down, the tip shows today's best game.
  board->uiTipBGGo = Child(frame.box, "TipRow", l.tipRow);
  Sliced(board->uiTipBGGo, "Button-Secondary", 420, 64, kButtonLayer, 24);
  board->uiTipBGGo->AddComponent<engine::Collider>();
  UiSprite(Child(board->uiTipBGGo, "Icon", {-174, 0, 0}), "Icon-Info", 40, 40, kTextLayer)->SetColor(kInk);
  KeyLabel(board->uiTipBGGo, "Today's best", {24, 0, 0}, 320, 50, 26, kInk)->SetWrap(false);
  board->uiTodayTipGo = Child(frame.box, "Tip", l.tip);
  Sliced(board->uiTodayTipGo, "Dialog-Panel", 500, 280, kTipLayer, 24);
  struct TipRow {
    const char* key;
    engine::Label* UIDaily2::*value;
  };
  float y = 90;
  // Each row pairs its caption with the member that keeps the value label. The four rows sit at
  // 90, 30, -30 and -90, which fills the 280-high panel; a fifth at -150 would fall outside its
  // edge at -140.
  for (TipRow row : {TipRow{"Date", &UIDaily2::uiTodayTipDate}, TipRow{"Score", &UIDaily2::uiTodayTipScore},
                     TipRow{"Time", &UIDaily2::uiTodayTipTime}, TipRow{"Moves", &UIDaily2::uiTodayTipMoves}}) {
    engine::Label* name = KeyLabel(board->uiTodayTipGo, row.key, {-100, y, 0}, 220, 50, 26, kMutedInk);
    name->SetAlignment(engine::Label::Align::Left);
    // The panel itself is drawn at kTipLayer, so its labels go one above it; on the text layer
    // they would be hidden behind it.
    name->SetDepth(kTipLayer + 1);
    engine::Label* value = Figure(board->uiTodayTipGo, "Value", {110, y, 0}, 200, 50, 28);
    value->SetAlignment(engine::Label::Align::Right);
    value->SetDepth(kTipLayer + 1);
    board->*row.value = value;
    y -= 60;
  }
  board->uiTodayTipGo->SetActive(false);

  // Two tabs, each with its table of rows.
  Object* lists = Child(frame.box, "Lists", l.lists);
  const char* tabs[] = {"Today", "Last 7 days"};
  for (int t = 0; t < 2; ++t) {
    Object* tab = Child(lists, tabs[t], {(t == 0 ? -135.f : 135.f), 0, 0});
    engine::Toggle* toggle = ShowToggle(tab, "Tab-Off", "Tab-On", 260, 64, 20);
    toggle->interactive = true;
    toggle->group = 1;  // scoped to this copy's panel
    tab->AddComponent<engine::Collider>();
    KeyLabel(tab, tabs[t], {0, 0, 0}, 236, 50, 26, kInk)->SetWrap(false);
    board->uiTabToggle[t] = toggle;
  }
  board->todayGo = Child(lists, "TodayList");
  board->day7Go = Child(lists, "Day7List");
  board->day30Go = Child(lists, "Day30List");
  board->day30Go->SetActive(false);
  for (Object* content : {board->todayGo, board->day7Go}) {
    TableHead(content, l.headY, 22);
    auto& slots = content == board->todayGo ? board->todayList : board->day7List;
    for (int i = 0; i < 7; ++i) {
      Object* slot = Child(content, "Slot", {0, l.rowY - i * l.rowStep, 0});
      if (i % 2 == 0) Stripe(slot, kRowWidth, l.rowH);
      slots.push_back(slot);
    }
  }

  board->uiConfirmBtn = AddButton(frame.box, "OK", "OK", {-160, l.buttonY, 0}, 280, false);
  board->uiNewGameBtn = AddButton(frame.box, "NewGame", "New game", {160, l.buttonY, 0}, 280, true, "Icon-NewGame");
  engine::EventListener::Get(*frame.dimObject).onClick = [board](Object&) { board->OnClose(); };
  frame.root->SetActive(false);
  return board;
}

RecordsScreens BuildRecordsScreens(Object* uiRoot, UIControl& uiControl) {
  Object* screens = Object::Create("RecordsScreens", uiRoot);
  RecordsScreens built;
  // The orientation value doubles as the index into the built arrays and the bars, while push_back
  // fills the control's lists in loop order, so the two have to agree. A second call would append
  // further copies.
  for (int o : {Orientation::portrait, Orientation::landscape}) {
    built.statistics[o] = BuildStatisticsScreen(screens, o);
    built.sevenDay[o] = BuildSevenDayScreen(screens, o);
    built.scoreBoard[o] = BuildScoreBoardScreen(screens, o);
    built.sevenDay[o]->uiDaily2 = built.scoreBoard[o];
    built.scoreBoard[o]->uiOpener = built.sevenDay[o];
    uiControl.uiStatistics.push_back(built.statistics[o]);
    uiControl.ui7Day.push_back(built.sevenDay[o]);
    // The bar of the same display opens them from the game menu and takes their back key.
    if (o < static_cast<int>(uiControl.uiBottom.size()) && uiControl.uiBottom[o]) {
      // A bar that does not exist yet is passed over and is not linked later by this function, so
      // the bars have to be in uiControl before the call.
      uiControl.uiBottom[o]->uiStatistics = built.statistics[o];
      uiControl.uiBottom[o]->ui7Day = built.sevenDay[o];
    }
  }
  // A layout switch shows the other copy through the base Show, so it fills itself again.
  auto add = [&uiControl](auto copies, UIControl::DisplayCopies::Handover handover) {
    UIControl::DisplayCopies entry;
    entry.handover = handover;
    entry.copies = {&copies[0]->object(), &copies[1]->object()};
    entry.show = [](Object& copy, bool show) {
      // The qualified call names UIBase's own Show and skips virtual dispatch, so an override in a
      // screen's class does not run when the display changes.
      if (UIBase* screen = copy.GetComponent<UIBase>()) screen->UIBase::Show(show);
    };
    uiControl.AddDisplayCopies(std::move(entry));
  };
  add(built.statistics, UIControl::DisplayCopies::Handover::screen);
  add(built.sevenDay, UIControl::DisplayCopies::Handover::screen);
  add(built.scoreBoard, UIControl::DisplayCopies::Handover::subScreen);
  return built;
}
