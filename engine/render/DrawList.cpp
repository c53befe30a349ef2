/*
 * Turns the world into a flat list of what to draw in one frame. Extract gathers views from the
 * cameras and the added view sources, sorts them by depth, and for each one walks the scene tree,
 * culling and sorting meshes and particles. It then has the user interface append its quads and
 * models, followed by the added quad sources. Scene views stop at canvases, because the interface
 * collects its 3D content separately through CollectSubtree. The frame list is refilled in place,
 * so its vectors keep their storage between frames.
 */
#include "engine/render/DrawList.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraFraming.h"
#include "engine/camera/Cameras.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine::render {

// Sums over the scene views, so a mesh seen by two views counts twice; particles and the
// interface's models are left out.
size_t FrameDrawList::MeshCount() const
{
    size_t n = 0;
    for (const auto& v : views)
    {
        n += v.opaque.size() + v.transparent.size();
    }
    return n;
}

// Ids start at 1 and are not reused after a removal, so a stale id cannot remove a newer source.
int RenderViews::AddSource(Source source)
{
    m_sources.emplace_back(m_nextId, std::move(source));
    return m_nextId++;
}

// An id that is not registered removes nothing.
void RenderViews::RemoveSource(int id)
{
    std::erase_if(m_sources, [id](const auto& s) { return s.first == id; });
}

std::vector<RenderView> RenderViews::Collect(World& world, int screenWidth, int screenHeight) const
{
    std::vector<RenderView> out;
    for (const auto& [id, source] : m_sources)
    {
        source(world, screenWidth, screenHeight, out);
    }
    // Stable, so that views of equal depth keep the order their sources gave.
    std::stable_sort(out.begin(), out.end(),
                     [](const RenderView& a, const RenderView& b) { return a.depth < b.depth; });
    return out;
}

int QuadSources::AddSource(Source source)
{
    m_sources.emplace_back(m_nextId, std::move(source));
    return m_nextId++;
}

void QuadSources::RemoveSource(int id)
{
    std::erase_if(m_sources, [id](const auto& s) { return s.first == id; });
}

void QuadSources::Collect(World& world, int screenWidth, int screenHeight, std::vector<QuadDraw>& out) const
{
    for (const auto& [id, source] : m_sources)
    {
        source(world, screenWidth, screenHeight, out);
    }
}

namespace {

// Bounding sphere against the six clip planes of the view-projection (Gribb-Hartmann planes).
bool SphereVisible(const glm::mat4& viewProjection, const glm::vec3& center, float radius)
{
    // glm stores columns; transposing makes m[i] a row, which the plane sums below need.
    glm::mat4 m = glm::transpose(viewProjection);
    const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                 m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (const auto& p : planes)
    {
        // The planes are not normalised, so the distance must be divided by the normal's length
        // before it can be compared with the radius. A plane without a direction cannot reject
        // anything and is skipped.
        float len = glm::length(glm::vec3(p));
        if (len <= 0.0f)
        {
            continue;
        }
        if ((glm::dot(glm::vec3(p), center) + p.w) / len < -radius)
        {
            return false;
        }
    }
    return true;
}

// The length of each of the first three columns is the scale along that axis. Taking the largest
// keeps a bounding sphere big enough under uneven scale: radius 0.5 scaled by (1, 3, 2) becomes
// 1.5.
float LargestScale(const glm::mat4& m)
{
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// Walks depth first, handing each object's world matrix down as the parent matrix of its children.
// It only appends to the lists; clearing and sorting are left to the callers.
void CollectMeshes(GameObject& object, const RenderView& view, const glm::mat4& viewProjection,
                   const glm::mat4& parentModel, float particleScale, bool skipUi, ViewDraws& out)
{
    if (!object.ActiveSelf() || object.IsDestroyPending())
    {
        return; // nothing below an inactive object is drawn
    }
    if (skipUi && object.GetComponent<ui::Canvas>())
    {
        return; // the interface draws its own trees, 3D content included
    }
    glm::mat4 model = parentModel * object.GetTransform().LocalMatrix();
    // The layer test hides only this object's own content; its children are still visited and
    // tested against their own layers.
    if ((view.cullingMask & Layers::Mask(object.Layer())) != 0)
    {
        for (const auto& c : object.Components())
        {
            auto* renderer = dynamic_cast<MeshRenderer*>(c.get());
            if (!renderer || !renderer->Enabled() || !renderer->mesh || renderer->mesh->IsEmpty())
            {
                continue;
            }
            const Bounds& b = renderer->mesh->GetBounds();
            glm::vec3 center = glm::vec3(model * glm::vec4(b.Center(), 1.0f));
            if (!SphereVisible(viewProjection, center, b.Radius() * LargestScale(model)))
            {
                continue;
            }
            MeshDraw d;
            d.mesh = renderer->mesh.get();
            d.model = model;
            d.material = renderer->material;
            // Measured to the centre of the bounds rather than the object's origin, so a mesh
            // modelled away from its pivot still sorts by where it appears.
            d.distance = glm::length(center - view.position);
            d.object = &object;
            // Alpha below 1 is enough to move a mesh to the blended list, even if the material is
            // not flagged transparent.
            bool blended = d.material.transparent || d.material.color.a < 1.0f;
            (blended ? out.transparent : out.opaque).push_back(d);
        }
        if (auto* ps = object.GetComponent<ParticleSystem>(); ps && ps->Enabled() && ps->ParticleCount() > 0)
        {
            for (const Particle& p : ps->Particles())
            {
                ParticleDraw d;
                d.position = glm::vec3(model * glm::vec4(p.position, 1.0f));
                // The object's own scale moves particles but does not resize them; only
                // particleScale does.
                d.size = p.size * particleScale;
                d.color = p.color;
                d.distance = glm::length(d.position - view.position);
                if (d.color.a > 0.0f && SphereVisible(viewProjection, d.position, d.size))
                {
                    out.particles.push_back(d);
                }
            }
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
    {
        CollectMeshes(*object.Child(i), view, viewProjection, model, particleScale, skipUi, out);
    }
}

// Overwrites whatever the list held before. Clearing instead of replacing the vectors keeps their
// capacity for the next frame.
void ExtractInto(World& world, const RenderView& view, ViewDraws& out)
{
    out.view = view;
    out.opaque.clear();
    out.transparent.clear();
    out.particles.clear();
    glm::mat4 vp = view.ViewProjection();
    Scene& scene = world.GetScene();
    for (size_t i = 0; i < scene.RootCount(); ++i)
    {
        if (GameObject* root = scene.Root(i))
        {
            CollectMeshes(*root, view, vp, glm::mat4(1.0f), 1.0f, true, out);
        }
    }
    DrawList::Sort(out);
}

} // namespace

// Appends without clearing or sorting, so several subtrees can share one list; call Sort once they
// are all in. Canvases do not stop this walk, unlike that of a scene view.
void DrawList::CollectSubtree(GameObject& object, const RenderView& view, const glm::mat4& parentModel,
                              float particleScale, ViewDraws& out)
{
    CollectMeshes(object, view, view.ViewProjection(), parentModel, particleScale, false, out);
}

// Stable sorting keeps items at equal distance in tree order, so they do not swap places between
// frames while the tree is unchanged.
void DrawList::Sort(ViewDraws& out)
{
    // Opaque near to far spares overdraw; transparent far to near blends correctly.
    std::stable_sort(out.opaque.begin(), out.opaque.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.distance < b.distance; });
    std::stable_sort(out.transparent.begin(), out.transparent.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });
    std::stable_sort(out.particles.begin(), out.particles.end(),
                     [](const ParticleDraw& a, const ParticleDraw& b) { return a.distance > b.distance; });
}

bool DrawList::IsInUi(const GameObject& object)
{
    for (const GameObject* o = &object; o; o = o->Parent())
    {
        if (o->GetComponent<ui::Canvas>())
        {
            return true;
        }
    }
    return false;
}

ViewDraws DrawList::ExtractView(World& world, const RenderView& view)
{
    ViewDraws out;
    ExtractInto(world, view, out);
    return out;
}

FrameDrawList DrawList::Extract(World& world, int screenWidth, int screenHeight)
{
    FrameDrawList out;
    Extract(world, screenWidth, screenHeight, out);
    return out;
}

void DrawList::Extract(World& world, int screenWidth, int screenHeight, FrameDrawList& out)
{
    std::vector<RenderView> views;
    if (auto* cameras = world.Find<Cameras>())
    {
        for (Camera* camera : cameras->All())
        {
            // A camera inside the interface is a model preview; the interface draws through it.
            if (IsInUi(camera->GetGameObject()))
            {
                continue;
            }
            // The window may have changed shape since the last update (a paused game is not updated).
            if (auto* framing = camera->GetGameObject().GetComponent<CameraFraming>();
                framing && framing->Enabled())
            {
                // Has to run before FromCamera below, which takes the view from the camera.
                framing->Apply(screenWidth, screenHeight);
            }
            views.push_back(RenderView::FromCamera(*camera));
        }
    }
    if (auto* sources = world.Find<RenderViews>())
    {
        auto more = sources->Collect(world, screenWidth, screenHeight);
        views.insert(views.end(), more.begin(), more.end());
    }
    // Collect sorted only its own views; this merges them with the cameras. At equal depth the
    // cameras come first, since they were added first.
    std::stable_sort(views.begin(), views.end(),
                     [](const RenderView& a, const RenderView& b) { return a.depth < b.depth; });
    // Cameras carry no clear settings: the lowest one clears to the scene background, those above
    // clear depth only and draw over it (the UI camera over the board).
    glm::vec4 background = world.Get<RenderSettings>().backgroundColor;
    for (size_t i = 0; i < views.size(); ++i)
    {
        // Only index 0 clears colour, whoever supplied it. If an added view not marked fromCamera
        // sorts lowest, no camera clears colour and that view's own settings stand.
        if (views[i].fromCamera)
        {
            views[i].clearColor = i == 0;
            views[i].background = background;
        }
    }
    // Resizing keeps the surviving entries, and with them the storage that ExtractInto reuses.
    out.views.resize(views.size());
    for (size_t i = 0; i < views.size(); ++i)
    {
        ExtractInto(world, views[i], out.views[i]);
    }
    out.quads.clear();
    out.uiModels.clear();
    auto& atlas = world.Get<GlyphAtlas>();
    UiDrawList::Collect(world, atlas, out);
    // Read after the interface has been collected, since drawing text may pack new glyphs and
    // change the key. The list only points at the world's atlas image and does not own it.
    out.glyphAtlas = &atlas.GetImage();
    out.glyphAtlasKey = atlas.Key();
    if (auto* quads = world.Find<QuadSources>())
    {
        // Comes last, so that quads appended here do not shift the positions recorded in the
        // interface models' quadIndex.
        quads->Collect(world, screenWidth, screenHeight, out.quads);
    }
}

} // namespace engine::render
