/*
 * Answers bridge calls from a small graph of objects that are nothing but names. The activity
 * leads to "pm", that to "list" when asked with the flag GetStatic hands out, and the list to
 * "app:" objects that carry their package name. Questions off this path get a default value
 * instead of an error.
 */
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/AndroidBridge.h"

// An Android package manager with three applications, as the bridge shows it.
class FakeAndroid : public platform::AndroidBridge {
 public:
  struct Named : platform::JavaObject {
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string name;
  };
  // Read afresh on each size and get call, so a test's change to it shows at once.
  std::vector<std::string> installed{"com.example.one", "com.example.two", "org.example.three"};
  std::vector<std::string> staticCalls;

  platform::JavaRef CurrentActivity() override { return Make("activity"); }
  platform::JavaRef GetClass(const std::string& name) override { return Make("class:" + name); }
  platform::JavaValue GetStatic(const platform::JavaRef& c, const std::string& field) override {
    // Call accepts only this same number for getInstalledApplications, so the two must change
    // together.
    if (NameOf(c) == "class:android.content.pm.PackageManager" && field == "GET_META_DATA")
      return 128;
    return {};
  }
  platform::JavaValue CallStatic(const platform::JavaRef& c, const std::string& method,
                                 const std::vector<platform::JavaValue>& args) override {
    std::string call = NameOf(c) + "." + method;
    // Only string arguments are recorded: method "log" on "class:A" with "x" and 3 becomes
    // "class:A.log x".
    for (auto& a : args)
      if (auto* s = std::get_if<std::string>(&a)) call += " " + *s;
    staticCalls.push_back(call);
    return {};
  }
  platform::JavaValue Call(const platform::JavaRef& o, const std::string& method,
                           const std::vector<platform::JavaValue>& args) override {
    std::string self = NameOf(o);
    if (self == "activity" && method == "getPackageManager") return Make("pm");
    if (self == "pm" && method == "getInstalledApplications" && args.size() == 1 &&
        std::get_if<int>(&args[0]) && std::get<int>(args[0]) == 128)
      return Make("list");
    if (self == "list" && method == "size") return static_cast<int>(installed.size());
    // An index past the end throws from at().
    if (self == "list" && method == "get") return Make("app:" + installed.at(std::get<int>(args[0])));
    return {};
  }
  platform::JavaValue GetField(const platform::JavaRef& o, const std::string& field) override {
    std::string self = NameOf(o);
    if (self.starts_with("app:") && field == "packageName") return self.substr(4);
    return {};
  }

 private:
  static platform::JavaRef Make(std::string name) { return std::make_shared<Named>(std::move(name)); }
  // A null reference or a foreign object gives an empty name, which matches none of the objects
  // above.
  static std::string NameOf(const platform::JavaRef& ref) {
    auto* named = dynamic_cast<Named*>(ref.get());
    return named ? named->name : "";
  }
};
