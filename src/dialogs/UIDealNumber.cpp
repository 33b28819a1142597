/*
 * Collects a deal number as text and starts that deal. Keypad buttons and keyboard keys end in the
 * same methods, which change the entered digits and redraw them. Playing parses the text: a
 * refusal shows its reason and leaves the dialog open, while a good number starts the game, closes
 * the dialog and then asks for an interstitial.
 */
#include "dialogs/UIDealNumber.h"

#include "control/GameControl.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "records/TotalStats.h"
#include "table/DealNumber.h"

namespace {
constexpr int kBackspace = 8, kEnter = 13, kKeypadEnter = 0x40000058;
}  // namespace

void UIDealNumber::OnCreate() {
  for (int digit = 0; digit < 10; ++digit)
    if (uiDigitBtn[digit]) uiDigitBtn[digit]->onClick.Add([this, digit] { TypeDigit(digit); });
  if (uiDeleteBtn) uiDeleteBtn->onClick.Add([this] { DeleteDigit(); });
  if (uiPlayBtn) uiPlayBtn->onClick.Add([this] { OnPlayBtn(); });
  if (uiCancelBtn) uiCancelBtn->onClick.Add([this] { OnClose(); });
}

void UIDealNumber::OnShow() {
  entered_.clear();
  if (uiProblem) uiProblem->SetText("");
  Refresh();
}

void UIDealNumber::OnFrame() {
  if (closing()) return;
  // Enter may start the close partway through this list; the methods called check closing()
  // themselves, so later keys of the same frame do nothing.
  for (const engine::KeyPress& press : engine::Input::keys()) {
    if (press.ctrl) continue;
    if (press.key >= '0' && press.key <= '9') TypeDigit(press.key - '0');
    else if (press.key == kBackspace) DeleteDigit();
    else if (press.key == kEnter || press.key == kKeypadEnter) OnPlayBtn();
  }
}

void UIDealNumber::TypeDigit(int digit) {
  // With nine digits entered, a tenth is dropped silently.
  if (closing() || entered_.size() >= kMaxDigits) return;
  entered_.push_back(static_cast<char>('0' + digit));
  if (uiProblem) uiProblem->SetText("");
  Refresh();
}

void UIDealNumber::DeleteDigit() {
  if (closing() || entered_.empty()) return;
  entered_.pop_back();
  Refresh();
}

void UIDealNumber::OnPlayBtn() {
  if (closing()) return;
  const DealNumber::Parsed parsed = DealNumber::Parse(entered_);
  if (parsed.reading != DealNumber::Reading::ok) {
    if (uiProblem) uiProblem->SetKey(DealNumber::Problem(parsed.reading));
    return;
  }
  GameControl* control = GameControl::gameControl;
  if (!control) return;
  control->StartNumberedGame(parsed.number);
  OnClose();
  // As the game menu's New Game does.
  if (control->showSmartInterstitial)
    control->showSmartInterstitial(TotalStats::Instance()->GetTotalStats().gamePlayed);
}

void UIDealNumber::Refresh() {
  // Typing 4 then 2 shows "#42"; deleting both leaves "#".
  if (uiNumber) uiNumber->SetText(entered_.empty() ? "#" : "#" + entered_);
}
