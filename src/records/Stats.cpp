/*
 * Keeps the score, moves and playing time of one game. Time is the sum of timeElapse, the seconds
 * already banked, and the stretch since startTime_ while the clock runs; the first move after a
 * pause starts a new stretch, and Pause banks it.
 */
#include "records/Stats.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Math.h"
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

int64_t Stats::RunningSeconds() const {
  return std::max<int64_t>(0, Vantelo::Utils::GetUnixTime() - startTime_);
}

int Stats::ElapsedSeconds() const {
  const int64_t elapsed = std::max(0, timeElapse) + RunningSeconds();
  return static_cast<int>(std::min<int64_t>(elapsed, std::numeric_limits<int>::max()));
}

void Stats::UpdateTime() { lastFormatTime_ = FormatElapsed(ElapsedSeconds()); }

std::string Stats::FormatElapsed(int seconds) {
  const int t = std::max(0, seconds);
  // 3599 gives "59:59" and 3600 gives "01:00:00".
  if (t <= 3599) return fmt::format("{:02}:{:02}", t / 60, t % 60);
  return fmt::format("{:02}:{:02}:{:02}", t / 3600, (t / 60) % 60, t % 60);
}

void Stats::AddMoves() {
  if (pause_) StartCounting();
  moves = engine::SaturatingAdd(moves, 1);
}

void Stats::StartCounting() {
  startTime_ = Vantelo::Utils::GetUnixTime();
  pause_ = false;
}

void Stats::Pause() {
  // The stretch must be banked before pause_ is set, since running() depends on it; a second call
  // then adds nothing.
  if (running()) timeElapse = ElapsedSeconds();
  pause_ = true;
}

int Stats::Move2Site() {
  score = engine::SaturatingAdd(score, 10);
  return 10;
}

int Stats::MoveOutSite() {
  score = std::max(0, score - 10);
  return -10;
}

int Stats::FlipCard() {
  score = engine::SaturatingAdd(score, 5);
  return 5;
}

int Stats::DrawCard() {
  score = engine::SaturatingAdd(score, 5);
  return 5;
}

void Stats::MinusScore(int s) { score = std::max(0, score - s); }

// Uses banked time only, so a running stretch counts once Pause has added it. Both divisions drop
// the remainder: 120 seconds and 40 moves give 2 * 80 + 1 * 300 = 460, while above 300 seconds or
// 52 moves that part is 0. The zero check prevents a division by zero.
void Stats::SetWin() {
  const int elapsed = std::max(0, timeElapse);
  if (elapsed == 0 || moves == 0) return;
  score = engine::SaturatingAdd(score, (300 / elapsed) * 80 + (52 / moves) * 300);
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
