/*
 * Builds the daily challenge calendar, its help pages and the daily notice in code, and hangs the
 * finished widgets on the fields of UIDaily, UIDailyInfo, UIDailyNotice and the award overlays.
 * BuildDailyScreens ties it together: it makes one calendar per orientation and a single notice,
 * then hands them to UIControl, the bottom bars and GameControl. Both calendars run through the
 * same building code and differ in the numbers PlacesFor gives them. What covers what rests on the
 * depth and layer constants. Dialogs and award veils are switched off once built and wait to be
 * shown.
 */
#include "records/DailyScreen.h"

#include <algorithm>
#include <string>

#include "control/GameControl.h"
#include "control/Orientation.h"
#include "control/UIBottom.h"
#include "control/UIControl.h"
#include "dialogs/DialogParts.h"
#include "engine/core/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "records/UIDaily.h"
#include "records/UIDaily30GetCrown.h"
#include "records/UIDaily30GetMedal.h"
#include "records/UIDailyInfo.h"
#include "records/UIDailyNotice.h"
#include "records/UIDate.h"

namespace {

using namespace dialog_parts;
using engine::Object;
using engine::Vec3;

// Between the game menu's depths and the leaderboard's, which the calendar opens over itself.
constexpr int kCalendarDepth = 2210, kInfoDepth = 2220, kNoticeDepth = 2230;

// Widget depths inside the calendar's panel, above the box.
constexpr int kCellLayer = 2, kCellMarkLayer = 3, kCellSelectLayer = 4, kCellTextLayer = 5, kCellBadgeLayer = 6;
// Tips lie over the grid, and the award overlay lies over the tips. The medals on the progress bar
// use kTipLayer - 2 and kTipLayer - 1, that is 6 and 7, so moving kTipLayer moves them too.
constexpr int kTipLayer = 8, kTipTextLayer = 9, kOverlayLayer = 10, kOverlayArtLayer = 11, kOverlayTextLayer = 12;

// The index is the medal's rank, bronze 0 to gold 2, and the same index is used for the bar marks,
// the tips, the top medals and the award overlay.
constexpr const char* kMedalSprites[3] = {"Medal-Bronze", "Medal-Silver", "Medal-Gold"};
constexpr const char* kWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const engine::Color kSolvedInk = engine::Color::FromRgb(0x17b146);

// A pop: `target` grows from `from` past its size and settles, eased.
engine::Clip PopIn(Object* target, float from, float length) {
  engine::Clip clip;
  clip.length = length;
  // With from 0.2 and length 0.7, the scale runs from 0.2 at the start to 1.15 at 0.42 and back to
  // 1 at 0.7. The last key is exactly 1, so the target is left at its natural size.
  clip.scales.push_back({target, {{0, {from, from, 1}, true}, {length * 0.6f, {1.15f, 1.15f, 1}, true}, {length, {1, 1, 1}}}});
  return clip;
}

// A crown lands on its date: shown from the first key, dropping in from twice its size.
engine::Clip CrownLands(Object* crown) {
  engine::Clip clip = PopIn(crown, 2.2f, 0.45f);
  clip.actives.push_back({crown, {{0, true}}});
  return clip;
}

// Makes one day's cell, registered below as the prefab UIDate::kTemplate. The parts are stacked by
// layer: faint cell, its marks, today's frame, then number and crowns, with the badge on top.
// Nothing here depends on a date; UIDate holds pointers to the parts that vary.
Object* BuildDateCell(Object* parent) {
  Object* root = Object::Create("Date", parent);
  UiSprite(root, "Date-Cell", 72, 64, kCellLayer)->SetAlpha(0.3f);
  root->AddComponent<engine::Collider>();
  auto* cell = root->AddComponent<UIDate>();

  cell->uiBefore = Object::Create("Before", root);
  UiSprite(cell->uiBefore, "Date-Cell", 72, 64, kCellMarkLayer);
  cell->uiTodayIcon = Object::Create("Selected", root);
  UiSprite(cell->uiTodayIcon, "Date-Cell-Today", 72, 64, kCellSelectLayer);
  cell->uiNumber = AddLabel(root, "Number", {0, 0, 0}, 64, 44, 28, kInk);
  cell->uiNumber->SetDepth(kCellTextLayer);
  cell->uiIconCrown = Object::Create("Crown", root);
  UiSprite(cell->uiIconCrown, "Crown", 46, 46, kCellTextLayer);
  cell->uiIconPlatinumCrown = Object::Create("PlatinumCrown", root);
  UiSprite(cell->uiIconPlatinumCrown, "Crown-Platinum", 50, 50, kCellTextLayer);

  cell->uiNewTipGo = Object::Create("New", root);
  cell->uiNewTipGo->localPosition = {22, 28, 0};
  UiSprite(cell->uiNewTipGo, "New-Mark", 46, 23, kCellBadgeLayer);
  engine::Label* tag = AddLabel(cell->uiNewTipGo, "Text", {0, 1, 0}, 40, 19, 14, kOnPrimary);
  // One above the badge's own layer, or the word could be hidden behind its mark.
  tag->SetDepth(kCellBadgeLayer + 1);
  tag->SetWrap(false);
  tag->SetKey("New");
  cell->uiNewTipGo->SetActive(false);

  cell->ani = root->AddComponent<engine::Animator>();
  // Each clip moves just its own crown, so both can live on the one animator at the cell's root.
  cell->ani->AddClip(UIDate::kCrownClip, CrownLands(cell->uiIconCrown));
  cell->ani->AddClip(UIDate::kPlatinumCrownClip, CrownLands(cell->uiIconPlatinumCrown));
  return root;
}

// Where the calendar's parts sit: the grid on top and the details below it in portrait, the
// grid on the left and the details on the right in landscape.
struct Places {
  // Positions are offsets from the middle of the box, with y growing upwards. PlacesFor fills the
  // fields by position, so a field added or moved here needs the same change in both of its lists,
  // or every later value slips to the wrong part.
  int boxW, boxH;
  Vec3 title, close, info;
  Vec3 monthPrev, monthTitle, monthNext;
  Vec3 weekdays, grid;  // the first weekday head and the first cell
  Vec3 progress, topMedal;
  Vec3 solvedCaption, crownsCaption;
  Vec3 details;  // the state icon; the title and state to its right
  Vec3 play, notify, leaderboard;
};

Places PlacesFor(int orientation) {
  // Any value other than landscape gets the portrait layout.
  if (orientation == Orientation::landscape) {
    return {1180, 640,
            {250, 262, 0}, {540, 262, 0}, {465, 262, 0},
            {-510, 252, 0}, {-270, 252, 0}, {-30, 252, 0},
            {-510, 180, 0}, {-510, 118, 0},
            {215, 150, 0}, {490, 150, 0},
            {150, 40, 0}, {390, 40, 0},
            {80, -80, 0},
            {270, -180, 0}, {120, -262, 0}, {440, -262, 0}};
  }
  return {660, 1160,
          {0, 525, 0}, {275, 525, 0}, {-275, 525, 0},
          {-250, 440, 0}, {0, 440, 0}, {250, 440, 0},
          {-240, 365, 0}, {-240, 305, 0},
          {-40, -130, 0}, {225, -130, 0},
          {-150, -215, 0}, {150, -215, 0},
          {-220, -325, 0},
          {0, -425, 0}, {-120, -510, 0}, {190, -510, 0}};
}

engine::Button* IconButton(Object* parent, const char* name, const char* icon, Vec3 at) {
  Object* object = Object::Create(name, parent);
  object->localPosition = at;
  UiSprite(object, icon, 52, 52, kButtonLayer)->SetColor(kInk);
  // The touch area is 84 units square around a 52 unit icon, which leaves 16 units of margin on
  // every side for a finger.
  object->AddComponent<engine::Collider>(engine::Vec2{0, 0}, engine::Vec2{84, 84});
  return object->AddComponent<engine::Button>();
}

// A caption above its count, with an icon before the count.
engine::Label* CountBlock(Object* parent, const char* key, const char* icon, engine::Color iconInk, Vec3 at) {
  // The point given is the middle of the block: the caption sits 26 above it, the icon and count
  // 22 below. The key serves as both the object's name and the text to translate.
  engine::Label* caption = AddLabel(parent, key, at + Vec3{0, 26, 0}, 230, 34, 22, kMutedInk);
  caption->SetWrap(false);
  caption->SetKey(key);
  Object* iconObject = Object::Create("Icon", parent);
  iconObject->localPosition = at + Vec3{-60, -22, 0};
  UiSprite(iconObject, icon, 40, 40, kTextLayer)->SetColor(iconInk);
  // At 110 wide and centred 25 to the right, the count starts at -30, ten units past the icon's
  // right edge at -40.
  engine::Label* count = AddLabel(parent, "Count", at + Vec3{25, -22, 0}, 110, 48, 34, kInk);
  count->SetAlignment(engine::Label::Align::Left);
  return count;
}

void BuildMedals(UIDaily& daily, Object* box, const Places& at) {
  constexpr int kBarW = 380;
  Object* bar = Object::Create("Progress", box);
  bar->localPosition = at.progress;
  UiSprite(bar, "Progress-Back", kBarW, 22, kButtonLayer);
  Object* fill = Object::Create("Fill", bar);
  // The fill starts at the bar's left end and is pivoted on its own left edge, so a change of
  // width moves only the right end. With a centred pivot it would spread both ways.
  fill->localPosition = {-kBarW / 2.f, 0, 0};
  engine::Sprite* fillSprite = UiSprite(fill, "Progress-Fill", kBarW, 22, kTextLayer);
  fillSprite->SetPivot({0, 0.5f});
  daily.uiProgress = bar->AddComponent<engine::ProgressBar>();
  daily.uiProgress->foreground = fillSprite;
  daily.uiProgress->fullWidth = kBarW;

  // Faint medals along the bar at a third, two thirds and the end; each lights up when earned
  // and opens its tip when tapped.
  for (int i = 0; i < 3; ++i) {
    Object* area = Object::Create("MedalTipArea", bar);
    // For a bar 380 wide the medals stand at about -63, 63 and 190 from its middle, the last one
    // exactly on the right end.
    area->localPosition = {-kBarW / 2.f + kBarW * (i + 1) / 3.f, 0, 0};
    UiSprite(area, kMedalSprites[i], 38, 48, kTipLayer - 2)->SetAlpha(0.3f);
    area->AddComponent<engine::Collider>(engine::Vec2{0, 0}, engine::Vec2{70, 70});
    daily.uiMedalTipBoxParent[i] = area;
    Object* mark = Object::Create("Mark", area);
    // The lit medal has the same size and place as the faint one and lies a layer above, so
    // switching it on covers the faint one and switching it off reveals it.
    UiSprite(mark, kMedalSprites[i], 38, 48, kTipLayer - 1);
    daily.uiMedalBarIcon[i] = mark;

    // The tip hangs on the box, not on the bar, so its position has to add the bar's own place.
    Object* tip = Object::Create("MedalTip", box);
    // Keeps the tip near its medal without running past the bar's right end. In portrait the bar's
    // middle is at -40 and the limits are -100 and -20: medals at about -103, 23 and 150 get tips
    // at -100, -20 and -20. A tip is 340 wide, so at -20 its right edge is at 150, just where the
    // bar ends.
    const float tipX = std::min(std::max(at.progress.x - kBarW / 2.f + kBarW * (i + 1) / 3.f, at.progress.x - 60),
                                at.progress.x + kBarW / 2.f - 170);
    tip->localPosition = {tipX, at.progress.y + 120, 0};
    engine::Sprite* panel = UiSprite(tip, "Dialog-Panel", 340, 150, kTipLayer);
    panel->SetType(engine::Sprite::Type::Sliced);
    panel->SetBorder({24, 24, 24, 24});
    panel->SetColor(engine::Color::FromRgb(0xf4f7fa));
    tip->AddComponent<engine::Collider>();
    auto text = [&](const char* name, Vec3 pos, int w, int h, int size, engine::Color color) {
      engine::Label* label = AddLabel(tip, name, pos, w, h, size, color);
      label->SetDepth(kTipTextLayer);
      return label;
    };
    daily.uiMedalTipBoxText[i] = text("Task", {0, 30, 0}, 300, 64, 24, kInk);
    daily.uiMedalTipBoxStatus[i] = text("Status", {-70, -38, 0}, 160, 40, 24, kInk);
    daily.uiMedalTipBoxProgress[i] = text("Progress", {90, -38, 0}, 130, 40, 26, kInk);
    daily.uiMedalTipBox[i] = tip;
    tip->SetActive(false);
  }

  Object* topMedals = Object::Create("TopMedal", box);
  topMedals->localPosition = at.topMedal;
  // The three medals share one spot, so they are meant to be switched on one at a time through
  // uiMedalTopIcon. The clip scales their common parent and thus works for whichever is showing.
  for (int i = 0; i < 3; ++i) {
    Object* medal = Object::Create(kMedalSprites[i], topMedals);
    UiSprite(medal, kMedalSprites[i], 64, 80, kTextLayer);
    daily.uiMedalTopIcon[i] = medal;
  }
  daily.aniMedalIcon = topMedals->AddComponent<engine::Animator>();
  daily.aniMedalIcon->AddClip(UIDaily::kMedalClip, PopIn(topMedals, 2.4f, 0.6f));
}

// A dark veil over the calendar with a glowing award and its line; it takes every tap while
// it plays.
Object* BuildAwardVeil(Object* box, const char* name, const Places& at, const char* textKey) {
  Object* veil = Object::Create(name, box);
  // Eight units smaller than the box both ways, which leaves a rim of four units uncovered on each
  // side.
  UiSprite(veil, "Dialog-Dim", at.boxW - 8, at.boxH - 8, kOverlayLayer)->SetAlpha(0.85f);
  veil->AddComponent<engine::Collider>();
  Object* glow = Object::Create("Glow", veil);
  glow->localPosition = {0, 40, 0};
  UiSprite(glow, "Glow-Soft", 420, 420, kOverlayArtLayer);
  engine::Label* text = AddLabel(veil, "Text", {0, -150, 0}, at.boxW - 80, 70, 44, kOnPrimary);
  text->SetDepth(kOverlayTextLayer);
  text->SetKey(textKey);
  veil->SetActive(false);
  return veil;
}

UIDaily30GetCrown* BuildGetCrown(Object* box, const Places& at) {
  Object* veil = BuildAwardVeil(box, "GetCrown", at, "You earned a crown!");
  Object* crown = Object::Create("Crown", veil);
  crown->localPosition = {0, 40, 0};
  UiSprite(crown, "Crown", 200, 200, kOverlayTextLayer);
  auto* overlay = veil->AddComponent<UIDaily30GetCrown>();
  overlay->ani = veil->AddComponent<engine::Animator>();
  // The clip scales the crown alone; the veil, glow and text stay still.
  overlay->ani->AddClip(UIDaily30GetCrown::kClip, PopIn(crown, 0.2f, 0.7f));
  return overlay;
}

UIDaily30GetMedal* BuildGetMedal(Object* box, const Places& at) {
  Object* veil = BuildAwardVeil(box, "GetMedal", at, "You earned a medal!");
  Object* medals = Object::Create("Medals", veil);
  medals->localPosition = {0, 40, 0};
  auto* overlay = veil->AddComponent<UIDaily30GetMedal>();
  for (int i = 0; i < 3; ++i) {
    // The medals lie on top of each other under one parent. The clip scales that parent, so one
    // clip does for every rank, and uiMedals lets the overlay pick which to show.
    Object* medal = Object::Create(kMedalSprites[i], medals);
    UiSprite(medal, kMedalSprites[i], 160, 200, kOverlayTextLayer);
    overlay->uiMedals[i] = medal;
  }
  overlay->ani = veil->AddComponent<engine::Animator>();
  overlay->ani->AddClip(UIDaily30GetMedal::kClip, PopIn(medals, 0.2f, 0.7f));
  return overlay;
}

UIDailyInfo* BuildDailyInfo(Object* parent) {
  Frame frame = BuildFrame(parent, "DailyInfo", kInfoDepth, 600, 520);
  AddPopOnShow(frame, "AM_UI_TipBox_OP2", "AM_UI_TipBox_Close2", 0.25f);
  auto* info = AddDialog<UIDailyInfo>(frame);
  // The same 0.25 is given to AddPopOnShow just above; change the two together.
  info->closeWait = 0.25f;
  AddLabel(frame.box, "Title", {0, 200, 0}, 520, 64, 40, kInk)->SetKey("Daily challenge");
  struct Page {
    const char* icon;
    int w, h;
    const char* key;
  };
  // All the pages occupy the same place in the box, and the order here is their order in
  // uiPageList.
  for (Page page : {Page{"Icon-Daily", 96, 96, "A new deal every day, and every one can be won. Missed a day? Play it later."},
                    Page{"Crown-Platinum", 110, 110,
                         "Win a day's deal to earn its crown. Your best score of the month earns the platinum crown."},
                    Page{"Medal-Gold", 88, 110, "Solve 10, 20 and all the days of a month to earn its three medals."}}) {
    Object* pageObject = Object::Create("Page", frame.box);
    Object* icon = Object::Create("Icon", pageObject);
    icon->localPosition = {0, 90, 0};
    UiSprite(icon, page.icon, page.w, page.h, kTextLayer)->SetColor(page.icon[0] == 'I' ? kInk : kOnPrimary);
    AddLabel(pageObject, "Text", {0, -45, 0}, 500, 150, 28, kInk)->SetKey(page.key);
    info->uiPageList.push_back(pageObject);
  }
  // The arrows share a row with OK. Their touch areas begin 178 units from the middle and the
  // button ends at 120, so the two do not overlap.
  info->uiPagePrevBtn = IconButton(frame.box, "Prev", "Icon-Prev", {-220, -190, 0});
  info->uiPageNextBtn = IconButton(frame.box, "Next", "Icon-Next", {220, -190, 0});
  info->uiConfirmBtn = AddButton(frame.box, "OK", "OK", {0, -190, 0}, 240, true);
  frame.root->SetActive(false);
  return info;
}

}  // namespace

// Builds one whole calendar for one orientation and returns it switched off. It fixes the places
// and wires the fields; month name, counts and day details get no text here.
UIDaily* BuildDailyScreen(Object* parent, int orientation) {
  // The calendar is built twice, so the cell prefab is registered only if it is not there yet.
  if (!engine::Prefabs::Has(UIDate::kTemplate)) engine::Prefabs::Register(UIDate::kTemplate, BuildDateCell);
  const Places at = PlacesFor(orientation);
  Frame frame = BuildFrame(parent, "Daily", kCalendarDepth, at.boxW, at.boxH);
  AddPopOnShow(frame, kOpenClip, "AM_BoxClose", 0.25f);
  auto* daily = AddDialog<UIDaily>(frame);
  daily->closeWait = 0.25f;
  daily->uiSpace = frame.box;
  Object* box = frame.box;

  engine::Label* title = AddLabel(box, "Title", at.title, 340, 60, 36, kInk);
  title->SetWrap(false);
  title->SetKey("Daily challenge");
  daily->uiCloseButton = IconButton(box, "Close", "Icon-Close", at.close);
  daily->uiInfoButton = IconButton(box, "Info", "Icon-Info", at.info);

  daily->uiPageButtonPrv = IconButton(box, "PrevMonth", "Icon-Prev", at.monthPrev);
  daily->uiPageButtonNext = IconButton(box, "NextMonth", "Icon-Next", at.monthNext);
  daily->uiTitle = AddLabel(box, "Month", at.monthTitle, 340, 60, 40, kInk);
  daily->uiTitle->SetWrap(false);

  for (int c = 0; c < 7; ++c) {
    // Weekday heads and the grid start at the same x in both layouts, and the heads advance by
    // UIDaily's own column step. Changing the start of one without the other would put the heads
    // out of line with the days.
    engine::Label* head = AddLabel(box, kWeekdays[c], at.weekdays + Vec3{UIDaily::kCellStepX * c, 0, 0}, 76, 34, 22,
                                   c == 0 ? engine::Color::FromRgb(0xc0392b) : kMutedInk);
    head->SetWrap(false);
    head->SetKey(kWeekdays[c]);
  }
  // Only the empty parent is made here, with its origin at the first cell; the cells come from the
  // registered prefab.
  daily->dateObjParent = Object::Create("Dates", box);
  daily->dateObjParent->localPosition = at.grid;

  BuildMedals(*daily, box, at);
  daily->uiMonthWinTimes = CountBlock(box, "Days solved", "Icon-Check", kSolvedInk, at.solvedCaption);
  daily->uiAllWinTimes = CountBlock(box, "Crowns", "Crown", kOnPrimary, at.crownsCaption);
  // "15 / 31": the count ends just before the slash, the month's length starts just after it.
  daily->uiMonthWinTimes->SetSize(60, 48);
  daily->uiMonthWinTimes->SetAlignment(engine::Label::Align::Right);
  // Replaces the place CountBlock chose. The count is now 60 wide and centred at -2, so its right
  // edge is at 28, where the slash's 24 unit box begins; that box ends at 52, where the month's
  // length begins. Moving one of the three means moving the others.
  daily->uiMonthWinTimes->object().localPosition = at.solvedCaption + Vec3{-2, -22, 0};
  engine::Label* of = AddLabel(box, "Of", at.solvedCaption + Vec3{40, -20, 0}, 24, 40, 26, kMutedInk);
  of->SetText("/");
  daily->uiTotalDays = AddLabel(box, "TotalDays", at.solvedCaption + Vec3{87, -20, 0}, 70, 40, 26, kMutedInk);
  daily->uiTotalDays->SetAlignment(engine::Label::Align::Left);

  const char* stateIcons[3] = {"Crown-Empty", "Crown", "Crown-Platinum"};
  // The icons share one spot and are indexed by the day's state: 0 no crown, 1 crown, 2 platinum
  // crown.
  for (int i = 0; i < 3; ++i) {
    Object* icon = Object::Create(stateIcons[i], box);
    icon->localPosition = at.details;
    UiSprite(icon, stateIcons[i], 72, 72, kTextLayer);
    daily->uiDayStateIcon[i] = icon;
  }
  // Centred 220 to the right and 360 wide, the text starts at 40, just clear of the icon, whose
  // half width is 36.
  daily->uiDayTitle = AddLabel(box, "DayTitle", at.details + Vec3{220, 20, 0}, 360, 48, 34, kInk);
  daily->uiDayTitle->SetAlignment(engine::Label::Align::Left);
  daily->uiDayTitle->SetWrap(false);
  daily->uiDayState = AddLabel(box, "DayState", at.details + Vec3{220, -24, 0}, 360, 38, 26, kInk);
  daily->uiDayState->SetAlignment(engine::Label::Align::Left);
  daily->uiDayState->SetWrap(false);

  daily->uiPlayButton = AddButton(box, "Play", "Play", at.play, 320, true, "Icon-Play");
  // Replay takes the very same place as Play, so the two must not be shown together.
  daily->uiReplayButton = AddButton(box, "Replay", "Replay", at.play, 320, true, "Icon-Restart");
  daily->uiLeaderButton = AddButton(box, "Leaderboard", "Leaderboard", at.leaderboard, 240, false, "Icon-Leaderboard");

  Object* check = Object::Create("Notify", box);
  check->localPosition = at.notify + Vec3{-170, 0, 0};
  UiSprite(check, "Checkbox-Off", 44, 44, kButtonLayer);
  Object* tick = Object::Create("On", check);
  engine::Sprite* tickSprite = UiSprite(tick, "Checkbox-On", 44, 44, kTextLayer);
  // The touch area runs from 30 left of the box's middle to 330 right of it, so a tap on the words
  // counts too. In portrait that ends at x 40, while the leaderboard button begins at 70; widening
  // either needs a look at the other.
  check->AddComponent<engine::Collider>(engine::Vec2{150, 0}, engine::Vec2{360, 70});
  daily->uiCheckToggle = check->AddComponent<engine::Toggle>();
  daily->uiCheckToggle->checkmark = tickSprite;
  engine::Label* notify = AddLabel(check, "Text", {160, 0, 0}, 280, 60, 24, kInk);
  notify->SetAlignment(engine::Label::Align::Left);
  notify->SetKey("Remind me every day");

  // The award veils are children of this box and sized to it, so each calendar has its own pair.
  // The help dialog hangs on the parent instead, with its own depth above the calendar.
  daily->uiGetCrown = BuildGetCrown(box, at);
  daily->uiGetMedal = BuildGetMedal(box, at);
  daily->uiDailyInfo = BuildDailyInfo(parent);
  frame.root->SetActive(false);
  return daily;
}

// One notice serves both orientations, so its places are fixed numbers and not taken from
// PlacesFor. Its depth is above those of the calendar and the help pages.
UIDailyNotice* BuildDailyNotice(Object* parent) {
  Frame frame = BuildFrame(parent, "DailyNotice", kNoticeDepth, 580, 400);
  AddPopOnShow(frame, "AM_TipBox_OP", "AM_TipBox_CL", 0.25f);
  auto* notice = AddDialog<UIDailyNotice>(frame);
  notice->closeWait = 0.25f;
  AddLabel(frame.box, "Title", {0, 140, 0}, 420, 60, 38, kInk)->SetKey("Daily challenge");
  Object* icon = Object::Create("Icon", frame.box);
  icon->localPosition = {0, 55, 0};
  UiSprite(icon, "Crown", 96, 96, kTextLayer);
  AddLabel(frame.box, "Text", {0, -35, 0}, 500, 80, 30, kInk)->SetKey("New Daily Challenge is ready.");
  notice->uiCloseBtn = IconButton(frame.box, "Close", "Icon-Close", {250, 160, 0});
  // Two buttons 240 wide at -135 and 135 leave a gap of 30 between them.
  notice->uiLaterBtn = AddButton(frame.box, "Later", "Later", {-135, -135, 0}, 240, false);
  notice->uiPlayBtn = AddButton(frame.box, "Play", "Play", {135, -135, 0}, 240, true, "Icon-Play");
  frame.root->SetActive(false);
  return notice;
}

DailyScreens BuildDailyScreens(Object* parent, GameControl& control, UIControl& uiControl) {
  DailyScreens screens;
  // Portrait first, landscape second: the unpacking below, the display copies and the bottom bars
  // all go by this order.
  screens.calendars = {BuildDailyScreen(parent, Orientation::portrait), BuildDailyScreen(parent, Orientation::landscape)};
  const auto [portrait, landscape] = screens.calendars;
  // Showing goes through the dialog's own Show, while hiding names UIBase::Show outright and so
  // skips any override of it in the dialog classes.
  auto showDialog = [](UIDialog* dialog, bool show) {
    if (show) dialog->Show(true, nullptr);
    else dialog->UIBase::Show(false);
  };
  // The calendars are registered as two copies of one screen and their help dialogs as two copies
  // of one sub-screen, so that UIControl can switch each pair by orientation. The callbacks
  // capture showDialog by value, since they may run after this function has returned.
  uiControl.AddDisplayCopies({UIControl::DisplayCopies::Handover::screen,
                              {&portrait->object(), &landscape->object()},
                              [showDialog](Object& copy, bool show) { showDialog(copy.GetComponent<UIDaily>(), show); }});
  uiControl.AddDisplayCopies({UIControl::DisplayCopies::Handover::subScreen,
                              {&portrait->uiDailyInfo->object(), &landscape->uiDailyInfo->object()},
                              [showDialog](Object& copy, bool show) { showDialog(copy.GetComponent<UIDailyInfo>(), show); }});

  UIDailyNotice* notice = screens.notice = BuildDailyNotice(parent);
  const std::array<UIDaily*, 2> calendars = screens.calendars;
  uiControl.uiDaily = {calendars[0], calendars[1]};
  // Stops at the shorter of the two lists. Bar and calendar are matched by index, so uiBottom has
  // to be in the same portrait, landscape order; the notice is shared by the bars.
  for (std::size_t i = 0; i < uiControl.uiBottom.size() && i < calendars.size(); ++i) {
    uiControl.uiBottom[i]->uiDaily = calendars[i];
    uiControl.uiBottom[i]->uiDailyNotice = notice;
  }
  // Looks up the current UIControl and its bottom bar at the moment of the call and captures
  // nothing, so it does nothing when either is absent and follows whichever bar is in use.
  control.showDailyNotice = [] {
    if (UIControl::uiControl && UIControl::uiControl->bottom()) UIControl::uiControl->bottom()->ShowDailyNoticeDailog();
  };
  return screens;
}
