/*
 * Advances a fresh world one second and expects sixty frames.
 */
#include "engine/core/World.h"
#include <gtest/gtest.h>
TEST(World, Builds) { engine::World w; w.Advance(1.0); EXPECT_EQ(w.GetTime().frameCount, 60); }
