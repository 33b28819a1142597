/*
 * Passes strings straight through to the current preferences store, and sets text that could not
 * be parsed aside under a new key. KeepUnreadable wraps KeepCopy in a transaction, so the copy and
 * the emptying of the original succeed or fail together. No state is held between calls.
 */
#include "control/GameSaveData.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/PrefsStore.h"

void GameSaveData::Save(std::string_view name, std::string_view data) {
  engine::PrefsStore::Current().SetString(name, data);
}

std::string GameSaveData::Load(std::string_view name) {
  return engine::PrefsStore::Current().GetString(name);
}

bool GameSaveData::Exist(std::string_view name) {
  return engine::PrefsStore::Current().HasString(name);
}

std::string GameSaveData::KeepCopy(std::string_view name, std::string_view text) {
  engine::PrefsStore& store = engine::PrefsStore::Current();
  const std::string base = fmt::format("{}.unreadable-{}", name, engine::Clock::LocalNow().ToStamp());
  std::string kept = base;
  // Each try starts again from the base, so a second clash gives "-3" and not "-2-3".
  for (int n = 2; store.HasString(kept); ++n) kept = fmt::format("{}-{}", base, n);
  return store.SetString(kept, text) ? kept : std::string();
}

std::string GameSaveData::KeepUnreadable(std::string_view name, std::string_view text) {
  engine::PrefsStore& store = engine::PrefsStore::Current();
  engine::PrefsStore::Transaction transaction(store);
  const std::string kept = KeepCopy(name, text);
  // The order matters: the original is emptied only once the copy has a key, and a failure at
  // either step skips the commit.
  const bool moved = !kept.empty() && store.SetString(name, "") && transaction.Commit();
  if (!moved) {
    engine::LogError(fmt::format("Stored value '{}' is unreadable and could not be kept aside; it stays as it is",
                                 name));
    return {};
  }
  engine::LogWarning(fmt::format("Stored value '{}' is unreadable; kept as '{}' and read as absent", name, kept));
  return kept;
}
