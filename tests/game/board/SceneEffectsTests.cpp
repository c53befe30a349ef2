/*
 * Tries the effect and camera helpers on a bare World with a few hand-made objects, without
 * loading a game. Each test that needs a scene declares its World first, since the objects and the
 * static helpers work on it. Time and input take effect through World::Advance, so a change made
 * between two steps shows only after the next one. Screen points run from the bottom left corner,
 * on a screen of 720 x 1280 unless a test sets another size.
 */
#include "board/CameraClipPlane.h"
#include "board/CameraManager.h"
#include "board/CameraUtils.h"
#include "board/ECamera.h"
#include "board/EffectAction.h"
#include "board/ExpStar.h"
#include "board/OVEffect.h"
#include "core/OVDebug.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleScaler.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ExpStar, StarCountForMergeExperience)
{
    struct Case
    {
        int exp;
        int stars;
    };
    // The count steps up at 5, 10, 20 and 30, so 4 sends one star and 5 sends two. Zero and
    // negative values do not mean none: they give the full five.
    for (const Case& c : {Case{0, 5}, Case{1, 1}, Case{4, 1}, Case{5, 2}, Case{9, 2}, Case{10, 3},
                          Case{19, 3}, Case{20, 4}, Case{29, 4}, Case{30, 5}, Case{-3, 5}})
    {
        EXPECT_EQ(ExpStar::ExpToNum(c.exp), c.stars) << c.exp;
    }
}

TEST(ExpStar, PoolReusesStarsAndStarsFlyToTheTargetBackIntoThePool)
{
    World world;
    ExpStar* a = ExpStar::GetExpStar();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetGameObject().Name(), "ExpStar");
    EXPECT_TRUE(a->star);
    EXPECT_TRUE(a->tail);
    EXPECT_EQ(a->GetGameObject().Parent(), nullptr);
    // Goes back twice on purpose. A second entry in the pool would let two flights share one star.
    ExpStar::PutBack(a);
    ExpStar::PutBack(a); // already pooled: ignored
    EXPECT_EQ(ExpStar::expStars().size(), 1u);
    EXPECT_FALSE(a->star->ActiveSelf());
    EXPECT_EQ(ExpStar::GetExpStar(), a);
    ExpStar::PutBack(a);

    // One star waits in the pool, so a flight of three takes that one and makes two more.
    ExpStar::Go({0, 0, 0}, {100, 50, 0}, 3);
    EXPECT_TRUE(ExpStar::expStars().empty()); // all three taken; two were made
    world.Advance(1.3);
    EXPECT_EQ(ExpStar::expStars().size(), 2u); // launched 0.2 s apart, the first two have arrived
    // 1.6 s after the launch the third star, started 0.4 s behind the first, is in as well.
    world.Advance(0.3);
    ASSERT_EQ(ExpStar::expStars().size(), 3u);
    for (auto& s : ExpStar::expStars())
    {
        glm::vec3 p = s->GetTransform().Position();
        // Stars end scattered around the target, up to 8 units across and 5 up or down; the extra
        // 0.01 allows for rounding.
        EXPECT_NEAR(p.x, 100.0f, 8.01f);
        EXPECT_NEAR(p.y, 50.0f, 5.01f);
    }
}

class ClipPlaneTest : public ::testing::Test
{
  protected:
    // Must stay above the camera: members are built in this order, and the camera's object needs a
    // world to be created in.
    World world;
    Camera* cam = GameObject::Create("RoadCamera")->AddComponent<Camera>();
};

TEST_F(ClipPlaneTest, ScreenCornersMapToPlaneCornersForBothProjections)
{
    // A moved and tilted camera makes the corners differ on every axis, so a mix-up of axes or a
    // missing rotation would show.
    cam->GetTransform().SetPosition({5, 10, -20});
    cam->GetTransform().SetEulerAngles({30, 10, 0});
    for (bool ortho : {false, true})
    {
        cam->SetOrthographic(ortho);
        cam->SetOrthographicSize(12.0f);
        CameraClipPlane* plane = ECamera::GetClipPlane(cam, 40.0f);
        EXPECT_EQ(ECamera::GetClipPlane(cam, 40.0f), plane); // added once
        // Corner 0 is the top right, 1 the top left and 2 the bottom left, as the three screen
        // corners below confirm.
        auto c = plane->GetCorners(40.0f);
        auto near = [](glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-3f; };
        EXPECT_TRUE(near(plane->ScreenToPlanePoint({0, 0, 0}), c[2]));
        EXPECT_TRUE(near(plane->ScreenToPlanePoint({720, 1280, 0}), c[0]));
        EXPECT_TRUE(near(plane->ScreenToPlanePoint({0, 1280, 0}), c[1]));
        // A plane point seen on the screen maps back onto itself.
        glm::vec3 mid = plane->ScreenToPlanePoint({200, 300, 0});
        EXPECT_TRUE(near(plane->WorldToPlanePoint(40.0f, mid), mid)) << ortho;
    }
    // The loop ended in the orthographic mode, where the size is half the height. Corner 0
    // therefore lies 12 up and 12 * 720 / 1280 = 6.75 to the right, whatever the distance.
    auto local = ECamera::GetClipPlane(cam, 10.0f)->GetLocalCorners(10.0f);
    EXPECT_FLOAT_EQ(local[0].y, 12.0f);
    EXPECT_FLOAT_EQ(local[0].x, 12.0f * 720.0f / 1280.0f);
}

TEST_F(ClipPlaneTest, StrokeLinesFollowTheSwitch)
{
    auto* plane = ECamera::GetClipPlane(cam, 10.0f);
    // The lines are built during a frame, so both the first set and the change of the switch need
    // a step before they can be read.
    world.Advance(1.0 / 60.0);
    EXPECT_EQ(plane->StrokeLines().size(), 16u);
    plane->displayStroke = false;
    world.Advance(1.0 / 60.0);
    EXPECT_TRUE(plane->StrokeLines().empty());
}

TEST(CameraUtils, TallScreensWidenTheFieldOfViewAndMoveTheCamera)
{
    struct Case
    {
        int w, h, base;
    };
    // 1080 x 2340: 720 / 1080 x 2340 = 1560; 720 x 1281 is just taller than 1280 / 720.
    for (const Case& c : {Case{720, 1280, 1280}, Case{1080, 1920, 1280}, Case{1080, 2340, 1560},
                          Case{720, 1281, 1281}, Case{1440, 2561, 1280}, Case{1200, 1000, 1280}})
    {
        // The height is scaled to a width of 720, cut to a whole number and held at 1280 or more.
        // 1440 x 2561 gives 1280.5 and so 1280, and the wide 1200 x 1000 also ends at 1280.
        EXPECT_EQ(CameraUtils::BaseHeight(c.w, c.h), c.base) << c.w << "x" << c.h;
    }
    World world;
    world.SetScreenSize(1080, 2340);
    auto* go = GameObject::Create("Main Camera");
    go->SetBuilding(true);
    auto* cam = go->AddComponent<Camera>();
    cam->SetFieldOfView(52.0f);
    go->AddComponent<CameraUtils>();
    go->SetBuilding(false);
    // Switching the camera off and on must not widen it a second time. One factor gives 52 * 1560
    // / 1280 = 63.375; two would give about 77.2.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_NEAR(cam->FieldOfView(), 52.0f * 1560.0f / 1280.0f, 1e-4f);
    // The camera moves along z by the same number as the view widened: 63.375 - 52 = 11.375.
    EXPECT_NEAR(go->GetTransform().LocalPosition().z, 52.0f * 1560.0f / 1280.0f - 52.0f, 1e-4f);
    EXPECT_EQ(world.TargetFrameRate(), 60);
}

TEST(CameraManager, DragsTheHeroUnderThePointerAtItsDepth)
{
    World world;
    Layers::SetName(8, "Hero");
    auto* camGo = GameObject::Create("Main Camera");
    camGo->GetTransform().SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    auto* mgr = camGo->AddComponent<CameraManager>();
    auto* hero = GameObject::Create("car_3");
    hero->SetLayer(8);
    hero->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    auto& input = world.Get<Input>();
    // Half a unit right of the hero's centre, still inside its box, which reaches one unit to each
    // side.
    glm::vec2 at = glm::vec2(cam->WorldToScreenPoint({0.5f, 0, 0}));
    input.Move(at.x, at.y);
    // A frame with the pointer resting on the hero lets the manager find it before the press.
    world.Advance(1.0 / 60.0);
    EXPECT_EQ(CameraManager::btnName(), "car_3");
    input.Press(at.x, at.y);
    glm::vec2 to = glm::vec2(cam->WorldToScreenPoint({4.5f, 3, 0}));
    input.Move(to.x, to.y);
    world.Advance(1.0 / 60.0);
    EXPECT_TRUE(mgr->isDrag);
    // The hero keeps the offset it was gripped with: the pointer is at 4.5 and the grip was 0.5
    // off centre, so the centre lands on 4.0.
    EXPECT_NEAR(hero->GetTransform().Position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(hero->GetTransform().Position().y, 3.0f, 1e-3f);
    input.Release();
    // With the button up and the pointer away from the hero, the remembered name is cleared in the
    // next frame.
    input.Move(10, 10);
    world.Advance(1.0 / 60.0);
    EXPECT_EQ(CameraManager::btnName(), "");
}

TEST(OVEffect, LoadsScalesAndLogsAMissingEffect)
{
    World world;
    auto* parent = GameObject::Create("car");
    GameObject* fx = OVEffect::CreateOVEffect("Effect_smoke", parent, 2.0f);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->Parent(), parent);
    EXPECT_FLOAT_EQ(fx->GetComponent<ParticleScaler>()->Scale(), 2.0f);
    // The form without a scale also leaves its result in effect(), which the failed loads below
    // must not replace.
    GameObject* kept = OVEffect::CreateOVEffect("Effect-pofeng", parent);
    EXPECT_EQ(OVEffect::effect(), kept);

    // The log has to be open for the message to be captured. The switch is static, so it is set
    // back further down.
    Com::Orvane::Core::OVDebug::SetCloseDebug(false);
    LogCapture log;
    EXPECT_EQ(OVEffect::CreateOVEffect("NoSuchEffect", parent, 1.0f), nullptr);
    EXPECT_TRUE(log.Contains("特效加载失败：NoSuchEffect"));
    EXPECT_EQ(OVEffect::CreateOVEffect("../../etc/passwd", parent), nullptr);
    Com::Orvane::Core::OVDebug::SetCloseDebug(true);
    EXPECT_EQ(OVEffect::effect(), kept);
}

TEST(EffectAction, ShowsTheEffectAfterTheDelayAndRemovesItAfterTheDeleteTime)
{
    World world;
    auto* host = GameObject::Create("slot");
    auto* action = host->AddComponent<EffectAction>();
    action->m_EffectName = "Effect-hecheng";
    action->m_DelayTime = 0.5f;
    action->m_DeleteTime = 1.0f;
    world.Advance(0.4);
    EXPECT_EQ(host->ChildCount(), 0u);
    world.Advance(0.2);
    ASSERT_EQ(host->ChildCount(), 1u);
    EXPECT_EQ(action->go.Get(), host->Child(0));
    // At 1.6 s in all, the effect shown at about 0.5 s has outlived its delete time of 1 s.
    world.Advance(1.0);
    EXPECT_EQ(host->ChildCount(), 0u);

    // The default delete time never removes it; an empty name does nothing.
    auto* other = GameObject::Create("other")->AddComponent<EffectAction>();
    world.Advance(0.1);
    EXPECT_EQ(other->GetGameObject().ChildCount(), 0u);
    // Called directly, this shows an effect although the component's own name is empty.
    other->DoEffect("Effect_smoke");
    world.Advance(100.0);
    EXPECT_EQ(other->GetGameObject().ChildCount(), 1u);
}
