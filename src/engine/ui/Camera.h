#pragma once

#include "engine/core/Object.h"

namespace engine {

// The UI camera. Orthographic size 1 shows exactly the UI root's reference height; a larger size
// shows more (tall screens zoom out: 1.21875 on 1080 × 2340). The camera enabled last is the
// one the UI draws through.
class Camera : public Component {
 public:
  float orthographicSize() const { return size_; }
  void SetOrthographicSize(float size);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float size_ = 1;
};

}  // namespace engine
