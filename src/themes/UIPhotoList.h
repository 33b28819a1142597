#pragma once

#include <filesystem>
#include <vector>

#include "dialogs/UIDialog.h"
#include "engine/core/Routine.h"
#include "platform/Callback.h"

namespace engine {
class Button;
class Grid;
class Label;
class Object;
class ScrollView;
}  // namespace engine

// The player's own pictures as backdrops: a scrolling list of the PNG and JPEG files of the
// pictures folder. A tap loads the picture onto the table; once it shows, its full path is
// stored as the backdrop and the list closes. One that cannot be read changes nothing and
// says so.
class UIPhotoList : public UIDialog {
 public:
  engine::ScrollView* uiScrollView = nullptr;
  engine::Grid* uiGrid = nullptr;  // one row per picture
  engine::Label* uiEmpty = nullptr;   // shown when the folder holds no picture
  engine::Label* uiFolder = nullptr;  // where the pictures are looked for
  engine::Button* uiCloseBtn = nullptr;
  float rowWidth = 0, rowHeight = 0;
  std::filesystem::path folder;  // the pictures folder; empty: the player's own
  platform::Callback<> onChosen;  // a picture was stored as the backdrop

  const std::vector<std::filesystem::path>& photos() const { return photos_; }
  void OnShow() override;
  void OnPhotoClick(const std::filesystem::path& photo);

 protected:
  void OnCreate() override;

 private:
  engine::Routine DoChoose(std::filesystem::path photo);
  void AddRow(size_t index);

  std::vector<std::filesystem::path> photos_;
  std::vector<engine::Object*> rows_;
  bool loading_ = false;  // one picture at a time
};
