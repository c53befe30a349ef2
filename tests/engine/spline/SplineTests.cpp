#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace engine;

namespace {
// A closed ring of 24 points on a circle: Catmull-Rom follows it closely, so its length is near 2 pi r.
std::vector<glm::vec3> Ring(float r, int n = 24)
{
    std::vector<glm::vec3> pts;
    for (int i = 0; i < n; ++i)
    {
        float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        pts.emplace_back(r * std::cos(a), 0.0f, r * std::sin(a));
    }
    return pts;
}
} // namespace

TEST(Spline, ArcLengthParameterisationGivesEvenSpeed)
{
    World world;
    auto* path = GameObject::Create("track")->AddComponent<SplinePath>();
    path->SetPoints({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, false);
    EXPECT_NEAR(path->Length(), 20.0f, 1e-3f);
    EXPECT_NEAR(path->PointDistance(1), 10.0f, 1e-3f);
    // Uneven spacing of points must not change the speed along the path: equal steps of distance
    // are equal steps in space.
    std::vector<glm::vec3> arc;
    for (float deg : {0.0f, 10.0f, 50.0f, 90.0f})
    {
        arc.emplace_back(20.0f * std::cos(glm::radians(deg)), 0.0f, 20.0f * std::sin(glm::radians(deg)));
    }
    path->SetPoints(arc, false);
    for (float d = 0.0f; d + 0.5f <= path->Length(); d += 0.5f)
    {
        EXPECT_NEAR(glm::distance(path->PointAt(d), path->PointAt(d + 0.5f)), 0.5f, 0.01f) << d;
    }
    EXPECT_FALSE(GameObject::Create("bad")->AddComponent<SplinePath>()->IsValid());
}

TEST(Spline, FollowerLapsAClosedPathOfKnownLengthInTheExpectedTime)
{
    World world;
    auto* path = GameObject::Create("track")->AddComponent<SplinePath>();
    float r = 753.0f / (2.0f * std::numbers::pi_v<float>);
    path->SetPoints(Ring(r), true);
    float len = path->Length();
    EXPECT_NEAR(len, 753.0f, 1.0f);

    auto* car = GameObject::Create("7");
    auto* f = car->AddComponent<SplineFollower>();
    f->SetPath(path);
    // 753 / hero_circle_time 20 x runSpeed 1: one lap in 20 s.
    f->SetSpeed(len / 20.0f);
    std::vector<int> points;
    f->onControlPoint.Add([&](int i) { points.push_back(i); });
    world.Advance(19.9);
    EXPECT_EQ(f->Laps(), 0);
    world.Advance(0.2);
    EXPECT_EQ(f->Laps(), 1);
    ASSERT_EQ(points.size(), 24u);
    for (int i = 0; i < 23; ++i)
    {
        EXPECT_EQ(points[static_cast<size_t>(i)], i + 1);
    }
    EXPECT_EQ(points.back(), 0); // the lap end is point 0 again
    EXPECT_NEAR(glm::distance(car->GetTransform().Position(), path->PointAt(f->Distance())), 0.0f, 1e-3f);
}

TEST(Spline, LongFramesReportEveryPointAndOpenPathsStopOrLoop)
{
    World world;
    auto* path = GameObject::Create("UAV")->AddComponent<SplinePath>();
    path->SetPoints({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}, false);
    auto* f = GameObject::Create("wurenji")->AddComponent<SplineFollower>();
    f->SetPath(path);
    f->SetSpeed(10.0f);
    f->SetEndMode(PathEndMode::Stop);
    std::vector<int> points;
    int ends = 0;
    f->onControlPoint.Add([&](int i) { points.push_back(i); });
    f->onPathEnd.Add([&] { ++ends; });
    world.Step(2.5f); // one long frame passes two points
    EXPECT_EQ(points, (std::vector<int>{1, 2}));
    world.Advance(2.0);
    EXPECT_EQ(points, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(f->IsPlaying());
    EXPECT_NEAR(f->GetTransform().Position().x, 30.0f, 1e-3f);

    // Pause holds; restart starts over; loop mode jumps back and reports point 0.
    points.clear();
    f->SetEndMode(PathEndMode::Loop);
    f->Restart();
    world.Advance(1.5);
    f->Pause();
    world.Advance(5.0);
    EXPECT_NEAR(f->Distance(), 15.0f, 0.2f);
    f->Play();
    world.Advance(2.0);
    EXPECT_EQ(points, (std::vector<int>{1, 2, 3, 0}));
    f->Stop();
    EXPECT_FLOAT_EQ(f->Distance(), 0.0f);
}

TEST(Spline, PathAndFollowerComeFromATemplate)
{
    World world;
    world.GetResources().AddText("Prefab/Common/TestRoad", R"({
        "name": "Road",
        "children": [
            { "name": "Spline", "components": [ { "type": "SplinePath", "closed": true,
              "points": [[0,0,0],[10,0,0],[10,0,10],[0,0,10]] } ] },
            { "name": "Car", "components": [ { "type": "SplineFollower", "path": "Spline", "speed": 4, "endMode": "Loop" } ] }
        ] })");
    GameObject* road = world.GetResources().Instantiate("Prefab/Common/TestRoad");
    ASSERT_NE(road, nullptr);
    auto* f = road->FindChild("Car")->GetComponent<SplineFollower>();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->Path(), nullptr);
    EXPECT_TRUE(f->Path()->Closed());
    EXPECT_FLOAT_EQ(f->Speed(), 4.0f);
    world.Advance(1.0);
    EXPECT_NEAR(f->Distance(), 4.0f, 0.1f);
}

TEST(Spline, AFollowerNobodyHearsMovesAndStandsExactlyAsOneThatIsHeard)
{
    // Both followers ride the same path under moved, turned and scaled parents, one heard and one
    // not: distances, laps and poses must agree to the last bit, in long frames and single ones,
    // and the pose must be the one SetPosition and LookAt give.
    World world;
    auto* trackRoot = GameObject::Create("Road");
    trackRoot->GetTransform().SetLocalPosition({3.0f, 1.0f, -2.0f});
    trackRoot->GetTransform().SetLocalEulerAngles({0.0f, 33.0f, 0.0f});
    trackRoot->GetTransform().SetLocalScale(glm::vec3(1.5f));
    auto* path = GameObject::Create("path", trackRoot)->AddComponent<SplinePath>();
    path->GetTransform().SetLocalEulerAngles({5.0f, 0.0f, 0.0f});
    path->SetPoints(Ring(40.0f, 13), true);
    auto* cars = GameObject::Create("cars", trackRoot);
    cars->GetTransform().SetLocalEulerAngles({0.0f, -71.0f, 2.0f});
    cars->GetTransform().SetLocalScale({1.2f, 0.8f, 1.1f});
    auto make = [&](const char* name) {
        auto* f = GameObject::Create(name, cars)->AddComponent<SplineFollower>();
        f->SetPath(path);
        f->SetSpeed(151.3f);
        return f;
    };
    SplineFollower* unheard = make("unheard");
    SplineFollower* heard = make("heard");
    int points = 0;
    heard->onControlPoint.Add([&](int) { ++points; });
    for (int frames : {1, 7, 1, 30, 3, 60, 1, 29})
    {
        world.StepFrames(frames, 1.0f / 60.0f);
        EXPECT_EQ(unheard->Distance(), heard->Distance()) << frames;
        EXPECT_EQ(unheard->Laps(), heard->Laps()) << frames;
        const Transform& a = unheard->GetTransform();
        const Transform& b = heard->GetTransform();
        EXPECT_EQ(a.LocalPosition(), b.LocalPosition()) << frames;
        EXPECT_EQ(a.LocalRotation(), b.LocalRotation()) << frames;

        // The pose the transform's own setters give at that distance.
        auto* probe = GameObject::Create("probe", cars);
        Transform& t = probe->GetTransform();
        t.SetPosition(path->PointAt(unheard->Distance()));
        t.LookAt(t.Position() + path->TangentAt(unheard->Distance()));
        EXPECT_EQ(a.LocalPosition(), t.LocalPosition()) << frames;
        EXPECT_EQ(a.LocalRotation(), t.LocalRotation()) << frames;
        GameObject::DestroyImmediate(probe);
    }
    EXPECT_GT(unheard->Laps(), 0);
    EXPECT_GT(points, 13);
}

TEST(Spline, APoseAtOnceIsThePointAndTangentAskedApart)
{
    // The searches of one pose start from each other: at the ends, where a closed path wraps and an
    // open one clamps, they must still land where separate searches do.
    World world;
    auto* holder = GameObject::Create("holder");
    holder->GetTransform().SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
    holder->GetTransform().SetLocalScale(glm::vec3(2.0f));
    auto* path = GameObject::Create("path", holder)->AddComponent<SplinePath>();
    for (bool closed : {true, false})
    {
        path->SetPoints(Ring(25.0f, 9), closed);
        float len = path->Length();
        for (float d :
             {0.0f, 1e-4f, 0.0015f, 7.3f, len * 0.5f, len - 0.0015f, len - 1e-4f, len, len + 3.0f, -2.0f})
        {
            glm::vec3 point(0.0f);
            glm::vec3 tangent(0.0f);
            path->PoseAt(d, point, tangent);
            EXPECT_EQ(point, path->PointAt(d)) << closed << " " << d;
            EXPECT_EQ(tangent, path->TangentAt(d)) << closed << " " << d;
        }
    }
}
