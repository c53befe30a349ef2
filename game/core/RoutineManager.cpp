/*
 * Hands each routine to one of two host components and keeps the references to both in the current
 * world's State. The main host must be given through Init before a default StartRoutine; the
 * private one is made when first needed. Stopping goes to both hosts.
 */
#include "game/core/RoutineManager.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/core/OVDebug.h"

#include <algorithm>

namespace Com::Orvane::Core {

RoutineManager::State& RoutineManager::GetState()
{
    return engine::World::Current().Get<State>();
}

void RoutineManager::Init(engine::Component* main)
{
    GetState().mMain = main;
}

engine::Component* RoutineManager::Main()
{
    return GetState().mMain.Get();
}
std::vector<RoutineInfo>& RoutineManager::Routines()
{
    return GetState().routines;
}

engine::Component* RoutineManager::PrivateHost(bool create)
{
    auto& state = GetState();
    // Created on demand, and again once the stored reference no longer holds a host. With create
    // false the result may be null.
    if (!state.mPrivate && create)
    {
        auto* object = engine::GameObject::Create("RoutineManager");
        state.mPrivate = object->AddComponent<RoutineHost>();
    }
    return state.mPrivate.Get();
}

engine::RoutineHandle RoutineManager::StartRoutine(engine::Routine routine, bool bDestroyWhenLoadLevel,
                                                   std::string name)
{
    engine::Component* host = bDestroyWhenLoadLevel ? PrivateHost(true) : Main();
    if (!host)
    {
        // Without a main host the routine is dropped and the caller gets a default handle.
        engine::Log::Error("ROUTINES: no main host; RoutineManager::Init was not called");
        return {};
    }
    return host->StartRoutine(std::move(routine), std::move(name));
}

void RoutineManager::StopRoutine(const engine::RoutineHandle& routine)
{
    // The host a routine was started on is not recorded, so both are asked. PrivateHost(false)
    // keeps a stop from creating a host.
    if (auto* main = Main())
    {
        main->StopRoutine(routine);
    }
    if (auto* priv = PrivateHost(false))
    {
        priv->StopRoutine(routine);
    }
}

void RoutineManager::StopRoutine(const std::string& name)
{
    if (auto* main = Main())
    {
        main->StopRoutine(name);
    }
    if (auto* priv = PrivateHost(false))
    {
        priv->StopRoutine(name);
    }
}

std::string RoutineManager::DumpRoutines()
{
    std::string out = "DumpRoutines\n";
    int count = 0;
    for (const auto& info : Routines())
    {
        // Entries whose object is gone are skipped and not counted.
        if (auto* obj = info.obj.Get())
        {
            const auto* go = dynamic_cast<const engine::GameObject*>(obj);
            out += FormatIndexed(" {0}: {1}\n", {go ? go->Name() : std::string("object"), info.desc});
            ++count;
        }
    }
    out += FormatIndexed("  count: {0}\n", {std::to_string(count)});
    OVDebug::Log(out);
    return out;
}

} // namespace Com::Orvane::Core
