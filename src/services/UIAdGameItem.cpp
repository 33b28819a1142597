/*
 * Shows one cross-promotion entry and, on a tap, opens the store link built from the copy
 * UpdateState stored; while no entry is stored, a tap does nothing.
 */
#include "services/UIAdGameItem.h"

#include "engine/core/Engine.h"
#include "engine/data/Url.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texture.h"
#include "platform/AppInfo.h"

void UIAdGameItem::OnCreate() {
  if (mAdGameItemButton) mAdGameItemButton->onClick.Add([this] { OnClick(); });
}

void UIAdGameItem::UpdateState(const AdGame* adGame) {
  if (!adGame) {
    mAdGame.reset();
    object().SetActive(false);
    return;
  }
  mAdGame = *adGame;
  object().SetActive(true);
  if (mAppIcon) mAppIcon->SetTexture("Ads/" + adGame->mAppId);
  if (mAppName) mAppName->SetText(adGame->mAppName);
  if (mAppdesc) mAppdesc->SetKey(adGame->mAppDesc);
}

std::string UIAdGameItem::StoreLink(const std::string& appId) {
  // The referrer is a query string of its own and goes through EscapeData as a whole; otherwise
  // its "&" would end the referrer and utm_campaign would become a parameter of the market link.
  const std::string referrer = "utm_source=" + platform::AppInfo::Get().packageId + "&utm_campaign=MoreGames";
  return "market://details?id=" + appId + "&referrer=" + engine::Url::EscapeData(referrer);
}

void UIAdGameItem::OnClick() {
  if (!mAdGame) return;
  if (engine::Engine* engine = engine::Engine::current()) engine::Url::Open(engine->backend(), StoreLink(mAdGame->mAppId));
}
