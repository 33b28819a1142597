/*
 * Switches the invitation notice off and saves the setting at once.
 */
#include "themes/DataInvite.h"

#include "control/GameSetting.h"

void DataInvite::DidInvite() {
  GameSetting& setting = *GameSetting::Instance();
  setting.inviteNotice = INVITE_NOTICE_OFF;
  setting.Save();
}
