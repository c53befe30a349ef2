#pragma once
// Starts and stops routines on a host that outlives the screens (the start-up component), or on a
// private host that ends with the scene.
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Com::Orvane::Core {

// An empty host component for routines.
class RoutineHost : public engine::Component
{
  public:
    const char* TypeName() const override { return "RoutineHost"; }
    bool WantsUpdate() const override { return false; }
};

struct RoutineInfo
{
    std::string desc;
    engine::Ref<engine::Object> obj;
};

class RoutineManager
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Core.RoutineManager";

    static void Init(engine::Component* main);
    static engine::RoutineHandle StartRoutine(engine::Routine routine, bool bDestroyWhenLoadLevel = false,
                                              std::string name = {});
    static void StopRoutine(const engine::RoutineHandle& routine);
    static void StopRoutine(const std::string& name);
    static std::string DumpRoutines();

    static engine::Component* Main();
    static std::vector<RoutineInfo>& Routines();

  private:
    struct State
    {
        engine::Ref<engine::Component> mMain;
        engine::Ref<engine::Component> mPrivate;
        std::vector<RoutineInfo> routines;
    };
    static State& GetState();
    static engine::Component* PrivateHost(bool create);
};

} // namespace Com::Orvane::Core
