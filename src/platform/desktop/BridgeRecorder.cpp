/*
 * Turns each bridge request into a line of text and answers it with an object that carries a name.
 * Because that name is built from the name of the object asked, a chain of requests stays
 * readable: the field b of class A is answered as "A.b", and calling m on that records "Call
 * A.b.m()". No Java code runs.
 */
#include "platform/desktop/BridgeRecorder.h"

#include <memory>
#include <type_traits>

namespace platform {
namespace {

// What the recorder hands out: an object known by the request that made it.
struct RecordedObject : JavaObject {
  explicit RecordedObject(std::string n) : name(std::move(n)) {}
  std::string name;
};

// An object that did not come from the recorder reads "object", and an empty reference "null".
std::string NameOf(const JavaRef& object) {
  if (auto* recorded = dynamic_cast<RecordedObject*>(object.get())) return recorded->name;
  return object ? "object" : "null";
}

std::string Text(const JavaValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        // Strings fall to the last branch and get quotes, which keeps the text "1" apart from the
        // number 1.
        if constexpr (std::is_same_v<T, std::monostate>) return "null";
        else if constexpr (std::is_same_v<T, JavaRef>) return NameOf(held);
        else if constexpr (std::is_same_v<T, bool>) return held ? "true" : "false";
        else if constexpr (std::is_same_v<T, int>) return std::to_string(held);
        else return "\"" + held + "\"";
      },
      value);
}

std::string Arguments(const std::vector<JavaValue>& args) {
  std::string text;
  // An empty string still adds its two quotes, so 1 and "" give (1, "").
  for (const JavaValue& arg : args) text += (text.empty() ? "" : ", ") + Text(arg);
  return "(" + text + ")";
}

}  // namespace

// The answer is an object even where a real method would return a number or a string.
JavaRef BridgeRecorder::Answer(const std::string& line, std::string name) {
  calls_.push_back(line);
  return std::make_shared<RecordedObject>(std::move(name));
}

JavaRef BridgeRecorder::CurrentActivity() { return Answer("CurrentActivity", "currentActivity"); }

JavaRef BridgeRecorder::GetClass(const std::string& name) { return Answer("GetClass " + name, name); }

JavaValue BridgeRecorder::GetStatic(const JavaRef& javaClass, const std::string& field) {
  const std::string name = NameOf(javaClass) + "." + field;
  return Answer("GetStatic " + name, name);
}

JavaValue BridgeRecorder::CallStatic(const JavaRef& javaClass, const std::string& method,
                                     const std::vector<JavaValue>& args) {
  const std::string name = NameOf(javaClass) + "." + method;
  // The line holds the arguments, but the answer's name has bare brackets.
  return Answer("CallStatic " + name + Arguments(args), name + "()");
}

JavaValue BridgeRecorder::Call(const JavaRef& object, const std::string& method, const std::vector<JavaValue>& args) {
  const std::string name = NameOf(object) + "." + method;
  return Answer("Call " + name + Arguments(args), name + "()");
}

JavaValue BridgeRecorder::GetField(const JavaRef& object, const std::string& field) {
  const std::string name = NameOf(object) + "." + field;
  return Answer("GetField " + name, name);
}

}  // namespace platform
