#pragma once
// The meshes of our art by name, built once per world and shared by every object that shows them:
// "Hero/7" (the vehicle of level 7), "ParkPad", "DoorLeft", "DoorRight", "Sign", "Track", "Ground",
// "Billboard", "Box", "Drone", "Driver", "Coin", "Diamond", "Smoke", "Spark", "Halo".
#include "engine/render/Mesh.h"

#include <map>
#include <memory>
#include <string>

class ArtLibrary
{
  public:
    static ArtLibrary& Instance();

    // The mesh of a name, or nullptr (and one log line) for a name we have no art for.
    std::shared_ptr<const engine::render::Mesh> Get(const std::string& name);

  private:
    std::shared_ptr<engine::render::Mesh> Make(const std::string& name) const;

    std::map<std::string, std::shared_ptr<const engine::render::Mesh>> m_meshes;
};
