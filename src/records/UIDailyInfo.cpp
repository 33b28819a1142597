/*
 * Pages through the help by keeping one index and showing only the page that matches it. Both
 * directions wrap round, and an empty list leaves the index alone.
 */
#include "records/UIDailyInfo.h"

#include "engine/ui/Button.h"

void UIDailyInfo::OnCreate() {
  closeAniName = "AM_UI_TipBox_Close2";
  if (uiPagePrevBtn) uiPagePrevBtn->onClick.Add([this] { OnPrevPage(); });
  if (uiPageNextBtn) uiPageNextBtn->onClick.Add([this] { OnNextPage(); });
  if (uiConfirmBtn) uiConfirmBtn->onClick.Add([this] { OnClose(); });
}

void UIDailyInfo::OnShow() { ShowPage(); }

void UIDailyInfo::OnPrevPage() {
  const int count = static_cast<int>(uiPageList.size());
  if (count == 0) return;
  // With four pages, going back from 0 leads to 3, and OnNextPage leads from 3 to 0.
  pageIndex = pageIndex <= 0 ? count - 1 : pageIndex - 1;
  ShowPage();
}

void UIDailyInfo::OnNextPage() {
  const int count = static_cast<int>(uiPageList.size());
  if (count == 0) return;
  pageIndex = pageIndex >= count - 1 ? 0 : pageIndex + 1;
  ShowPage();
}

void UIDailyInfo::ShowPage() {
  for (int i = 0; i < static_cast<int>(uiPageList.size()); ++i) uiPageList[i]->SetActive(i == pageIndex);
}
