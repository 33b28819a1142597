#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/Installed.h"

namespace platform {

// A Java object or class held across the bridge.
class JavaObject {
 public:
  virtual ~JavaObject() = default;
};
using JavaRef = std::shared_ptr<JavaObject>;
// An argument or a result: nothing, an object, an int, a bool or a string.
using JavaValue = std::variant<std::monostate, JavaRef, int, bool, std::string>;

// Calls into Android's Java classes. Only an Android build installs one; on the desktop
// `Current()` is null and every caller answers from its empty state.
class AndroidBridge : public Installed<AndroidBridge> {
 public:
  virtual ~AndroidBridge() = default;

  // The engine's running activity ("currentActivity").
  virtual JavaRef CurrentActivity() = 0;
  // A class by name; a nested class as "outer$Inner". Null when there is none.
  virtual JavaRef GetClass(const std::string& name) = 0;
  virtual JavaValue GetStatic(const JavaRef& javaClass, const std::string& field) = 0;
  virtual JavaValue CallStatic(const JavaRef& javaClass, const std::string& method,
                               const std::vector<JavaValue>& args) = 0;
  virtual JavaValue Call(const JavaRef& object, const std::string& method,
                         const std::vector<JavaValue>& args) = 0;
  virtual JavaValue GetField(const JavaRef& object, const std::string& field) = 0;
};

}  // namespace platform
