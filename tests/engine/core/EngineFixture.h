#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/headless/HeadlessBackend.h"

namespace engine::test {

// A fresh engine on the headless backend for each test; every object goes with it.
class EngineTest : public ::testing::Test {
 protected:
  void Frames(int count, double dt = 1.0 / 60) {
    for (int i = 0; i < count; ++i) engine.Step(dt);
  }

  std::vector<std::string> journal;  // outlives the engine, which writes to it at shutdown
  HeadlessBackend backend;
  Engine engine{backend};
};

// Writes "name:Hook" for each lifecycle hook into a shared journal.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  int frames = 0;

 protected:
  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void OnStart() override { Note("Start"); }
  void OnFrame() override { ++frames; }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }

 private:
  void Note(const char* hook) { journal_.push_back(name_ + ":" + hook); }
  std::vector<std::string>& journal_;
  std::string name_;
};

}  // namespace engine::test
