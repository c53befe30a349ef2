#include "game/art/ArtModel.h"

#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplinePath.h"
#include "game/art/ArtLibrary.h"
#include "game/art/BoardArt.h"
#include "game/board/BoardLayers.h"
#include "game/board/ModelLook.h"

#include <algorithm>

#include <nlohmann/json.hpp>

void ArtModel::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& /*context*/)
{
    m_art = fields.value("art", m_art);
    if (auto it = fields.find("color"); it != fields.end() && it->is_array() && it->size() == 4)
    {
        material.color = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                          (*it)[3].get<float>()};
    }
    material.lit = fields.value("lit", material.lit);
    material.transparent = fields.value("transparent", material.transparent);
    material.emission = fields.value("emission", material.emission);
}

void ArtModel::Awake()
{
    m_awake = true;
    Show();
}

void ArtModel::LateUpdate()
{
    if (!m_lookSearched)
    {
        m_lookSearched = true;
        engine::GameObject& self = GetGameObject();
        ModelLook* look = self.GetComponent<ModelLook>();
        if (!look && self.Parent())
        {
            look = self.Parent()->GetComponentInChildren<ModelLook>(true);
        }
        m_look = look;
    }
    auto* renderer = GetGameObject().GetComponent<engine::render::MeshRenderer>();
    if (renderer && m_look)
    {
        renderer->material.color = material.color * m_look->tint;
    }
    if (m_art.rfind("Hero/", 0) == 0)
    {
        // The track camera shows the whole lap, over a hundred vehicle lengths: out there (the board
        // moves a racing vehicle to the model layer) a vehicle is drawn larger so it still reads.
        engine::GameObject& self = GetGameObject();
        if (!m_baseScaleTaken)
        {
            m_baseScale = GetTransform().LocalScale();
            m_baseScaleTaken = true;
        }
        bool racing = self.Layer() == BoardLayers::Model && !engine::render::DrawList::IsInUi(self);
        GetTransform().SetLocalScale(m_baseScale * (racing ? RacingScale : 1.0f));
    }
}

void ArtModel::SetArt(std::string art)
{
    m_art = std::move(art);
    if (m_awake)
    {
        Show();
    }
}

void ArtModel::Show()
{
    engine::GameObject& self = GetGameObject();
    auto* renderer = self.GetComponent<engine::render::MeshRenderer>();
    if (!renderer)
    {
        renderer = self.AddComponent<engine::render::MeshRenderer>();
    }
    renderer->mesh = m_art.empty() ? nullptr : ArtLibrary::Instance().Get(m_art);
    if (m_art == "Track")
    {
        // A track ribbon follows the path it sits on, sampled every couple of units.
        const engine::SplinePath* path = self.GetComponent<engine::SplinePath>();
        if (!path && self.Parent())
        {
            path = self.Parent()->GetComponent<engine::SplinePath>();
        }
        if (path && path->Length() > 0)
        {
            std::vector<glm::vec3> points;
            int steps = std::max(16, static_cast<int>(path->Length() / 2.0f));
            for (int i = 0; i < steps; ++i)
            {
                points.push_back(path->LocalPointAt(path->Length() * static_cast<float>(i) / steps));
            }
            renderer->mesh = BoardArt::Track(points);
        }
    }
    renderer->material = material;
    if (m_art != "ParkPad")
    {
        return;
    }
    // The leaves meet in the middle of the front edge when the door is shut.
    for (auto [name, art] : {std::pair{LeftLeafName, "DoorLeft"}, std::pair{RightLeafName, "DoorRight"}})
    {
        engine::GameObject* leaf = self.FindChild(name);
        if (!leaf)
        {
            leaf = engine::GameObject::Create(name, &self);
            leaf->SetLayer(self.Layer());
            leaf->GetTransform().SetLocalPosition({0.0f, 0.1f, 3.3f});
        }
        auto* leafRenderer = leaf->GetComponent<engine::render::MeshRenderer>();
        if (!leafRenderer)
        {
            leafRenderer = leaf->AddComponent<engine::render::MeshRenderer>();
        }
        leafRenderer->mesh = ArtLibrary::Instance().Get(art);
    }
}
