/*
 * Checks the player's own pictures as table backdrops, from listing a folder to showing a stored
 * path at start. The fixture builds a chooser over a temporary folder, fills it with tiny made-up
 * files and picks them by tapping rows. Decoding ends on a later frame, so tests wait with
 * StepUntil for a visible result such as the list closing or a message. The stored path, the
 * texture on the table and the chooser's selection are compared together, because they must change
 * as one. Two tests at the end call the folder functions without starting the game.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "../table/TableFixture.h"
#include "control/GameSetting.h"
#include "dialogs/UIMessageBox.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "themes/PhotoFolder.h"
#include "themes/ThemeScene.h"
#include "themes/UIBackdrop.h"
#include "themes/UIBackdropItem.h"
#include "themes/UIPhotoList.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// A PNG as far as its header: the size it declares is all the headless backend reads.
Bytes PngDeclaring(uint32_t w, uint32_t h) {
  // The eight signature bytes, then the length 13 and type of the IHDR chunk: four bytes each of
  // width and height and the five appended last.
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // PNG numbers are big-endian, highest byte first: 640 becomes 0, 0, 2, 128.
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<unsigned char>(v >> shift));
  // Eight bits per channel, colour type 6 (RGB with alpha), then default compression and filter
  // and no interlacing. No checksum or pixel data follows.
  b.insert(b.end(), {8, 6, 0, 0, 0});
  return b;
}

// A JPEG's segments up to its frame header: an APP0 segment first, so the reader must walk.
Bytes JpegDeclaring(uint16_t w, uint16_t h) {
  // A segment's length counts its own two bytes, so 16 here covers the length and the 14 bytes
  // after it. A reader skipping by that length lands exactly on the frame header below.
  Bytes b = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
  // The frame header gives height before width, the reverse of PNG. For 800 by 600 the four bytes
  // are 2, 88, 3, 32.
  b.insert(b.end(), {0xFF, 0xC0, 0, 17, 8, Bytes::value_type(h >> 8), Bytes::value_type(h & 0xFF),
                     Bytes::value_type(w >> 8), Bytes::value_type(w & 0xFF), 3});
  // Three bytes for each of the three colour components, left zero; they complete the declared
  // length of 17.
  b.insert(b.end(), 9, 0);
  b.insert(b.end(), {0xFF, 0xD9});
  return b;
}

void Write(const fs::path& file, const Bytes& bytes) {
  // Binary mode matters because the PNG signature holds line-end bytes that a text stream may
  // translate on some platforms. The stream closes on return, so the file is complete before the
  // game looks for it.
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class PhotoBackdropTest : public TableFixture {
 protected:
  // The game must be up first, since the chooser hangs below its UI root. Process id and test name
  // keep parallel runs out of each other's folder, and clearing it first removes what an aborted
  // run left behind.
  void SetUp() override {
    TableFixture::SetUp();
    folder = fs::temp_directory_path() /
             ("tolvaren-photos-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    chooser = BuildBackdropChooser(&engine::UIRoot::Find()->object(), 0);
    // Points the list at the test's folder instead of the player's own pictures.
    chooser->uiPhotoList->folder = folder;
  }
  void TearDown() override { fs::remove_all(folder); }

  // Works with the chooser closed or already open. A failed assertion here ends just this helper,
  // so callers check for a fatal failure before they use a row.
  void OpenPhotoList() {
    chooser->Show(true, nullptr);
    Step(30);
    // The tile is the grid's last cell, below the window: the player scrolls down to it.
    chooser->uiScrollView->OnPointerDragStart();
    chooser->uiScrollView->OnPointerDrag({0, 3000});
    chooser->uiScrollView->OnPointerDragEnd();
    Step(120);
    TapCentreOf(*chooser->uiPhotoItem);
    Step(30);
    ASSERT_TRUE(chooser->uiPhotoList->IsShowing()) << "the tile opens the list";
  }
  // Finds a row by the text the player reads; null means the file is not listed. Each row must
  // have a child called "Name".
  engine::Object* Row(const std::string& fileName) {
    engine::Object* rows = &chooser->uiPhotoList->uiGrid->object();
    for (engine::Object* row : rows->children()) {
      auto* label = row->FindChild("Name")->GetComponent<engine::Label>();
      if (label && label->text() == fileName) return row;
    }
    return nullptr;
  }
  // Bare pointer meant for comparing identity: an equal pointer means the same loaded picture, not
  // merely an equal one.
  const engine::TextureResource* Shown() const { return control->uiBackgroud->texture().get(); }

  fs::path folder;
  UIBackdrop* chooser = nullptr;
};

TEST_F(PhotoBackdropTest, YourPhotoIsTheGridsLastCellAndNoCatalogueEntry) {
  chooser->Show(true, nullptr);
  Step(30);
  ASSERT_EQ(chooser->itemList.size(), 16u) << "the catalogue counts the built-in backdrops only";
  for (UIBackdropItem* item : chooser->itemList) EXPECT_NE(&item->object(), chooser->uiPhotoItem);
  const engine::Vec3 last = chooser->itemList.back()->object().localPosition;
  const engine::Vec3 photo = chooser->uiPhotoItem->localPosition;
  // Up is positive, so a later cell has a smaller y, or the same y and a larger x.
  EXPECT_TRUE(photo.y < last.y || (photo.y == last.y && photo.x > last.x)) << "laid out after BG16";
  EXPECT_EQ(chooser->uiPhotoItem->GetComponent<UIBackdropItem>(), nullptr) << "never locked, never a theme";
}

TEST_F(PhotoBackdropTest, AChosenPhotoIsStoredByPathAndShownAtTheScreensSize) {
  struct Case {
    const char* file;
    Bytes bytes;
    engine::Vec2 shown;  // pixels of the texture the table draws
  };
  // The headless screen is 720 × 1280: a photo's shorter side is brought down to 1280.
  const Case cases[] = {
      {"small.png", PngDeclaring(640, 480), {640, 480}},
      {"holiday.JPG", JpegDeclaring(800, 600), {800, 600}},
      {"huge.jpeg", JpegDeclaring(6000, 4000), {1920, 1280}},
      {"tall.png", PngDeclaring(4000, 6000), {1280, 1920}},
  };
  for (const Case& c : cases) Write(folder / c.file, c.bytes);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    OpenPhotoList();
    ASSERT_FALSE(HasFatalFailure());
    engine::Object* row = Row(c.file);
    ASSERT_NE(row, nullptr);
    TapCentreOf(*row);
    // The decode may land within the tap's own frames; the path may only be stored with the photo on the table.
    if (GameSetting::Instance()->backdrop() == (folder / c.file).string()) {
      ASSERT_NE(Shown(), nullptr);
      EXPECT_EQ(Shown()->file(), (folder / c.file).string()) << "stored once it shows, not before";
    }
    // The list closes once the picture is taken over, so its closing is the signal to check the
    // rest.
    StepUntil([&] { return !chooser->uiPhotoList->IsShowing(); });
    EXPECT_EQ(GameSetting::Instance()->backdrop(), (folder / c.file).string());
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->file(), (folder / c.file).string());
    EXPECT_EQ(Shown()->size().x, c.shown.x);
    EXPECT_EQ(Shown()->size().y, c.shown.y);
    // A photo is no catalogue item, so no item may remain selected; the frame moves to the photo
    // tile instead.
    EXPECT_EQ(chooser->currentSelected, nullptr);
    EXPECT_EQ(chooser->uiSelect->localPosition, chooser->uiPhotoItem->localPosition) << "the photo tile is framed";

    const engine::TextureResource* picture = Shown();
    TapCentreOf(chooser->uiDoneBtn->object());
    Step(60);
    EXPECT_EQ(Shown(), picture) << "Done shows the same picture, not a second decode";
  }
}

TEST_F(PhotoBackdropTest, AfterAPhotoTheBuiltInBackdropShownBeforeCanBeChosenAgain) {
  Write(folder / "one.png", PngDeclaring(10, 10));
  chooser->Show(true, nullptr);
  Step(30);
  ASSERT_EQ(chooser->currentSelected, chooser->itemList[0]);
  // The chooser is opened and closed first so that it has BG01 selected when the setting changes
  // behind its back. Opening it again must drop that selection, or a tap on BG01 would count as
  // already chosen.
  chooser->OnClose();
  Step(60);
  GameSetting::Instance()->SetBackdrop((folder / "one.png").string());  // chosen in the other display's copy
  chooser->Show(true, nullptr);
  Step(30);
  EXPECT_EQ(chooser->currentSelected, nullptr);
  EXPECT_EQ(chooser->uiSelect->localPosition, chooser->uiPhotoItem->localPosition);
  chooser->OnItemClick(chooser->itemList[0]);
  EXPECT_EQ(GameSetting::Instance()->backdrop(), "BG01") << "the old selection swallowed the tap";
}

TEST_F(PhotoBackdropTest, AnUnreadablePictureChangesNothingAndSaysSo) {
  // The extension alone gets the file listed; that it holds no picture shows only when it is
  // decoded.
  std::ofstream(folder / "broken.jpg") << "not a picture";
  ASSERT_NO_FATAL_FAILURE(OpenPhotoList());
  // Taken before the tap, so that both the table's picture and the stored name can be shown to be
  // untouched.
  const engine::TextureResource* before = Shown();
  const std::string stored = GameSetting::Instance()->backdrop();
  TapCentreOf(*Row("broken.jpg"));
  StepUntil([&] { return control->uiMessageBox->IsShowing(); });
  ASSERT_TRUE(control->uiMessageBox->IsShowing());
  EXPECT_EQ(control->uiMessageBox->uiText->text(), "This picture cannot be read.");
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(GameSetting::Instance()->backdrop(), stored);
  EXPECT_TRUE(chooser->uiPhotoList->IsShowing()) << "the player may pick another";
}

TEST_F(PhotoBackdropTest, TheListShowsTheFoldersPicturesAnewOnEachOpeningAndSaysSoWhenThereAreNone) {
  UIPhotoList* list = chooser->uiPhotoList;
  ASSERT_NO_FATAL_FAILURE(OpenPhotoList());
  EXPECT_TRUE(list->uiEmpty->object().activeSelf());
  EXPECT_TRUE(list->uiGrid->object().children().empty());
  list->OnClose();
  Step(60);

  std::ofstream(folder / "notes.txt") << "x";
  Write(folder / "b.png", PngDeclaring(10, 10));
  ASSERT_NO_FATAL_FAILURE(OpenPhotoList());
  EXPECT_FALSE(list->uiEmpty->object().activeSelf());
  EXPECT_EQ(list->photos().size(), 1u);
  EXPECT_EQ(Row("notes.txt"), nullptr);
  list->OnClose();
  Step(60);

  Write(folder / "a.png", PngDeclaring(10, 10));
  ASSERT_NO_FATAL_FAILURE(OpenPhotoList());
  ASSERT_NE(Row("a.png"), nullptr);
  ASSERT_NE(Row("b.png"), nullptr);
  // In the opening before, b.png was the sole row, at 0. Now a.png sorts ahead of it and b.png
  // moves one row height down; a leftover row would push both lower.
  EXPECT_EQ(Row("a.png")->localPosition.y, 0) << "the rows of the last opening take no place";
  EXPECT_EQ(Row("b.png")->localPosition.y, -list->rowHeight);
}

TEST_F(PhotoBackdropTest, TheBackKeyClosesThePhotoListBeforeTheChooser) {
  ASSERT_NO_FATAL_FAILURE(OpenPhotoList());
  // Both key presses go to the chooser, which must pass the first on to the open list and close
  // itself on the second.
  chooser->OnEscapeKeyDown();
  Step(60);
  EXPECT_FALSE(chooser->uiPhotoList->IsShowing());
  EXPECT_TRUE(chooser->IsShowing());
  chooser->OnEscapeKeyDown();
  Step(60);
  EXPECT_FALSE(chooser->IsShowing());
}

TEST_F(PhotoBackdropTest, AStoredPhotoGoneAtStartShowsTheDefaultBackdropWithOneWarning) {
  // The started game already shows a backdrop. Emptying the table lets the wait below end on the
  // replacement and not on the old picture.
  control->uiBackgroud->SetTexture(std::shared_ptr<engine::TextureResource>());
  GameSetting::Instance()->SetBackdrop((folder / "deleted.jpg").string());
  // Captures from just before the change, so the single warning counted must come from this load.
  engine::LogCapture log;
  control->ChangeBackdrop();
  StepUntil([&] { return Shown() != nullptr; });
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->name(), "BG01");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("deleted.jpg"));
}

TEST(PhotoFolderTest, ListsPicturesOnlyByNameWhateverTheirCase) {
  const fs::path folder = fs::temp_directory_path() / ("tolvaren-listing-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  // A folder with a picture's name must be left out as well, since there is nothing in it to
  // decode.
  fs::create_directories(folder / "album.png");
  for (const char* name : {"b.PNG", "a.jpg", "C.jpeg", "d.JPG", "notes.txt", ".hidden.png", "f.gif", "png", "g.png.bak"})
    std::ofstream(folder / name) << "x";
  std::vector<std::string> names;
  for (const fs::path& photo : photo_folder::ListPhotos(folder)) names.push_back(photo.filename().string());
  // Sorted without regard to case: by plain byte order C.jpeg would come before a.jpg. Hidden
  // files, a bare "png", other extensions and a trailing .bak are all left out.
  EXPECT_EQ(names, (std::vector<std::string>{"a.jpg", "b.PNG", "C.jpeg", "d.JPG"}));
  EXPECT_EQ(photo_folder::ListPhotos(folder)[0], folder / "a.jpg") << "full paths";
  EXPECT_TRUE(photo_folder::ListPhotos(folder / "missing").empty());
  fs::remove_all(folder);
}

TEST(PhotoFolderTest, ThePicturesFolderComesFromTheEnvironmentElseHome) {
  // Copied into strings before the environment changes, because the pointers from getenv may not
  // survive setenv. The raw pointer is later used just to tell whether the variable was set.
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* savedPictures = std::getenv("XDG_PICTURES_DIR");
  const std::string pictures = savedPictures ? savedPictures : "";
  ::setenv("HOME", "/home/player", 1);
  ::setenv("XDG_PICTURES_DIR", "/media/photos", 1);
  EXPECT_EQ(photo_folder::PicturesFolder(), fs::path("/media/photos"));
  ::unsetenv("XDG_PICTURES_DIR");
  EXPECT_EQ(photo_folder::PicturesFolder(), fs::path("/home/player/Pictures"));
  ::setenv("HOME", savedHome.c_str(), 1);
  // If the variable was not set before, the unsetenv above has already restored that state.
  if (savedPictures) ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
}

}  // namespace
