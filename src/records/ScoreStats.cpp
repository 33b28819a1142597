/*
 * Keeps won games in two forms: a list of scores with the newest in front, and seven dated entries
 * holding each day's best. SetTodayScore feeds both, and the ranking getters sort copies, so the
 * stored order stays as the date scans need it. At creation and on each day-change message the
 * window is checked against the daily clock, and one that no longer holds clears both forms
 * together.
 */
#include "records/ScoreStats.h"

#include <algorithm>

#include "control/GameSaveData.h"
#include "platform/MessageDefine.h"
#include "platform/Messenger.h"
#include "records/ExactList.h"
#include "records/NtpClient.h"

namespace {
using SevenDays = ExactList<ScoreData, ScoreStats::kWindowDays>;

bool HigherScore(const ScoreData& a, const ScoreData& b) { return a.score > b.score; }
}  // namespace

void ScoreStats::OnCreate() {
  ReadStored();
  dayChangedListener_ = platform::Messenger::AddListener<>(
      platform::MessageDefine::DayChangedMessage, [this] { CheckWindow(); }, platform::Messenger::Lifetime::Permanent);
}

void ScoreStats::ReadStored() {
  GameSaveData& store = *GameSaveData::Instance();
  auto window = store.Load<SevenDays>(day7StatusKey);
  // WindowContinues reads the member, not the loaded copy, so this assignment has to come before
  // that check.
  if (window) day7Status = window->items;
  if (window && WindowContinues()) {
    scoreDataList = store.Load<std::vector<ScoreData>>(scoreDataListKey).value_or(std::vector<ScoreData>{});
  } else {
    ResetData();
  }
}

void ScoreStats::OnDestroy() {
  platform::Messenger::RemoveListener(platform::MessageDefine::DayChangedMessage, dayChangedListener_);
}

std::string ScoreStats::Today() const { return NtpClient::Instance()->today().ToYmd(); }

bool ScoreStats::IsDate(const std::string& text, engine::Date date) {
  const auto parsed = engine::Date::ParseYmd(text);
  return parsed && *parsed == date;
}

// Walks from the oldest date towards today, testing the date before the score, so today's own zero
// does not end the window. With wins on the 1st and 2nd and today the 3rd it goes on; had the 2nd
// stayed at 0, the walk would stop there.
bool ScoreStats::WindowContinues() const {
  const engine::Date today = NtpClient::Instance()->today();
  for (const ScoreData& entry : day7Status) {
    if (IsDate(entry.date, today)) return true;
    if (entry.score == 0) return false;
  }
  return false;
}

void ScoreStats::CheckWindow() {
  if (!WindowContinues()) ResetData();
}

void ScoreStats::ResetData() {
  const engine::Date today = NtpClient::Instance()->today();
  for (int i = 0; i < kWindowDays; ++i) day7Status[i] = ScoreData{0, 0, 0, today.AddDays(i).ToYmd()};
  SaveWindow();
  scoreDataList.clear();
  SaveScoreList();
}

void ScoreStats::SetTodayScore(int score, int moves, int time) {
  scoreDataList.insert(scoreDataList.begin(), ScoreData{score, moves, time, Today()});
  SaveScoreList();
  const engine::Date today = NtpClient::Instance()->today();
  // A lower or equal score, or a today outside the window, leaves the entries as they were; the
  // score list has taken the game already.
  for (ScoreData& entry : day7Status) {
    if (IsDate(entry.date, today) && entry.score < score) {
      entry.score = score;
      SaveWindow();
      return;
    }
  }
}

std::vector<ScoreData> ScoreStats::GetTodayTopScore() const {
  const engine::Date today = NtpClient::Instance()->today();
  std::vector<ScoreData> todays;
  for (const ScoreData& entry : scoreDataList) {
    // With the newest in front, the first entry of another date ends today's games.
    if (!IsDate(entry.date, today)) break;
    todays.push_back(entry);
  }
  // Stable, so equal scores stay newest first.
  std::stable_sort(todays.begin(), todays.end(), HigherScore);
  return todays;
}

std::vector<ScoreData> ScoreStats::Get7DaysTopScore() const {
  std::vector<ScoreData> days(day7Status.begin(), day7Status.end());
  std::stable_sort(days.begin(), days.end(), HigherScore);
  return days;
}

std::optional<ScoreData> ScoreStats::GetTodayHighScore() const {
  const engine::Date today = NtpClient::Instance()->today();
  for (const ScoreData& entry : day7Status)
    if (IsDate(entry.date, today)) return entry;
  return std::nullopt;
}

void ScoreStats::SaveWindow() { GameSaveData::Instance()->Save(day7StatusKey, SevenDays{day7Status}); }

void ScoreStats::SaveScoreList() { GameSaveData::Instance()->Save(scoreDataListKey, scoreDataList); }
