#include "records/Stats.h"

#include <algorithm>

#include <fmt/format.h>

#include "services/VanteloUtils.h"

void Stats::OnCreate() { Reset(); }

void Stats::Reset() {
  score = 0;
  moves = 0;
  timeElapse = 0;
  startTime_ = 0;
  pause_ = true;
  lastFormatTime_ = "00:00";
}

const std::string& Stats::time() {
  if (running()) UpdateTime();
  return lastFormatTime_;
}

int Stats::RunningSeconds() const { return std::max(0, Vantelo::Utils::GetUnixTime() - startTime_); }

void Stats::UpdateTime() { lastFormatTime_ = FormatElapsed(timeElapse + RunningSeconds()); }

std::string Stats::FormatElapsed(int seconds) {
  const int t = std::max(0, seconds);
  if (t <= 3599) return fmt::format("{:02}:{:02}", t / 60, t % 60);
  return fmt::format("{:02}:{:02}:{:02}", t / 3600, (t / 60) % 60, t % 60);
}

void Stats::AddMoves() {
  if (pause_) StartCounting();
  ++moves;
}

void Stats::StartCounting() {
  startTime_ = Vantelo::Utils::GetUnixTime();
  pause_ = false;
}

void Stats::Pause() {
  if (running()) timeElapse += RunningSeconds();
  pause_ = true;
}

int Stats::Move2Site() {
  score += 10;
  return 10;
}

int Stats::MoveOutSite() {
  score = std::max(0, score - 10);
  return -10;
}

int Stats::FlipCard() {
  score += 5;
  return 5;
}

int Stats::DrawCard() {
  score += 5;
  return 5;
}

void Stats::MinusScore(int s) { score = std::max(0, score - s); }

void Stats::SetWin() {
  const int elapsed = std::max(0, timeElapse);
  if (elapsed == 0 || moves == 0) return;
  score += (300 / elapsed) * 80 + (52 / moves) * 300;
}

std::string Stats::ToJsonString() const {
  return engine::ToJsonText(StatsData{score, moves, std::max(0, timeElapse)});
}

void Stats::FromJsonString(const std::string& data) {
  auto stored = engine::FromStoredJson<StatsData>(saveDataName, data);
  if (!stored) return;
  score = std::max(0, stored->score);
  moves = std::max(0, stored->moves);
  timeElapse = std::max(0, stored->timeElapse);
  lastFormatTime_ = FormatElapsed(timeElapse);
}
