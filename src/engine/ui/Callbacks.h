#pragma once

#include <functional>
#include <vector>

namespace engine {

// A list of handlers called in the order added. `Set` replaces every handler with one.
template <class... Args>
class Callbacks {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(Handler handler) {
    if (handler) handlers_.push_back(std::move(handler));
  }
  void Set(Handler handler) {
    handlers_.clear();
    Add(std::move(handler));
  }
  void Clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  size_t size() const { return handlers_.size(); }

  // Calls a copy of the list, so that a handler may change it.
  void Invoke(Args... args) const {
    auto handlers = handlers_;
    for (auto& handler : handlers) handler(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace engine
