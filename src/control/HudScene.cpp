#include "control/HudScene.h"

#include <string>

#include "control/GameControl.h"
#include "control/Orientation.h"
#include "control/TableLayout.h"
#include "control/UIBottom.h"
#include "control/UIControl.h"
#include "control/UIGameWin.h"
#include "control/UITop.h"
#include "dialogs/UIGameTipBox.h"
#include "engine/core/Tween.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetParts.h"

namespace {

using engine::Object;
using engine::Vec3;

// Over the table and the resting cards' own panels below 100 would hide them, so the bars sit
// between the table (0) and the cards (100 and up); a dragged card (1000 and up) passes over
// them, and the saving notice (50) lies above the top bar.
constexpr int kBarDepth = 40;
constexpr int kStripLayer = 0, kGlowLayer = 1, kIconLayer = 2, kMarkLayer = 3;

const engine::Color kWhite = engine::Color::FromRgb(0xffffff);
const engine::Color kMutedWhite{1, 1, 1, 0.72f};
const engine::Color kFlashGlow = engine::Color::FromRgb(0xffd27a);

constexpr float kCollapseSeconds = 0.25f;

// One display copy's measures, in UI units.
struct BarShape {
  float height;            // the bottom bar
  float slotWidth;         // a button's tap area
  std::array<float, 3> x;  // the handed places from the edge inwards
  float moreGamesX;        // the more-games button, which does not move with the hand
  int iconSize;
  int captionSize;
  float topGroupX;  // score at -x, time at 0, moves at +x
};

BarShape ShapeFor(int orientation) {
  if (orientation == Orientation::landscape) return {72, 120, {580, 460, 340}, -160, 34, 17, 400};
  // Seven places across the 720 units: the more-games button takes the middle one.
  return {112, 96, {300, 200, 100}, 0, 48, 20, 240};
}

engine::Sprite* AddSprite(Object* object, const char* name, int w, int h, int layer, engine::Color color = kWhite) {
  engine::Sprite* sprite = engine::AddSprite(object, "ui", name, w, h, layer);
  sprite->SetColor(color);
  return sprite;
}

engine::Label* AddLabel(Object* parent, const char* name, Vec3 at, int w, int h, int fontSize, engine::Color color) {
  engine::Label* label = engine::AddLabel(parent, name, at, w, h, fontSize, color, kIconLayer);
  label->SetWrap(false);  // one line, shrunk to fit
  return label;
}

// A strip across the screen at one edge; `pinned` false lets it slide away from the edge.
engine::Sprite* AddStrip(Object* parent, const char* sprite, float height, engine::Anchor::Edge edge, bool pinned) {
  Object* object = Object::Create("Strip", parent);
  engine::Sprite* strip = AddSprite(object, sprite, 720, static_cast<int>(height), kStripLayer);
  strip->SetType(engine::Sprite::Type::Sliced);
  strip->SetBorder({8, 8, 8, 8});
  auto* anchor = object->AddComponent<engine::Anchor>();
  anchor->edge = edge;
  anchor->pinned = pinned;
  anchor->SetStretch(true);
  return strip;
}

// An icon over its caption; the whole slot takes the tap.
engine::Button* AddBarButton(Object* parent, const char* name, const char* icon, const char* key, const BarShape& shape,
                             Vec3 at) {
  Object* object = Object::Create(name, parent);
  object->localPosition = at;
  const float iconY = shape.captionSize * 0.75f;
  Object* iconObject = Object::Create("Icon", object);
  iconObject->localPosition = {0, iconY, 0};
  engine::Sprite* iconSprite = AddSprite(iconObject, icon, shape.iconSize, shape.iconSize, kIconLayer);
  AddLabel(object, "Caption", {0, iconY - shape.iconSize / 2.f - shape.captionSize * 0.7f, 0},
           static_cast<int>(shape.slotWidth) - 8, shape.captionSize + 8, shape.captionSize, kWhite)
      ->SetKey(key);
  object->AddComponent<engine::Collider>(engine::Vec2{0, 0}, engine::Vec2{shape.slotWidth, shape.height - 8});
  auto* button = object->AddComponent<engine::Button>();
  button->target = iconSprite;
  return button;
}

// A small badge at the icon's upper right corner.
Object* AddMarker(engine::Button* button, const BarShape& shape) {
  Object* mark = Object::Create("Marker", &button->object());
  const float half = shape.iconSize / 2.f;
  mark->localPosition = {half, shape.captionSize * 0.75f + half - 4, 0};
  AddSprite(mark, "New-Mark", 40, 20, kMarkLayer);
  mark->SetActive(false);
  return mark;
}

engine::TweenPosition* AddSlide(Object* object, Vec3 from, Vec3 to) {
  auto* tween = object->AddComponent<engine::TweenPosition>();
  tween->from = from;
  tween->to = to;
  tween->duration = kCollapseSeconds;
  tween->ease = engine::Ease::Out;
  tween->SetEnabled(false);
  return tween;
}

UIBottom* BuildBottomBar(Object* parent, int orientation, UIGameTipBox* menu) {
  const BarShape shape = ShapeFor(orientation);
  const float h = shape.height;
  Object* root = Object::Create(orientation == Orientation::landscape ? "BottomBarLandscape" : "BottomBarPortrait", parent);
  root->AddComponent<engine::Panel>()->SetDepth(kBarDepth);
  auto* edge = root->AddComponent<engine::Anchor>();
  edge->edge = engine::Anchor::Edge::Bottom;
  auto* bar = root->AddComponent<UIBottom>();
  bar->uiGameTipBox = menu;

  // The strip and the five handed buttons slide down out of sight as one.
  Object* slide = Object::Create("Slide", root);
  bar->uiTween = AddSlide(slide, {0, 0, 0}, {0, -h, 0});
  engine::Sprite* strip = AddStrip(slide, "Bar-Bottom", h, engine::Anchor::Edge::Bottom, false);
  strip->object().localPosition = {0, h / 2, 0};
  strip->object().AddComponent<engine::Collider>();
  bar->uiBackGroundGo = &strip->object();

  const float y = h / 2 - 2;
  for (int i = 0; i < 3; ++i) {
    bar->leftContainer[i] = {-shape.x[i], y, 0};
    bar->rightContainer[i] = {shape.x[i], y, 0};
  }
  bar->uiOptionBtn = AddBarButton(slide, "Options", "Icon-Options", "Options", shape, bar->leftContainer[0]);
  bar->uiRankBtn = AddBarButton(slide, "Daily", "Icon-Daily", "Daily", shape, bar->leftContainer[1]);
  bar->uiGameBtn = AddBarButton(slide, "Game", "Icon-Game", "Game", shape, bar->rightContainer[2]);
  bar->uiHintBtn = AddBarButton(slide, "Hint", "Icon-Hint", "Hint", shape, bar->rightContainer[1]);
  bar->uiUndoBtn = AddBarButton(slide, "Undo", "Icon-Undo", "Undo", shape, bar->rightContainer[0]);
  bar->uiOptionTipGo = AddMarker(bar->uiOptionBtn, shape);
  bar->uiDailyTipGo = AddMarker(bar->uiRankBtn, shape);

  // The Game button glows until the first game is on the table.
  Object* glow = Object::Create("Flashing", &bar->uiGameBtn->object());
  glow->localPosition = {0, shape.captionSize * 0.75f, 0};
  const int glowSize = shape.iconSize * 2;
  AddSprite(glow, "Glow-Soft", glowSize, glowSize, kGlowLayer, kFlashGlow);
  bar->uiTweenFlashing = glow->AddComponent<engine::TweenAlpha>();
  bar->uiTweenFlashing->from = 0.15f;
  bar->uiTweenFlashing->to = 0.95f;
  bar->uiTweenFlashing->duration = 0.8f;
  bar->uiTweenFlashing->style = engine::TweenStyle::PingPong;
  bar->uiTweenFlashing->ease = engine::Ease::InOut;

  // More games and the collapse tab keep their places whatever the hand.
  Object* more = Object::Create("MoreGames", root);
  bar->uiAdMoreGames = more;
  bar->uiAdMoreGamesBtn = AddBarButton(more, "Button", "Icon-MoreGames", "More games", shape, {});
  const Vec3 moreAt{shape.moreGamesX, y, 0};
  more->localPosition = moreAt;
  bar->uiTweenMoreGames = AddSlide(more, moreAt, {moreAt.x, moreAt.y - h, 0});

  // The tab rides on the bar's top edge and stays at the screen's bottom edge when collapsed.
  const bool landscape = orientation == Orientation::landscape;
  const float tabW = 72, tabH = 26;
  const Vec3 tabAt = landscape ? Vec3{0, y, 0} : Vec3{0, h - tabH / 2 - 4, 0};
  Object* tab = Object::Create("UpDown", root);
  tab->localPosition = tabAt;
  bar->uiTweenUpdownBtn = AddSlide(tab, tabAt, {0, tabH / 2 + 4, 0});
  engine::Sprite* tabBack = AddSprite(tab, "Bar-Bottom", static_cast<int>(tabW), static_cast<int>(tabH), kStripLayer);
  tabBack->SetType(engine::Sprite::Type::Sliced);
  tabBack->SetBorder({8, 8, 8, 8});
  // In portrait the tab rides over the more-games icon: its tap area reaches up, not down.
  const float tapDown = landscape ? 12.f : 4.f, tapUp = 12.f;
  tab->AddComponent<engine::Collider>(engine::Vec2{0, (tapUp - tapDown) / 2}, engine::Vec2{tabW + 24, tabH + tapUp + tapDown});
  bar->uiUpDownBtn = tab->AddComponent<engine::Button>();
  Object* arrow = Object::Create("Arrow", tab);
  AddSprite(arrow, "Icon-Collapse", 26, 26, kIconLayer);
  bar->uiUpDownAni = arrow->AddComponent<engine::TweenRotation>();
  bar->uiUpDownAni->from = 0;
  bar->uiUpDownAni->to = 180;
  bar->uiUpDownAni->duration = kCollapseSeconds;
  bar->uiUpDownAni->SetEnabled(false);
  bar->uiUpDownBtn->target = arrow->GetComponent<engine::Sprite>();
  return bar;
}

UITop* BuildTopBar(Object* parent, int orientation) {
  const BarShape shape = ShapeFor(orientation);
  const float h = TableLayout::For(orientation).topBarHeight;
  Object* root = Object::Create(orientation == Orientation::landscape ? "TopBarLandscape" : "TopBarPortrait", parent);
  root->AddComponent<engine::Panel>()->SetDepth(kBarDepth);
  auto* top = root->AddComponent<UITop>();
  engine::Sprite* strip = AddStrip(root, "Bar-Top", h, engine::Anchor::Edge::Top, true);
  Object* bar = &strip->object();
  Object* row = Object::Create("Stats", bar);
  top->uiStatsGo = row;
  Object* relax = Object::Create("Relax", bar);
  top->uiRelaxGo = relax;
  const int captionSize = orientation == Orientation::landscape ? 18 : 20;
  const int valueSize = orientation == Orientation::landscape ? 24 : 26;
  constexpr int kHalf = 112;
  struct Group {
    const char* key;
    engine::Label* UITop::*field;
    float x;
  };
  for (Group group : {Group{"Score", &UITop::uiScore, -shape.topGroupX}, Group{"Time", &UITop::uiTime, 0},
                      Group{"Moves", &UITop::uiMoves, shape.topGroupX}}) {
    engine::Label* caption =
        AddLabel(row, group.key, {group.x - kHalf / 2.f - 4, 0, 0}, kHalf, static_cast<int>(h) - 8, captionSize, kMutedWhite);
    caption->SetKey(group.key);
    caption->SetAlignment(engine::Label::Align::Right);
    engine::Label* value =
        AddLabel(row, "Value", {group.x + kHalf / 2.f + 4, 0, 0}, kHalf, static_cast<int>(h) - 8, valueSize, kWhite);
    value->SetAlignment(engine::Label::Align::Left);
    top->*group.field = value;
  }
  // Between the score and the time, where neither's text reaches; on the bar itself, so relax
  // mode keeps it, and the relax text stops short of it.
  const float markX = -shape.topGroupX / 2.f;
  top->uiWinnable = AddLabel(bar, "Winnable", {markX, 0, 0}, 40, static_cast<int>(h) - 8, valueSize, kWhite);
  AddLabel(relax, "Text", {0, 0, 0}, static_cast<int>(2 * (-markX - 20)), static_cast<int>(h) - 8, valueSize, kMutedWhite)
      ->SetKey("Relax mode");
  return top;
}

}  // namespace

void BuildHud(Object* uiRoot, UIControl& ui, GameControl& control) {
  using Handover = UIControl::DisplayCopies::Handover;
  Object* tops = Object::Create("TopBars", uiRoot);
  control.uiTopGo = tops;
  std::array<Object*, 2> topCopies{};
  std::array<Object*, 2> bottomCopies{};
  for (int orientation : {Orientation::portrait, Orientation::landscape}) {
    topCopies[orientation] = &BuildTopBar(tops, orientation)->object();
    UIBottom* bar = BuildBottomBar(uiRoot, orientation, control.uiGameTipBox);
    bottomCopies[orientation] = &bar->object();
    ui.uiBottom.push_back(bar);
    ui.uiGameTipBox.push_back(control.uiGameTipBox);
  }
  topCopies[Orientation::landscape]->SetActive(false);
  bottomCopies[Orientation::landscape]->SetActive(false);
  ui.uiGameWin = control.uiGameWin;

  ui.AddDisplayCopies({Handover::bar, bottomCopies,
                       [](Object& copy, bool show) { copy.GetComponent<UIBottom>()->Show(show); },
                       [](Object& from, Object& to) {
                         to.GetComponent<UIBottom>()->TakeStateOf(*from.GetComponent<UIBottom>());
                       },
                       [](Object& copy) { copy.GetComponent<UIBottom>()->SetLayout(); }});
  ui.AddDisplayCopies({Handover::bar, topCopies, {}, {}, {}});

  // Both copies follow, so the bar shown after a turn tells the same.
  control.showGameButtonFlashing = [&ui](bool show) {
    for (UIBottom* bar : ui.uiBottom) bar->ShowFlashing(show);
  };
  control.showDailyBottomTip = [&ui](bool show) {
    for (UIBottom* bar : ui.uiBottom) bar->ShowDailyTips(show);
  };
}
