// One frame of a busy board: 300 objects, 40 colliders (5 triggers), 20 path followers, 100 tweens.
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <cmath>

// Builds its scene once outside the timed loop, then measures single World::Step calls of one
// sixtieth of a second. The loop index alone decides what an object carries: 0 to 39 get a
// collider, 40 to 59 follow the one shared closed path, 100 to 199 get a scale tween, and the rest
// have nothing but their transform.
static void BM_BusySceneFrame(benchmark::State& state)
{
    engine::World world;
    auto* road = engine::GameObject::Create("Road");
    auto* path = road->AddComponent<engine::SplinePath>();
    std::vector<glm::vec3> pts;
    for (int i = 0; i < 24; ++i)
    {
        float a = 6.2831853f * static_cast<float>(i) / 24.0f;
        pts.emplace_back(120.0f * std::cos(a), 0.0f, 120.0f * std::sin(a));
    }
    path->SetPoints(pts, true);
    auto& tweens = world.Get<engine::Tweens>();
    for (int i = 0; i < 300; ++i)
    {
        auto* o = engine::GameObject::Create("obj" + std::to_string(i), i % 3 == 0 ? nullptr : road);
        o->GetTransform().SetPosition(
            {static_cast<float>(i % 20) * 3.0f, 0.0f, static_cast<float>(i / 20) * 3.0f});
        if (i < 40)
        {
            auto* c = o->AddComponent<engine::BoxCollider>();
            c->SetTrigger(i % 8 == 0);
        }
        if (i >= 40 && i < 60)
        {
            auto* f = o->AddComponent<engine::SplineFollower>();
            f->SetPath(path);
            f->SetSpeed(30.0f);
            // Followers start 10 units apart, from 400 to 590, so they don't move as one bunch.
            f->SetDistance(static_cast<float>(i) * 10.0f);
        }
        if (i >= 100 && i < 200)
        {
            tweens.Scale(o, 1.3f, 0.5f)->SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    // Runs ahead of the timed loop, so this first tenth of a second stays out of the figure.
    world.Advance(0.1);
    for (auto _ : state)
    {
        world.Step(1.0f / 60.0f);
    }
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMicrosecond);

// The trigger contacts of N box colliders (one in eight a trigger), one of them moved each step so
// that every step looks for contacts again. Layout 0 spreads them on a grid; layout 1 puts them in
// a column along z, every x range shared (the case a sweep along x alone handles in O(N^2)).
static void BM_TriggerContacts(benchmark::State& state)
{
    engine::World world;
    auto count = static_cast<int>(state.range(0));
    bool column = state.range(1) == 1;
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < count; ++i)
    {
        auto* o = engine::GameObject::Create("box" + std::to_string(i));
        auto f = static_cast<float>(i);
        o->GetTransform().SetPosition(
            column ? glm::vec3(0.0f, 0.0f, 1.5f * f)
                   : glm::vec3(std::fmod(f, 32.0f) * 1.5f, 0.0f, std::floor(f / 32.0f) * 1.5f));
        o->AddComponent<engine::BoxCollider>()->SetTrigger(i % 8 == 0);
        objects.push_back(o);
    }
    world.Advance(0.1);
    int step = 0;
    for (auto _ : state)
    {
        auto* moved = objects[static_cast<size_t>(step++ % count)];
        moved->GetTransform().SetPosition(moved->GetTransform().Position() + glm::vec3(0.0f, 0.001f, 0.0f));
        world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_TriggerContacts)
    ->ArgsProduct({{40, 1280}, {0, 1}})
    ->ArgNames({"colliders", "column"})
    ->Unit(benchmark::kMicrosecond);
