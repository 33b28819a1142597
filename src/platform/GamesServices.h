#pragma once

#include "platform/Callback.h"
#include "platform/Installed.h"

namespace platform {

// The platform's games services: the player's sign-in and the leaderboard screen.
class GamesServices : public Installed<GamesServices> {
 public:
  virtual ~GamesServices() = default;
  virtual bool IsAuthenticated() const = 0;
  virtual void Authenticate(Callback<bool> done) = 0;  // true when signed in
  virtual void ShowLeaderboard() = 0;
};

}  // namespace platform
