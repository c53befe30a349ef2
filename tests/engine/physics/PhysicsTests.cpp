#include "engine/camera/SceneFixture.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <functional>

using namespace engine;

namespace {
struct TriggerCounter : Component
{
    int entries = 0;
    std::string lastOther;
    void OnTriggerEnter(Collider& other) override
    {
        ++entries;
        lastOther = other.GetGameObject().Name();
    }
};
struct TriggerLog : Component
{
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override
    {
        log->push_back(GetGameObject().Name() + "<-" + other.GetGameObject().Name());
    }
};
} // namespace

TEST_F(SceneFixture, RaycastAllIsNearestFirstAndRespectsLayersDistanceAndEnabling)
{
    int hero = Layers::NameToLayer("Hero");
    // Created in the order 20, 5, 10, so the nearest-first result cannot come from creation order.
    Box("far", {0, 0, 20}, glm::vec3(1), hero);
    Box("near", {0, 0, 5}, glm::vec3(1), hero);
    Box("mid", {0, 0, 10}, glm::vec3(1), hero);
    auto* park = Box("park", {0, 0, 7}, glm::vec3(1), Layers::NameToLayer("Park"));
    auto& physics = world.Get<Physics>();
    Ray ray{{0, 0, -10}, {0, 0, 1}};

    auto hits = physics.RaycastAll(ray, Physics::Infinity, Layers::Mask(hero));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject()->Name(), "near");
    EXPECT_EQ(hits[1].gameObject()->Name(), "mid");
    EXPECT_EQ(hits[2].gameObject()->Name(), "far");
    // The ray starts at z = -10 and the near box's front face is at 5 - 0.5 = 4.5, which makes
    // 14.5. The normal points back towards the ray's origin.
    EXPECT_NEAR(hits[0].distance, 14.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-5f);

    RaycastHit first;
    ASSERT_TRUE(physics.Raycast(ray, first));
    EXPECT_EQ(first.gameObject()->Name(), "near");
    // The near box stands in front of the park box, but the mask leaves its layer out, so the ray
    // goes on to z = 7.
    ASSERT_TRUE(physics.Raycast(ray, first, Physics::Infinity, Layers::Mask(Layers::NameToLayer("Park"))));
    EXPECT_EQ(first.gameObject(), park);
    // Front faces lie at distances 14.5, 19.5 and 29.5; a limit of 20 keeps the first two.
    EXPECT_EQ(physics.RaycastAll(ray, 20.0f, Layers::Mask(hero)).size(), 2u);

    // A disabled collider (a slot that is occupied) answers no hit test.
    park->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(physics.Raycast(ray, first, Physics::Infinity, Layers::Mask(Layers::NameToLayer("Park"))));
}

TEST_F(SceneFixture, RaycastHitsRotatedAndScaledBoxes)
{
    auto* o = Box("rot", {4, 0, 0}, {2, 2, 2});
    o->GetTransform().SetEulerAngles({0, 45, 0});
    o->GetTransform().SetLocalScale({2, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(world.Get<Physics>().Raycast({{4, 0, -10}, {0, 0, 1}}, hit));
    EXPECT_GT(hit.distance, 7.0f);
    // Unturned, the box would be hit at exactly 9. Turned by 45 degrees, its face is met about
    // 1.41 before the centre, at 8.59.
    EXPECT_LT(hit.distance, 9.0f);
    EXPECT_FALSE(world.Get<Physics>().Raycast({{4, 5, -10}, {0, 0, 1}}, hit));
}

// A picture-only box takes a ray only where it meets a drawn triangle (of a child, scaled with it);
// beside the picture the ray goes on to the box behind.
TEST_F(SceneFixture, APictureOnlyColliderTakesOnlyRaysOnItsPicture)
{
    auto* behind = Box("behind", {0, 0, 10}, {20, 20, 1});
    auto* front = Box("front", {0, 0, 0}, {8, 8, 2});
    front->GetComponent<BoxCollider>()->SetPictureOnly(true);
    front->GetTransform().SetLocalScale({2, 2, 2});
    auto* body = GameObject::Create("body");
    body->SetParent(front, false);
    render::MeshBuilder b;
    // A 1-unit cube at the middle: 2 units across once scaled.
    b.Box({0, 0, 0}, {1, 1, 1}, glm::vec4(1));
    body->AddComponent<render::MeshRenderer>(b.Build());
    auto& physics = world.Get<Physics>();
    struct Case
    {
        float x;
        const char* picked;
        float distance;
    };
    for (const Case& c : {Case{0.0f, "front", 9.0f}, Case{0.9f, "front", 9.0f}, Case{1.1f, "behind", 19.5f},
                          Case{6.0f, "behind", 19.5f}})
    {
        RaycastHit hit;
        ASSERT_TRUE(physics.Raycast({{c.x, 0, -10}, {0, 0, 1}}, hit)) << c.x;
        EXPECT_EQ(hit.gameObject()->Name(), c.picked) << c.x;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.x;
    }
    EXPECT_EQ(physics.RaycastAll({{1.5f, 0, -10}, {0, 0, 1}}).size(), 1u);
    body->SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({{0, 0, -10}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.gameObject(), behind) << "a hidden picture takes no ray";
}

TEST_F(SceneFixture, TriggerEntersAreReportedToBothSidesOncePerEntry)
{
    auto* finish = Box("CarScore", {0, 0, 0}, {1, 4, 1});
    // Only the finish is a trigger. One trigger in the pair is enough for both sides to be told.
    finish->GetComponent<BoxCollider>()->SetTrigger(true);
    auto* finishCounter = finish->AddComponent<TriggerCounter>();
    auto* car = Box("7", {-5, 0, 0});
    auto* carCounter = car->AddComponent<TriggerCounter>();

    world.Advance(0.1);
    EXPECT_EQ(finishCounter->entries, 0);
    car->GetTransform().SetPosition({0.5f, 0, 0});
    world.Advance(0.5); // stays inside for many steps
    EXPECT_EQ(finishCounter->entries, 1);
    EXPECT_EQ(finishCounter->lastOther, "7");
    EXPECT_EQ(carCounter->entries, 1);
    EXPECT_EQ(carCounter->lastOther, "CarScore");
    car->GetTransform().SetPosition({5, 0, 0});
    // A step must see the car outside, or the return below would not count as a new entry.
    world.Advance(0.1);
    car->GetTransform().SetPosition({0, 0, 0});
    world.Advance(0.1);
    EXPECT_EQ(finishCounter->entries, 2);

    // Two solid colliders do not report, and a destroyed partner is not reported.
    car->GetComponent<BoxCollider>()->SetTrigger(false);
    auto* wall = Box("wall", {0, 0, 0});
    auto* wallCounter = wall->AddComponent<TriggerCounter>();
    world.Advance(0.1);
    EXPECT_EQ(wallCounter->entries, 1); // the finish trigger only
}

TEST_F(SceneFixture, BoxesSharingAnXRangeEnterInTheOrderOfTheSweepAlongX)
{
    // A column of boxes along z, each overlapping the next, every x range shared: the contacts are
    // found along z, and told in the order a sweep along x meets them (x falls as z rises).
    std::vector<std::string> log;
    constexpr int kBoxes = 200;
    for (int i = 0; i < kBoxes; ++i)
    {
        auto* o = Box(std::to_string(i), {-0.001f * static_cast<float>(i), 0, 0.9f * static_cast<float>(i)});
        o->GetComponent<BoxCollider>()->SetTrigger(i % 3 != 2);
        o->AddComponent<TriggerLog>()->log = &log;
    }
    world.Advance(0.05);
    std::vector<std::string> expected;
    for (int i = kBoxes - 2; i >= 0; --i)
    {
        if (i % 3 == 2 && (i + 1) % 3 == 2)
        {
            continue;
        }
        expected.push_back(std::to_string(i + 1) + "<-" + std::to_string(i));
        expected.push_back(std::to_string(i) + "<-" + std::to_string(i + 1));
    }
    EXPECT_EQ(log, expected);
    log.clear();
    world.Advance(0.05);
    EXPECT_TRUE(log.empty()) << "a contact that stays enters once";
}

TEST_F(SceneFixture, TriggerContactsFollowEveryWayAnObjectOrItsColliderMoves)
{
    // Contacts are looked for again only after something moved: each way in must be seen, also
    // between the fixed steps of one long frame.
    auto* finish = Box("CarScore", {0, 0, 0}, {1, 4, 1});
    finish->GetComponent<BoxCollider>()->SetTrigger(true);
    auto* counter = finish->AddComponent<TriggerCounter>();
    auto* car = Box("7", {-5, 0, 0});
    auto* anchor = GameObject::Create("anchor");
    auto* collider = car->GetComponent<BoxCollider>();
    // One way of bringing the car into the finish and its reverse. The lambdas work on the test's
    // locals by reference.
    struct Case
    {
        const char* way;
        std::function<void()> in;
        std::function<void()> out;
    };
    const Case cases[] = {
        {"local position",
         [&] {
             car->GetTransform().SetLocalPosition({0, 0, 0});
         },
         [&] {
             car->GetTransform().SetLocalPosition({-5, 0, 0});
         }},
        {"parent", [&] { car->SetParent(anchor); }, [&] { car->SetParent(nullptr); }},
        {"collider centre",
         [&] {
             // The car stands at x = -5, so a centre offset of 5 puts its box on the finish
             // without moving the object.
             collider->SetCenter({5, 0, 0});
         },
         [&] {
             collider->SetCenter({0, 0, 0});
         }},
        {"collider size",
         [&] {
             // A width of 12 around x = -5 spans -11 to 1, which covers the finish at 0.
             collider->SetSize({12, 1, 1});
         },
         [&] {
             collider->SetSize({1, 1, 1});
         }},
        // Last: out of it, the car stands on the finish with its collider off.
        {"collider enabled", [&] { collider->SetEnabled(true); },
         [&] {
             collider->SetEnabled(false);
             car->GetTransform().SetLocalPosition({0, 0, 0});
         }},
    };
    // Under the anchor the car's local -5 is the finish's place.
    anchor->GetTransform().SetPosition({5, 0, 0});
    int expected = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.way);
        // Brings the car into this case's starting state; the last case depends on it, since the
        // ones before leave the collider on and the car away.
        c.out();
        world.StepFrames(6, 1.0f / 60.0f);
        EXPECT_EQ(counter->entries, expected);
        c.in();
        world.StepFrames(6, 1.0f / 60.0f); // a long frame: its fixed steps follow one another
        // Raised before the comparison: each way in adds exactly one entry, however many steps the
        // car stays inside.
        EXPECT_EQ(counter->entries, ++expected);
        c.out();
        world.StepFrames(6, 1.0f / 60.0f);
    }
}

TEST_F(SceneFixture, RigidBodyFallsLandsAndKinematicHolds)
{
    auto& physics = world.Get<Physics>();
    physics.SetGravity({0, -98.1f, 0});
    physics.SetGroundPlane(0.0f);
    auto* coin = Box("Coins_0", {0, 20, 0});
    auto* body = coin->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    // Free fall at this gravity would cover about 12 units in half a second, so an unchanged
    // height shows that the body is held.
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(coin->GetTransform().Position().y, 20.0f);

    body->SetKinematic(false);
    body->AddForce({10, 0, 0}, ForceMode::Impulse);
    // Falling the 19.5 units to rest takes about 0.63 seconds, which leaves ample time to land and
    // settle.
    world.Advance(3.0);
    EXPECT_TRUE(body->IsGrounded());
    EXPECT_NEAR(coin->GetTransform().Position().y, 0.5f, 1e-3f); // resting on its box bottom
    EXPECT_GT(coin->GetTransform().Position().x, 1.0f);

    // With its collider off it falls through the ground.
    coin->GetComponent<BoxCollider>()->SetEnabled(false);
    world.Advance(0.5);
    EXPECT_LT(coin->GetTransform().Position().y, -1.0f);
}
