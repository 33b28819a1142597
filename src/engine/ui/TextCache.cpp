/*
 * Keeps one texture per key with a count of its users, where idle_ must equal the number of
 * entries with no users. Each Acquire needs one Release with the same style and text.
 */
#include "engine/ui/TextCache.h"

namespace engine {

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) backend_.FreeTexture(entry.texture);
}

const TextCache::Entry* TextCache::Acquire(const TextStyle& style, const std::string& text) {
  auto [it, made] = entries_.try_emplace(MakeKey(style, text));
  Entry& entry = it->second;
  if (made) {
    ++renders_;
    // A failed render stays cached with a zero texture, so it is not retried while the entry
    // lives.
    entry.texture = backend_.RenderText(style, text);
    entry.size = entry.texture ? backend_.TextureSize(entry.texture) : Size{};
  } else if (entry.users == 0) {
    --idle_;
  }
  ++entry.users;
  entry.lastUse = ++clock_;
  return &entry;
}

void TextCache::Release(const TextStyle& style, const std::string& text) {
  auto it = entries_.find(MakeKey(style, text));
  if (it == entries_.end() || it->second.users == 0) return;
  if (--it->second.users == 0) ++idle_;
  if (idle_ > kIdleLimit) Trim();
}

void TextCache::Trim() {
  // Frees the idle half that was used longest ago.
  while (idle_ > kIdleLimit / 2) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->second.users == 0 && (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse))
        oldest = it;
    if (oldest == entries_.end()) return;
    if (oldest->second.texture) backend_.FreeTexture(oldest->second.texture);
    entries_.erase(oldest);
    --idle_;
  }
}

}  // namespace engine
