#pragma once

#include "engine/core/Object.h"

namespace engine {

// Sizes the widget on its object to what the screen shows, centred, so a backdrop in cover
// mode is rasterised at the screen's own size in every orientation. The object sits directly
// under the UI root.
class FillScreen : public Component {
 public:
  void Apply();

 protected:
  void OnEnable() override { Apply(); }
  void OnLateFrame() override { Apply(); }
};

}  // namespace engine
