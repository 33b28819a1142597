#pragma once

#include <string>

#include "platform/Callback.h"
#include "platform/Installed.h"

namespace platform {

// A store of named string values kept up to date from outside (on the desktop: a local file).
class RemoteSettings : public Installed<RemoteSettings> {
 public:
  virtual ~RemoteSettings() = default;
  virtual bool Ready() const = 0;
  // The value under `key`; empty when there is none.
  virtual std::string GetString(const std::string& key) const = 0;
  // Called each time the values were updated; gives an id for RemoveUpdatedListener.
  virtual int AddUpdatedListener(Callback<> listener) = 0;
  virtual void RemoveUpdatedListener(int id) = 0;
};

}  // namespace platform
