/*
 * Checks that a banner tells the player when progress is not being saved, and that it stays clear
 * of the piles. The tests install different preference stores as the current one, step a frame so
 * the notice can react, then read its visibility and label. A store that loses the folder to
 * another copy, one on an unwritable path and one whose write is refused each bring the banner up,
 * and a write that lands takes it down. The layout test turns UI boxes into screen pixels and
 * compares them at several screen sizes.
 */
#include <sqlite3.h>

#include <algorithm>

#include "../../engine/data/TempFolder.h"
#include "../table/TableFixture.h"
#include "control/SavingNotice.h"
#include "engine/data/PrefsStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "table/MoveRule.h"

namespace {

using engine::PrefsStore;

constexpr const char* kAlreadyOpen = "The game is already open with this data. Nothing is saved here.";
constexpr const char* kNotSaving = "Progress cannot be saved right now.";

class SavingNoticeTest : public TableFixture {
 public:
  // Replacing the current store lets go of the one on the folder before the folder member is
  // destroyed, and leaves nothing on disk behind as the current store.
  void TearDown() override { PrefsStore::Install(PrefsStore::OpenInMemory()); }

  SavingNotice& Notice() {
    // Looked up again on each call, so no pointer is kept between frames. The object must exist
    // even while its banner is hidden.
    engine::Object* object = engine::UIRoot::Find()->object().FindChild("SavingNotice");
    return *object->GetComponent<SavingNotice>();
  }
  bool Shown() { return Notice().banner->activeInHierarchy(); }

  // A box of `size` UI units around `centre`, in screen pixels (y down).
  static engine::Rect OnScreen(engine::Vec2 centre, engine::Vec2 size) {
    const engine::UIRoot* root = engine::UIRoot::Find();
    // UI y grows upwards and screen y downwards, so the top left corner takes centre.y plus half
    // the height. A 100 x 40 box around the origin is converted from (-50, 20) and (50, -20).
    const engine::Vec2 a = root->UIToScreen({centre.x - size.x / 2, centre.y + size.y / 2});
    const engine::Vec2 b = root->UIToScreen({centre.x + size.x / 2, centre.y - size.y / 2});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  static bool Overlap(engine::Rect a, engine::Rect b) {
    // The comparisons are strict, so boxes that only touch do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }

  TempFolder folder;
};

TEST_F(SavingNoticeTest, SaysWhyNothingIsSavedAndGoesOnceAWriteLands) {
  // Must be opened before the table below, whose second row opens the same folder and is meant to
  // find it taken.
  auto keeper = PrefsStore::Open(folder.path());  // the first copy of the game
  struct {
    const char* name;
    std::unique_ptr<PrefsStore> store;
    const char* key;  // null: no notice
  } cases[] = {
      {"a store in memory by request", PrefsStore::OpenInMemory(), nullptr},
      {"another copy keeps the folder", PrefsStore::Open(folder.path()), kAlreadyOpen},
      {"a folder that cannot be written", PrefsStore::Open("/proc/self"), kNotSaving},
  };
  for (auto& c : cases) {
    // Installing takes over ownership, so each row's store can be used once.
    PrefsStore::Install(std::move(c.store));
    Step();
    EXPECT_EQ(Shown(), c.key != nullptr) << c.name;
    if (c.key) EXPECT_EQ(Notice().label->key(), c.key) << c.name;
  }

  // The store that saves meets a write refused by another program holding the file.
  PrefsStore::Install(std::move(keeper));
  Step();
  EXPECT_FALSE(Shown());
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &holder), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once without changing any data, so the game's next
  // write is refused while the file stays intact.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(PrefsStore::Current().SetInt("sound", 1));
  Step();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Notice().label->key(), kNotSaving);
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // The same write is tried again after the lock is released. The notice goes because this one
  // lands, not merely because the other program has left.
  EXPECT_TRUE(PrefsStore::Current().SetInt("sound", 1));
  Step();
  EXPECT_FALSE(Shown());
}

TEST_F(SavingNoticeTest, LiesOnTheScreenAndCoversNoPileInEitherShape) {
  // The first store stays alive for the whole test, so the installed one never gets the folder and
  // the notice stays up at every size.
  auto keeper = PrefsStore::Open(folder.path());
  PrefsStore::Install(PrefsStore::Open(folder.path()));
  for (engine::Size screen : {engine::Size{390, 844}, engine::Size{720, 1280}, engine::Size{844, 390},
                              engine::Size{1280, 720}, engine::Size{1024, 768}}) {
    SetScreen(screen);
    ASSERT_TRUE(Shown());
    const SavingNotice& notice = Notice();
    const engine::Vec3 at = notice.banner->localPosition;
    const engine::Rect banner = OnScreen({at.x, at.y}, {float(notice.backing->width()), float(notice.backing->height())});
    const std::string shape = std::to_string(screen.w) + "x" + std::to_string(screen.h);
    EXPECT_GE(banner.x, 0) << shape;
    EXPECT_GE(banner.y, 0) << shape;
    EXPECT_LE(banner.x + banner.w, screen.w) << shape;
    EXPECT_GT(banner.h, 20) << shape << ": too small to read";
    // Covers the sites, the waste, the stock and the seven columns, with a card-sized box at each
    // pile's own position.
    for (int index = 0; index < MoveRule::anchorIndex + 7; ++index) {
      if (index == MoveRule::drawIndex - 1) continue;  // the placeholder holds no card
      const engine::Vec3 pile = Pile(index).GetPosition();
      const engine::Rect card = OnScreen({pile.x, pile.y}, {CardBase::kWidth, CardBase::kHeight});
      EXPECT_FALSE(Overlap(banner, card)) << shape << ": the notice covers pile " << index;
    }
  }
}

}  // namespace
