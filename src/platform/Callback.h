#pragma once

#include <functional>

namespace platform {

namespace detail {
template <class... Args>
struct CallbackOf {
  static_assert(sizeof...(Args) <= 3, "a callback takes at most three arguments");
  using type = std::function<void(Args...)>;
};
}  // namespace detail

// Every completion and answer callback of the game: Callback<> takes nothing,
// Callback<A>, Callback<A, B> and Callback<A, B, C> take typed arguments.
template <class... Args>
using Callback = typename detail::CallbackOf<Args...>::type;

}  // namespace platform
