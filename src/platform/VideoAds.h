#pragma once

#include <string>

#include "platform/Callback.h"
#include "platform/Installed.h"

namespace platform {

// What the game asks of the second ad network: a video service addressed by placement ids.
class VideoAds : public Installed<VideoAds> {
 public:
  enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

  virtual ~VideoAds() = default;
  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& appKey, bool testMode) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual void Show(const std::string& placement) = 0;
  virtual void Show(const std::string& placement, Callback<ShowResult> result) = 0;
};

}  // namespace platform
