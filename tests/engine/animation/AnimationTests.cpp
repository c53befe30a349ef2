/*
 * Plays motion clips on a hero built from a JSON template and checks the pose that comes out. The
 * tests register the template text first, instantiate it, then move time with World::Advance and
 * read weights or the pose from the Animation component. They cover a clip's natural end,
 * cross-fading, and replacing a clip while it plays.
 */
#include "engine/animation/Animation.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
const char* kModel = R"({ "name": "Hero", "components": [ { "type": "Animation", "clip": "stand", "clips": [
    { "name": "stand", "length": 2, "wrap": "Loop", "motions": [ { "type": "bob", "amplitude": 0.1 } ] },
    { "name": "walk", "length": 0.5, "wrap": "Loop", "motions": [ { "type": "hop", "amplitude": 0.2 }, { "type": "sway", "amplitude": 5 } ] },
    { "name": "chuchang", "length": 0.6, "wrap": "Once", "motions": [ { "type": "pop", "amplitude": 0.3 } ] },
    { "name": "hecheng", "length": 1.0, "wrap": "Once", "motions": [ { "type": "spin", "cycles": 1 }, { "type": "squash", "amplitude": 0.2 } ] }
] } ] })";
} // namespace

TEST(Animation, TemplateClipsPlayAndOnceClipsEnd)
{
    World world;
    world.GetResources().AddText("Prefab/Test/Hero", kModel);
    auto* hero = world.GetResources().Instantiate("Prefab/Test/Hero");
    auto* anim = hero->GetComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->ClipCount(), 4u);
    EXPECT_TRUE(anim->IsPlaying("stand")); // the default clip starts by itself
    // The stand clip lasts 2 s, so 0.5 s is a quarter cycle, where the bob is at its full
    // amplitude of 0.1.
    world.Advance(0.5);
    EXPECT_NEAR(anim->Pose().position.y, 0.1f, 0.01f); // a quarter of a bob

    EXPECT_TRUE(anim->Play("chuchang"));
    EXPECT_FALSE(anim->IsPlaying("stand"));
    world.Advance(0.1);
    EXPECT_LT(anim->Pose().scale.x, 1.0f); // growing in
    // 0.1 + 0.6 = 0.7 s runs past the 0.6 s clip; a Once clip then stops by itself and the scale
    // returns to rest.
    world.Advance(0.6);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(anim->Pose().scale.x, 1.0f);
    EXPECT_FALSE(anim->Play("missing"));
}

TEST(Animation, CrossFadeBlendsOverItsTimeAndClipsLookDifferent)
{
    World world;
    world.GetResources().AddText("Prefab/Test/Hero", kModel);
    auto* anim = world.GetResources().Instantiate("Prefab/Test/Hero")->GetComponent<Animation>();
    anim->Play("walk");
    world.Advance(0.2);
    anim->CrossFade("stand", 1.2f);
    world.Advance(0.6);
    // Half of the 1.2 s fade has passed, so both clips weigh 0.5; 0.7 s more makes 1.3 s, past its
    // end, and walk is dropped.
    EXPECT_NEAR(anim->Weight("stand"), 0.5f, 0.02f);
    EXPECT_NEAR(anim->Weight("walk"), 0.5f, 0.02f);
    world.Advance(0.7);
    EXPECT_FALSE(anim->IsPlaying("walk"));
    EXPECT_FLOAT_EQ(anim->Weight("stand"), 1.0f);

    // Sampled at the same moment, the clips give different poses.
    auto pose = [&](const char* name) { return anim->GetClip(name)->Sample(0.3f); };
    EXPECT_NE(pose("stand").position.y, pose("walk").position.y);
    EXPECT_NE(pose("chuchang").scale.x, pose("hecheng").scale.x);
    EXPECT_NE(pose("hecheng").euler.y, 0.0f);
}

TEST(Animation, PoseIsTheBlendOfTheClipsAsTheyWereWhenPlayed)
{
    World world;
    world.GetResources().AddText("Prefab/Test/Hero", kModel);
    auto* anim = world.GetResources().Instantiate("Prefab/Test/Hero")->GetComponent<Animation>();
    world.Advance(0.5);
    // A clip replaced under the playing one shows from the next advance on, not before, however
    // late the pose is asked for.
    AnimationClip still;
    still.name = "stand";
    still.length = 2.0f;
    // The replacement shares the name stand but has no motions, so its pose is at rest and height
    // 0 proves the swap took effect.
    anim->AddClip(still);
    EXPECT_NEAR(anim->Pose().position.y, 0.1f, 0.01f);
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(anim->Pose().position.y, 0.0f);
    anim->Stop();
    EXPECT_FLOAT_EQ(anim->Pose().scale.x, 1.0f);
}
