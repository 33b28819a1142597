#pragma once

#include <map>
#include <string>

#include "../table/TableFixture.h"
#include "ScriptedAds.h"
#include "services/AdSdk.h"

// The game scene with scripted remote settings and ad networks, installed before the scene
// starts so the facade reads them as it would at a player's start.
class AdsFixture : public TableFixture {
 public:
  // Ads on, both networks configured (first network first), every kind allowed, an
  // interstitial every second game.
  static std::map<std::string, std::string> AdsOn() {
    return {{"ad_provider", "admob=1;engads=1"},
            {"app_opts", "ad_is_open=1"},
            {"ad_opts", "banner_on=1;interstitial_on=1;video_on=1"},
            {"interstitial_opts_extra", "interval=2"},
            {"banner_opts", "admob_b=1"},
            {"interstitial_opts", "admob_i=1;engads_i=1"},
            {"video_opts", "admob_v=1;engads_v=1"},
            {"admob_ids", "admob_b=banner-unit;admob_i=interstitial-unit;admob_v=video-unit"},
            {"engads_ids", "engads_i=interstitial-placement;engads_v=video-placement;app_key=engine-key"}};
  }

 protected:
  void SetUp() override {
    settings.values = AdsOn();
    Install();
    TableFixture::SetUp();
    Step(10);  // the configuration is read and the networks start, a frame apart
  }
  void TearDown() override {
    Stop();
    platform::RemoteSettings::Install(nullptr);
    platform::MobileAds::Install(nullptr);
    platform::VideoAds::Install(nullptr);
  }
  void Install() {
    platform::RemoteSettings::Install(&settings);
    platform::MobileAds::Install(&mobile);
    platform::VideoAds::Install(&video);
  }
  // The next start of the program with these remote settings.
  void RelaunchWith(std::map<std::string, std::string> values) {
    settings.values = std::move(values);
    mobile.banners.clear();
    mobile.interstitial = nullptr;
    Relaunch();
    Step(10);
  }
  AdSdk& Ads() { return *AdSdk::Instance(); }
  AdBase* Network(const std::string& name) {
    for (auto& ad : Ads().adList)
      if (ad->ToString() == name) return ad.get();
    return nullptr;
  }
  // Steps `seconds` of game time in frames of a tenth of a second.
  void Wait(double seconds) { Step(static_cast<int>(seconds * 10 + 0.5), 0.1); }

  scripted::Settings settings;
  scripted::MobileAds mobile;
  scripted::VideoAds video;
};
