/*
 * Maps progress to an eased value with one polynomial per curve; t is not clamped.
 */
#include "engine/core/Easing.h"

namespace engine {

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t * t * (3 - 2 * t);
  }
  return t;
}

}  // namespace engine
