/*
 * Starts the game's outside services from one background routine. Init remembers the canvas and
 * launches the routine; the configuration goes first, and after a pause the ads, analytics and
 * notifications follow in order.
 */
#include "services/AdLogicManager.h"

#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "services/AdConfig.h"
#include "services/AdSdk.h"
#include "services/NotificationManager.h"
#include "services/UmengAnalytics.h"

void AdLogicManager::Init(engine::Object* canvas) {
  if (inited) return;
  // Set before the routine starts, so a repeated call during the wait cannot start the services
  // twice.
  inited = true;
  canvasGo = canvas;
  engine::Background::Run(StartServices());
}

engine::Routine AdLogicManager::StartServices() {
  engine::Log("Init AdConfig");
  AdConfig::Instance()->Init();
  // The configuration starts reading in this frame; the ads start in a following one.
  co_await engine::ResumeAt{0.1};
  engine::Log("Init Ads");
  AdSdk::Instance()->Init(canvasGo);
  engine::Log("Init UmengAnalytics");
  UmengAnalytics::Instance()->Init();
  engine::Log("Init Notification");
  NotificationManager::Instance()->Init();
}
