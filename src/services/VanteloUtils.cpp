/*
 * Wraps the engine's clock, random, file and URL services and adds parsing that answers with a
 * default or an empty result on bad input. Most functions keep no state. The exception is the list
 * of installed packages: GetAllInstalledApps fills it from a query over the Android bridge, and
 * IsAppInstalled only searches what was stored, so the query has to come first.
 */
#include "services/VanteloUtils.h"

#include <md5.h>

#include <charconv>
#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Files.h"
#include "engine/data/Url.h"
#include "engine/ui/Texture.h"
#include "platform/AndroidBridge.h"

namespace Vantelo {
namespace {

// Two digits at least, the sign not counted: -5 → "-05".
std::string TwoDigits(int value) {
  // Widened before the sign change because the negative of the smallest int does not fit an int.
  return value < 0 ? fmt::format("-{:02}", -static_cast<long long>(value)) : fmt::format("{:02}", value);
}

bool WhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    // After the last separator `at` is npos, and the huge count npos - start makes substr take the
    // whole tail. Empty text therefore gives one empty piece, and "a," gives "a" and "".
    parts.emplace_back(text.substr(start, at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// A bridge result of the expected kind, by value (results are temporaries).
template <class T>
std::optional<T> As(const platform::JavaValue& value) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  return std::nullopt;
}

}  // namespace

int Utils::GetRandomInt(int max) { return engine::Random::Int(max); }

int64_t Utils::GetUnixTime() { return engine::Clock::UnixSeconds(); }

int64_t Utils::GetTimeStamp() { return GetUnixTime(); }

// Minutes are not carried into hours. Division truncates toward zero, so both parts of a negative
// time have a sign: -75 gives -1 and -15, written "-01:-15".
std::string Utils::FormatTime(int time) { return TwoDigits(time / 60) + ":" + TwoDigits(time % 60); }

int Utils::ParserInt(std::string_view text, int defVal) {
  while (!text.empty() && WhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && WhiteSpace(text.back())) text.remove_suffix(1);
  // from_chars accepts a minus but no plus, so the plus is removed here. Without the second test
  // "+-5" would then read as -5.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return defVal;
  }
  if (text.empty()) return defVal;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is not a digit and reports no error for it, so
  // "12a" is caught only by comparing `end` with the end of the text. Overflow is caught by
  // `error`.
  if (error != std::errc() || end != text.data() + text.size()) return defVal;
  return value;
}

std::optional<std::vector<std::string>> Utils::SplitStr(std::string_view str) {
  if (str.empty()) return std::nullopt;
  return Split(str, ',');
}

bool Utils::IsAbsoluteUrl(std::string_view url) { return engine::Url::AbsoluteQuery(url).has_value(); }

std::string Utils::GetUrlParameter(std::string_view url, std::string_view parameterKey) {
  std::optional<std::string> query = engine::Url::AbsoluteQuery(url);
  if (!query) return {};
  std::string_view rest = *query;
  if (rest.starts_with('?')) rest.remove_prefix(1);
  std::string answer;
  for (const std::string& piece : Split(rest, '&')) {
    std::vector<std::string> parts = Split(piece, '=');
    // Only a piece with exactly one "=" counts: "flag" splits into one part and "a=b=c" into
    // three, and both are skipped. There is no early exit, so "k=1&k=2" answers "2" for k.
    if (parts.size() == 2 && parts[0] == parameterKey) answer = parts[1];
  }
  return answer;
}

std::string Utils::Md5Sum(std::string_view text) {
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  uint8_t digest[MD5_DIGEST_LENGTH];
  MD5Final(digest, &context);
  std::string hex;
  hex.reserve(2 * MD5_DIGEST_LENGTH);
  // The width of two keeps leading zeros: byte 10 becomes "0a", not "a".
  for (uint8_t byte : digest) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::string Utils::GetDataPath() { return engine::Files::persistentDataPath().string(); }

void Utils::CreateFolder(const std::string& path) { engine::Files::CreateFolder(path); }

void Utils::CreateFile(const std::string& filePath, std::span<const uint8_t> content) {
  engine::Log("CreateFile file path = " + filePath);
  size_t slash = filePath.rfind('/');
  // "a/b/c.txt" gives the folder "a/b"; a bare file name gives an empty folder, and none is
  // created.
  std::string folder = slash == std::string::npos ? std::string() : filePath.substr(0, slash);
  engine::Log("CreateFile folder = " + folder);
  if (!folder.empty()) CreateFolder(folder);
  engine::Files::WriteBytes(filePath, content);
}

bool Utils::isFileExists(const std::string& path) { return engine::Files::Exists(path); }

void Utils::DeleteFile(const std::string& fileName) { engine::Files::Delete(fileName); }

void Utils::CopyFile(const std::string& fromPath, const std::string& toPath) {
  engine::Files::CopyNoOverwrite(fromPath, toPath);
}

// The URL is taken by value because the coroutine resumes on later frames, when a caller's string
// may be gone. `image` stays a reference and must outlive the routine.
engine::Routine Utils::SetTexture(engine::Texture& image, std::string textureLocalUrl) {
  std::string url = textureLocalUrl.find("file:///") == std::string::npos
                        ? "file:///" + textureLocalUrl
                        : std::move(textureLocalUrl);
  engine::FileRequest request(url);
  while (!request.done()) co_await engine::NextFrame{};
  engine::Log("SetTexture " + url +
              (request.error().empty() ? " read" : " error: " + request.error()));
  if (!request.error().empty()) co_return;
  if (auto texture = engine::TextureResource::LoadFile(request.path().string()))
    image.SetTexture(std::move(texture));
}

// Walks the package manager's Java list one bridge call at a time. If a handle or the flag is
// missing the answer is an empty list; an item that can't be read is skipped and the rest are
// kept.
std::vector<std::string> Utils::QueryInstalledPackages() {
  using platform::JavaRef;
  std::vector<std::string> packages;
  platform::AndroidBridge* bridge = platform::AndroidBridge::Current();
  if (!bridge) return packages;
  JavaRef activity = bridge->CurrentActivity();
  JavaRef managerClass = bridge->GetClass("android.content.pm.PackageManager");
  if (!activity || !managerClass) return packages;
  JavaRef manager = As<JavaRef>(bridge->Call(activity, "getPackageManager", {})).value_or(nullptr);
  std::optional<int> flag = As<int>(bridge->GetStatic(managerClass, "GET_META_DATA"));
  if (!manager || !flag) return packages;
  JavaRef list =
      As<JavaRef>(bridge->Call(manager, "getInstalledApplications", {*flag})).value_or(nullptr);
  if (!list) return packages;
  // A size that is not an int counts as zero, so the loop does not run.
  int size = As<int>(bridge->Call(list, "size", {})).value_or(0);
  for (int i = 0; i < size; ++i) {
    JavaRef item = As<JavaRef>(bridge->Call(list, "get", {i})).value_or(nullptr);
    if (!item) continue;
    if (auto name = As<std::string>(bridge->GetField(item, "packageName")))
      packages.push_back(std::move(*name));
  }
  return packages;
}

// The reference is to the shared list, which the next call replaces; a caller that needs the old
// names afterwards must copy them.
const std::vector<std::string>& Utils::GetAllInstalledApps() {
  allInstalledPackages = QueryInstalledPackages();
  return allInstalledPackages;
}

// Before the first GetAllInstalledApps call the list is empty and every name answers false. An app
// installed since the last query is not seen until the next one.
bool Utils::IsAppInstalled(std::string_view packageName) {
  for (const auto& name : allInstalledPackages)
    if (name == packageName) return true;
  return false;
}

}  // namespace Vantelo
