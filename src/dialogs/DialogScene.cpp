/*
 * Builds the table's dialogs under one parent and stores each in the controller's fields. Each
 * builder takes a frame from the dialog parts, adds the dialog's component to the frame's root,
 * points the component's fields at the labels and buttons it creates, and hides the root last. The
 * layout is plain arithmetic around the box's centre, with y growing upwards, so a changed size or
 * row count moves its neighbours. BuildDialogs runs the builders and then joins dialogs that lead
 * to one another; it also builds the rating and invitation prompts, which the options screens need
 * later.
 */
#include "dialogs/DialogScene.h"

#include <string>
#include <tuple>
#include <utility>

#include "control/GameControl.h"
#include "control/SetAsideNotice.h"
#include "control/UIGameWin.h"
#include "control/UIGetCrown.h"
#include "dialogs/DialogParts.h"
#include "dialogs/OptionScene.h"
#include "dialogs/UIDealNumber.h"
#include "dialogs/UIGameTipBox.h"
#include "dialogs/UILeaderBoard.h"
#include "dialogs/UIMessageBoxNY.h"
#include "engine/core/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/FitInScreen.h"
#include "engine/ui/Sprite.h"

namespace {

using engine::Object;
using namespace dialog_parts;

// Above the cards (up to 1000 + i while dragged) and the table's own overlays (up to 2000); a
// message box above every other dialog. Each dialog has a depth of its own: two open modal
// panels of one depth would block each other.
constexpr int kMenuDepth = 2300;
// Above the menu at 2300, which is handed this box and stays a separate modal panel.
constexpr int kDealNumberDepth = 2310;
constexpr int kBoardDepth = 2400;
// The rating and invitation prompts take 2700 to 2720, so they lie over the win screen and under
// the message boxes.
constexpr int kWinDepth = 2500;
constexpr int kYesNoDepth = 3000;
constexpr int kNoYesDepth = 3010;
constexpr int kMessageDepth = 3020;
constexpr int kNoMoreMovesDepth = 3030;
constexpr int kReviewDepth = 3040;
constexpr int kSetAsideDepth = 3070;  // told at the start, over whatever else opens then

constexpr const char* kMessageOpenClip = "AM_MessageBox_Open";
constexpr const char* kMessageCloseClip = "AM_MessageBox_Close";

// One message box: the text above its buttons. `yesFirst` orders a yes/no box's buttons;
// `below`, when given, receives a wide button with `belowKey` under the two, in a box one row
// taller.
template <class Box>
Box* BuildMessageBox(Object* parent, const char* name, int depth, bool twoButtons, bool yesFirst,
                     const char* yesKey = "Yes", const char* noKey = "No", engine::Button** below = nullptr,
                     const char* belowKey = nullptr) {
  constexpr float kBelowRow = 100;
  // Half the extra row, used to move the content up in the taller box. With a third button the box
  // is 440 high, the text is at 100, the pair at -50 and the wide button at -150; without it the
  // box is 340 high with the text at 50 and the buttons at -100. The text is 120 below the top
  // edge in both.
  const float lift = below ? kBelowRow / 2 : 0;
  Frame frame = BuildFrame(parent, name, depth, 580, static_cast<int>(340 + 2 * lift));
  AddPopClips(frame, kMessageOpenClip, kMessageCloseClip, 0.2f);
  auto* box = frame.root->AddComponent<Box>();
  // These boxes get their clips without a clip to play on enable, so the component is told both
  // names.
  box->animation = frame.animator;
  box->aniOpenName = kMessageOpenClip;
  box->aniCloseName = kMessageCloseClip;
  box->uiText = AddLabel(frame.box, "Text", {0, 50 + lift, 0}, 500, 180, 34, kInk);
  if (!twoButtons) {
    box->uiConfirm = AddButton(frame.box, "Confirm", "OK", {0, -100, 0}, 240, true);
  } else {
    // The cancel button takes the negated value, so the two always mirror each other: -130 puts
    // yes on the left, 130 on the right.
    const float yesX = yesFirst ? -130.f : 130.f;
    box->uiConfirm = AddButton(frame.box, "Yes", yesKey, {yesX, -100 + lift, 0}, 230, true);
    box->uiCancel = AddButton(frame.box, "No", noKey, {-yesX, -100 + lift, 0}, 230, false);
  }
  if (below) *below = AddButton(frame.box, "Below", belowKey, {0, -100 - lift, 0}, 490, false);
  frame.root->SetActive(false);
  return box;
}

UIGameTipBox* BuildGameMenu(Object* parent) {
  // The review's row was added above Continue: the box grows downwards by one row and every row
  // above the review keeps its place on the screen.
  constexpr float kRow = 86;
  Frame frame = BuildFrame(parent, "GameMenu", kMenuDepth, 500, static_cast<int>(760 + kRow));
  // The box is 846 high, so moving it down by 43 keeps its top edge at 380, as for a height of
  // 760, and puts its bottom edge at -466. The fitted height of 932 is twice 466, so the lower
  // edge stays on the screen. The rows are then raised by the same 43, which cancels the shift.
  frame.box->localPosition.y = -kRow / 2;
  // Fitted to the screen as if it reached as far above the middle as below it.
  frame.box->parent()->GetComponent<engine::FitInScreen>()->size.y = 760 + 2 * kRow;
  Object* rows = Object::Create("Rows", frame.box);
  rows->localPosition.y = kRow / 2;
  AddPopOnShow(frame, "AM_UI_TipBox_OP", "AM_UI_TipBox_Close", 0.25f);
  AddLabel(rows, "Title", {0, 312, 0}, 420, 64, 40, kInk)->SetKey("Game");
  auto* menu = frame.root->AddComponent<UIGameTipBox>();
  menu->uiDealNumber = AddLabel(rows, "DealNumber", {0, 256, 0}, 420, 36, 26, kMutedInk);
  constexpr int kWidth = 420;
  float y = 188;
  // Hands out the next button's place, so the order of the statements below is the order on the
  // screen. The eight buttons run from 188 down to -414, where the last one's lower edge, at -454,
  // is just inside the box. The step equals kRow; one more button needs a taller box as well.
  auto next = [&y] {
    const engine::Vec3 at{0, y, 0};
    y -= 86;
    return at;
  };
  menu->uiNewGameBtn = AddButton(rows, "NewGame", "New game", next(), kWidth, true, "Icon-NewGame");
  menu->uiRestartBtn = AddButton(rows, "Restart", "Restart", next(), kWidth, false, "Icon-Restart");
  menu->uiStatsBtn = AddButton(rows, "Statistics", "Statistics", next(), kWidth, false, "Icon-Statistics");
  menu->uiScoreBtn = AddButton(rows, "Score", "Leaderboard", next(), kWidth, false, "Icon-Leaderboard");
  menu->uiDaily7Btn = AddButton(rows, "Daily7", "7-day challenge", next(), kWidth, false, "Icon-Daily");
  menu->uiDealNumberBtn = AddButton(rows, "DealNumber", "Deal number", next(), kWidth, false, "Icon-Play");
  menu->uiReviewBtn = AddButton(rows, "Review", "What lost this game?", next(), kWidth, false, "Icon-Check");
  // Continue closes the menu: last, where a player looks for the way out.
  menu->uiCancelBtn = AddButton(rows, "Cancel", "Continue", next(), kWidth, false, "Icon-Back");
  menu->uiBackground = frame.dimObject;
  menu->animation = frame.animator;
  frame.root->SetActive(false);
  return menu;
}

// The number entry: the digits typed, a line for what is wrong with them, a keypad.
UIDealNumber* BuildDealNumber(Object* parent) {
  Frame frame = BuildFrame(parent, "DealNumberBox", kDealNumberDepth, 540, 780);
  AddPopOnShow(frame, kOpenClip, "AM_BoxClose", 0.25f);
  auto* box = AddDialog<UIDealNumber>(frame);
  AddLabel(frame.box, "Title", {0, 330, 0}, 460, 64, 40, kInk)->SetKey("Deal number");
  box->uiNumber = AddLabel(frame.box, "Number", {0, 250, 0}, 460, 80, 56, kInk);
  box->uiNumber->SetWrap(false);
  box->uiProblem = AddLabel(frame.box, "Problem", {0, 180, 0}, 480, 56, 24, engine::Color::FromRgb(0xb03a2e));
  constexpr float kColumnX[] = {-150, 0, 150};
  constexpr int kKeyWidth = 130;
  // Row 0 is at y 100 and each row is 90 lower, which leaves 10 units between keys 80 high. Digit
  // 5 has (5 - 1) / 3 = 1 and (5 - 1) % 3 = 1, the middle of the second row; 0 goes under 8, with
  // the delete key to its right.
  auto keyAt = [&](int row, int column) { return engine::Vec3{kColumnX[column], 100.f - 90.f * row, 0}; };
  // The keys show their digit as it is, in every language.
  auto digitKey = [&](int digit, engine::Vec3 at) {
    const std::string caption = std::to_string(digit);
    engine::Button* key = AddButton(frame.box, ("Digit" + caption).c_str(), "", at, kKeyWidth, false);
    // Finds the label by the name AddButton gives it and uses the result unchecked, so the two
    // names must stay the same.
    key->object().FindChild("Caption")->GetComponent<engine::Label>()->SetText(caption);
    // Indexed by the digit itself, not by the order of creation: 0 is made last but goes into slot
    // 0.
    box->uiDigitBtn[digit] = key;
  };
  for (int digit = 1; digit <= 9; ++digit) digitKey(digit, keyAt((digit - 1) / 3, (digit - 1) % 3));
  digitKey(0, keyAt(3, 1));
  box->uiDeleteBtn = AddButton(frame.box, "Delete", "", keyAt(3, 2), kKeyWidth, false, "Icon-Back");
  box->uiCancelBtn = AddButton(frame.box, "Cancel", "Cancel", {-125, -300, 0}, 220, false);
  box->uiPlayBtn = AddButton(frame.box, "Play", "Play", {125, -300, 0}, 220, true);
  // A tap beside the box closes the dialog; the box's own collider keeps taps on it from counting
  // as such.
  engine::EventListener::Get(*frame.dimObject).onClick = [box](Object&) { box->OnClose(); };
  frame.root->SetActive(false);
  return box;
}

UILeaderBoard* BuildLeaderBoard(Object* parent) {
  Frame frame = BuildFrame(parent, "LeaderBoard", kBoardDepth, 640, 860);
  AddPopOnShow(frame, kOpenClip, "AM_BoxClose", 0.25f);
  auto* board = AddDialog<UILeaderBoard>(frame);
  AddLabel(frame.box, "Title", {0, 370, 0}, 540, 64, 40, kInk)->SetKey("Leaderboard");
  constexpr float kNameX = -185, kDrawOneX = 20, kDrawThreeX = 205;
  constexpr int kNameW = 230, kValueW = 175;
  for (auto [name, key, x] : {std::tuple{"DrawOne", "Draw one", kDrawOneX}, std::tuple{"DrawThree", "Draw three", kDrawThreeX}}) {
    engine::Label* head = AddLabel(frame.box, name, {x, 290, 0}, kValueW, 40, 22, kMutedInk);
    head->SetWrap(false);  // one line, shrunk to fit the column
    head->SetKey(key);
  }
  struct Row {
    const char* key;
    // Names one label of a column, so that a single row description fills the same field in both
    // the draw-one and the draw-three column.
    engine::Label* UILeaderBoard::Column::*field;
  };
  float y = 214;
  for (Row row : {Row{"Best score", &UILeaderBoard::Column::bestScore}, Row{"Best time", &UILeaderBoard::Column::bestTime},
                  Row{"Fewest moves", &UILeaderBoard::Column::fewestMoves}}) {
    engine::Label* name = AddLabel(frame.box, row.key, {kNameX, y, 0}, kNameW, 56, 28, kInk);
    name->SetKey(row.key);
    name->SetAlignment(engine::Label::Align::Left);
    board->uiDrawOne.*row.field = AddLabel(frame.box, "DrawOneValue", {kDrawOneX, y, 0}, kValueW, 56, 30, kInk);
    board->uiDrawThree.*row.field = AddLabel(frame.box, "DrawThreeValue", {kDrawThreeX, y, 0}, kValueW, 56, 30, kInk);
    y -= 70;
  }

  // Today's wins, best first: rank, score, time and moves.
  AddLabel(frame.box, "Today", {0, 0, 0}, 540, 56, 34, kInk)->SetKey("Today");
  constexpr float kRankX = -225, kScoreX = -75, kTimeX = 75, kMovesX = 215;
  constexpr int kRankW = 110, kColumnW = 140;
  for (auto [key, x, w] : {std::tuple{"Rank", kRankX, kRankW}, std::tuple{"Score", kScoreX, kColumnW},
                           std::tuple{"Time", kTimeX, kColumnW}, std::tuple{"Moves", kMovesX, kColumnW}}) {
    engine::Label* head = AddLabel(frame.box, key, {x, -56, 0}, w, 40, 22, kMutedInk);
    head->SetWrap(false);
    head->SetKey(key);
  }
  constexpr int kTodayRows = 5;
  for (int i = 0; i < kTodayRows; ++i) {
    Object* line = Object::Create("TodayRow", frame.box);
    // The rows lie at -106, -152, -198, -244 and -290. The last one ends at -312 and the OK button
    // begins at -330, so a sixth row would run into the button.
    line->localPosition = {0, -106.f - 46.f * i, 0};
    UILeaderBoard::TodayRow row;
    row.row = line;
    row.rank = AddLabel(line, "Rank", {kRankX, 0, 0}, kRankW, 44, 26, kMutedInk);
    row.score = AddLabel(line, "Score", {kScoreX, 0, 0}, kColumnW, 44, 28, kInk);
    row.time = AddLabel(line, "Time", {kTimeX, 0, 0}, kColumnW, 44, 28, kInk);
    row.moves = AddLabel(line, "Moves", {kMovesX, 0, 0}, kColumnW, 44, 28, kInk);
    // Rows are added from the top down, so the index in the list is the place on the screen.
    board->uiToday.push_back(row);
  }
  // Lies across the second and third rows, at -152 and -198, so it is readable only while the rows
  // are hidden or blank.
  board->uiTodayEmpty = AddLabel(frame.box, "NoWins", {0, -180, 0}, 520, 56, 28, kMutedInk);
  board->uiTodayEmpty->SetKey("No wins today yet");

  board->uiOkBtn = AddButton(frame.box, "OK", "OK", {0, -370, 0}, 240, true);
  engine::EventListener::Get(*frame.dimObject).onClick = [board](Object&) { board->OnClose(); };
  frame.root->SetActive(false);
  return board;
}

// The crown badge's pop: it drops in large and settles on the box's top edge.
engine::Clip CrownClip(Object* crown) {
  engine::Clip clip;
  clip.length = 0.45f;
  // The scale overshoots to 0.92 at 0.3 seconds before it settles at 1, which makes the landing
  // visible.
  clip.scales.push_back({crown, {{0, {1.6f, 1.6f, 1}, true}, {0.3f, {0.92f, 0.92f, 1}, true}, {0.45f, {1, 1, 1}}}});
  return clip;
}

// A new best's highlight: the star pops and the bar under the row glows up.
engine::Clip BestRecordClip(Object* star, engine::Sprite* bar) {
  engine::Clip clip;
  clip.length = 0.6f;
  clip.scales.push_back({star, {{0, {1, 1, 1}, true}, {0.25f, {1.6f, 1.6f, 1}, true}, {0.6f, {1, 1, 1}}}});
  // The bar ends at 0.7, the value its colour is built with, so it looks the same after the clip
  // as before it.
  clip.floats.push_back({[bar](float a) { bar->SetAlpha(a); }, {{0, 0.45f, true}, {0.25f, 1, true}, {0.6f, 0.7f}}});
  return clip;
}

UIGameWin* BuildGameWin(Object* parent) {
  constexpr int kWidth = 600, kHeight = 660;
  Frame frame = BuildFrame(parent, "GameWin", kWinDepth, kWidth, kHeight);
  // Only an opening clip is added, and it is not set to play on enable as in the menu, the number
  // entry and the leaderboard.
  frame.animator->AddClip(UIGameWin::kOpenClip, PopClip(frame, true, 0.3f));
  auto* win = AddDialog<UIGameWin>(frame);

  Object* crown = Object::Create("Crown", frame.box);
  // At 272 the badge, 96 high, reaches up to 320, and the box ends at 330.
  crown->localPosition = {0, 272, 0};  // a badge on the top edge, inside the fitted height
  UiSprite(crown, "Crown", 96, 96, kTextLayer);
  win->uiGetCrownAniGo = crown->AddComponent<UIGetCrown>();
  win->uiGetCrownAniGo->ani = crown->AddComponent<engine::Animator>();
  win->uiGetCrownAniGo->ani->AddClip(UIGetCrown::kClip, CrownClip(crown));

  Object* close = Object::Create("Close", frame.box);
  close->localPosition = {kWidth / 2.f - 52, kHeight / 2.f - 52, 0};
  UiSprite(close, "Icon-Close", 48, 48, kTextLayer)->SetColor(kMutedInk);
  // The touch area is 80 units wide around an icon of 48, to make the small cross easier to hit;
  // it still ends inside the box.
  close->AddComponent<engine::Collider>()->size = {80, 80};
  win->uiCloseBtn = close->AddComponent<engine::Button>();

  AddLabel(frame.box, "Title", {0, 200, 0}, 440, 72, 48, kInk)->SetKey("You won!");
  win->uiDealNumber = AddLabel(frame.box, "DealNumber", {0, 150, 0}, 440, 34, 24, kMutedInk);
  Object* results = Object::Create("Results", frame.box);
  // The results and the relax text share the middle of the box, each under an object of its own,
  // so that one can be switched off as a whole in favour of the other.
  win->uiResultsGo = results;
  Object* relax = Object::Create("Relax", frame.box);
  relax->localPosition = {0, -20, 0};
  AddLabel(relax, "Text", {0, 0, 0}, 440, 56, 32, kMutedInk)->SetKey("Relax mode");
  win->uiRelaxGo = relax;
  struct Row {
    const char* key;
    engine::Label* UIGameWin::*field;
    // The slot in uiRecordBar and uiRecordStar. The bar and the star go in by this index, while
    // the value label and the animator go in through the member pointers, so each line keeps its
    // four parts together.
    UIGameWin::RecordIndex record;
    engine::Animator* UIGameWin::*animation;
  };
  float y = 100;
  for (Row row : {Row{"Score", &UIGameWin::uiScore, UIGameWin::kScoreRecord, &UIGameWin::bestScoreAni},
                  Row{"Time", &UIGameWin::uiTime, UIGameWin::kTimeRecord, &UIGameWin::bestTimeAni},
                  Row{"Moves", &UIGameWin::uiMoves, UIGameWin::kMovesRecord, &UIGameWin::bestMoveAni}}) {
    Object* line = Object::Create(row.key, results);
    line->localPosition = {0, y, 0};
    Object* bar = Object::Create("RecordBar", line);
    engine::Sprite* glow = UiSprite(bar, "Glow-Soft", 540, 64, kBoxLayer);
    glow->SetColor(engine::Color::FromRgb(0xf6c23e, 0.7f));
    AddLabel(bar, "NewRecord", {40, 0, 0}, 190, 40, 22, engine::Color::FromRgb(0xb07400))->SetKey("New record!");
    Object* star = Object::Create("RecordStar", line);
    star->localPosition = {-240, 0, 0};
    UiSprite(star, "Star", 40, 40, kTextLayer);
    win->uiRecordBar[row.record] = bar;
    win->uiRecordStar[row.record] = star;
    auto* animation = line->AddComponent<engine::Animator>();
    // Each line has its own animator, so one record can be highlighted without the others.
    animation->AddClip(UIGameWin::kBestRecordClip, BestRecordClip(star, glow));
    win->*row.animation = animation;

    engine::Label* name = AddLabel(line, "Name", {-125, 0, 0}, 170, 56, 30, kMutedInk);
    name->SetKey(row.key);
    name->SetAlignment(engine::Label::Align::Left);
    engine::Label* value = AddLabel(line, "Value", {170, 0, 0}, 150, 56, 34, kInk);
    value->SetAlignment(engine::Label::Align::Right);
    win->*row.field = value;
    y -= 64;
  }
  // The loop leaves y at -92, so this gap puts the two comparison lines at -108 and -160, above
  // the button, whose top is at -210.
  y -= 16;
  for (auto [key, field] : {std::pair{"Today's best", &UIGameWin::uiTodayBest}, std::pair{"Record", &UIGameWin::uiRecord}}) {
    engine::Label* name = AddLabel(results, key, {-95, y, 0}, 290, 48, 26, kMutedInk);
    name->SetKey(key);
    name->SetAlignment(engine::Label::Align::Left);
    engine::Label* value = AddLabel(results, "Value", {170, y, 0}, 150, 48, 28, kMutedInk);
    value->SetAlignment(engine::Label::Align::Right);
    win->*field = value;
    y -= 52;
  }
  // One primary action: the next free game, or back to a daily game's calendar.
  win->uiNewGameBtn = AddButton(frame.box, "NewGame", "New game", {0, -250, 0}, 320, true, "Icon-NewGame");
  // Has exactly the place and size of the New game button and both are left active here, so one of
  // them must be hidden when the screen is filled.
  win->uiConformBtn = AddButton(frame.box, "Confirm", "OK", {0, -250, 0}, 320, true);
  frame.root->SetActive(false);
  return win;
}

}  // namespace

void BuildDialogs(Object* uiRoot, GameControl& control) {
  Object* dialogs = Object::Create("Dialogs", uiRoot);
  control.uiGameTipBox = BuildGameMenu(dialogs);
  // Needs the menu from the line above, since the entry is reached through it.
  control.uiGameTipBox->uiDealNumberBox = BuildDealNumber(dialogs);
  control.uiLeaderBoard = BuildLeaderBoard(dialogs);
  control.uiGameWin = BuildGameWin(dialogs);
  control.uiMessageBox = BuildMessageBox<UIMessageBox>(dialogs, "MessageBox", kMessageDepth, false, true);
  // The two yes/no boxes differ only in the order of their buttons and their depth: here No is on
  // the left, in the next one Yes is.
  control.uiMessageBoxNY = BuildMessageBox<UIMessageBoxNY>(dialogs, "MessageBoxNY", kNoYesDepth, true, false);
  control.uiMessageBoxYN = BuildMessageBox<UIMessageBoxNY>(dialogs, "MessageBoxYN", kYesNoDepth, true, true);
  // The builder writes the third button straight into the controller's field, so that field is
  // valid only after this call, and the handler below must be added after it.
  control.uiNoMoreMoves = BuildMessageBox<UIMessageBoxNY>(dialogs, "NoMoreMoves", kNoMoreMovesDepth, true, true, "New game",
                                                          "Restart", &control.uiNoMoreMovesReviewBtn, "What lost this game?");
  UIMessageBoxNY* stuck = control.uiNoMoreMoves;
  // Hides this box before the review opens, so that two modal dialogs do not stand over each
  // other. The lambda holds a reference to the controller, which must therefore outlive the
  // button.
  control.uiNoMoreMovesReviewBtn->onClick.Add([stuck, &control] {
    stuck->Show(false, "", nullptr);
    control.ShowLostGameReview();
  });
  control.uiReview = BuildMessageBox<UIMessageBoxNY>(dialogs, "Review", kReviewDepth, true, true, "Go back", "Close");
  // Also fills control.uiTipInvite, which BuildOptionScreens copies into the options screens, so
  // this function has to run before that one.
  BuildRatePrompts(dialogs, control);
  // The notice sits on the parent, which stays active, and not on the box, which starts hidden.
  dialogs->AddComponent<SetAsideNotice>()->box =
      BuildMessageBox<UIMessageBox>(dialogs, "SetAsideBox", kSetAsideDepth, false, true);
  UIGameWin* win = control.uiGameWin;
  // Keeps the dialog's pointer, so a later change of control.uiGameWin would not reach this hook.
  // The screen is shown first and filled second.
  control.showGameWin = [win] {
    win->Show(true);
    win->SetData();
  };
}
