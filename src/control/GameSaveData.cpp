#include "control/GameSaveData.h"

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
