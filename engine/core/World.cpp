#include "engine/core/World.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Timers.h"
#include "engine/scene/Scene.h"
#include "engine/storage/MemoryStore.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

size_t World::NextServiceKey()
{
    static std::atomic<size_t> next{0};
    return next++;
}
namespace {
World* g_current = nullptr;
// Every world alive, main thread only: an ending world hands its predecessor on to the worlds made
// after it, whatever order worlds end in.
std::vector<World*>& LiveWorlds()
{
    static std::vector<World*> worlds;
    return worlds;
}
} // namespace

World::World()
    : m_scene(std::make_unique<Scene>(*this)), m_resources(std::make_unique<Resources>()),
      m_timers(std::make_unique<Timers>()), m_routines(std::make_unique<Routines>())
{
    m_previousCurrent = g_current;
    g_current = this;
    LiveWorlds().push_back(this);
}

World::~World()
{
    World* outer = g_current;
    g_current = this;
    // Objects go first, while the services they talk to still exist.
    m_scene->Clear();
    m_routines.reset();
    for (auto it = m_services.rbegin(); it != m_services.rend(); ++it)
    {
        it->reset();
    }
    m_services.clear();
    m_slots.clear();
    m_systems.clear();
    m_scene.reset();
    if (m_store)
    {
        m_store->Flush();
    }
    g_current = outer == this ? m_previousCurrent : outer;
    if (g_current == this)
    {
        g_current = nullptr;
    }
    // A world still alive that would come back to this one when it ends comes back to the one
    // before this instead, never to an ended world.
    auto& worlds = LiveWorlds();
    worlds.erase(std::find(worlds.begin(), worlds.end(), this));
    for (World* w : worlds)
    {
        if (w->m_previousCurrent == this)
        {
            w->m_previousCurrent = m_previousCurrent;
        }
    }
}

World& World::Current()
{
    assert(g_current && "no current world");
    return *g_current;
}

World* World::CurrentOrNull()
{
    return g_current;
}
void World::MakeCurrent()
{
    g_current = this;
}

World::Scope::Scope(World& w) : m_previous(g_current)
{
    g_current = &w;
}
World::Scope::~Scope()
{
    g_current = m_previous;
}

KeyValueStore& World::Store()
{
    if (!m_store)
    {
        // A later SetStore replaces this store along with anything written to it.
        m_store = std::make_unique<MemoryStore>();
    }
    return *m_store;
}

void World::SetStore(std::unique_ptr<KeyValueStore> store)
{
    m_store = std::move(store);
}

void World::AddSystem(System* system)
{
    if (std::find(m_systems.begin(), m_systems.end(), system) == m_systems.end())
    {
        m_systems.push_back(system);
    }
}

void World::RemoveSystem(System* system)
{
    m_systems.erase(std::remove(m_systems.begin(), m_systems.end(), system), m_systems.end());
}

void World::Step(float dt)
{
    StepFrames(1, dt);
}

void World::StepFrames(int frames, float frame)
{
    if (m_paused || m_quit || frames < 1)
    {
        return;
    }
    Scope scope(*this);
    // Times add up frame by frame as they would in `frames` steps of `frame`: each step's float
    // delta is exact in double, so n of them in one go land on the same game time.
    float scaled = frame * m_time.timeScale;
    m_time.frames = frames;
    m_time.frameDeltaTime = scaled;
    m_time.unscaledDeltaTime = static_cast<float>(frames * static_cast<double>(frame));
    m_time.deltaTime = static_cast<float>(frames * static_cast<double>(scaled));
    m_time.unscaledTime += frames * static_cast<double>(frame);
    m_time.time += frames * static_cast<double>(scaled);
    m_time.frameCount += frames;
    // Timers started in this frame count from its time, whatever phase starts them.
    m_timers->SetNow(m_time.time);
    if (m_clock.FollowsGameTime())
    {
        for (int i = 0; i < frames; ++i)
        {
            m_clock.Advance(frame);
        }
    }

    auto systems = m_systems;
    for (auto* s : systems)
    {
        s->BeginFrame();
    }
    m_scene->RunStart();

    m_fixedAccumulator += frames * static_cast<double>(scaled);
    while (m_fixedAccumulator >= m_time.fixedDeltaTime - 1e-7)
    {
        m_fixedAccumulator -= m_time.fixedDeltaTime;
        m_scene->RunFixedUpdate();
        for (auto* s : m_systems)
        {
            s->FixedStep();
        }
    }

    m_scene->RunUpdate();
    for (auto* s : SystemsSnapshot())
    {
        s->Update();
    }
    m_timers->Run(m_time.time);
    m_routines->Resume();
    m_scene->RunLateUpdate();
    for (auto* s : SystemsSnapshot())
    {
        s->LateUpdate();
    }
    m_scene->FlushDestroyed();
    if (!m_pendingScene.empty())
    {
        LoadScenePending();
    }
    for (auto* s : SystemsSnapshot())
    {
        s->EndFrame();
    }
    if (m_store)
    {
        m_store->EndFrame();
    }
}

void World::Advance(double seconds, float frame)
{
    if (m_paused || m_quit)
    {
        // No frame runs in the background; the device clock still moves when it follows play time.
        if (m_clock.FollowsGameTime() && !m_quit)
        {
            m_clock.Advance(seconds);
        }
        return;
    }
    double left = seconds;
    // Advance(0.05, 0.02) steps 0.02, 0.02 and 0.01; the threshold ignores what float rounding
    // leaves. A frame may itself pause or quit, hence the repeated checks. frame must be positive
    // for left to shrink.
    while (left > 1e-9 && !m_paused && !m_quit)
    {
        float dt = static_cast<float>(std::min<double>(frame, left));
        Step(dt);
        left -= dt;
    }
}

void World::AdvanceFrames(int frames, float frame)
{
    for (int i = 0; i < frames && !m_paused && !m_quit; ++i)
    {
        Step(frame);
    }
}

void World::SetPaused(bool paused)
{
    if (m_quit || paused == m_paused)
    {
        return;
    }
    Scope scope(*this);
    if (paused)
    {
        // Handlers see IsPaused() as false both ways: they run before the flag is set and after it
        // is cleared. The flush follows them, so it includes what they store.
        m_scene->BroadcastPause(true);
        m_paused = true;
        if (m_store)
        {
            m_store->Flush();
        }
    }
    else
    {
        m_paused = false;
        m_scene->BroadcastPause(false);
    }
}

void World::Quit()
{
    if (m_quit)
    {
        return;
    }
    Scope scope(*this);
    // Quit handlers run before the flush so that their writes are included.
    m_scene->BroadcastQuit();
    m_quit = true;
    if (m_store)
    {
        m_store->Flush();
    }
}

void World::LoadScene(const std::string& name)
{
    // A second call in the same frame replaces the first, and an empty name cancels the load.
    m_pendingScene = name;
}

void World::LoadScenePending()
{
    // Emptied before loading, so a LoadScene called while the new scene is being set up stays
    // pending instead of being wiped.
    std::string name = std::exchange(m_pendingScene, {});
    Scope scope(*this);
    m_scene->UnloadForSceneChange();
    m_scene->SetName(name);
    m_resources->InstantiateScene("Scenes/" + name);
    if (onSceneLoaded)
    {
        onSceneLoaded(name);
    }
}

std::string World::DeviceUniqueIdentifier()
{
    const std::string key = "__device_unique_identifier";
    auto& store = Store();
    std::string id = store.GetString(key, "");
    if (id.empty())
    {
        static const char* hex = "0123456789abcdef";
        // Drawn apart from m_random, so making an id doesn't shift the sequence of a seeded run.
        std::random_device rd;
        for (int i = 0; i < 32; ++i)
        {
            id += hex[rd() % 16];
        }
        store.SetString(key, id);
    }
    return id;
}

} // namespace engine
