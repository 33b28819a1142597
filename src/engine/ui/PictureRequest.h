#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"

namespace engine {

class TextureResource;

// A picture file (a player's photo) decoded off the main thread and scaled down so that its
// shorter side is the screen's longer side: it covers the screen whichever way the device is
// held, and a 24-megapixel photo never holds more than the screen needs. Check `done()` frame
// by frame, then `Take()` on the main thread. A file already shown is shared at once.
class PictureRequest {
 public:
  explicit PictureRequest(std::string file);  // through the running UI system
  ~PictureRequest();                          // waits for the decode to end
  PictureRequest(const PictureRequest&) = delete;
  PictureRequest& operator=(const PictureRequest&) = delete;

  bool done() const;
  // The texture, made on the calling (main) thread; null when the file cannot be read.
  std::shared_ptr<TextureResource> Take();

 private:
  std::string file_;
  std::shared_ptr<TextureResource> ready_;
  std::future<std::optional<Pixels>> decode_;
};

}  // namespace engine
