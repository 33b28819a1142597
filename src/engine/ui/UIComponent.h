#pragma once

#include "engine/core/Object.h"

namespace engine {

// The base of the toolkit's components. The draw walk visits every object under a root each
// frame; one cast to this type and a switch on `kind` keep that walk cheap.
class UIComponent : public Component {
 public:
  enum class Kind { Widget, Panel, Collider, ScrollView, Other };
  Kind uiKind() const { return kind_; }

 protected:
  explicit UIComponent(Kind kind) : kind_(kind) {}

 private:
  Kind kind_;
};

}  // namespace engine
