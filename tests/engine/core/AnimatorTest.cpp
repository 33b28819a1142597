/*
 * Drives an Animator through two clips built by the fixture: a half-second flip with position,
 * active, float and end-event parts, and a looping one-second pulse. Each test starts a clip by
 * name, steps the engine for a chosen time and then reads the values the tracks wrote into the
 * objects, alpha and the listener. The listener sits on the same object as the animator, which is
 * how the clip's end event reaches it. The expected numbers follow from the key times, so changing
 * a clip in SetUp changes them too.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/Animator.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Stands for a card: it hears the clip's end event.
struct FlipListener : Component {
  std::vector<std::string> heard;
  bool OnMessage(std::string_view method) override {
    if (method != "OnFlipStop") return false;
    heard.emplace_back(method);
    return true;
  }
};

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    card = Object::Create("card");
    shake = Object::Create("shake", card);
    crown = Object::Create("crown", card);
    crown->SetActive(false);
    listener = card->AddComponent<FlipListener>();
    animator = card->AddComponent<Animator>();

    Clip flip;
    flip.length = 0.5f;
    flip.positions.push_back({shake, {{0, {0, 0, 0}}, {0.25f, {10, 0, 0}}, {0.5f, {0, 0, 0}}}});
    flip.actives.push_back({crown, {{0, false}, {0.3f, true}}});
    // A float track writes through a callback instead of to an object, here into the fixture's
    // alpha.
    flip.floats.push_back({[this](float a) { alpha = a; }, {{0, 1}, {0.5f, 0}}});
    flip.endEvent = "OnFlipStop";
    animator->AddClip("AM_Card_Flip", flip);

    Clip pulse;
    pulse.length = 1;
    pulse.loop = true;
    // The null target stands for the animator's own object: the pulse scales the card. The extra
    // true on the first key asks for smooth interpolation instead of linear.
    pulse.scales.push_back({nullptr, {{0, {1, 1, 1}, true}, {1, {3, 3, 3}}}});
    animator->AddClip("AM_Pulse", pulse);
  }

  Object* card;
  Object* shake;
  Object* crown;
  FlipListener* listener;
  Animator* animator;
  // Starts outside the track's range of 0 to 1, so reading 1 right after Play proves that the
  // first key was applied.
  float alpha = -1;
};

TEST_F(AnimatorTest, PlayAppliesTheFirstKeysAtOnceAndInterpolates) {
  animator->Play("AM_Card_Flip");
  EXPECT_FLOAT_EQ(alpha, 1);
  EXPECT_TRUE(animator->isPlaying("AM_Card_Flip"));
  Frames(6, 0.025);  // 0.15 s
  // Linear between keys: 0.15 of the first 0.25 s gives 6 of 10, while alpha has covered 0.15 of
  // 0.5 s and fallen from 1 to 0.7.
  EXPECT_NEAR(shake->localPosition.x, 6, 1e-4);
  EXPECT_NEAR(alpha, 0.7f, 1e-4);
  EXPECT_FALSE(crown->activeSelf());
  Frames(6, 0.025);  // 0.3 s: the step key
  EXPECT_TRUE(crown->activeSelf());
}

TEST_F(AnimatorTest, EndLandsOnTheLastKeysAndSendsTheEndEventOnce) {
  animator->Play("AM_Card_Flip");
  // Runs 0.7 s, past the 0.5 s length, so an overshoot or a repeated event would show.
  Frames(7, 0.1);
  EXPECT_EQ(shake->localPosition, (Vec3{0, 0, 0}));
  EXPECT_FLOAT_EQ(alpha, 0);
  EXPECT_THAT(listener->heard, ElementsAre("OnFlipStop"));
  EXPECT_FALSE(animator->isPlaying());
}

TEST_F(AnimatorTest, PlayingTheSameClipCarriesOnAndRewindRestarts) {
  animator->Play("AM_Card_Flip");
  Frames(2, 0.1);
  animator->Play("AM_Card_Flip");
  EXPECT_NEAR(animator->clipTime(), 0.2f, 1e-5);
  animator->Rewind();
  EXPECT_FLOAT_EQ(animator->clipTime(), 0);
  EXPECT_FLOAT_EQ(alpha, 1);
  // Without the rewind the clip would have reached 0.6 s and sent its event.
  Frames(4, 0.1);
  EXPECT_TRUE(listener->heard.empty()) << "rewound: 0.4 s of 0.5";
}

TEST_F(AnimatorTest, StopHoldsWithoutAnEndEvent) {
  animator->Play("AM_Card_Flip");
  Frames(1, 0.1);
  animator->Stop();
  const float held = alpha;
  Frames(10, 0.1);
  EXPECT_FLOAT_EQ(alpha, held);
  EXPECT_TRUE(listener->heard.empty());
}

TEST_F(AnimatorTest, LoopingClipWrapsWithSmoothKeys) {
  animator->Play("AM_Pulse");
  Frames(5, 0.05);  // 0.25 s: smoothstep(0.25) = 0.15625
  EXPECT_NEAR(card->localScale.x, 1 + 2 * 0.15625f, 1e-4);
  // One whole lap more, so the scale must return to the same value.
  Frames(20, 0.05);  // 1.25 s
  EXPECT_NEAR(card->localScale.x, 1 + 2 * 0.15625f, 1e-3);
  EXPECT_TRUE(animator->isPlaying("AM_Pulse"));
}

TEST_F(AnimatorTest, UnknownClipWarnsAndChangesNothing) {
  LogCapture log;
  animator->Play("AM_Missing");
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AnimatorTest, PlayOnEnableStartsAgainEachActivation) {
  animator->playOnEnable = "AM_Card_Flip";
  // The animator was already enabled when the name was set, so the card has to go off and on for
  // it to take effect.
  card->SetActive(false);
  card->SetActive(true);
  EXPECT_TRUE(animator->isPlaying("AM_Card_Flip"));
  Frames(2, 0.1);
  card->SetActive(false);
  card->SetActive(true);
  EXPECT_FLOAT_EQ(animator->clipTime(), 0);
}

}  // namespace
}  // namespace engine::test
