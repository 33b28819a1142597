/*
 * Speaks through a library opened at run time, so the program still runs on machines that lack it.
 * The first call to available or Say goes through Connect, which loads the library, resolves its
 * functions and opens a connection. A failure at any step leaves connection_ null, and that one
 * pointer decides whether anything is said.
 */
#include <dlfcn.h>

#include "engine/audio/Speech.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// speech-dispatcher's client library, opened at run time: the few calls we make, as its
// documentation gives them.
struct Connection;
using OpenFn = Connection* (*)(const char* client, const char* connection, const char* user, int mode);
using SayFn = int (*)(Connection*, int priority, const char* text);
using SetLanguageFn = int (*)(Connection*, const char* language);
using CancelFn = int (*)(Connection*);
using CloseFn = void (*)(Connection*);
constexpr int kModeSingle = 0;
constexpr int kPriorityText = 3;

class SpeechDispatcher : public Speech {
 public:
  ~SpeechDispatcher() override {
    // The connection goes first, because close_ points into the library that dlclose may unload.
    if (connection_) close_(connection_);
    if (library_) dlclose(library_);
  }

  bool available() override {
    Connect();
    return connection_ != nullptr;
  }

  void Say(const std::string& text, const std::string& language) override {
    // available() is asked first because it makes the connection that the calls below use
    // unchecked.
    if (!available() || text.empty()) return;
    if (language != language_) {
      setLanguage_(connection_, language.c_str());
      language_ = language;
    }
    // Cancelling first makes the new text replace the one being read instead of queueing behind
    // it.
    cancel_(connection_);
    say_(connection_, kPriorityText, text.c_str());
  }

 private:
  void Connect() {
    if (tried_) return;
    // Set before the attempt, so a failure is remembered too: later calls neither search for the
    // library again nor repeat the log line.
    tried_ = true;
    for (const char* name : {"libspeechd.so.2", "libspeechd.so"})
      if ((library_ = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!library_) {
      Log("Speech: speech-dispatcher is not installed; speech is not available");
      return;
    }
    auto open = reinterpret_cast<OpenFn>(dlsym(library_, "spd_open"));
    say_ = reinterpret_cast<SayFn>(dlsym(library_, "spd_say"));
    setLanguage_ = reinterpret_cast<SetLanguageFn>(dlsym(library_, "spd_set_language"));
    cancel_ = reinterpret_cast<CancelFn>(dlsym(library_, "spd_cancel"));
    close_ = reinterpret_cast<CloseFn>(dlsym(library_, "spd_close"));
    // No connection is opened unless all five were found, so a non-null connection_ means the
    // stored pointers can be called.
    if (!open || !say_ || !setLanguage_ || !cancel_ || !close_) {
      LogWarning("Speech: speech-dispatcher's library lacks a call we need; speech is not available");
      return;
    }
    connection_ = open("tolvaren", "main", nullptr, kModeSingle);
    if (!connection_) LogWarning("Speech: speech-dispatcher did not answer; speech is not available");
  }

  bool tried_ = false;
  void* library_ = nullptr;
  Connection* connection_ = nullptr;
  SayFn say_ = nullptr;
  SetLanguageFn setLanguage_ = nullptr;
  CancelFn cancel_ = nullptr;
  CloseFn close_ = nullptr;
  std::string language_;
};

}  // namespace

Speech& Speech::System() {
  static SpeechDispatcher speech;
  return speech;
}

}  // namespace engine
