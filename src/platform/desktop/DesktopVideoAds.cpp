/*
 * Plays the second ad network with timed loads and placeholders. Nothing is ready until Initialize
 * has run with a non-empty key. IsReady doubles as the retry, since asking about a placement
 * starts a load when none is ready or under way, and both Show overloads pass through it in
 * ShowPlacement.
 */
#include "platform/desktop/DesktopVideoAds.h"

#include <utility>

namespace platform {

DesktopVideoAds::DesktopVideoAds(StandInAdSettings settings) : settings_(std::move(settings)) {}

DesktopVideoAds::~DesktopVideoAds() = default;

void DesktopVideoAds::Initialize(const std::string& appKey, bool) {
  if (initialized_ || appKey.empty()) return;
  initialized_ = true;
  for (const std::string& placement : settings_.videoPlacements) Load(placement);
}

DesktopVideoAds::Placement& DesktopVideoAds::Find(const std::string& placement) const {
  auto& slot = placements_[placement];
  if (!slot) slot = std::make_unique<Placement>(settings_);
  return *slot;
}

void DesktopVideoAds::Load(const std::string& placement) const {
  Placement& shelf = Find(placement);
  if (shelf.ready || shelf.load.pending()) return;
  // The captured reference stays valid because the map holds each Placement by pointer, and
  // destroying a Placement cancels its load. A failure leaves ready false, so the next Load starts
  // again.
  shelf.load.Start([&shelf] { shelf.ready = true; }, [](std::string) {});
}

bool DesktopVideoAds::IsReady(const std::string& placement) const {
  if (!initialized_ || placement.empty()) return false;
  Load(placement);
  return Find(placement).ready;
}

AdPlaceholder* DesktopVideoAds::ShowPlacement(const std::string& placement, AdPlaceholder::Kind kind) {
  if (!IsReady(placement) || shown_.get()) return nullptr;
  AdPlaceholder* ad = AdPlaceholder::Create(kind, settings_, AdPosition::Bottom);
  if (!ad) return nullptr;
  // Clearing the flag has to come first, or Load would return early and fetch no next ad.
  Find(placement).ready = false;
  Load(placement);
  shown_.Set(ad);
  return ad;
}

void DesktopVideoAds::Show(const std::string& placement) {
  ShowPlacement(placement, AdPlaceholder::Kind::Interstitial);
}

void DesktopVideoAds::Show(const std::string& placement, Callback<ShowResult> result) {
  AdPlaceholder* ad = ShowPlacement(placement, AdPlaceholder::Kind::RewardedVideo);
  if (!ad) {
    if (result) result(ShowResult::Failed);
    return;
  }
  ad->onCountdownEnd = [result] {
    if (result) result(ShowResult::Finished);
  };
  ad->onClosed = [result] {
    if (result) result(ShowResult::Skipped);
  };
}

}  // namespace platform
