#include "dialogs/DialogScene.h"

#include <string>
#include <tuple>

#include "control/GameControl.h"
#include "control/UIGameWin.h"
#include "dialogs/DialogParts.h"
#include "dialogs/UIGameTipBox.h"
#include "dialogs/UILeaderBoard.h"
#include "dialogs/UIMessageBoxNY.h"
#include "engine/core/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {

using engine::Object;
using namespace dialog_parts;

// Above the cards (up to 1000 + i while dragged) and the table's own overlays (up to 2000); a
// message box above every other dialog. Each dialog has a depth of its own: two open modal
// panels of one depth would block each other.
constexpr int kMenuDepth = 2300;
constexpr int kBoardDepth = 2400;
constexpr int kWinDepth = 2500;
constexpr int kYesNoDepth = 3000;
constexpr int kNoYesDepth = 3010;
constexpr int kMessageDepth = 3020;

constexpr const char* kMessageOpenClip = "AM_MessageBox_Open";
constexpr const char* kMessageCloseClip = "AM_MessageBox_Close";

// One message box: the text above its buttons. `yesFirst` orders a yes/no box's buttons.
template <class Box>
Box* BuildMessageBox(Object* parent, const char* name, int depth, bool twoButtons, bool yesFirst) {
  Frame frame = BuildFrame(parent, name, depth, 580, 340);
  AddPopClips(frame, kMessageOpenClip, kMessageCloseClip, 0.2f);
  auto* box = frame.root->AddComponent<Box>();
  box->animation = frame.animator;
  box->aniOpenName = kMessageOpenClip;
  box->aniCloseName = kMessageCloseClip;
  box->uiText = AddLabel(frame.box, "Text", {0, 50, 0}, 500, 180, 34, kInk);
  if (!twoButtons) {
    box->uiConfirm = AddButton(frame.box, "Confirm", "OK", {0, -100, 0}, 240, true);
  } else {
    const float yesX = yesFirst ? -130.f : 130.f;
    box->uiConfirm = AddButton(frame.box, "Yes", "Yes", {yesX, -100, 0}, 230, true);
    box->uiCancel = AddButton(frame.box, "No", "No", {-yesX, -100, 0}, 230, false);
  }
  frame.root->SetActive(false);
  return box;
}

UIGameTipBox* BuildGameMenu(Object* parent) {
  Frame frame = BuildFrame(parent, "GameMenu", kMenuDepth, 500, 640);
  AddPopClips(frame, "AM_UI_TipBox_OP", "AM_UI_TipBox_Close", 0.25f);
  frame.animator->playOnEnable = "AM_UI_TipBox_OP";  // also when a layout switch shows it again
  AddLabel(frame.box, "Title", {0, 268, 0}, 420, 64, 40, kInk)->SetKey("Game");
  auto* menu = frame.root->AddComponent<UIGameTipBox>();
  constexpr int kWidth = 420;
  float y = 188;
  auto next = [&y] {
    const engine::Vec3 at{0, y, 0};
    y -= 86;
    return at;
  };
  menu->uiNewGameBtn = AddButton(frame.box, "NewGame", "New game", next(), kWidth, true, "Icon-NewGame");
  menu->uiRestartBtn = AddButton(frame.box, "Restart", "Restart", next(), kWidth, false, "Icon-Restart");
  menu->uiStatsBtn = AddButton(frame.box, "Statistics", "Statistics", next(), kWidth, false, "Icon-Statistics");
  menu->uiScoreBtn = AddButton(frame.box, "Score", "Leaderboard", next(), kWidth, false, "Icon-Leaderboard");
  menu->uiDaily7Btn = AddButton(frame.box, "Daily7", "7-day challenge", next(), kWidth, false, "Icon-Daily");
  menu->uiCancelBtn = AddButton(frame.box, "Cancel", "Continue", next(), kWidth, false, "Icon-Back");
  menu->uiBackground = frame.dimObject;
  menu->animation = frame.animator;
  frame.root->SetActive(false);
  return menu;
}

UILeaderBoard* BuildLeaderBoard(Object* parent) {
  Frame frame = BuildFrame(parent, "LeaderBoard", kBoardDepth, 640, 520);
  AddPopClips(frame, kOpenClip, "AM_BoxClose", 0.25f);
  frame.animator->playOnEnable = kOpenClip;
  auto* board = frame.root->AddComponent<UILeaderBoard>();
  board->ani = frame.animator;
  AddLabel(frame.box, "Title", {0, 206, 0}, 540, 64, 40, kInk)->SetKey("Leaderboard");
  constexpr float kNameX = -185, kDrawOneX = 20, kDrawThreeX = 205;
  constexpr int kNameW = 230, kValueW = 175;
  for (auto [name, key, x] : {std::tuple{"DrawOne", "Draw one", kDrawOneX}, std::tuple{"DrawThree", "Draw three", kDrawThreeX}}) {
    engine::Label* head = AddLabel(frame.box, name, {x, 126, 0}, kValueW, 40, 22, kMutedInk);
    head->SetWrap(false);  // one line, shrunk to fit the column
    head->SetKey(key);
  }
  struct Row {
    const char* key;
    engine::Label* UILeaderBoard::Column::*field;
  };
  float y = 50;
  for (Row row : {Row{"Best score", &UILeaderBoard::Column::bestScore}, Row{"Best time", &UILeaderBoard::Column::bestTime},
                  Row{"Fewest moves", &UILeaderBoard::Column::fewestMoves}}) {
    engine::Label* name = AddLabel(frame.box, row.key, {kNameX, y, 0}, kNameW, 56, 28, kInk);
    name->SetKey(row.key);
    name->SetAlignment(engine::Label::Align::Left);
    board->uiDrawOne.*row.field = AddLabel(frame.box, "DrawOneValue", {kDrawOneX, y, 0}, kValueW, 56, 30, kInk);
    board->uiDrawThree.*row.field = AddLabel(frame.box, "DrawThreeValue", {kDrawThreeX, y, 0}, kValueW, 56, 30, kInk);
    y -= 70;
  }
  board->uiOkBtn = AddButton(frame.box, "OK", "OK", {0, -190, 0}, 240, true);
  engine::EventListener::Get(*frame.dimObject).onClick = [board](Object&) { board->OnClose(); };
  frame.root->SetActive(false);
  return board;
}

UIGameWin* BuildGameWin(Object* parent) {
  Frame frame = BuildFrame(parent, "GameWin", kWinDepth, 600, 480);
  frame.animator->AddClip(UIGameWin::kOpenClip, PopClip(frame, true, 0.3f));
  auto* win = frame.root->AddComponent<UIGameWin>();
  win->ani = frame.animator;
  Object* crown = Object::Create("Crown", frame.box);
  crown->localPosition = {0, 222, 0};  // a badge on the top edge, inside the fitted height
  UiSprite(crown, "Crown", 96, 96, kTextLayer);
  AddLabel(frame.box, "Title", {0, 152, 0}, 520, 72, 48, kInk)->SetKey("You won!");
  struct Row {
    const char* key;
    engine::Label* UIGameWin::*field;
  };
  float y = 70;
  for (Row row : {Row{"Score", &UIGameWin::uiScore}, Row{"Time", &UIGameWin::uiTime}, Row{"Moves", &UIGameWin::uiMoves}}) {
    engine::Label* name = AddLabel(frame.box, row.key, {-110, y, 0}, 240, 56, 30, kMutedInk);
    name->SetKey(row.key);
    name->SetAlignment(engine::Label::Align::Left);
    engine::Label* value = AddLabel(frame.box, "Value", {130, y, 0}, 200, 56, 34, kInk);
    value->SetAlignment(engine::Label::Align::Right);
    win->*row.field = value;
    y -= 62;
  }
  win->uiCloseBtn = AddButton(frame.box, "Close", "Close", {-140, -165, 0}, 250, false);
  win->uiNewGameBtn = AddButton(frame.box, "NewGame", "New game", {140, -165, 0}, 250, true);
  frame.root->SetActive(false);
  return win;
}

}  // namespace

void BuildDialogs(Object* uiRoot, GameControl& control) {
  Object* dialogs = Object::Create("Dialogs", uiRoot);
  control.uiGameTipBox = BuildGameMenu(dialogs);
  control.uiLeaderBoard = BuildLeaderBoard(dialogs);
  control.uiGameWin = BuildGameWin(dialogs);
  control.uiMessageBox = BuildMessageBox<UIMessageBox>(dialogs, "MessageBox", kMessageDepth, false, true);
  control.uiMessageBoxNY = BuildMessageBox<UIMessageBoxNY>(dialogs, "MessageBoxNY", kNoYesDepth, true, false);
  control.uiMessageBoxYN = BuildMessageBox<UIMessageBoxNY>(dialogs, "MessageBoxYN", kYesNoDepth, true, true);
  UIGameWin* win = control.uiGameWin;
  control.showGameWin = [win] {
    win->Show(true);
    win->SetData();
  };
}
