/*
 * Instantiates effect prefabs in a World, advances its clock and checks the particles and trail
 * points that result. The prefab tests go through the resource loader, then read the
 * ParticleSystem and ParticleScaler components found on the new object. The trail test builds its
 * object by hand and moves it step by step.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleScaler.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Effects, EveryEffectTheGameNamesLoadsAndEmits)
{
    World world;
    // A fixed seed makes the world's random draws repeat from run to run, so the particle check
    // does not hang on chance.
    world.GetRandom().Seed(7);
    LogCapture log;
    for (const char* name :
         {"Effect_smoke", "Effect-hecheng", "Effect-jiasutuowei", "Effect-pofeng", "Effect-zhongdianjinbi",
          "Effect-xuanzhong", "Effect_Delete", "Effect-jinyan", "Effect-5bei_29", "DianJiyingdao_xiao",
          "UI_texiao", "Effect-HaloBlue", "Upgrade", "Effect-jiesuoxinche"})
    {
        GameObject* fx = world.GetResources().Instantiate(std::string("Effects/Prefabs/") + name);
        ASSERT_NE(fx, nullptr) << name;
        EXPECT_NE(fx->GetComponent<ParticleScaler>(), nullptr) << name;
        world.Advance(0.2);
        // Summed over the whole prefab: one child system may be empty as long as another has
        // emitted.
        size_t particles = 0;
        for (auto* ps : fx->GetComponentsInChildren<ParticleSystem>())
        {
            particles += ps->ParticleCount();
        }
        EXPECT_GT(particles, 0u) << name;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(Effects, HideAndShowRestartsABurstAndTheScalerScalesIt)
{
    World world;
    GameObject* fx = world.GetResources().Instantiate("Effects/Prefabs/Effect-zhongdianjinbi");
    ASSERT_NE(fx, nullptr);
    auto* ps = fx->GetComponentInChildren<ParticleSystem>();
    world.Advance(3.0);
    EXPECT_FALSE(ps->IsAlive()); // a one-shot burst dies out
    fx->SetActive(false);
    fx->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_GT(ps->ParticleCount(), 0u);
    // Copied before Restart, which replaces the particles; the scale is then judged on a newly
    // emitted one.
    float size = ps->Particles().front().size;
    fx->GetComponent<ParticleScaler>()->SetScale(2.0f);
    ps->Restart();
    EXPECT_FLOAT_EQ(ps->Particles().front().size, size * 2.0f);
    ps->Stop(true, true);
    EXPECT_FALSE(ps->IsAlive());
}

TEST(Effects, TrailKeepsTheRecentPathAndClears)
{
    World world;
    auto* o = GameObject::Create("star");
    auto* trail = o->AddComponent<Trail>();
    // Sixty steps make one second, twice the span kept: 30 intervals have 31 end points.
    for (int i = 0; i < 60; ++i)
    {
        o->GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        world.Step(1.0f / 60.0f);
    }
    // Half a second of points at 60 frames per second.
    EXPECT_NEAR(static_cast<double>(trail->Points().size()), 31.0, 1.0);
    trail->Clear();
    EXPECT_TRUE(trail->Points().empty());
}
