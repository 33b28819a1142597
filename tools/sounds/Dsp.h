// The few building blocks the effects are made of: seeded noise, biquad filters, bell tones,
// pitch-falling thumps, filtered noise flicks and sweeps, and mixing.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace sounds {

constexpr int kSampleRate = 44100;

using Buffer = std::vector<float>;

// White noise in [-1, 1]; the same seed gives the same sound on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : engine_(seed) {}
  float Next();
  // A uniform number in [lo, hi), for the small variations between flicks.
  double Uniform(double lo, double hi);

 private:
  std::mt19937 engine_;
};

// Second-order filter (direct form I); coefficients can change per sample for sweeps.
class Biquad {
 public:
  void SetLowPass(double hz, double q);
  void SetHighPass(double hz, double q);
  void SetBandPass(double hz, double q);
  float Process(float x);

 private:
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

int Samples(double seconds);

// A struck bell: a few partials, the higher ones dying sooner. `decay` is the time constant
// of the fundamental in seconds.
Buffer Bell(double hz, double seconds, double decay);

// A soft low knock whose pitch falls from `fromHz` to `toHz`, with a few harmonics so that
// small phone speakers still carry it.
Buffer Thump(double fromHz, double toHz, double seconds, double decay);

// A short burst of band-passed noise: the sound of one card edge.
Buffer Flick(Noise& noise, double seconds, double centreHz, double decay);

// Band-passed noise whose centre glides from `fromHz` to `toHz` under a swelling envelope:
// `peakAt` (0..1) is where in the sound the swell is loudest.
Buffer Sweep(Noise& noise, double seconds, double fromHz, double toHz, double peakAt);

// Adds `part` into `into` at `atSeconds`, growing `into` as needed.
void Mix(Buffer& into, const Buffer& part, double atSeconds, float gain);

// Short cosine fades at both ends, then scales the whole sound so its peak is `peak`.
void Finish(Buffer& buffer, float peak);

float Peak(const Buffer& buffer);
float Rms(const Buffer& buffer);

}  // namespace sounds
