/*
 * Stands in for the remote settings and both ad networks with objects that a test fills, triggers
 * and reads back. A load is first recorded in a shared Loads and then answered at once, or left
 * pending, according to autoAnswer; the answer reaches the game through the ad's callbacks, inside
 * the same call. MobileAds hands out banners and interstitials but keeps plain pointers to them,
 * so a test can drive ads that the game owns. VideoAds answers by placement name from a table the
 * test fills.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Background.h"
#include "platform/MobileAds.h"
#include "platform/RemoteSettings.h"
#include "platform/VideoAds.h"

// Outside services as a test scripts them: the remote settings hold what the test puts there,
// and each ad network answers a load when and how the test says.
namespace scripted {

// Listeners are accepted but never called, so a changed value is noticed only when the game next
// reads it.
class Settings : public platform::RemoteSettings {
 public:
  std::map<std::string, std::string> values;
  bool Ready() const override { return true; }
  // A missing key and a key stored with no text give the same result.
  std::string GetString(const std::string& key) const override {
    auto found = values.find(key);
    return found == values.end() ? "" : found->second;
  }
  int AddUpdatedListener(platform::Callback<>) override { return 1; }
  void RemoveUpdatedListener(int) override {}
};

// What every scripted ad records of its loads; `autoLoad` answers each load at once.
struct Loads {
  enum class Answer { none, loaded, failed };
  // With none, a load stays open until the test answers it itself, for instance with Banner::Load.
  Answer autoAnswer = Answer::none;
  // LoadAd appends to times and requests together, so entry i of both belongs to the same load.
  std::vector<double> times;  // on the background clock
  std::vector<platform::AdRequest> requests;
};

class Banner : public platform::BannerView {
 public:
  // The record is held by reference and must outlive the banner; all banners of one MobileAds
  // share it, so loads add up across them.
  explicit Banner(Loads& loads) : loads_(loads) {}
  void LoadAd(const platform::AdRequest& request) override {
    loads_.times.push_back(engine::Background::now());
    loads_.requests.push_back(request);
    if (loads_.autoAnswer == Loads::Answer::loaded) Load();
    if (loads_.autoAnswer == Loads::Answer::failed && onAdFailedToLoad) onAdFailedToLoad("no fill");
  }
  // The network shows a banner as soon as it has loaded.
  void Load() {
    // Set before the callback runs, so a Hide called from onAdLoaded has the last word.
    shown = true;
    if (onAdLoaded) onAdLoaded();
  }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  void Destroy() override { destroyed = true; }
  bool shown = false, destroyed = false;

 private:
  Loads& loads_;
};

class Interstitial : public platform::InterstitialAd {
 public:
  explicit Interstitial(Loads& loads) : loads_(loads) {}
  void LoadAd(const platform::AdRequest& request) override {
    // A new load gives up the ad at hand, and Show does nothing until an answer sets loaded again.
    loaded = false;
    loads_.times.push_back(engine::Background::now());
    loads_.requests.push_back(request);
    if (loads_.autoAnswer == Loads::Answer::loaded) {
      loaded = true;
      if (onAdLoaded) onAdLoaded();
    }
    if (loads_.autoAnswer == Loads::Answer::failed && onAdFailedToLoad) onAdFailedToLoad("no fill");
  }
  void Show() override {
    if (!loaded) return;
    // One load pays for one show. The flag drops before onAdOpening, so a callback that asks
    // IsLoaded already gets false.
    loaded = false;
    ++shows;
    if (onAdOpening) onAdOpening();
  }
  // Show does not close the ad; the test calls this when the player would, which lets it look at
  // the game while the ad is open.
  void Close() {
    if (onAdClosed) onAdClosed();
  }
  bool IsLoaded() const override { return loaded; }
  void Destroy() override {}
  bool loaded = false;
  int shows = 0;

 private:
  Loads& loads_;
};

class Video : public platform::RewardedVideo {
 public:
  explicit Video(Loads& loads) : loads_(loads) {}
  void LoadAd(const platform::AdRequest& request, const std::string&) override {
    loads_.times.push_back(engine::Background::now());
    loads_.requests.push_back(request);
    loaded = loads_.autoAnswer == Loads::Answer::loaded;
    if (loaded && onAdLoaded) onAdLoaded();
    if (loads_.autoAnswer == Loads::Answer::failed && onAdFailedToLoad) onAdFailedToLoad("no fill");
  }
  // What the player does with a shown video: watch it to the end, or close it early.
  bool watchToEnd = true;
  // The whole viewing happens inside this call: opening, then the reward if watched to the end,
  // then closing. Because loaded is cleared first, a load started from onAdClosed keeps its
  // result.
  void Show() override {
    if (!loaded) return;
    loaded = false;
    ++shows;
    if (onAdOpening) onAdOpening();
    if (watchToEnd && onAdRewarded) onAdRewarded();
    if (onAdClosed) onAdClosed();
  }
  bool IsLoaded() const override { return loaded; }
  bool loaded = false;
  int shows = 0;

 private:
  Loads& loads_;
};

class MobileAds : public platform::MobileAds {
 public:
  Loads bannerLoads, interstitialLoads, videoLoads;
  // These pointers dangle once an adapter frees its banner, so the list has to be cleared when the
  // game is relaunched.
  std::vector<Banner*> banners;  // every banner made, owned by its adapter
  Interstitial* interstitial = nullptr;
  Video video{videoLoads};

  std::unique_ptr<platform::BannerView> CreateBanner(const std::string&, platform::AdPosition) override {
    auto banner = std::make_unique<Banner>(bannerLoads);
    banners.push_back(banner.get());
    return banner;
  }
  std::unique_ptr<platform::InterstitialAd> CreateInterstitial(const std::string&) override {
    auto made = std::make_unique<Interstitial>(interstitialLoads);
    // Only the latest interstitial is remembered; making another replaces the pointer.
    interstitial = made.get();
    return made;
  }
  platform::RewardedVideo& SharedRewardedVideo() override { return video; }
};

class VideoAds : public platform::VideoAds {
 public:
  std::map<std::string, bool> ready;
  std::vector<std::string> shown;
  std::string appKey;
  ShowResult outcome = ShowResult::Finished;

  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return !appKey.empty(); }
  void Initialize(const std::string& key, bool) override { appKey = key; }
  bool IsReady(const std::string& placement) const override {
    auto found = ready.find(placement);
    return found != ready.end() && found->second;
  }
  void Show(const std::string& placement) override { shown.push_back(placement); }
  // The result comes back before Show returns, and the placement stays ready afterwards because
  // showing does not touch the table. Readiness is not checked here either: shown records each
  // request.
  void Show(const std::string& placement, platform::Callback<ShowResult> result) override {
    shown.push_back(placement);
    if (result) result(outcome);
  }
};

}  // namespace scripted
