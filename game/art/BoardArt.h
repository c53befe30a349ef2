#pragma once
// The other pieces of the board, built by code: an apron slot with its two door leaves, the sign a
// slot shows while its vehicle races, the track ribbon with kerbs and a finish line, the
// billboard, the drop box, the gift drone, a standing driver, coin and diamond pieces, and the
// puffs, sparks and halos that effects are made of.
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

class BoardArt
{
  public:
    // Apron slot: a painted pad with a hangar frame; the leaves are separate so they can slide.
    static std::shared_ptr<engine::render::Mesh> ParkPad();
    // One door leaf, hinged at x = 0, extending towards -x (left) or +x (right).
    static std::shared_ptr<engine::render::Mesh> DoorLeaf(bool left);
    // The mark a slot shows while its vehicle races: a flat chequered flag inside the slot.
    static std::shared_ptr<engine::render::Mesh> Sign();
    // The round plate with a level number that a parked vehicle carries.
    static std::shared_ptr<engine::render::Mesh> LevelBadge(int level);
    static glm::vec4 BadgeColor(int level);
    // The track along a closed path in the xz plane: tarmac, red and white kerbs on both edges,
    // and a chequered finish line across the first point.
    static std::shared_ptr<engine::render::Mesh> Track(const std::vector<glm::vec3>& path,
                                                       float width = 6.0f);
    // The ground under everything: striped grass.
    static std::shared_ptr<engine::render::Mesh> Ground(float size);
    // The concrete slab under the apron's slots, size in the apron's units.
    static std::shared_ptr<engine::render::Mesh> Apron(glm::vec2 size);
    // Trees and spectator stands around a lap, clear of its tarmac.
    static std::shared_ptr<engine::render::Mesh> TrackScenery(const std::vector<glm::vec3>& path,
                                                              float width);
    static std::shared_ptr<engine::render::Mesh> Billboard();
    static std::shared_ptr<engine::render::Mesh> DropBox();
    static std::shared_ptr<engine::render::Mesh> Drone();
    static std::shared_ptr<engine::render::Mesh> StandingDriver();
    // A golden disc with a raised rim, standing upright.
    static std::shared_ptr<engine::render::Mesh> Coin();
    // A blue cut gem.
    static std::shared_ptr<engine::render::Mesh> Diamond();
    static std::shared_ptr<engine::render::Mesh> SmokePuff();
    static std::shared_ptr<engine::render::Mesh> Spark(const glm::vec4& color);
    // A flat ring on the ground (selection halo).
    static std::shared_ptr<engine::render::Mesh> Halo(const glm::vec4& color);
    // The default lap: a rounded rectangle of control points.
    static std::vector<glm::vec3> DefaultTrackPath();
};
