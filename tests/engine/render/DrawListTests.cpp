/*
 * Places meshes, particles and cameras in a world and checks which draws are extracted, and in
 * what order. ExtractView turns one view into sorted opaque, transparent and particle lists;
 * Extract gathers the views and quads from their registered sources, or from scene cameras, into a
 * whole frame. The fixture supplies one shared cube and a view that tests copy or whose culling
 * mask they change. Object names identify the draws in the expected lists.
 */
#include "engine/render/DrawList.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

#include <gtest/gtest.h>

using namespace engine::render;

namespace {

class DrawListTests : public ::testing::Test
{
  protected:
    DrawListTests() : scope(world)
    {
        MeshBuilder b;
        b.Box({0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1});
        cube = b.Build();
        // Looking down -z from z = 10.
        view = RenderView::Perspective({0, 0, 10}, {0, 0, 0}, 60.0f, 1.0f);
    }

    // The position is local, so with a parent it counts from that parent. All cubes share one mesh
    // and differ only in material and transform.
    engine::GameObject* Cube(const char* name, glm::vec3 at, Material material = {},
                             engine::GameObject* parent = nullptr)
    {
        auto* o = engine::GameObject::Create(name, parent);
        o->GetTransform().SetLocalPosition(at);
        o->AddComponent<MeshRenderer>(cube, material);
        return o;
    }
    static std::vector<std::string> Names(const std::vector<MeshDraw>& draws)
    {
        std::vector<std::string> out;
        for (const auto& d : draws)
        {
            out.push_back(d.object->Name());
        }
        return out;
    }

    engine::World world;
    // Built from the world, so it must be declared after it. Members are destroyed in reverse
    // order, which ends the scope while the world still exists.
    engine::World::Scope scope;
    std::shared_ptr<Mesh> cube;
    RenderView view;
};

} // namespace

TEST_F(DrawListTests, ViewSeesOnlyItsLayersActiveObjectsAndWhatIsInFront)
{
    Cube("front", {0, 0, 0});
    Cube("behind camera", {0, 0, 20});
    Cube("far aside", {200, 0, 0});
    Cube("other layer", {1, 0, 0})->SetLayer(5);
    auto* hidden = Cube("inactive parent", {0, 1, 0});
    Cube("child of inactive", {0, 0, 0}, {}, hidden);
    // Switching off the parent alone must also drop the child, whose own active flag is untouched.
    hidden->SetActive(false);
    Cube("disabled renderer", {0, -1, 0})->GetComponent<MeshRenderer>()->SetEnabled(false);

    view.cullingMask = ~engine::Layers::Mask(5);
    auto draws = DrawList::ExtractView(world, view);
    EXPECT_EQ(Names(draws.opaque), std::vector<std::string>{"front"});

    // The same scene with the mask turned round: now only the cube on layer 5 passes, which shows
    // that the mask alone had kept it out.
    view.cullingMask = engine::Layers::Mask(5);
    EXPECT_EQ(Names(DrawList::ExtractView(world, view).opaque), std::vector<std::string>{"other layer"});
}

TEST_F(DrawListTests, OpaqueNearToFarThenBlendedFarToNear)
{
    Material glass;
    glass.transparent = true;
    Material faded;
    faded.color.a = 0.5f; // a faded colour blends even without the flag
    Cube("opaque far", {0, 0, -5});
    Cube("opaque near", {0, 0, 3});
    Cube("glass near", {0, 0, 2}, glass);
    Cube("faded far", {0, 0, -6}, faded);
    // From the eye at z = 10 the opaque cubes are 7 and 15 away and the blended ones 8 and 16.
    // Blended surfaces need the far one first, so that the near one mixes over it.
    auto draws = DrawList::ExtractView(world, view);
    EXPECT_EQ(Names(draws.opaque), (std::vector<std::string>{"opaque near", "opaque far"}));
    EXPECT_EQ(Names(draws.transparent), (std::vector<std::string>{"faded far", "glass near"}));
}

TEST_F(DrawListTests, FrameTakesViewsInDepthOrderAndTheQuadsAfter)
{
    Cube("cube", {0, 0, 0});
    auto& views = world.Get<RenderViews>();
    views.AddSource([this](engine::World&, int, int, std::vector<RenderView>& out) {
        RenderView ui = view;
        ui.depth = 10;
        RenderView board = view;
        board.depth = -1;
        // The view with the higher depth is pushed first, so the order checked below must come
        // from sorting.
        out.push_back(ui);
        out.push_back(board);
    });
    int removed = views.AddSource(
        [this](engine::World&, int, int, std::vector<RenderView>& out) { out.push_back(view); });
    // Had the removal no effect, the frame would hold three views instead of two.
    views.RemoveSource(removed);
    world.Get<QuadSources>().AddSource([](engine::World&, int w, int h, std::vector<QuadDraw>& out) {
        QuadDraw q;
        q.corners[2] = {static_cast<float>(w), static_cast<float>(h)};
        out.push_back(q);
    });

    FrameDrawList frame;
    DrawList::Extract(world, 450, 800, frame);
    ASSERT_EQ(frame.views.size(), 2u);
    EXPECT_EQ(frame.views[0].view.depth, -1.0f);
    EXPECT_EQ(frame.views[1].view.depth, 10.0f);
    // There is one cube, but it counts once for each of the two views.
    EXPECT_EQ(frame.MeshCount(), 2u);
    ASSERT_EQ(frame.quads.size(), 1u);
    EXPECT_EQ(frame.quads[0].corners[2], glm::vec2(450, 800));

    // Extracting again into the same list replaces, never appends.
    DrawList::Extract(world, 450, 800, frame);
    EXPECT_EQ(frame.MeshCount(), 2u);
    EXPECT_EQ(frame.quads.size(), 1u);
}

TEST_F(DrawListTests, ScaledObjectIsKeptWhileItsBoundsReachIntoView)
{
    // Its centre is outside the view, but scaled up it reaches in: it must not be culled.
    auto* big = Cube("big", {0, 14, 0});
    // Scaled by 16, the cube reaches down to y = 14 - 8 = 6. Its back is 18 units from the eye,
    // where the view is about 10.4 high. At scale 1 its bottom is at 13.5, well outside.
    big->GetTransform().SetLocalScale(glm::vec3(16.0f));
    EXPECT_EQ(DrawList::ExtractView(world, view).opaque.size(), 1u);
    big->GetTransform().SetLocalScale(glm::vec3(1.0f));
    EXPECT_TRUE(DrawList::ExtractView(world, view).opaque.empty());
}

TEST_F(DrawListTests, LiveParticlesComeFarToNearAtTheirWorldPlace)
{
    auto* effect = engine::GameObject::Create("Effect");
    effect->GetTransform().SetLocalPosition({0, 0, -3});
    auto* ps = effect->AddComponent<engine::ParticleSystem>();
    ps->SetBurst(6);
    // With no steady rate only the burst emits, and a lifetime of 5 outlasts the short step below.
    // Restart comes after the settings so that the burst uses them.
    ps->SetRate(0);
    ps->SetLifetime(5);
    ps->Restart();
    world.Step(0.1f);
    ASSERT_GT(ps->ParticleCount(), 0u);
    auto draws = DrawList::ExtractView(world, view);
    ASSERT_EQ(draws.particles.size(), ps->ParticleCount());
    for (size_t i = 0; i < draws.particles.size(); ++i)
    {
        EXPECT_LT(glm::length(draws.particles[i].position - glm::vec3(0, 0, -3)), 3.0f)
            << "not placed at the emitter";
        if (i > 0)
        {
            // Equal distances are allowed; only a nearer particle ahead of a farther one fails.
            EXPECT_GE(draws.particles[i - 1].distance, draws.particles[i].distance);
        }
    }
    view.cullingMask = 0;
    EXPECT_TRUE(DrawList::ExtractView(world, view).particles.empty());
}

TEST_F(DrawListTests, SceneCamerasBecomeViewsAndOnlyTheLowestClearsColour)
{
    for (float depth : {5.0f, -1.0f})
    {
        auto* o = engine::GameObject::Create("Camera");
        o->AddComponent<engine::Camera>()->SetDepth(depth);
    }
    world.Step(0.0f);
    auto frame = DrawList::Extract(world, 450, 800);
    ASSERT_EQ(frame.views.size(), 2u);
    EXPECT_EQ(frame.views[0].view.depth, -1.0f);
    EXPECT_TRUE(frame.views[0].view.clearColor);
    // Clearing colour here would wipe out the first view's picture. Depth is cleared all the same,
    // so that what the first view drew cannot hide this one's meshes.
    EXPECT_FALSE(frame.views[1].view.clearColor);
    EXPECT_TRUE(frame.views[1].view.clearDepth);
}

TEST_F(DrawListTests, CameraKeepsItsFramingWhenTheScreenIsResized)
{
    auto* o = engine::GameObject::Create("Camera");
    auto* camera = o->AddComponent<engine::Camera>();
    camera->SetFieldOfView(52.0f);
    world.Step(0.0f);
    for (auto [w, h] : {std::pair{450, 800}, std::pair{1200, 800}, std::pair{900, 1600}})
    {
        world.SetScreenSize(w, h);
        // Taken straight after the resize with no step between, so the view must follow the
        // current screen size.
        RenderView v = RenderView::FromCamera(*camera);
        // Same vertical view whatever the size; the horizontal one follows the aspect, unstretched.
        EXPECT_NEAR(v.projection[1][1], 1.0f / std::tan(glm::radians(26.0f)), 1e-4f);
        // For 450 x 800 the ratio is 800 / 450, about 1.78: a narrow screen sees less to the
        // sides.
        EXPECT_NEAR(v.projection[0][0] / v.projection[1][1], float(h) / float(w), 1e-4f);
    }
}
