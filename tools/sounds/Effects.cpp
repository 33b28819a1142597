#include "Effects.h"

#include <algorithm>

namespace sounds {
namespace {

// Note frequencies used by the bell effects (equal temperament, A4 = 440 Hz).
constexpr double kC5 = 523.25, kG5 = 783.99, kA5 = 880.0, kC6 = 1046.50, kE6 = 1318.51,
                 kG6 = 1567.98, kC7 = 2093.0;

// About -6 dBFS for the loud ones; the card sounds a little under that, since they repeat.
constexpr float kLoud = 0.5f, kCard = 0.45f, kSoft = 0.4f;

Buffer Achievement(Noise&) {
  Buffer out;
  Mix(out, Bell(kA5, 0.45, 0.16), 0.0, 0.8f);
  Mix(out, Bell(kE6, 0.5, 0.18), 0.14, 0.7f);
  return out;
}

Buffer CardError(Noise&) {
  Buffer out;
  Mix(out, Thump(230, 196, 0.11, 0.03), 0.0, 1.0f);
  Mix(out, Thump(200, 165, 0.13, 0.035), 0.13, 0.9f);
  return out;
}

Buffer FoundationChime(Noise&) {
  Buffer out;
  Mix(out, Bell(kG6, 0.35, 0.09), 0.0, 1.0f);
  Mix(out, Bell(kC7, 0.32, 0.07), 0.012, 0.45f);
  return out;
}

Buffer DrawOne(Noise& noise) {
  Buffer out;
  Mix(out, Flick(noise, 0.11, 3200, 0.018), 0.0, 1.0f);
  Mix(out, Flick(noise, 0.08, 900, 0.012), 0.004, 0.35f);
  return out;
}

Buffer DrawThree(Noise& noise) {
  Buffer out;
  const double starts[] = {0.0, 0.055, 0.11};
  const double centres[] = {3000, 3400, 3100};
  for (int i = 0; i < 3; ++i) {
    Mix(out, Flick(noise, 0.1, centres[i], 0.016), starts[i], 0.85f + 0.05f * i);
    Mix(out, Flick(noise, 0.07, 900, 0.01), starts[i] + 0.003, 0.3f);
  }
  return out;
}

Buffer SlideIn(Noise& noise) {
  return Sweep(noise, 0.32, 250, 1800, 0.6);
}

Buffer SlideOut(Noise& noise) {
  return Sweep(noise, 0.32, 1800, 250, 0.4);
}

Buffer NewDeal(Noise& noise) {
  // A short flutter of card edges, one per card of a dealing pass (seven cards, one a frame):
  // the deal plays it on each of its first four passes, so it must end before the next starts.
  Buffer out;
  double at = 0;
  for (int i = 0; i < 7; ++i) {
    const float gain = static_cast<float>(noise.Uniform(0.7, 1.0) * (1.0 - 0.06 * i));
    Mix(out, Flick(noise, 0.05, noise.Uniform(2600, 4200), 0.009), at, gain);
    at += noise.Uniform(0.015, 0.019);
  }
  return out;
}

Buffer NewRecord(Noise&) {
  Buffer out;
  const double notes[] = {kC6, kE6, kG6};
  for (int i = 0; i < 3; ++i) Mix(out, Bell(notes[i], 0.5, 0.16), 0.11 * i, 0.7f);
  return out;
}

Buffer PlaceCard(Noise& noise) {
  Buffer out;
  Mix(out, Flick(noise, 0.09, 2200, 0.012), 0.0, 1.0f);
  Mix(out, Thump(160, 75, 0.14, 0.03), 0.0, 0.8f);
  return out;
}

Buffer Undo(Noise& noise) {
  // A soft swish played backwards: it swells and stops, the way time runs back.
  Buffer out = Flick(noise, 0.24, 3000, 0.06);
  std::reverse(out.begin(), out.end());
  return out;
}

Buffer Victory(Noise&) {
  Buffer out;
  const double run[] = {kG5, kC6, kE6};
  for (int i = 0; i < 3; ++i) Mix(out, Bell(run[i], 0.45, 0.14), 0.12 * i, 0.6f);
  Mix(out, Bell(kG6, 0.5, 0.16), 0.36, 0.6f);
  const double chord[] = {kC5, kC6, kE6, kG6, kC7};
  const float gains[] = {0.35f, 0.5f, 0.4f, 0.4f, 0.25f};
  for (int i = 0; i < 5; ++i) Mix(out, Bell(chord[i], 1.25, 0.42), 0.6, gains[i]);
  return out;
}

}  // namespace

const std::vector<Effect>& Effects() {
  static const std::vector<Effect> kEffects = {
      {"Achievement", kLoud, Achievement},
      {"card_error-wav", kSoft, CardError},
      {"cardbacksite-wav", kLoud, FoundationChime},
      {"draw_card1-wav", kCard, DrawOne},
      {"draw_card3-wav", kCard, DrawThree},
      {"main_menu_slide_in-wav", kSoft, SlideIn},
      {"main_menu_slide_out-wav", kSoft, SlideOut},
      {"new_deal-wav", kCard, NewDeal},
      {"new_record", kLoud, NewRecord},
      {"place_card-wav", kLoud, PlaceCard},
      {"undo", kSoft, Undo},
      {"victory-wav", kLoud, Victory},
  };
  return kEffects;
}

}  // namespace sounds
