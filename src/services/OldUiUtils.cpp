/*
 * Supplies the interface code with a cached list of installed packages, text lookups, a parser for
 * event parameters and the sending of analytics events through the Android bridge. The package
 * list is shared state: GetAllPackages fills it and IsPackageInstalled only searches it.
 */
#include "services/OldUiUtils.h"

#include "engine/data/Localization.h"
#include "platform/AndroidBridge.h"

namespace OldUi {

const std::vector<std::string>& Utils::GetAllPackages() {
  allInstalledPackages = Vantelo::Utils::QueryInstalledPackages();
  return allInstalledPackages;
}

bool Utils::IsPackageInstalled(std::string_view packageName) {
  // Searches the list as last read, so GetAllPackages must have run before; until then nothing is
  // found.
  for (const auto& name : allInstalledPackages)
    if (name == packageName) return true;
  return false;
}

std::string Utils::GetLocalizationValue(std::string_view key) {
  return engine::Localization::Main().Get(key);
}

std::vector<std::pair<std::string, std::string>> Utils::ParseUmengParam(std::string_view paramStr) {
  std::vector<std::pair<std::string, std::string>> pairs;
  if (paramStr.empty()) return pairs;
  size_t start = 0;
  for (;;) {
    size_t end = paramStr.find(';', start);
    // For the last piece end is npos, and substr cuts the oversized length down to the rest of the
    // text.
    std::string_view piece = paramStr.substr(start, end - start);
    size_t equals = piece.find('=');
    // "a" and "a=1=2" are dropped, while "a=" is kept with an empty value. A closing ";" leaves an
    // empty piece, which is dropped too.
    if (equals != std::string_view::npos && piece.find('=', equals + 1) == std::string_view::npos)
      pairs.emplace_back(piece.substr(0, equals), piece.substr(equals + 1));
    if (end == std::string_view::npos) return pairs;
    start = end + 1;
  }
}

void Utils::UmengOnEvnet(const std::string& eventKey, const std::string& eventValue) {
  platform::AndroidBridge* bridge = platform::AndroidBridge::Current();
  if (!bridge) return;
  platform::JavaRef agent = bridge->GetClass("com.umeng.analytics.MobclickAgent");
  // Without the analytics class in the app the event is silently skipped.
  if (!agent) return;
  bridge->CallStatic(agent, "onEvent", {bridge->CurrentActivity(), eventKey, eventValue});
}

}  // namespace OldUi
