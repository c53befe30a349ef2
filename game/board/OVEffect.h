#pragma once
// Loads effect templates by name from "Effects/Prefabs/".
#include "engine/core/Object.h"

#include <string>

namespace engine {
class GameObject;
}

class OVEffect
{
  public:
    static constexpr const char* PathPrefix = "Effects/Prefabs/";

    // The effect under parent with its particles scaled; nullptr (and a log line) when it cannot load.
    static engine::GameObject* CreateOVEffect(const std::string& effectName, engine::GameObject* parent,
                                              float scale);
    // The effect under parent, unscaled; also kept as effect().
    static engine::GameObject* CreateOVEffect(const std::string& effectName, engine::GameObject* parent);
    // The last effect loaded without a scale (null once destroyed).
    static engine::GameObject* effect();

  private:
    static engine::GameObject* Load(const std::string& effectName, engine::GameObject* parent);
};
