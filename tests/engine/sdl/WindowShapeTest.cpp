/*
 * Checks the window-size arithmetic on plain values, with no window: FitWithin shrinks a size into
 * a given room with its proportions kept, and Shaped swaps the two sides when the orientation
 * asked for differs from the current one.
 */
#include "engine/sdl/WindowShape.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

TEST(WindowShape, FitsWithinTheRoomKeepingTheAspect) {
  struct Case {
    const char* name;
    Size wanted, room, fitted;
  };
  // The smaller ratio of room to wanted decides. {1000, 2000} in {900, 1000} gives 0.9 and 0.5, so
  // both sides are halved to {500, 1000}.
  const Case cases[] = {
      {"fits already", {540, 960}, {1280, 1024}, {540, 960}},
      {"too tall: shrinks to the height", {540, 960}, {1280, 768}, {432, 768}},
      {"too wide: shrinks to the width", {960, 540}, {800, 1024}, {800, 450}},
      {"too big both ways: the tighter side wins", {1000, 2000}, {900, 1000}, {500, 1000}},
      {"exactly the room", {1280, 1024}, {1280, 1024}, {1280, 1024}},
      {"no room known: unchanged", {540, 960}, {0, 0}, {540, 960}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitWithin(c.wanted, c.room), c.fitted) << c.name;
}

TEST(WindowShape, TurnsOnlyWhenTheShapeDiffers) {
  struct Case {
    const char* name;
    Size current;
    bool portrait;
    Size shaped;
  };
  const Case cases[] = {
      {"portrait asked of portrait", {540, 960}, true, {540, 960}},
      {"landscape asked of portrait", {540, 960}, false, {960, 540}},
      {"portrait asked of landscape", {960, 540}, true, {540, 960}},
      {"landscape asked of landscape", {960, 540}, false, {960, 540}},
      {"a square is both", {700, 700}, false, {700, 700}},
  };
  for (const Case& c : cases) EXPECT_EQ(Shaped(c.current, c.portrait), c.shaped) << c.name;
  // Turned takes no orientation, so it swaps without asking which way the size lies.
  EXPECT_EQ(Turned({540, 960}), (Size{960, 540}));
}

}  // namespace
}  // namespace engine::sdl
