/*
 * Generates short sounds as buffers of float samples at kSampleRate and offers the steps to
 * combine them. Bell and Thump add up sine waves, while Flick and Sweep pass noise through Biquad
 * filters; each shapes its samples with an envelope. Mix lays such parts over one another, and
 * Finish fades and scales the sum. A Noise moves on with each number drawn, so the order of calls
 * that share one is part of the result.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {

// Rounds to the nearest sample: 0.002 s is 88.2 samples, so 88.
int Samples(double seconds) {
  return static_cast<int>(std::lround(seconds * kSampleRate));
}

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kFadeIn = 0.002;
constexpr double kFadeOut = 0.02;

// A smooth (raised-sine) rise over `attack` seconds, then exponential fall with time
// constant `decay`.
double Strike(double t, double attack, double decay) {
  if (t < attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
  return std::exp(-(t - attack) / decay);
}

// Cosine fades over the first `in` and last `out` seconds, so a part never starts or stops
// with a jump, wherever it is mixed.
void Taper(Buffer& buffer, double in, double out) {
  // A fade longer than the buffer is cut to its length. A fade of zero samples skips its loop, so
  // there is no division by zero.
  const std::size_t a = std::min<std::size_t>(Samples(in), buffer.size());
  const std::size_t b = std::min<std::size_t>(Samples(out), buffer.size());
  for (std::size_t i = 0; i < a; ++i)
    buffer[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / a));
  for (std::size_t i = 0; i < b; ++i)
    buffer[buffer.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / b));
}

}  // namespace

// The engine gives 0 to 4294967295; the division maps that to 0 to 2, and the subtraction to -1 to
// 1.
float Noise::Next() {
  return static_cast<float>(engine_() / 2147483647.5 - 1.0);
}

double Noise::Uniform(double lo, double hi) {
  return lo + (hi - lo) * (engine_() / 4294967296.0);
}

// Dividing by a0 here lets Process do without it. The past samples are left alone, so a filter can
// be retuned in the middle of a sound.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::SetLowPass(double hz, double q) {
  const double w = kTwoPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetHighPass(double hz, double q) {
  const double w = kTwoPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetBandPass(double hz, double q) {
  // Constant 0 dB peak gain, so a sweep keeps its loudness as the centre moves.
  const double w = kTwoPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::Process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value must be moved on before the newer one is overwritten.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

Buffer Bell(double hz, double seconds, double decay) {
  struct Partial {
    double ratio, gain, speed;
  };
  static constexpr Partial kPartials[] = {
      {1.0, 1.0, 1.0}, {2.0, 0.38, 1.7}, {3.0, 0.16, 2.6}, {4.16, 0.08, 3.6}, {5.43, 0.04, 5.0}};
  Buffer out(Samples(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    double s = 0;
    for (const Partial& p : kPartials) {
      // Leaves out partials from about 20045 Hz up, as those above half the sample rate would fold
      // back as false lower tones. A 4000 Hz bell loses its 5.43 partial (21720 Hz).
      if (hz * p.ratio >= kSampleRate / 2.2) continue;
      s += p.gain * Strike(t, 0.005, decay / p.speed) * std::sin(kTwoPi * hz * p.ratio * t);
    }
    out[i] = static_cast<float>(s);
  }
  Taper(out, 0.0, 0.04);
  return out;
}

Buffer Thump(double fromHz, double toHz, double seconds, double decay) {
  Buffer out(Samples(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    const double hz = toHz + (fromHz - toHz) * std::exp(-t / 0.03);
    // The phase is summed sample by sample because the pitch changes; sin(hz * t) with a moving hz
    // would not follow the intended pitch. From 230 to 196 Hz, the pitch is near 208.5 Hz after
    // 0.03 s.
    phase += kTwoPi * hz / kSampleRate;
    const double tone = std::sin(phase) + 0.45 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase);
    out[i] = static_cast<float>(Strike(t, 0.004, decay) * tone);
  }
  Taper(out, 0.0, 0.03);
  return out;
}

Buffer Flick(Noise& noise, double seconds, double centreHz, double decay) {
  Buffer out(Samples(seconds));
  Biquad band, low1, low2;
  band.SetBandPass(centreHz, 0.8);
  // Two equal low-passes in a row cut the hiss above the band more steeply than one.
  low1.SetLowPass(centreHz * 2, 0.7);
  low2.SetLowPass(centreHz * 2, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    const float x = low2.Process(low1.Process(band.Process(noise.Next())));
    out[i] = static_cast<float>(Strike(t, 0.0015, decay) * x);
  }
  Taper(out, 0.0, 0.02);
  return out;
}

Buffer Sweep(Noise& noise, double seconds, double fromHz, double toHz, double peakAt) {
  Buffer out(Samples(seconds));
  Biquad band, low;
  low.SetLowPass(6000, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double x = double(i) / out.size();
    // Equal times change the pitch by equal ratios: from 250 to 1800 Hz, the middle lies near 671
    // Hz, not 1025. Both frequencies must be above zero.
    band.SetBandPass(fromHz * std::pow(toHz / fromHz, x), 1.6);
    // Rises as a sine quarter to the peak, then falls the same way: smooth at both ends.
    const double env = x < peakAt ? std::sin(std::numbers::pi / 2 * x / peakAt)
                                  : std::cos(std::numbers::pi / 2 * (x - peakAt) / (1 - peakAt));
    out[i] = static_cast<float>(env * env * low.Process(band.Process(noise.Next())));
  }
  return out;
}

void Mix(Buffer& into, const Buffer& part, double atSeconds, float gain) {
  const std::size_t start = static_cast<std::size_t>(Samples(atSeconds));
  // The new space is filled with silence, and `into` is never shortened. `atSeconds` must not be
  // negative, as the start is unsigned.
  if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0f);
  for (std::size_t i = 0; i < part.size(); ++i) into[start + i] += gain * part[i];
}

void Finish(Buffer& buffer, float peak) {
  // The fades come first because they can lower the peak that is measured next.
  Taper(buffer, kFadeIn, kFadeOut);
  const float current = Peak(buffer);
  // A silent or empty buffer has no peak to scale by.
  if (current <= 0) return;
  for (float& s : buffer) s *= peak / current;
}

float Peak(const Buffer& buffer) {
  float peak = 0;
  for (float s : buffer) peak = std::max(peak, std::fabs(s));
  return peak;
}

float Rms(const Buffer& buffer) {
  if (buffer.empty()) return 0;
  double sum = 0;
  for (float s : buffer) sum += double(s) * s;
  return static_cast<float>(std::sqrt(sum / buffer.size()));
}

}  // namespace sounds
