/*
 * Supplies a picture's texture, either found among the loaded ones or decoded from its file. The
 * constructor starts the decode, done polls it without waiting, and Take makes the texture from
 * the pixels. Without a current UI system no decode starts and Take returns null.
 */
#include "engine/ui/PictureRequest.h"

#include <algorithm>
#include <chrono>

#include "engine/ui/TextureResource.h"
#include "engine/ui/UISystem.h"

namespace engine {

PictureRequest::PictureRequest(std::string file) : file_(std::move(file)) {
  UISystem* ui = UISystem::current();
  if (!ui) return;
  ready_ = ui->textures().Find(file_);
  if (ready_) return;
  Backend* backend = &ui->backend();
  const Size screen = backend->screenSize();
  const int shortSide = std::max(1, std::max(screen.w, screen.h));
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // A browser without threads: decoded at once, the answer ready at the first look.
  std::promise<std::optional<Pixels>> decoded;
  decoded.set_value(backend->DecodeImage(file_, shortSide));
  decode_ = decoded.get_future();
#else
  // The task copies the file name and the backend pointer and does not touch this object.
  decode_ = std::async(std::launch::async, [backend, file = file_, shortSide] {
    return backend->DecodeImage(file, shortSide);
  });
#endif
}

PictureRequest::~PictureRequest() {
  if (decode_.valid()) decode_.wait();
}

bool PictureRequest::done() const {
  return !decode_.valid() || decode_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<TextureResource> PictureRequest::Take() {
  if (decode_.valid()) {
    // Blocks if the decode is still running. It also empties the future, so a second Take just
    // returns ready_.
    std::optional<Pixels> pixels = decode_.get();
    UISystem* ui = UISystem::current();
    if (pixels && ui) ready_ = ui->textures().Adopt(file_, *pixels);
  }
  return ready_;
}

}  // namespace engine
