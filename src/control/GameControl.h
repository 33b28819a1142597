#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Date.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "control/LostGameReview.h"
#include "control/SolverWorker.h"
#include "control/WinnableSignal.h"
#include "platform/Callback.h"
#include "table/CardSolvableRound.h"
#include "table/HintMoveCtrl.h"
#include "table/MoveCardCtrl.h"

namespace engine {
class Button;
class Texture;
class UIRoot;
}  // namespace engine

class CardAnchor;
class CardBase;
class CardDeck;
class CardDraw;
class CardSite;
class CardSlot;
class DealCardsAni;
class UIAutoComplete;
class UIGameTipBox;
class UIGameWin;
class UIHint;
class UILeaderBoard;
class UIMessageBox;
class UIMessageBoxNY;
class UIRateBox;
class UIRateTipBox;
class UITipInvite;

// The root of the game scene and the spine of a game: it owns the 52 cards, has the registry
// build the piles, watches the back key and the player's touches, and owns the flags that tell
// every other part whether the table may be touched.
class GameControl : public engine::Component {
 public:
  enum class GameType : int32_t { normal = 0, daily = 1 };

  static inline GameControl* gameControl = nullptr;

  // --- scene references ---
  engine::UIRoot* uiRoot = nullptr;
  std::vector<engine::Object*> allCardSlot;           // pile anchors, portrait
  std::vector<engine::Object*> allCardSlotLandscape;  // pile anchors, landscape
  engine::Object* uiTableGo = nullptr;
  engine::Object* uiCardsContainerGo = nullptr;
  engine::Object* uiTopGo = nullptr;
  engine::Texture* uiBackgroud = nullptr;
  DealCardsAni* dealCardAni = nullptr;
  UIAutoComplete* uiAutoComplete = nullptr;  // the offer to finish the game by itself
  UIHint* uiHint = nullptr;                  // the hint frame, in the cards' space
  UIMessageBox* uiMessageBox = nullptr;
  UIMessageBoxNY* uiMessageBoxNY = nullptr;
  UIMessageBoxNY* uiMessageBoxYN = nullptr;
  UIMessageBoxNY* uiNoMoreMoves = nullptr;  // yes: a new game; no: a restart
  engine::Button* uiNoMoreMovesReviewBtn = nullptr;  // below them: the review instead
  UIMessageBoxNY* uiReview = nullptr;       // yes: back to before the losing move; no: close
  // The game menu, the win screen and the desktop's stand-in for the games services'
  // leaderboard.
  UIGameTipBox* uiGameTipBox = nullptr;
  UIGameWin* uiGameWin = nullptr;
  UILeaderBoard* uiLeaderBoard = nullptr;
  UIRateBox* uiRateBox = nullptr;
  UIRateTipBox* uiRateTipBox = nullptr;
  UITipInvite* uiTipInvite = nullptr;
  // Screens that are not on the table yet set these when they arrive; unset, a call goes nowhere.
  platform::Callback<bool> showGameButtonFlashing;  // the bottom bar's Game button
  platform::Callback<int> showSmartInterstitial;    // the ad facade's interstitial, with the games played
  platform::Callback<> showGameWin;  // the win screen
  platform::Callback<> showDailyNotice;             // the daily notice dialog
  platform::Callback<bool> showDailyBottomTip;      // the bottom bar's daily tip mark

  // --- the table ---
  CardDraw* cardDraw = nullptr;
  CardDeck* cardDeck = nullptr;
  std::vector<CardSite*> cardSiteList;
  std::vector<CardAnchor*> cardAnchorList;
  std::vector<CardBase*> deck;
  std::vector<std::unique_ptr<MoveCardCtrl>> movingList;  // auto-play's glides, first one animating
  std::unique_ptr<HintMoveCtrl> hintCtrl;

  // --- flags and clocks ---
  bool isWin = false;
  bool autoPlaying = false;
  bool gameInit = true;
  int64_t lastInputTimeStamp = 0;
  int64_t lastHintTimeStamp = 0;
  GameType gameType = GameType::normal;
  // The number of the free deal on the table; none for a daily or the debug deal, and for a
  // game saved before deals had numbers.
  std::optional<int> dealNumber;
  // Whether this game's result goes into the statistics and best scores: not when relax mode
  // was on at any time during it.
  bool recordGame = true;
  bool showRateFinish = false;  // a rating lifted the locks since the game last resumed
  engine::Date gameDateTime;

  static bool Clickable();
  // A deal, a restart or a restore is laying out the table: cards may lie in no pile meanwhile,
  // and no other game starts.
  bool LayingOutTable() const { return layingOutTable_; }
  // Whether the table shows its portrait layout now (the live display, not the stored choice).
  static bool TableIsPortrait();
  // The lowest y, in the cards' units, that a column may reach: the top of the bottom bar.
  static float TableBottom();

  void ShowTable(bool show);
  void ShowCards(bool show);
  void SetLanguage();
  void UndoMove();
  void OnEscapeKeyDown();

  // --- layout ---
  // Places the piles on the portrait or landscape positions for the handedness.
  void ChangePortraitLayout();
  void ChangeLandscapeLayout();
  // Tidies up after a layout change.
  void SetLayout();

  // --- messages and outside screens ---
  void ShowMessageBox(const std::string& text);
  // `isNY`: the box with no before yes; otherwise yes before no.
  void ShowNYMessageBox(const std::string& text, platform::Callback<bool> cb, bool isNY);
  // Asks "quit game"; yes saves the game and ends the application.
  void PromptQuitGame();
  // The games services' leaderboard, signing in first when needed.
  void ShowLeaderBoard();

  // --- ads ---
  // Asks "Watch video to unlock this item?"; on yes plays a rewarded video when one is ready
  // (else says none is available). `finishCallback` runs once the video has been watched to
  // the end; no, or a video closed early, calls nothing.
  void ShowRewardedVideoPrompt(platform::Callback<> finishCallback);
  // Banners follow the configuration, not the table.
  void ShowBanner(bool show) {}

  // --- the end of a game ---
  bool CheckGameWin();
  // Whether the game can be finished by moves to the foundations alone; offers or takes away
  // the prompt to do so.
  bool CheckGamePoint();
  engine::Routine DoAutoPlaying();

  // --- hints ---
  void ShowHint();
  void DoShowHint(bool isAuto);
  bool OnShowSiteHint(bool isAuto);
  bool OnShowSmartMoveHint(bool isAuto);
  void PlayShowHintAni(const std::vector<CardBase*>& cardList, CardSlot& target, bool isAuto);
  void PlayShiningHintAni(int width, int height, engine::Vec3 postion);
  engine::Routine CheckHintTimer();

  // Takes the automatic finish (its prompt and its run) and any hint (its frame and its flight)
  // off the table, releasing the input they held; whatever else runs is left alone.
  void EndAutoPlayAndHint();

  // --- rating and invitation ---
  // No rating prompt follows a win.
  bool ShowRate() { return false; }
  // The star rating for an item under the rating lock.
  void ShowRate2Unlock();
  void ShowInviteAdBox(platform::Callback<bool> cb);
  // Asks whether to invite friends for an item under the invitation lock.
  void ShowInvite2Unlock(bool cardBack);
  // There is no invitation channel: nothing is sent.
  void SendInvitation() {}
  // --- the start-of-day notice and the daily tip ---
  // Whether the daily notice is due: not on the first day the game runs, then once per date.
  bool NeedShowDailyNotice();
  void ShowDailyNotice();
  // Shows the daily tip mark exactly when today's daily challenge is not solved.
  void ShowDailyBottomTip();

  // --- can the game still be won ---
  // The solver the signal and the review ask; unset, the real one. Set before the first move
  // is judged.
  WinnableSignal::SolveFunction solveForSignal;
  // The top bar's mark: off unless the option is on and a game is in play.
  WinnableSignal::State WinnableState() const;
  // The table as the solver reads it.
  static solver::Position TablePosition();
  // Opens the review of the game on the table: a thinking line until the worker finds the move
  // after which it could no longer be won, then that move and the offer to go back before it.
  void ShowLostGameReview();
  // Undoes, one ordinary undo at a time, every move from move `move` (counted from 1) on.
  void GoBackBefore(int move);

  // --- starting a game ---
  void StartNewGame();
  // Deals free game `number` (DealNumber::kFirst … kLast): the same first position every time.
  void StartNumberedGame(int number);
  void StartDailyGame(engine::Date dt);
  void RestartGame();
  // The filter that turns away shuffles with a poor start: `deck` is the trial stock.
  static bool CheckAble2Win(const std::vector<CardBase*>& deck, const std::vector<CardAnchor*>& anchorList);
  // Whether a free game comes from the table of solvable deals, from the lifetime counts of
  // both modes; `drawDigit` gives 0…9 and is asked only when the counts leave it open.
  static bool WantsSolvableDeal(int gamePlayed, int gameWon, const std::function<int()>& drawDigit);
  void ResetCardsState();
  void ResetCardDuration(float duration);

  // --- themes ---
  // Puts the stored backdrop on the table: a built-in one, else a picture file by full path.
  void ChangeBackdrop();
  // The picture at `fullPathName` on the table, decoded off the main thread; one that does not
  // load leaves the backdrop (or, with none shown yet, shows the default). `shown` hears which.
  engine::Routine ChangeBackdropInDataPath(std::string fullPathName, platform::Callback<bool> shown = nullptr);
  void ChangeCardBack();
  void ChangeCardFront();
  void ChangeCardColours();

  // --- the saved game ---
  // Writes the game in progress (dealt or restored, not won) as one whole; nothing while a
  // deal, a restart or a restore is still laying out the table.
  void SaveGameState();
  void SaveHistory();
  // Whether a saved game was found and its restore has started. A saved game that does not
  // read whole (a pile record, the type or the date unreadable, a card missing or doubled) is
  // logged, cleared and not restored.
  bool LoadGame();
  void SetEmptyHistory();
  // The table as it stands, for a tool outside (a SIGUSR1 logs it as "Table state: " + this):
  // the flags, the draw mode, "Stats" and every pile's record by its type, as one JSON object.
  std::string TableStateJson() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void StartFreeGame(std::optional<CardSolvableRound> round, std::optional<int> number);
  engine::Routine DoStartNewGame2(std::optional<CardSolvableRound> round);
  engine::Routine DoRestartGame(std::vector<std::string> firstPosition);
  engine::Routine DoLoadGame2(std::string jStats, std::string jDeck, std::string jDraw, std::vector<std::string> jSite,
                              std::vector<std::string> jAnchor);
  void ListenToLockFinishes();
  void StopListeningToLockFinishes();
  void StoreFirstPosition();
  // The eight first-position records (stock, then columns 0…6), or none with the reason
  // logged when one is missing or they do not hold each card exactly once.
  std::optional<std::vector<std::string>> ReadFirstPosition();
  // Empties every pile and ends every pile's glide, for a table laid out anew.
  void ClearPiles();
  // Every pile laid out now rather than at its next frame, so no frame draws cards out of place.
  void LayOutPiles();
  bool AtGamePoint() const;
  void OnAutoCompleteConfirmed();
  // Auto-play's move of one card from `source` to `site`, recorded, scored and counted.
  void AutoMoveToSite(CardSlot& source, CardSlot& site);
  // Ends a hint flight (releasing the table) and hides the frame.
  void EndHint();

  // Asks the signal about the table when it changed since the last question.
  void UpdateWinnableSignal();
  // Says so, once per table, when no move can change the game any more.
  void CheckNoMoreMoves();
  // Drops the review once the table has changed under it or its box has closed.
  void UpdateLostGameReview();
  void ShowReviewFinding(const LostGameReview::Finding& finding, const std::vector<Move>& moves,
                         const std::vector<solver::Position>& positions);
  void OfferGoBack(bool offer);
  SolverWorker& Worker();

  void PlacePile(CardSlot* pile, const std::vector<engine::Object*>& positions, int index);
  // While set nothing is saved and no other game starts.
  bool layingOutTable_ = false;
  int dayChangedListener_ = 0;
  engine::RoutineHandle autoPlay_;
  std::vector<CardBase*> hintCopies_;  // the flying copies of the hinted cards
  int seenCardMode_ = 0;               // the draw mode the auto-complete point was last judged in
  int rateFinishListener_ = 0, inviteFinishListener_ = 0;
  // False when the store refused the current deal's first position: what it holds belongs to
  // an earlier deal, and Restart must not replay it.
  bool firstPositionStored_ = true;
  struct SignalQuestion {
    std::uint64_t changes = 0;
    int drawCount = 0;
    friend bool operator==(const SignalQuestion&, const SignalQuestion&) = default;
  };
  std::optional<SignalQuestion> askedAbout_;
  std::optional<SignalQuestion> judgedStuck_;
  // The worker outlives the signal and the review, which cancel their lanes as they go.
  std::unique_ptr<SolverWorker> solverWorker_;
  std::unique_ptr<WinnableSignal> winnableSignal_;
  std::unique_ptr<LostGameReview> lostGameReview_;
  std::uint64_t reviewedChanges_ = 0;  // the history the review in flight looks at
  // False once a saved game with moves is restored: its history starts where the player left off.
  bool historyFromDeal_ = true;
  std::optional<LostGameReview::Finding> reviewFinding_;  // the losing move the box offers to undo
};
