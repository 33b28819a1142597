#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/Callback.h"

namespace platform {

// The global event broadcaster: an event name maps to listeners that all take the same typed
// arguments (none, one or two). A listener added with Lifetime::Permanent survives Cleanup.
class Messenger {
 public:
  enum class Lifetime { UntilCleanup, Permanent };

  // Gives the listener's id for RemoveListener; 0 (and an error line) when the event's
  // listeners take other arguments.
  template <class... Args>
  static int AddListener(std::string_view event, Callback<Args...> listener,
                         Lifetime lifetime = Lifetime::UntilCleanup) {
    static_assert(sizeof...(Args) <= 2, "an event carries at most two arguments");
    if (!listener) return 0;
    return Add(event, typeid(void(Args...)),
               std::make_shared<Callback<Args...>>(std::move(listener)),
               lifetime == Lifetime::Permanent);
  }
  static void RemoveListener(std::string_view event, int id);

  // Calls every listener of `event` in the order added; nothing when it has none. Arguments
  // of other types than the listeners take log an error line and call nobody.
  template <class... Args>
  static void Broadcast(std::string_view event, const Args&... args) {
    for (auto& call : Listeners(event, typeid(void(Args...))))
      if (call.live()) (*std::static_pointer_cast<Callback<Args...>>(call.function))(args...);
  }

  // Drops every listener not marked permanent.
  static void Cleanup();
  static int ListenerCount(std::string_view event);

 private:
  struct Entry;
  struct Registry;
  struct Call {
    std::shared_ptr<Entry> entry;
    std::shared_ptr<void> function;
    bool live() const;
  };
  static int Add(std::string_view event, std::type_index signature, std::shared_ptr<void> function,
                 bool permanent);
  static std::vector<Call> Listeners(std::string_view event, std::type_index signature);
  static Registry& registry();
};

}  // namespace platform
