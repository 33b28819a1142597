#pragma once

namespace platform {

// The one implementation of an outside service that the running build provides, if any:
// a platform build (or a desktop stand-in) installs it at start; null means "not here".
template <class Service>
class Installed {
 public:
  static Service* Current() { return current_; }
  static void Install(Service* service) { current_ = service; }

 private:
  static inline Service* current_ = nullptr;
};

}  // namespace platform
