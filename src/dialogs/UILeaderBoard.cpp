/*
 * Serves as the local games services and as the screen they open. ShowLeaderboard opens the
 * dialog, and OnShow reads the lifetime and today's records afresh.
 */
#include "dialogs/UILeaderBoard.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "records/ScoreStats.h"
#include "records/Stats.h"
#include "records/TotalStats.h"

namespace {

// A record not set yet shows as a dash, not as a zero the player could beat by doing nothing.
void Fill(const UILeaderBoard::Column& column, const TotalStats::Stats& stats) {
  // The score is judged by the number of wins, time and moves by their own value being above zero.
  if (column.bestScore) column.bestScore->SetText(stats.gameWon > 0 ? std::to_string(stats.bestScore) : "-");
  if (column.bestTime) column.bestTime->SetText(stats.bestTime > 0 ? Stats::FormatElapsed(stats.bestTime) : "--:--");
  if (column.fewestMoves) column.fewestMoves->SetText(stats.bestMoves > 0 ? std::to_string(stats.bestMoves) : "-");
}

}  // namespace

void UILeaderBoard::OnCreate() {
  // Services already installed are kept, so a second copy of this dialog does not replace the
  // first.
  if (!platform::GamesServices::Current()) platform::GamesServices::Install(this);
  if (uiOkBtn) uiOkBtn->onClick.Add([this] { OnClose(); });
}

void UILeaderBoard::OnDestroy() {
  // Only the installed copy withdraws itself; another's services stay in place.
  if (platform::GamesServices::Current() == this) platform::GamesServices::Install(nullptr);
}

void UILeaderBoard::Authenticate(platform::Callback<bool> done) {
  if (done) done(true);
}

void UILeaderBoard::ShowLeaderboard() { Show(true, nullptr); }

void UILeaderBoard::OnShow() {
  const TotalStats& totals = *TotalStats::Instance();
  Fill(uiDrawOne, totals.GetDraw1Stats());
  Fill(uiDrawThree, totals.GetDraw3Stats());
  const std::vector<ScoreData> today = ScoreStats::Instance()->GetTodayTopScore();
  for (size_t i = 0; i < uiToday.size(); ++i) {
    const TodayRow& row = uiToday[i];
    // With two wins and five rows, rows 0 and 1 are filled and 2 to 4 are hidden and skipped, so
    // `today` is not read past its end.
    const bool won = i < today.size();
    if (row.row) row.row->SetActive(won);
    if (!won) continue;
    if (row.rank) row.rank->SetText(std::to_string(i + 1));
    if (row.score) row.score->SetText(std::to_string(today[i].score));
    if (row.time) row.time->SetText(Stats::FormatElapsed(today[i].time));
    if (row.moves) row.moves->SetText(std::to_string(today[i].moves));
  }
  if (uiTodayEmpty) uiTodayEmpty->object().SetActive(today.empty());
}
