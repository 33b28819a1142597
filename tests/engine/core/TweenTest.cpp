/*
 * Checks that tweens move a value from one end to the other by frame time and land exactly on the
 * end. The tests set the public fields from, to, duration and style, start play, and step the
 * engine in sixtieths of a second, so that positions and frame counts can be worked out
 * beforehand. A tween that plays once disables itself when it ends, and FramesUntilStopped relies
 * on this to know when to stop stepping.
 */
#include "EngineFixture.h"
#include "engine/core/AlphaTarget.h"
#include "engine/core/Tween.h"

namespace engine::test {
namespace {

class TweenTest : public EngineTest {
 protected:
  // A card-like move whose end is not reachable by summing float steps exactly.
  TweenPosition* MakeMove(float duration = 0.2f) {
    Object* card = Object::Create("card");
    auto* tween = card->AddComponent<TweenPosition>();
    // Components start enabled, so without this the move would play before a test asks for it.
    tween->SetEnabled(false);
    tween->from = {0.1f, -3.7f, 0};
    tween->to = {123.456f, 77.7f, -1};
    tween->duration = duration;
    return tween;
  }
  // Counts the steps until the tween disables itself; the limit keeps a tween that never ends from
  // hanging the test, and one already disabled gives 0.
  int FramesUntilStopped(Tween* tween, int limit = 1000) {
    int n = 0;
    while (tween->enabled() && n < limit) {
      engine.Step(1.0 / 60);
      ++n;
    }
    return n;
  }
};

TEST_F(TweenTest, OnceEndsExactlyOnToAndDisablesItself) {
  auto* move = MakeMove();
  move->ResetToBeginning();
  EXPECT_EQ(move->object().localPosition, move->from);
  move->PlayForward();
  engine.Step(1.0 / 60);
  const Vec3 mid = move->object().localPosition;
  EXPECT_GT(mid.x, move->from.x);
  EXPECT_LT(mid.x, move->to.x);
  EXPECT_EQ(FramesUntilStopped(move), 11);  // 12 frames of 1/60 in all for 0.2 s
  EXPECT_EQ(move->object().localPosition, move->to);
  EXPECT_LT((move->object().localPosition - move->to).SqrMagnitude(), 1e-10f);
}

TEST_F(TweenTest, ReverseEndsExactlyOnFrom) {
  auto* move = MakeMove();
  move->ResetToBeginning();
  move->PlayForward();
  FramesUntilStopped(move);
  move->PlayReverse();
  EXPECT_EQ(FramesUntilStopped(move), 12);
  EXPECT_EQ(move->object().localPosition, move->from);
}

TEST_F(TweenTest, ResetThenPlayRestartsFromTheBeginning) {
  auto* move = MakeMove();
  move->PlayForward();
  FramesUntilStopped(move);
  // Changed after the first run, so ending on it shows that the second run reads the field again.
  move->to = {5, 5, 5};
  move->ResetToBeginning();
  EXPECT_EQ(move->object().localPosition, move->from);
  move->PlayForward();
  FramesUntilStopped(move);
  EXPECT_EQ(move->object().localPosition, (Vec3{5, 5, 5}));
}

TEST_F(TweenTest, ChangingTheDurationChangesTheRemainingTime) {
  auto* move = MakeMove(1.0f);
  move->ResetToBeginning();
  move->PlayForward();
  Frames(30);  // half way
  EXPECT_NEAR(move->progress(), 0.5f, 1e-4);
  // The fraction done is kept, not the seconds: the other half of 0.25 s is 0.125 s or 7.5 frames,
  // which rounds up to 8.
  move->duration = 0.25f;
  EXPECT_EQ(FramesUntilStopped(move), 8);  // 0.5 of 0.25 s at 60 frames a second
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndInOneFrame) {
  auto* move = MakeMove(0);
  move->PlayForward();
  EXPECT_EQ(FramesUntilStopped(move), 1);
  EXPECT_EQ(move->object().localPosition, move->to);
}

TEST_F(TweenTest, DisablingStopsItWhereItIs) {
  auto* move = MakeMove();
  move->ResetToBeginning();
  move->PlayForward();
  Frames(3);
  move->SetEnabled(false);
  const Vec3 held = move->object().localPosition;
  Frames(20);
  EXPECT_EQ(move->object().localPosition, held);
}

struct Fader : Component, AlphaTarget {
  // Outside 0 to 1, so a value that was never written can't pass for a tweened one.
  float value = -1;
  float alpha() const override { return value; }
  void SetAlpha(float a) override { value = a; }
};

TEST_F(TweenTest, LoopingAlphaWrapsAndKeepsRunning) {
  Object* hint = Object::Create("hint");
  auto* fader = hint->AddComponent<Fader>();
  auto* pulse = hint->AddComponent<TweenAlpha>();
  pulse->from = 0;
  pulse->to = 1;
  pulse->duration = 0.5f;
  pulse->style = TweenStyle::Loop;
  Frames(15);  // 0.25 s: half way, enabled from the start
  EXPECT_NEAR(fader->value, 0.5f, 1e-4);
  Frames(30);  // 0.75 s: half way through the second lap
  EXPECT_NEAR(fader->value, 0.5f, 1e-4);
  EXPECT_TRUE(pulse->enabled());
}

TEST_F(TweenTest, PingPongTurnsAtEachEnd) {
  Object* arrow = Object::Create("arrow");
  auto* turn = arrow->AddComponent<TweenRotation>();
  turn->from = 0;
  turn->to = 180;
  turn->duration = 0.5f;
  turn->style = TweenStyle::PingPong;
  Frames(45);  // 0.75 s: back to half way
  EXPECT_NEAR(arrow->localRotation, 90, 1e-2);
  // 90 degrees is reached on the way up and on the way down, so the direction must be asked too:
  // 0.75 / 0.5 = 1.5 laps, half way back.
  EXPECT_FALSE(turn->forward());
  Frames(30);  // 1.25 s: forward again, half way
  EXPECT_NEAR(arrow->localRotation, 90, 1e-2);
  EXPECT_TRUE(turn->forward());
}

TEST_F(TweenTest, EasingShapesTheMiddleButNotTheEnds) {
  Object* bar = Object::Create("bar");
  auto* grow = bar->AddComponent<TweenScale>();
  grow->SetEnabled(false);
  grow->from = {1, 1, 1};
  grow->to = {3, 3, 1};
  grow->ease = Ease::In;
  grow->SetProgress(0.5f);
  EXPECT_FLOAT_EQ(bar->localScale.x, 1.5f);  // 1 + 2 * 0.25
  // The curve replaces the ease: 0.4 gives 0 and the scale stays at 1, where Ease::In would
  // already have raised it.
  grow->curve = [](float t) { return t < 0.5f ? 0.f : 1.f; };
  grow->SetProgress(0.4f);
  EXPECT_FLOAT_EQ(bar->localScale.x, 1.f);
  grow->SetProgress(1);
  EXPECT_EQ(bar->localScale, (Vec3{3, 3, 1}));
}

}  // namespace
}  // namespace engine::test
