/*
 * Plans a sheet of game art from the asset folders, then turns the plan into scene objects. The
 * constructor reads the sprite names and passes one Cursor through the planning methods, which
 * fill items_ and sections_ with boxes measured from the sheet's top-left corner, y down. Each
 * group is opened by Heading, flowed into rows by Cursor::Take and closed by EndSection, which
 * records its panel. The height is known only after the last section, and Build needs it to flip
 * the boxes into the root's centred, y-up units. Build only reads the plan, so layout changes
 * belong in the planning methods.
 */
#include "control/Gallery.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "engine/core/Object.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIRoot.h"
#include "table/CardBase.h"

namespace {

using engine::Object;
using engine::Rect;

constexpr float kMargin = 24;   // around the sheet
constexpr float kPadding = 16;  // inside a section's panel
constexpr float kGap = 12;      // between items
constexpr float kCaption = 20;  // the caption's line under an item
constexpr float kHeadingHeight = 40;
constexpr float kMinCell = 110;  // narrow sprites still get room for their name
constexpr float kMaxSpriteW = 360, kMaxSpriteH = 160;
constexpr float kThumbnail = 160;
constexpr const char* kFirstBack = "Card-Back-BG-01";
constexpr const char* kBackdropFolder = "Textures/UI/BG";
const engine::Color kSectionColor = engine::Color::FromRgb(0x39424e);

// Sprite names of an atlas folder, sorted: file stems without their "@2x" pixel scale.
std::vector<std::string> SpriteNames(const std::filesystem::path& folder) {
  std::set<std::string> names;
  std::error_code error;
  // With the error code passed, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
    const std::string ext = file.path().extension().string();
    if (ext != ".svg" && ext != ".png") continue;
    std::string name = file.path().stem().string();
    // Only an '@' suffix ending in 'x' is cut; a name with '@' and another ending stays whole.
    if (const auto at = name.rfind('@'); at != std::string::npos && name.back() == 'x')
      name.resize(at);
    names.insert(name);
  }
  return {names.begin(), names.end()};
}

bool StartsWith(const std::string& text, std::string_view prefix) {
  // Searching backwards from position 0 can match only at the start, so the rest of the text is
  // not scanned.
  return text.rfind(prefix, 0) == 0;
}

// The parts a composed face is made of: shown on the cards, not again one by one.
bool IsFacePart(const std::string& name) {
  for (std::string_view prefix :
       {"Card-Front", "Card-Red-Num-", "Card-Black-Num-", "Card-Color-", "Card-Texture-"})
    if (StartsWith(name, prefix)) return true;
  return false;
}

std::string RankName(int rank) {
  switch (rank) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(rank);
  }
}

// The centre of a sheet box in the root's units (origin at the sheet's centre, y up).
engine::Vec3 Centre(const Rect& box, float sheetHeight) {
  // On a sheet 1000 high, a box at x 40, y 24, 100 wide and 32 high has its centre at x 40 + 50 -
  // 720 = -630 and y 500 - 40 = 460.
  return {box.x + box.w / 2 - Gallery::kWidth / 2.f, sheetHeight / 2 - (box.y + box.h / 2), 0};
}

// The position is local, so the parent has to sit at the sheet's centre.
Object* Place(Object* parent, const char* name, const Rect& box, float sheetHeight) {
  Object* object = Object::Create(name, parent);
  object->localPosition = Centre(box, sheetHeight);
  return object;
}

engine::Label* AddLabel(Object* parent, const Rect& box, float sheetHeight, const std::string& text,
                        int fontSize) {
  auto* label = Place(parent, "Caption", box, sheetHeight)->AddComponent<engine::Label>();
  label->SetSize(static_cast<int>(box.w), static_cast<int>(box.h));
  label->SetFontSize(fontSize);
  label->SetWrap(false);
  label->SetText(text);
  return label;
}

}  // namespace

// Fills rows left to right inside the sheet's margins and padding.
struct Gallery::Cursor {
  // Declared before x, which starts from it. The usable row runs from 40 to 1400.
  float left = kMargin + kPadding;
  float right = kWidth - kMargin - kPadding;
  float x = left, y = kMargin, rowHeight = 0, sectionTop = kMargin;

  Rect Take(float w, float h) {
    // The first item of a row is placed even when it is too wide, so no empty row is made.
    // Thumbnails 160 wide step by 172, so seven fit: an eighth would start at 1244 and end at
    // 1404, past 1400.
    if (x > left && x + w > right) NewRow();
    Rect box{x, y, w, h};
    x += w + kGap;
    rowHeight = std::max(rowHeight, h);
    return box;
  }
  void NewRow() {
    // An empty row adds no height, so EndSection can call this right after PlanCards has already
    // ended the row.
    if (x == left) return;
    y += rowHeight + kGap;
    x = left;
    rowHeight = 0;
  }
};

Gallery::Gallery(const std::string& assetsRoot) : assetsRoot_(assetsRoot) {
  const std::filesystem::path root(assetsRoot);
  std::vector<std::string> backs, cardArt;
  for (const std::string& name : SpriteNames(root / "atlas" / "cards")) {
    // Backs get their own section, and face parts are dropped from the card art.
    if (StartsWith(name, "Card-Back-BG-"))
      backs.push_back(name);
    else if (!IsFacePart(name))
      cardArt.push_back(name);
  }
  std::vector<std::string> thumbnails;
  for (const std::string& name : SpriteNames(root / kBackdropFolder))
    if (name.ends_with("-thumb")) thumbnails.push_back(name);

  Cursor at;
  // The order of these calls is the order of the sections down the sheet.
  PlanCards(at);
  PlanBacks(at, backs);
  // PlanSprites opens no section itself, so its callers wrap it in Heading and EndSection.
  Heading(at, "Card art");
  PlanSprites(at, Item::Kind::CardSprite, "cards", cardArt);
  EndSection(at);
  PlanThumbnails(at, thumbnails);
  Heading(at, "Interface art");
  PlanSprites(at, Item::Kind::UiSprite, "ui", SpriteNames(root / "atlas" / "ui"));
  EndSection(at);
  height_ = static_cast<int>(at.y + kMargin - kGap);
}

Gallery::Item Gallery::MakeItem(Item::Kind kind, std::string name, std::string caption) {
  Item item;
  item.kind = kind;
  item.name = std::move(name);
  item.caption = std::move(caption);
  return item;
}

void Gallery::Heading(Cursor& at, std::string text) {
  // Kept for EndSection, which measures the panel from here.
  at.sectionTop = at.y;
  at.y += kPadding;
  Item heading = MakeItem(Item::Kind::Heading, std::move(text), {});
  heading.box = {at.left, at.y, at.right - at.left, kHeadingHeight - 8};
  items_.push_back(heading);
  at.y += kHeadingHeight;
}

void Gallery::EndSection(Cursor& at) {
  at.NewRow();
  // Takes back the gap NewRow left under the last row, then adds the padding. A section starting
  // at 24 with one thumbnail row reaches 272 after NewRow, so its panel ends at 276 and the next
  // section starts at 300.
  const float bottom = at.y - kGap + kPadding;
  sections_.push_back({kMargin, at.sectionTop, kWidth - 2 * kMargin, bottom - at.sectionTop});
  at.y = bottom + kGap * 2;
}

void Gallery::PlanCards(Cursor& at) {
  for (int style = 0; style < 2; ++style) {
    Heading(at, style == 0 ? "Classic faces" : "Large-index faces");
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 1; rank <= 13; ++rank) {
        Item card = MakeItem(Item::Kind::Card, {},
                             RankName(rank) + " " + std::string(SuitName(static_cast<Suit>(suit))));
        card.suit = static_cast<Suit>(suit);
        card.rank = rank;
        card.style = style;
        card.box = at.Take(CardBase::kWidth, CardBase::kHeight + kCaption);
        items_.push_back(card);
      }
      // Each suit starts on a row of its own.
      at.NewRow();
    }
    EndSection(at);
  }
}

void Gallery::PlanBacks(Cursor& at, const std::vector<std::string>& names) {
  Heading(at, "Card backs");
  for (const std::string& name : names) {
    // The caption is the last two characters, "01" for "Card-Back-BG-01". The prefix the
    // constructor filters on keeps the name long enough.
    Item back = MakeItem(Item::Kind::Back, name, name.substr(name.size() - 2));
    back.box = at.Take(CardBase::kWidth, CardBase::kHeight + kCaption);
    items_.push_back(back);
  }
  EndSection(at);
}

void Gallery::PlanSprites(Cursor& at, Item::Kind kind, const std::string& folder,
                          const std::vector<std::string>& names) {
  // Opened only to read the sprites' sizes for planning.
  engine::Atlas atlas(folder, (std::filesystem::path(assetsRoot_) / "atlas" / folder).string());
  for (const std::string& name : names) {
    const engine::ImageInfo* info = atlas.Info(name);
    // A sprite without image info still gets a 64 by 64 place on the sheet.
    engine::Vec2 size = info ? info->size : engine::Vec2{64, 64};
    // Shrinks to fit both limits but never enlarges, and the inner 1 keeps a zero size from
    // dividing. A 720 by 200 sprite gets min(1, 0.5, 0.8) = 0.5 and is drawn 360 by 100.
    const float fit =
        std::min({1.f, kMaxSpriteW / std::max(1.f, size.x), kMaxSpriteH / std::max(1.f, size.y)});
    Item sprite = MakeItem(kind, name, name);
    sprite.art = {size.x * fit, size.y * fit};
    sprite.box = at.Take(std::max(kMinCell, sprite.art.x), sprite.art.y + kCaption);
    items_.push_back(sprite);
  }
}

void Gallery::PlanThumbnails(Cursor& at, const std::vector<std::string>& names) {
  Heading(at, "Backdrop thumbnails");
  for (const std::string& name : names) {
    // The name keeps "-thumb" because it is the texture's path; only the caption drops it. Names
    // must end in that suffix, as the constructor ensures.
    Item thumbnail = MakeItem(Item::Kind::Thumbnail, std::string(kBackdropFolder) + "/" + name,
                              name.substr(0, name.size() - std::string_view("-thumb").size()));
    thumbnail.box = at.Take(kThumbnail, kThumbnail + kCaption);
    items_.push_back(thumbnail);
  }
  EndSection(at);
}

void Gallery::Build() const {
  const float h = static_cast<float>(height_);
  Object* rootObject = Object::Create("Gallery");
  rootObject->AddComponent<engine::UIRoot>()->SetReferenceSize(kWidth, height_, true, true);
  rootObject->AddComponent<engine::Camera>();

  Object* panels = Object::Create("Sections", rootObject);
  panels->AddComponent<engine::Panel>()->SetDepth(-1);
  for (const Rect& section : sections_) {
    auto* panel = Place(panels, "Section", section, h)->AddComponent<engine::Sprite>();
    panel->SetAtlas("ui");
    panel->SetType(engine::Sprite::Type::Sliced);
    panel->SetSize(static_cast<int>(section.w), static_cast<int>(section.h));
    panel->SetColor(kSectionColor);
    panel->SetSpriteName("Dialog-Panel");
  }

  for (const Item& item : items_) {
    // A heading's text is in its name and fills the whole box, with no caption strip to cut off.
    if (item.kind == Item::Kind::Heading) {
      AddLabel(rootObject, item.box, h, item.name, 26)->SetAlignment(engine::Label::Align::Left);
      continue;
    }
    const Rect art{item.box.x, item.box.y, item.box.w, item.box.h - kCaption};
    // Captions may reach into the gaps beside their item, not touch the next caption.
    AddLabel(rootObject,
             {item.box.x - kGap / 2 + 1, art.y + art.h + 2, item.box.w + kGap - 2, kCaption - 4}, h,
             item.caption, 13);
    switch (item.kind) {
      case Item::Kind::Card:
      case Item::Kind::Back: {
        CardBase* card = CardBase::Create(rootObject);
        // Without a card the caption still stands and the rest of the sheet is built.
        if (!card) break;
        const bool face = item.kind == Item::Kind::Card;
        // A back is shown on a face-down ace of spades, since its item has no card of its own.
        card->SetCard(face ? item.suit : Suit::Spades, face ? item.rank : 1, face);
        card->SetCardBack(face ? kFirstBack : item.name);
        card->SetStyle(item.style);
        card->SetPosition(Centre(art, h));
        break;
      }
      case Item::Kind::CardSprite:
      case Item::Kind::UiSprite: {
        // The sprite keeps its own shape, centred over its caption.
        auto* sprite = Place(rootObject, "Sprite", art, h)->AddComponent<engine::Sprite>();
        sprite->SetAtlas(item.kind == Item::Kind::CardSprite ? "cards" : "ui");
        sprite->SetSize(static_cast<int>(std::lround(item.art.x)),
                        static_cast<int>(std::lround(item.art.y)));
        sprite->SetSpriteName(item.name);
        break;
      }
      case Item::Kind::Thumbnail: {
        auto* thumbnail = Place(rootObject, "Thumbnail", art, h)->AddComponent<engine::Texture>();
        thumbnail->SetSize(static_cast<int>(art.w), static_cast<int>(art.h));
        thumbnail->SetTexture(item.name);
        break;
      }
      // Handled before the switch; listed so that every kind has a case.
      case Item::Kind::Heading: break;
    }
  }
}
