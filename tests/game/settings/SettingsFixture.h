/*
 * Gives each settings test an empty store and newly created managers, and puts the previous store
 * back afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/data/PrefsStore.h"
#include "engine/headless/HeadlessBackend.h"
#include "platform/Singleton.h"

// A running headless engine over a fresh in-memory preferences store; managers start over.
class SettingsFixture : public ::testing::Test {
 protected:
  SettingsFixture() : previous_(engine::PrefsStore::Install(engine::PrefsStore::OpenInMemory())) {}
  ~SettingsFixture() override {
    // The order matters: the engine ends while managers and store still exist, then the managers
    // are forgotten, and last the store they used is replaced.
    engine_.reset();
    platform::Singletons::ForgetAll();
    engine::PrefsStore::Install(std::move(previous_));
  }

  engine::PrefsStore& store() { return engine::PrefsStore::Current(); }

  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(backend_);

 private:
  std::unique_ptr<engine::PrefsStore> previous_;
};
