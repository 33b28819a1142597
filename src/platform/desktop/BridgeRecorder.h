#pragma once

#include <string>
#include <vector>

#include "platform/AndroidBridge.h"

namespace platform {

// The Android bridge as a recorder: every request is written down as one line and answered with
// a stand-in object named after it, so a test reads what an Android build would have sent to
// the Java side. Nothing leaves the machine. Lines look like
//   GetClass com.example.Agent
//   CallStatic com.example.Agent.init(currentActivity, 1, "")
class BridgeRecorder : public AndroidBridge {
 public:
  const std::vector<std::string>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }

  JavaRef CurrentActivity() override;
  JavaRef GetClass(const std::string& name) override;
  JavaValue GetStatic(const JavaRef& javaClass, const std::string& field) override;
  JavaValue CallStatic(const JavaRef& javaClass, const std::string& method,
                       const std::vector<JavaValue>& args) override;
  JavaValue Call(const JavaRef& object, const std::string& method, const std::vector<JavaValue>& args) override;
  JavaValue GetField(const JavaRef& object, const std::string& field) override;

 private:
  JavaRef Answer(const std::string& line, std::string name);

  std::vector<std::string> calls_;
};

}  // namespace platform
