#pragma once
// The vehicle model of every level, built by code. Levels come in families of five that share a
// body shape (kart, buggy, coupe, racer, jet racer, rocket, ...), and within and across families
// the colour, size and trim change, so that no two levels look alike and a higher level always
// looks grander: larger, more parts, and gold trim from the upper families on.
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>
#include <memory>

class VehicleArt
{
  public:
    // Families of body shapes; levels past the last family keep its shape and keep growing.
    static constexpr int FamilyCount = 8;

    struct Look
    {
        int family = 0;  // 0 = kart ... FamilyCount - 1
        int variant = 0; // 0..4 inside the family
        glm::vec4 body{1.0f};
        glm::vec4 accent{1.0f};
        float scale = 1.0f;
        bool goldTrim = false;
        bool wing = false;
    };

    static Look LookOf(int level);
    // The model of a level, standing on y = 0, facing +z, about 4 units long at level 1.
    static std::shared_ptr<engine::render::Mesh> Build(int level);
};
