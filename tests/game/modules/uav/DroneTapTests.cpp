// A tap under the circling gift drone: on the drone's picture it catches the drone, beside it the
// tap goes on to the slot below.
#include "app/console/GameRun.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Gestures.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/modules/uav/UAVCommand.h"
#include "game/player/PlayerInfoModel.h"

#include <gtest/gtest.h>

namespace {

using Com::Orvane::Scripts::Module::Player::PlayerInfoModel;
using Com::Orvane::Scripts::Module::UAV::UAVCommand;

// Clock, UTC offset and seed are all fixed, so the run does not depend on the machine's time or
// zone.
lapmerge::RunOptions Options()
{
    lapmerge::RunOptions o;
    o.skipFirstGuide = true;
    o.clockLocalTicks = *engine::Clock::Parse("2026-12-22 08:00:00");
    o.utcOffsetSeconds = 0;
    o.seed = 11;
    return o;
}

// Whether the screen point lies on a triangle of the drone's drawn meshes, projected as drawn.
bool OnPicture(engine::GameObject& drone, const engine::Camera& cam, glm::vec2 p)
{
    // The test reads the meshes directly and not through the picking code, so the two answers can
    // be compared as independent results.
    for (auto* r : drone.GetComponentsInChildren<engine::render::MeshRenderer>())
    {
        if (!r->mesh)
        {
            continue;
        }
        glm::mat4 m = r->GetGameObject().GetTransform().LocalToWorld();
        auto screen = [&](uint32_t i) {
            return glm::vec2(
                cam.WorldToScreenPoint(glm::vec3(m * glm::vec4(r->mesh->vertices[i].position, 1))));
        };
        // Three indices make a triangle. Writing the bound as t + 2 < size also copes with an
        // empty list, where size - 2 would wrap around because the type is unsigned.
        for (size_t t = 0; t + 2 < r->mesh->indices.size(); t += 3)
        {
            glm::vec2 a = screen(r->mesh->indices[t]), b = screen(r->mesh->indices[t + 1]),
                      c = screen(r->mesh->indices[t + 2]);
            // The cross product's sign tells on which side of the line from u to v the point w
            // lies: u (0,0), v (4,0), w (1,1) gives 4 * 1 - 0 * 1 = 4, and w (1,-1) gives -4.
            auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 w) {
                return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
            };
            float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
            // Mixed signs mean the point is outside. Equal signs of either kind count as inside,
            // so the winding does not matter, and a zero puts an edge point inside.
            bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
            if (!(neg && pos))
            {
                return true;
            }
        }
    }
    return false;
}

TEST(DroneTaps, ATapBesideTheDronesPictureGoesToWhatLiesBelow)
{
    lapmerge::GameRun run(Options());
    engine::World::Scope scope(run.World());
    run.Advance(3.0);
    PlayerInfoModel::Instance().SetRoleUnlockHero(6);
    auto* command = UAVCommand::Running();
    ASSERT_TRUE(command);
    int caughtOff = 0, caughtOn = 0, onPicture = 0;
    // 120 steps of half a second sample a minute of flight; moments without a flying drone are
    // skipped.
    for (int i = 0; i < 120; ++i)
    {
        run.Advance(0.5);
        engine::GameObject* drone = command->FlyingDrone();
        if (!drone)
        {
            continue;
        }
        auto* cam = engine::Camera::Main();
        glm::vec3 c = cam->WorldToScreenPoint(drone->GetTransform().Position());
        // The grid has 21 by 21 points, 8 pixels apart, around the drone's projected position, so
        // it covers points both on and beside the picture.
        for (int dx = -80; dx <= 80; dx += 8)
        {
            for (int dy = -80; dy <= 80; dy += 8)
            {
                glm::vec2 p(c.x + dx, c.y + dy);
                bool on = OnPicture(*drone, *cam, p);
                engine::GameObject* picked = engine::Gestures::Pick(p);
                // A pick may return a part of the drone, so descendants count as the drone too.
                bool caught = picked && (picked == drone || picked->IsChildOf(drone));
                onPicture += on;
                caughtOn += caught && on;
                caughtOff += caught && !on;
            }
        }
    }
    // Without this floor the two checks below would pass even if no drone had ever appeared.
    ASSERT_GT(onPicture, 100) << "the drone was not seen over the apron";
    EXPECT_EQ(caughtOff, 0) << "taps beside the drone's picture caught by it";
    // Points on a triangle's very edge may round either way.
    EXPECT_GE(caughtOn, onPicture * 98 / 100) << "taps on the drone's picture missed it";
}

} // namespace
