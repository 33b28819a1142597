#pragma once

#include <string>

namespace engine {

// Reads texts aloud through the machine's speech service. A machine without one has a speech
// that is not available and says nothing.
class Speech {
 public:
  virtual ~Speech() = default;
  virtual bool available() = 0;
  // `language`: a two-letter code ("en", "fr", "zh"). A new text cuts the one still being read.
  virtual void Say(const std::string& text, const std::string& language) = 0;

  // The machine's: speech-dispatcher when its client library is installed, connected at the
  // first use.
  static Speech& System();
};

}  // namespace engine
