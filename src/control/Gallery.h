#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "table/Suit.h"

// A sheet of all the game's art, for looking at it: every card of both face styles and every
// card back, built through the card template, the table's other card art, every backdrop
// thumbnail and every interface sprite, each with a small caption. Planned from the asset
// folders first, so the caller knows the sheet's size before anything is drawn.
class Gallery {
 public:
  static constexpr int kWidth = 1440;  // UI units

  // Reads the listings of atlas/cards, atlas/ui and Textures/UI/BG under `assetsRoot`.
  explicit Gallery(const std::string& assetsRoot);

  int height() const { return height_; }  // UI units
  // Creates the sheet's objects under a UI root that shows exactly kWidth × height().
  // Needs the card template registered and the settings readable.
  void Build() const;

 private:
  struct Item {
    enum class Kind { Card, Back, CardSprite, Thumbnail, UiSprite, Heading };
    Kind kind = Kind::Heading;
    std::string name;  // sprite, texture path or heading text
    std::string caption;
    Suit suit = Suit::Diamonds;
    int rank = 1;
    int style = 0;
    engine::Rect box;  // sheet units: x right and y down from the top-left corner
    engine::Vec2 art;  // a single sprite's drawn size
  };
  struct Cursor;
  static Item MakeItem(Item::Kind kind, std::string name, std::string caption);

  void PlanCards(Cursor& at);
  void PlanBacks(Cursor& at, const std::vector<std::string>& names);
  void PlanSprites(Cursor& at, Item::Kind kind, const std::string& folder,
                   const std::vector<std::string>& names);
  void PlanThumbnails(Cursor& at, const std::vector<std::string>& names);
  void Heading(Cursor& at, std::string text);
  void EndSection(Cursor& at);

  std::string assetsRoot_;
  std::vector<Item> items_;
  std::vector<engine::Rect> sections_;  // the dark panel behind each group
  int height_ = 0;
};
