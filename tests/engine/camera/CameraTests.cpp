/*
 * Checks the camera's conversions between screen and world, and how the main camera is chosen. The
 * fixture supplies a 720 x 1280 screen and a camera at z = -10 looking along +z, from which the
 * expected numbers follow.
 */
#include "engine/camera/SceneFixture.h"

#include "engine/camera/Cameras.h"

using namespace engine;

TEST_F(SceneFixture, ScreenAndWorldPointsRoundTripForBothProjections)
{
    camObject->GetTransform().SetEulerAngles({20, 30, 0});
    for (bool ortho : {false, true})
    {
        camera->SetOrthographic(ortho);
        glm::vec3 point(3.0f, -2.0f, 15.0f);
        glm::vec3 screen = camera->WorldToScreenPoint(point);
        glm::vec3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, point.x, 1e-3f) << ortho;
        EXPECT_NEAR(back.y, point.y, 1e-3f) << ortho;
        EXPECT_NEAR(back.z, point.z, 1e-3f) << ortho;
        // The ray through that screen point passes through the world point.
        Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
        glm::vec3 toPoint = point - ray.origin;
        // With a unit direction, the cross product's length is the point's distance from the ray's
        // line.
        EXPECT_NEAR(glm::length(glm::cross(toPoint, ray.direction)), 0.0f, 1e-3f) << ortho;
    }
}

TEST_F(SceneFixture, ScreenCentreLooksForwardAndCornersSpanTheFieldOfView)
{
    Ray centre = camera->ScreenPointToRay({360, 640});
    EXPECT_NEAR(centre.direction.z, 1.0f, 1e-5f);
    // The top edge of the screen is half the field of view above the axis.
    glm::vec3 top = camera->ScreenToWorldPoint({360, 1280, 10});
    // Half of a 60 degree vertical field at depth 10 gives tan(30) * 10, about 5.77. Screen z is
    // depth along the view, not a 0 to 1 value.
    EXPECT_NEAR(top.y, std::tan(glm::radians(30.0f)) * 10.0f, 1e-3f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).z, 10.0f, 1e-4f);
}

TEST_F(SceneFixture, MainCameraIsTheEnabledTaggedOne)
{
    // This camera has no MainCamera tag, so it does not step in when the tagged one is disabled.
    auto* other = GameObject::Create("UI Camera")->AddComponent<Camera>();
    other->SetDepth(5);
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    camera->SetEnabled(true);
    auto all = world.Get<Cameras>().All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.back(), other); // highest depth draws last
}
