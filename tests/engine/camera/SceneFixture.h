/*
 * Gives camera and physics tests a common scene. gtest builds a new fixture for each test and
 * calls SetUp before its body, so the world and camera start fresh.
 */
#pragma once
// A fresh world with a main camera at (0, 0, -10) looking along +z, a 720 x 1280 screen, and the
// board's layer names.
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

#include <gtest/gtest.h>

class SceneFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        engine::Layers::SetName(8, "Hero");
        engine::Layers::SetName(9, "Park");
        camObject = engine::GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->GetTransform().SetPosition({0, 0, -10});
        camera = camObject->AddComponent<engine::Camera>();
    }
    // The size goes to the collider, leaving the transform's scale alone.
    engine::GameObject* Box(const std::string& name, glm::vec3 pos, glm::vec3 size = glm::vec3(1.0f),
                            int layer = 0)
    {
        auto* o = engine::GameObject::Create(name);
        o->GetTransform().SetPosition(pos);
        o->SetLayer(layer);
        o->AddComponent<engine::BoxCollider>()->SetSize(size);
        return o;
    }
    // Must exist before SetUp creates objects, which land in it without being handed a world; the
    // pointers below do not own them.
    engine::World world;
    engine::GameObject* camObject = nullptr;
    engine::Camera* camera = nullptr;
};
