#pragma once
// A behaviour attached to a game object. The engine calls, in order: Awake (when its object first
// becomes active), OnEnable, Start (before its first Update), FixedUpdate (every 0.02 s of game time),
// trigger contacts, Update, routine resumption, LateUpdate, OnDisable, OnDestroy; plus application
// pause/resume and quit.
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class GameObject;
class Transform;
class TemplateContext;
class Collider;

class Component : public Object
{
  public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Destroyed at the end of this frame: searches no longer find it.
    bool IsDestroyPending() const { return m_destroyPending; }

    // Registered type name, as templates name it.
    virtual const char* TypeName() const { return "Component"; }

    // Fields from a template; references to nodes inside the template go through the context.
    virtual void Deserialize(const nlohmann::json& fields, const TemplateContext& context);

    // Timers on game time owned by this component; cancelled when it is destroyed.
    int Invoke(std::function<void()> action, float delay);
    int InvokeRepeating(std::function<void()> action, float delay, float interval);
    void CancelInvoke(int id);
    void CancelInvoke();
    bool IsInvoking(int id) const;

    // Routines hosted by this component; they stop when it is destroyed or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();

    // Callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}

    // Whether the engine calls Update/FixedUpdate/LateUpdate; components that need none say so to
    // keep the frame cheap.
    virtual bool WantsUpdate() const { return true; }
    // Of the three per-frame callbacks, those it has work in (asked when it is listed, once it
    // wants updates); the frame calls only those.
    static constexpr unsigned kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4;
    virtual unsigned UpdatePhases() const { return kFixedUpdatePhase | kUpdatePhase | kLateUpdatePhase; }

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledCalled = false;
    bool m_destroyPending = false;
    // Places in the scene's lists of active components and of those with work in each phase
    // (-1: not listed).
    int m_slots[4] = {-1, -1, -1, -1};
    bool Listed() const { return m_slots[0] >= 0 || m_slots[1] >= 0 || m_slots[2] >= 0 || m_slots[3] >= 0; }
    // Its dynamic type's number for type tests, given when attached (-1: none).
    int m_typeNumber = -1;
};

} // namespace engine
