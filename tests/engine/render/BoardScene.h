#pragma once
// A full board built from our art, for renderer tests and the frame benchmark: ground, track,
// billboard, twelve apron slots each holding a vehicle, eight vehicles out on the track, the
// drone, a merge effect, and one board camera looking down at it all.
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/art/ArtModel.h"
#include "game/art/BoardArt.h"

#include <string>

namespace testing_board {

inline engine::GameObject* Piece(const std::string& art, glm::vec3 position,
                                 engine::GameObject* parent = nullptr, float yaw = 0.0f)
{
    auto* o = engine::GameObject::Create(art, parent);
    o->GetTransform().SetLocalPosition(position);
    o->GetTransform().SetLocalEulerAngles({0, yaw, 0});
    o->AddComponent<ArtModel>()->SetArt(art);
    return o;
}

inline engine::render::RenderView BoardView(int width, int height)
{
    auto v = engine::render::RenderView::Perspective({0, 62, 48}, {0, 0, -2}, 52.0f,
                                                     static_cast<float>(width) / static_cast<float>(height));
    v.background = {0.36f, 0.62f, 0.86f, 1};
    return v;
}

// Builds the board in the current world and adds the board camera as a view source.
inline void Build(engine::World& world)
{
    Piece("Ground", {0, -0.01f, 0});
    Piece("Track", {0, 0, -22});
    Piece("Billboard", {0, 0, -36});
    auto* apron = engine::GameObject::Create("PartLot");
    apron->GetTransform().SetLocalPosition({-20, 0, 2});
    for (int i = 0; i < 12; ++i)
    {
        glm::vec3 slot{(i % 4) * 13.0f, 0, (i / 4) * 11.0f};
        Piece("ParkPad", slot, apron);
        Piece("Hero/" + std::to_string(i * 3 + 1), slot + glm::vec3(0, 0.1f, 0), apron, 180.0f);
    }
    auto path = BoardArt::DefaultTrackPath();
    for (int i = 0; i < 8; ++i)
    {
        Piece("Hero/" + std::to_string(i * 5 + 2), path[i * 2] + glm::vec3(0, 0, -22), nullptr, 90.0f);
    }
    Piece("Drone", {10, 14, -8});
    // A merge puff over a slot of the second row, as the game's effect template has it.
    if (auto* puff = world.GetResources().Instantiate("Effects/Prefabs/Effect-hecheng"))
    {
        puff->GetTransform().SetLocalPosition({-7, 3, 13});
    }
    world.Get<engine::render::RenderViews>().AddSource(
        [](engine::World&, int w, int h, std::vector<engine::render::RenderView>& out) {
            out.push_back(BoardView(w, h));
        });
}

} // namespace testing_board
