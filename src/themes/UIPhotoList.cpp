#include "themes/UIPhotoList.h"

#include <cstdio>
#include <string>

#include "control/GameControl.h"
#include "control/GameSetting.h"
#include "dialogs/DialogParts.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "services/OldUiUtils.h"
#include "themes/PhotoFolder.h"

namespace {
constexpr const char* kUnreadable = "This picture cannot be read.";
}

void UIPhotoList::OnCreate() {
  if (uiCloseBtn) uiCloseBtn->onClick.Add([this] { OnClose(); });
}

void UIPhotoList::OnShow() {
  loading_ = false;
  const std::filesystem::path where = folder.empty() ? photo_folder::PicturesFolder() : folder;
  photos_ = photo_folder::ListPhotos(where);
  if (uiFolder) uiFolder->SetText(where.string());
  if (uiEmpty) uiEmpty->object().SetActive(photos_.empty());
  for (engine::Object* row : rows_) {
    row->SetActive(false);  // out of the grid now; destroyed at the frame's end
    engine::Object::Destroy(row);
  }
  rows_.clear();
  for (size_t i = 0; i < photos_.size(); ++i) AddRow(i);
  if (uiGrid) uiGrid->Reposition();
  if (uiScrollView) uiScrollView->ResetPosition();
}

void UIPhotoList::AddRow(size_t index) {
  if (!uiGrid) return;
  char name[16];
  std::snprintf(name, sizeof name, "%06zu", index);  // the grid orders its rows by name
  engine::Object* row = engine::Object::Create(name, &uiGrid->object());
  row->AddComponent<engine::Collider>(engine::Vec2{}, engine::Vec2{rowWidth, rowHeight});
  // A light key of its own: the row looks tappable and takes the tap over the box under it.
  auto* back = dialog_parts::UiSprite(row, "Button-Secondary", int(rowWidth) - 8, int(rowHeight) - 8,
                                      dialog_parts::kButtonLayer);
  back->SetType(engine::Sprite::Type::Sliced);
  back->SetBorder({24, 24, 24, 24});
  // One line; a name too long even when shrunk a little ends with an ellipsis.
  engine::Label* label = dialog_parts::AddLabel(row, "Name", {}, int(rowWidth) - 32, int(rowHeight) - 16, 30,
                                                dialog_parts::kInk);
  label->SetWrap(false);
  label->SetMinScale(0.8f);
  label->SetAlignment(engine::Label::Align::Left);
  label->SetText(photos_[index].filename().string());
  const std::filesystem::path photo = photos_[index];
  engine::EventListener::Get(*row).onClick = [this, photo](engine::Object&) { OnPhotoClick(photo); };
  rows_.push_back(row);
}

void UIPhotoList::OnPhotoClick(const std::filesystem::path& photo) {
  if (loading_ || closing() || !GameControl::gameControl) return;
  loading_ = true;
  StartRoutine(DoChoose(photo));
}

engine::Routine UIPhotoList::DoChoose(std::filesystem::path photo) {
  bool shown = false, answered = false;
  // The decode belongs to this list: closing it before the picture is ready gives the choice up.
  co_await GameControl::gameControl->ChangeBackdropInDataPath(photo.string(), [&](bool ok) {
    shown = ok;
    answered = true;
  });
  loading_ = false;
  if (!answered) co_return;
  if (!shown) {
    GameControl::gameControl->ShowMessageBox(OldUi::Utils::GetLocalizationValue(kUnreadable));
    co_return;
  }
  GameSetting::Instance()->SetBackdrop(photo.string());
  if (onChosen) onChosen();
  OnClose();
}
