#include "game/art/ArtModel.h"

#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplinePath.h"
#include "game/art/ArtLibrary.h"
#include "game/art/BoardArt.h"
#include "game/board/BoardLayers.h"
#include "game/board/ModelLook.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

namespace {

// Bit for bit, so that a fit of -0 after one of +0 is still written as it always was.
bool SameBits(const glm::vec3& a, const glm::vec3& b)
{
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are what is compared
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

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

unsigned ArtModel::UpdatePhases() const
{
    // The tint, the fit and the plate are only seen.
    return GetGameObject().GetWorld().DrawsNothing() ? 0u : unsigned(kLateUpdatePhase);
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
    // Most pieces (the track's scenery) take no tint and need no fit: nothing to look up.
    ModelLook* look = m_look.Get();
    bool vehicle = m_art.starts_with("Hero/");
    if (!look && !vehicle)
    {
        return;
    }
    auto* renderer = GetGameObject().GetComponent<engine::render::MeshRenderer>();
    if (renderer && look)
    {
        renderer->material.color = material.color * look->tint;
        // A see-through tint (a vehicle out racing) is blended over its slot.
        renderer->material.transparent = material.transparent || look->tint.a < 1.0f;
    }
    if (vehicle)
    {
        FitVehicle(renderer);
    }
}

void ArtModel::FitVehicle(engine::render::MeshRenderer* renderer)
{
    if (!renderer || !renderer->mesh || renderer->mesh->IsEmpty())
    {
        return;
    }
    engine::GameObject& self = GetGameObject();
    // The track camera shows the whole lap, over a hundred vehicle lengths: out there (the board
    // moves a racing vehicle to the model layer) every vehicle is drawn one readable length.
    // One walk up to a canvas a frame: it is the costly part of this component.
    bool inUi = engine::render::DrawList::IsInUi(self);
    bool racing = self.Layer() == BoardLayers::Model && !inUi;
    const engine::render::Bounds& bounds = renderer->mesh->GetBounds();
    glm::vec3 size = bounds.Size();
    float scale = 1.0f;
    if (racing)
    {
        // The racing twin hangs under the track's root, which is unscaled: local units are world units.
        scale = size.z > 0.0f ? RacingLength / size.z : 1.0f;
    }
    else
    {
        float byWidth = size.x > 0.0f ? ParkedWidth / size.x : 1.0f;
        float byLength = size.z > 0.0f ? ParkedLength / size.z : 1.0f;
        scale = std::min(byWidth, byLength);
    }
    ShowBadge(!racing && !inUi);
    glm::vec3 center = bounds.Center();
    // The vehicle's clips (the pop of its arrival, the bob while it stands) move its "Body"; the
    // drawn piece takes the same motion.
    glm::vec3 motionScale(1.0f), motionOffset(0.0f);
    if (!m_bodySearched)
    {
        m_bodySearched = true;
        m_body = self.Parent() ? self.Parent()->FindChild("Body") : nullptr;
    }
    if (engine::GameObject* body = m_body.Get())
    {
        motionScale = body->GetTransform().LocalScale();
        motionOffset = body->GetTransform().LocalPosition();
    }
    glm::vec3 s = scale * motionScale;
    // Centred on the vehicle's own point, standing on it.
    glm::vec3 at = motionOffset + glm::vec3(-center.x * s.x, -bounds.min.y * s.y, -center.z * s.z);
    // Mostly the same fit as last frame: setting it again would only tell the world that a pose
    // moved, and have trigger contacts looked for again.
    engine::Transform& transform = GetTransform();
    if (!SameBits(transform.LocalScale(), s))
    {
        transform.SetLocalScale(s);
    }
    if (!SameBits(transform.LocalPosition(), at))
    {
        transform.SetLocalPosition(at);
    }
}

void ArtModel::ShowBadge(bool shown)
{
    engine::GameObject* vehicle = GetGameObject().Parent();
    if (!vehicle)
    {
        return;
    }
    if (!m_badge)
    {
        m_badge = vehicle->FindChild(BadgeName);
    }
    engine::GameObject* badge = m_badge.Get();
    if (!shown)
    {
        if (badge && badge->ActiveSelf())
        {
            badge->SetActive(false);
        }
        return;
    }
    if (!badge)
    {
        badge = engine::GameObject::Create(BadgeName, vehicle);
        // In the slot's front left corner, above the roof of any vehicle, so it is never hidden.
        badge->GetTransform().SetLocalPosition({-0.66f, 1.0f, -0.86f});
        badge->AddComponent<engine::render::MeshRenderer>()->material.lit = false;
        m_badge = badge;
    }
    if (!badge->ActiveSelf())
    {
        badge->SetActive(true);
    }
    badge->SetLayer(vehicle->Layer());
    // The plate follows the piece shown (its level after SetArt).
    if (m_badgeArt.size() != m_art.size() + 1 || m_badgeArt.compare(6, std::string::npos, m_art, 5) != 0)
    {
        m_badgeArt = "Badge/" + m_art.substr(5);
        if (auto* renderer = badge->GetComponent<engine::render::MeshRenderer>())
        {
            renderer->mesh = ArtLibrary::Instance().Get(m_badgeArt);
        }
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
            // Sampled from the finish trigger on, so the chequered line is drawn where laps pay.
            float start = 0.0f;
            if (engine::GameObject* finish = self.Parent() ? self.Parent()->FindChild("CarScore") : nullptr)
            {
                glm::vec3 at = finish->GetTransform().LocalPosition();
                float best = 1e30f;
                for (int i = 0; i < 512; ++i)
                {
                    float d = path->Length() * static_cast<float>(i) / 512.0f;
                    glm::vec3 p = path->LocalPointAt(d) - at;
                    if (float dist = glm::dot(p, p); dist < best)
                    {
                        best = dist;
                        start = d;
                    }
                }
            }
            std::vector<glm::vec3> points;
            int steps = std::max(16, static_cast<int>(path->Length() / 2.0f));
            for (int i = 0; i < steps; ++i)
            {
                points.push_back(path->LocalPointAt(
                    std::fmod(start + path->Length() * static_cast<float>(i) / steps, path->Length())));
            }
            engine::render::MeshBuilder b;
            b.Append(*BoardArt::Track(points, TrackWidth));
            b.Append(*BoardArt::TrackScenery(points, TrackWidth));
            renderer->mesh = b.Build();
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
