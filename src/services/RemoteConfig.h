#pragma once

#include <string>

// A source of remote values: one option string per key, once it is ready.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  virtual void Init() {}
  virtual bool Ready() { return false; }
  // The key's option string; empty when there is none or the source is not ready.
  virtual std::string GetValue(const std::string& key) { return {}; }
};
