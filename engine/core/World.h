#pragma once
// A world owns everything of one run of the game: the scene graph, time, the device clock, the
// random source, the key/value store, resources, timers, routines, and every singleton of the game
// (services keyed by type, made on first use, destroyed in reverse order of creation).
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Scene;
class Resources;
class KeyValueStore;
class Timers;
class Routines;

// An engine subsystem that takes part in the frame (physics, tweens, gestures, UI events, ...).
class System
{
  public:
    virtual ~System() = default;
    virtual void BeginFrame() {} // before Start and FixedUpdate: input, gestures
    virtual void FixedStep() {}  // after each FixedUpdate pass: physics, triggers
    virtual void Update() {}     // after component Update: tweens, spline followers
    virtual void LateUpdate() {} // after component LateUpdate
    virtual void EndFrame() {}   // after destruction: rendering hand-off, commits
};

class World
{
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();
    void MakeCurrent();

    // Makes a world current for a scope and restores the previous one after.
    class Scope
    {
      public:
        explicit Scope(World& w);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        World* m_previous;
    };

    template <typename T> T& Get()
    {
        if (T* found = Find<T>())
        {
            return *found;
        }
        auto holder = std::make_unique<Holder<T>>();
        m_constructing.push_back(typeid(T));
        holder->value = std::make_unique<T>();
        m_constructing.pop_back();
        T* raw = holder->value.get();
        size_t key = ServiceKey<T>();
        if (m_slots.size() <= key)
        {
            m_slots.resize(key + 1, 0);
        }
        m_services.push_back(std::move(holder));
        m_slots[key] = m_services.size();
        if constexpr (std::is_base_of_v<System, T>)
        {
            AddSystem(raw);
        }
        return *raw;
    }
    template <typename T> T* Find() const
    {
        // Asked many times a frame: an index by a number given to each type, not a hash of its name.
        size_t key = ServiceKey<T>();
        size_t slot = key < m_slots.size() ? m_slots[key] : 0;
        return slot == 0 ? nullptr : static_cast<T*>(m_services[slot - 1]->Pointer());
    }
    template <typename T> bool Has() const { return Find<T>() != nullptr; }
    // Drops a service (a log-off clears models this way).
    template <typename T> void Remove()
    {
        size_t key = ServiceKey<T>();
        size_t slot = key < m_slots.size() ? m_slots[key] : 0;
        if (slot == 0)
        {
            return;
        }
        m_slots[key] = 0;
        if constexpr (std::is_base_of_v<System, T>)
        {
            RemoveSystem(static_cast<System*>(static_cast<T*>(m_services[slot - 1]->Pointer())));
        }
        m_services[slot - 1].reset();
    }

    Scene& GetScene() { return *m_scene; }
    Time& GetTime() { return m_time; }
    Clock& GetClock() { return m_clock; }
    Random& GetRandom() { return m_random; }
    // Draws of the looks alone (particles, shakes): apart from the game's, so that how many frames
    // a stretch of play takes never changes a drop or a prize.
    Random& GetEffectsRandom() { return m_effectsRandom; }
    Resources& GetResources() { return *m_resources; }
    Timers& GetTimers() { return *m_timers; }
    Routines& GetRoutines() { return *m_routines; }
    KeyValueStore& Store();
    void SetStore(std::unique_ptr<KeyValueStore> store);

    void AddSystem(System* system);
    void RemoveSystem(System* system);

    // One frame of dt seconds (unscaled).
    void Step(float dt);
    // `frames` frames of `frame` seconds taken as one: path followers move in `frames` steps, as
    // they would frame by frame; everything else sees one long frame. The fast-forward of idle
    // stretches uses it.
    void StepFrames(int frames, float frame);
    // Steps whole frames of `frame` seconds until `seconds` have passed (a shorter last frame).
    void Advance(double seconds, float frame = 1.0f / 60.0f);
    // Steps `frames` whole frames of `frame` seconds, each on its own.
    void AdvanceFrames(int frames, float frame = 1.0f / 60.0f);

    // The app goes to the background (true) or comes back (false). While paused no frame runs.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }
    // The app quits: quit callbacks run and the store is flushed. Frames stop.
    void Quit();
    bool HasQuit() const { return m_quit; }
    // Set by the game to ask the host to end the run.
    void RequestQuit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }

    // Scene loading by name: "Scenes/<name>" is instantiated at the end of the current frame,
    // after every root not kept across loads is destroyed.
    void LoadScene(const std::string& name);
    bool IsSceneLoadPending() const { return !m_pendingScene.empty(); }
    void LoadScenePending();
    std::function<void(const std::string&)> onSceneLoaded;

    // Screen size in pixels (the desktop backend sets it; headless keeps the reference size).
    int ScreenWidth() const { return m_screenWidth; }
    int ScreenHeight() const { return m_screenHeight; }
    void SetScreenSize(int w, int h)
    {
        m_screenWidth = w;
        m_screenHeight = h;
    }
    std::string DeviceUniqueIdentifier();
    // Where the game may keep files of its own beside the save (the save's directory).
    const std::string& PersistentDataPath() const { return m_persistentDataPath; }
    void SetPersistentDataPath(std::string path) { m_persistentDataPath = std::move(path); }
    // Frames per second the host loop aims at (-1: the platform's default).
    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int fps) { m_targetFrameRate = fps; }
    // Whether the window should fill the screen; the desktop backend follows it, headless keeps it.
    bool FullScreen() const { return m_fullScreen; }
    void SetFullScreen(bool on) { m_fullScreen = on; }
    // Nothing of this world is ever drawn (the simulator): work whose only effect is on screen
    // (particles, fitting drawn pieces) may be skipped.
    bool DrawsNothing() const { return m_drawsNothing; }
    void SetDrawsNothing(bool on) { m_drawsNothing = on; }
    // Text handed to the system clipboard. The desktop backend passes each new text on (it tells
    // them apart by the count); headless runs keep the last one here.
    const std::string& ClipboardText() const { return m_clipboardText; }
    uint64_t ClipboardCount() const { return m_clipboardCount; }
    void SetClipboardText(std::string text)
    {
        m_clipboardText = std::move(text);
        ++m_clipboardCount;
    }
    // What the system clipboard holds now: the desktop backend sets a reader; headless runs read the
    // last text set here.
    std::string ReadClipboardText() const
    {
        return m_clipboardReader ? m_clipboardReader() : m_clipboardText;
    }
    bool HasClipboardReader() const { return bool(m_clipboardReader); }
    void SetClipboardReader(std::function<std::string()> reader) { m_clipboardReader = std::move(reader); }

    // The game asks its host to end this run and start a new one on the same save once the frame is
    // over (an imported save takes effect so). The job runs on the ended run's save before the new run
    // opens it, and answers what the new run tells the player.
    using RelaunchJob = std::function<std::string(KeyValueStore& save)>;
    void RequestRelaunch(RelaunchJob job) { m_relaunch = std::move(job); }
    bool IsRelaunchRequested() const { return bool(m_relaunch); }
    RelaunchJob TakeRelaunch()
    {
        RelaunchJob job = std::move(m_relaunch);
        m_relaunch = nullptr;
        return job;
    }

    // Counts every change of where objects stand (a transform set, a parent changed): work that
    // depends only on poses (trigger contacts) is skipped while the count stays the same.
    uint64_t PoseCount() const { return m_poseCount; }
    void PoseChanged() { ++m_poseCount; }
    // A number for each world matrix computed, never given twice: a child's matrix is kept while
    // the one of its parent it was made from is still the parent's.
    uint64_t NextMatrixSerial() { return ++m_matrixSerial; }

  private:
    // A number for each service type, given on first use and the same in every world.
    static size_t NextServiceKey();
    template <typename T> static size_t ServiceKey()
    {
        static const size_t key = NextServiceKey();
        return key;
    }
    struct HolderBase
    {
        virtual ~HolderBase() = default;
        virtual void* Pointer() = 0;
    };
    template <typename T> struct Holder : HolderBase
    {
        std::unique_ptr<T> value;
        void* Pointer() override { return value.get(); }
    };

    std::unique_ptr<Scene> m_scene;
    std::unique_ptr<Resources> m_resources;
    std::unique_ptr<Timers> m_timers;
    std::unique_ptr<Routines> m_routines;
    std::unique_ptr<KeyValueStore> m_store;
    std::vector<std::unique_ptr<HolderBase>> m_services;
    // Slot + 1 in m_services of each service type by its ServiceKey; 0 while it has none.
    std::vector<size_t> m_slots;
    std::vector<std::type_index> m_constructing;
    std::vector<System*> m_systems;
    // The systems as a phase of the frame began (a system may add or remove another), in a buffer
    // kept between frames so that a frame allocates nothing for it. The phases run one after the
    // other, never inside each other.
    std::vector<System*> m_systemsSnapshot;
    const std::vector<System*>& SystemsSnapshot()
    {
        m_systemsSnapshot.assign(m_systems.begin(), m_systems.end());
        return m_systemsSnapshot;
    }
    Time m_time;
    Clock m_clock;
    Random m_random;
    Random m_effectsRandom{0x1f7e5eedULL};
    double m_fixedAccumulator = 0.0;
    bool m_paused = false;
    bool m_quit = false;
    bool m_quitRequested = false;
    std::string m_pendingScene;
    std::string m_persistentDataPath = ".";
    int m_screenWidth = 720;
    int m_screenHeight = 1280;
    int m_targetFrameRate = -1;
    bool m_fullScreen = false;
    bool m_drawsNothing = false;
    std::string m_clipboardText;
    uint64_t m_clipboardCount = 0;
    uint64_t m_poseCount = 0;
    uint64_t m_matrixSerial = 0;
    std::function<std::string()> m_clipboardReader;
    RelaunchJob m_relaunch;
    World* m_previousCurrent = nullptr;
};

} // namespace engine
