#include "engine/camera/SceneFixture.h"

#include "engine/camera/CameraFraming.h"

using namespace engine;

// The box fills its part of the screen along its tighter side and sits in the middle of it, for
// either projection and any screen shape; re-framing on a new screen needs no reset.
TEST_F(SceneFixture, FramingKeepsTheBoxInItsPartOfTheScreen)
{
    camObject->GetTransform().SetEulerAngles({90, -90, 0}); // looking down, world +z to the right
    auto* framing = camObject->AddComponent<CameraFraming>();
    framing->center = {50, -17, 0};
    framing->size = {340, 90};
    framing->screenRect = {0.0f, 0.5f, 1.0f, 0.25f}; // a strip above the middle
    struct Case
    {
        int w, h;
        bool ortho;
    };
    for (Case c : {Case{450, 800, true}, Case{1600, 400, true}, Case{300, 1200, true}, Case{450, 800, false},
                   Case{1600, 400, false}})
    {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.ortho ? " ortho" : " perspective"));
        camera->SetOrthographic(c.ortho);
        world.SetScreenSize(c.w, c.h);
        ASSERT_TRUE(framing->Apply());
        // The box's corners in its plane: right along +z, up along -x.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (float sx : {-1.0f, 1.0f})
        {
            for (float sy : {-1.0f, 1.0f})
            {
                glm::vec3 corner = framing->center + glm::vec3(-sy * 45.0f, 0, sx * 170.0f);
                glm::vec2 s(camera->WorldToScreenPoint(corner));
                lo = glm::min(lo, s);
                hi = glm::max(hi, s);
            }
        }
        float stripTop = c.h * 0.75f, stripBottom = c.h * 0.5f;
        EXPECT_GE(lo.x, -0.01f);
        EXPECT_LE(hi.x, c.w + 0.01f);
        EXPECT_GE(lo.y, stripBottom - 0.01f);
        EXPECT_LE(hi.y, stripTop + 0.01f);
        // Tight along one side, centred along both.
        EXPECT_TRUE(std::abs(hi.x - lo.x - c.w) < 0.05f || std::abs(hi.y - lo.y - c.h * 0.25f) < 0.05f);
        EXPECT_NEAR((lo.x + hi.x) * 0.5f, c.w * 0.5f, 0.05f);
        EXPECT_NEAR((lo.y + hi.y) * 0.5f, c.h * 0.625f, 0.05f);
    }
    // No screen yet (or an empty box): the camera is left as it is.
    glm::vec3 before = camObject->GetTransform().Position();
    EXPECT_FALSE(framing->Apply(0, 0));
    framing->size = {0, 0};
    EXPECT_FALSE(framing->Apply(450, 800));
    EXPECT_EQ(camObject->GetTransform().Position(), before);
}

// Framed every frame for weeks, an orthographic camera stays where the first frame put it: the
// apron's camera (looking down from 40 units) once sank into the tallest vehicles' roofs.
TEST_F(SceneFixture, AnOrthographicCameraFramedEveryFrameStaysWhereItWasPut)
{
    camObject->GetTransform().SetPosition({-27, 40, -46.3f});
    camObject->GetTransform().SetEulerAngles({90, 0, 0});
    camera->SetOrthographic(true);
    auto* framing = camObject->AddComponent<CameraFraming>();
    framing->center = {-27, 0, -46.3f};
    framing->size = {15.5f, 17.5f};
    framing->screenRect = {0.17f, 0.16f, 0.66f, 0.53f};
    ASSERT_TRUE(framing->Apply(720, 1280));
    const glm::vec3 first = camObject->GetTransform().Position();
    for (int frame = 0; frame < 200000; ++frame)
    {
        framing->Apply(720, 1280);
    }
    EXPECT_EQ(camObject->GetTransform().Position(), first);
    EXPECT_NEAR(first.y, 40.0f, 1e-3f);
}
