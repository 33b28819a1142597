/*
 * Turns the option strings of the remote configuration into typed fields. Init creates the source
 * and starts a background routine that waits until it is ready, reads each option group in turn
 * and sets `ready` last. GetOpts gives an empty map until the source is ready, and the typed
 * getters then fall back to their defaults, so early callers get defaults instead of errors.
 */
#include "services/AdConfig.h"

#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "services/EngineRemoteConfig.h"
#include "services/VanteloUtils.h"

namespace {

// A flag is on only when its value is exactly 1.
bool Flag(const OptionMap& opts, std::string_view name) { return AdConfig::GetOptAsInt(opts, name, 0) == 1; }

}  // namespace

void AdConfig::Init() {
  // The source pointer also serves as the mark that Init has run, so a second call cannot start a
  // second reading.
  if (remoteConfig) return;
  showInterstitialInterval = 3;
  showBanner = showInterstitial = showRewardedVideo = false;
  bannerPosition = LocalConfig::bannerPosition;
  remoteConfig = std::make_unique<EngineRemoteConfig>();
  remoteConfig->Init();
  // The handle is kept so that OnDestroy can stop a reading that is still waiting.
  reading_ = engine::Background::Run(OnInit());
}

// The routine writes into this object's fields, so it must not resume after the object is gone.
void AdConfig::OnDestroy() { reading_.Stop(); }

engine::Routine AdConfig::OnInit() {
  engine::Log("AdConfig OnInit Start.");
  // The background clock has passed 0.5 by now, so this looks again at the next frame.
  while (!remoteConfig->Ready()) co_await engine::ResumeAt{0.5};

  const OptionMap providerOpts = GetOpts("ad_provider");
  engine::Log("ad_provider opts count: " + std::to_string(providerOpts.size()));
  for (const auto& [name, state] : providerOpts) {
    engine::Log("OnInit ad provider = " + name + ", state: " + state);
    // Any nonzero number enables a network, unlike the flags below, which need exactly 1.
    // "admob=1;engads=0" lists only admob, and a state that is not a number counts as 0.
    if (Vantelo::Utils::ParserInt(state, 0) != 0) providers.push_back(name);
  }

  const OptionMap appOpts = GetOpts("app_opts");
  adIsOpen = Flag(appOpts, "ad_is_open");
  recommendIsOpen = Flag(appOpts, "recommend_is_open");
  adAfterRate = Flag(appOpts, "ad_after_rate");
  rateInterval = GetOptAsInt(appOpts, "rate_interval", 0);
  forceRedirect = Flag(appOpts, "force_redirect");
  redirectUrl = GetOptAsString(appOpts, "redirect_url", "");
  adResume = GetOptAsInt(appOpts, "resume_ad", 0);
  engine::Log("app_opts count: " + std::to_string(appOpts.size()));

  const OptionMap adOpts = GetOpts("ad_opts");
  showBanner = Flag(adOpts, "banner_on");
  showInterstitial = Flag(adOpts, "interstitial_on");
  showRewardedVideo = Flag(adOpts, "video_on");
  engine::Log("ad_opts count: " + std::to_string(adOpts.size()));

  // Without "interval" this is 0, so the built-in 3 never survives a reading.
  const OptionMap interstitialExtra = GetOpts("interstitial_opts_extra");
  showInterstitialInterval = GetOptAsInt(interstitialExtra, "interval", 0);
  engine::Log("interstitial_opts_extra count: " + std::to_string(interstitialExtra.size()));

  // Set last, with no wait after the source became ready, so whoever sees `ready` finds all the
  // fields above filled.
  ready = true;
}

OptionMap AdConfig::GetOpts(const std::string& key) const {
  // The first test covers calls made before Init has created the source.
  if (!remoteConfig || !remoteConfig->Ready()) return {};
  return ParserParams2Dict(remoteConfig->GetValue(key));
}

OptionMap AdConfig::ParserParams2Dict(std::string_view text) {
  OptionMap opts;
  size_t start = 0;
  // In "a=1;b=x" the pieces start at 0 and 4, and the next start, 8, is past the length 7 and ends
  // the loop. A trailing ";" leaves one empty piece, which has no "=" and is skipped.
  while (start <= text.size() && !text.empty()) {
    size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view piece = text.substr(start, end - start);
    const size_t equals = piece.find('=');
    if (equals != std::string_view::npos && equals > 0)
      opts.Set(std::string(piece.substr(0, equals)), std::string(piece.substr(equals + 1)));
    start = end + 1;
  }
  return opts;
}

int AdConfig::GetOptAsInt(const OptionMap& opts, std::string_view name, int defaultValue) {
  const std::string* value = opts.Find(name);
  return value ? Vantelo::Utils::ParserInt(*value, defaultValue) : defaultValue;
}

// An option written as "name=" is present with an empty value, so the result is empty text and not
// the default.
std::string AdConfig::GetOptAsString(const OptionMap& opts, std::string_view name, std::string defaultValue) {
  const std::string* value = opts.Find(name);
  return value ? *value : std::move(defaultValue);
}
