#pragma once

namespace engine {

// Easing of a 0–1 progress; every curve maps 0 to 0 and 1 to 1.
enum class Ease { Linear, In, Out, InOut };

float Evaluate(Ease ease, float t);

}  // namespace engine
