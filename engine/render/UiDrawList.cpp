#include "engine/render/UiDrawList.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Cameras.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <unordered_map>

namespace engine::render {

namespace {

using engine::ui::Canvas;

// Half the depth range of interface 3D content, in pixels either side of its panel.
constexpr float kUiDepth = 100000.0f;

// Where a node stands: its local space (origin at its pivot, its rectangle's units, y up) to
// screen pixels with y up, and its rectangle in that space.
struct Frame
{
    glm::mat4 toPixels{1.0f};
    glm::vec2 size{0.0f};
    glm::vec2 pivot{0.5f};

    glm::vec2 Min() const { return -size * pivot; }
    glm::vec2 Max() const { return size * (glm::vec2(1.0f) - pivot); }
};

// A preview camera inside the interface and the node it looks at (its parent).
struct Preview
{
    const Camera* camera = nullptr;
    const GameObject* target = nullptr;
};

struct Walk
{
    GlyphAtlas& atlas;
    FrameDrawList& frame;
    float screenHeight = 0.0f;
    float screenWidth = 0.0f;
    const std::vector<Preview>& previews;
};

struct NodeState
{
    Frame frame;
    glm::vec4 clip{0.0f, 0.0f, -1.0f, -1.0f};
    const Camera* preview = nullptr;
    // Below a node without a rectangle whose 3D content has been taken already.
    bool inModel = false;
};

glm::vec2 ToScreen(const Walk& w, const glm::mat4& toPixels, glm::vec2 local)
{
    glm::vec4 p = toPixels * glm::vec4(local, 0.0f, 1.0f);
    return {p.x, w.screenHeight - p.y};
}

// The quad of a local rectangle (y up) as screen corners: top left, top right, bottom right,
// bottom left.
QuadDraw Quad(const Walk& w, const glm::mat4& toPixels, glm::vec2 min, glm::vec2 max, const glm::vec4& color,
              const glm::vec4& clip)
{
    QuadDraw q;
    q.corners[0] = ToScreen(w, toPixels, {min.x, max.y});
    q.corners[1] = ToScreen(w, toPixels, {max.x, max.y});
    q.corners[2] = ToScreen(w, toPixels, {max.x, min.y});
    q.corners[3] = ToScreen(w, toPixels, {min.x, min.y});
    q.color = color;
    q.clip = clip;
    return q;
}

// The screen box around a local rectangle: x, y (top left), width, height.
glm::vec4 ScreenBox(const Walk& w, const Frame& f)
{
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (glm::vec2 c : {f.Min(), f.Max(), glm::vec2(f.Min().x, f.Max().y), glm::vec2(f.Max().x, f.Min().y)})
    {
        glm::vec2 s = ToScreen(w, f.toPixels, c);
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec4 Intersect(const glm::vec4& clip, const glm::vec4& r)
{
    if (clip.z < 0.0f)
    {
        return r;
    }
    float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
    float x1 = std::min(clip.x + clip.z, r.x + r.z), y1 = std::min(clip.y + clip.w, r.y + r.w);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

glm::vec2 SpriteSize(const engine::ui::Image& image)
{
    if (image.spriteSize.x > 0 && image.spriteSize.y > 0)
    {
        return image.spriteSize;
    }
    return glm::vec2(SpriteLibrary::Size(image.sprite));
}

// Rectangle layout of a child in its parent's frame, then its own rotation and scale about its pivot.
Frame ChildFrame(const Frame& parent, const engine::ui::RectTransform& rect, const Transform& t)
{
    glm::vec2 lo = parent.size * rect.anchorMin + rect.OffsetMin();
    glm::vec2 hi = parent.size * rect.anchorMax + rect.OffsetMax();
    Frame f;
    f.size = hi - lo;
    f.pivot = rect.pivot;
    glm::vec2 pivotInParent = parent.Min() + lo + f.size * rect.pivot;
    f.toPixels = glm::translate(parent.toPixels, glm::vec3(pivotInParent, 0.0f)) *
                 glm::mat4_cast(t.LocalRotation()) * glm::scale(glm::mat4(1.0f), t.LocalScale());
    return f;
}

bool Degenerate(const glm::mat4& m)
{
    return std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0]) < 1e-12f;
}

void EmitImage(Walk& w, const engine::ui::Image& image, const NodeState& s)
{
    glm::vec4 color = image.DrawColor();
    if (color.a <= 0.0f)
    {
        return;
    }
    glm::vec2 lo = s.frame.Min(), hi = s.frame.Max();
    glm::vec2 sprite = image.sprite.empty() ? glm::vec2(0) : SpriteSize(image);
    if (image.preserveAspect && sprite.x > 0 && sprite.y > 0)
    {
        glm::vec2 box = hi - lo;
        if (box.x > 0 && box.y > 0)
        {
            glm::vec2 fitted = sprite * std::min(box.x / sprite.x, box.y / sprite.y);
            glm::vec2 centre = (lo + hi) * 0.5f;
            lo = centre - fitted * 0.5f;
            hi = centre + fitted * 0.5f;
        }
    }
    if (image.type != engine::ui::Image::Type::Sliced || sprite.x <= 0 || sprite.y <= 0)
    {
        QuadDraw q = Quad(w, s.frame.toPixels, lo, hi, color, s.clip);
        q.texture = image.sprite;
        w.frame.quads.push_back(std::move(q));
        return;
    }
    // Nine slices: the corners keep their size (a sprite pixel is a canvas unit, scaled with the
    // node), the edges and the middle stretch. Our sprites carry no border data; their rounded
    // ends fit in 40 percent of the shorter side.
    float border = 0.4f * std::min(sprite.x, sprite.y);
    glm::vec2 uvBorder = glm::vec2(border) / sprite;
    glm::vec2 edge = glm::min(glm::vec2(border), (hi - lo) * 0.5f);
    const float xs[4] = {lo.x, lo.x + edge.x, hi.x - edge.x, hi.x};
    // Rows from the top: local y runs up, sprite v down.
    const float ys[4] = {hi.y, hi.y - edge.y, lo.y + edge.y, lo.y};
    const float us[4] = {0.0f, uvBorder.x, 1.0f - uvBorder.x, 1.0f};
    const float vs[4] = {0.0f, uvBorder.y, 1.0f - uvBorder.y, 1.0f};
    for (int row = 0; row < 3; ++row)
    {
        for (int col = 0; col < 3; ++col)
        {
            if (xs[col + 1] <= xs[col] || ys[row + 1] >= ys[row])
            {
                continue;
            }
            QuadDraw q =
                Quad(w, s.frame.toPixels, {xs[col], ys[row + 1]}, {xs[col + 1], ys[row]}, color, s.clip);
            q.texture = image.sprite;
            q.uvMin = {us[col], vs[row]};
            q.uvMax = {us[col + 1], vs[row + 1]};
            w.frame.quads.push_back(std::move(q));
        }
    }
}

void EmitText(Walk& w, const engine::ui::Text& text, const NodeState& s)
{
    float groupAlpha = engine::ui::CanvasGroup::EffectiveAlpha(&text.GetGameObject());
    if (groupAlpha <= 0.0f || text.text().empty())
    {
        return;
    }
    auto font = text.GetFont();
    if (!font || font->IsFallback())
    {
        return; // no glyph shapes to draw without a font file; the layout still holds
    }
    engine::ui::TextLayout layout = text.LayoutInRect();
    // Pixels per layout unit, upright: glyphs are rasterised at that height and the node's own
    // rotation and any stretch are left to the corners.
    float ppu = glm::length(glm::vec3(s.frame.toPixels[1]));
    if (ppu <= 0.0f)
    {
        return;
    }
    glm::vec2 topLeft(s.frame.Min().x, s.frame.Max().y);
    for (const auto& g : layout.glyphs)
    {
        float px = g.size * ppu;
        const AtlasGlyph& a = w.atlas.Get(*font, g.codepoint, px);
        if (a.size.x == 0)
        {
            continue;
        }
        // The glyph was rasterised at the rounded size; stretch it to the exact one.
        float k = px / std::max(1.0f, std::round(px)) / ppu;
        glm::vec2 pen = topLeft + glm::vec2(g.position.x, -g.position.y);
        glm::vec2 q0 = pen + glm::vec2(a.offset.x, -a.offset.y) * k;
        glm::vec2 q1 = q0 + glm::vec2(a.size.x, -a.size.y) * k;
        glm::vec4 color = g.color * text.tint;
        color.a *= groupAlpha;
        QuadDraw q = Quad(w, s.frame.toPixels, {q0.x, q1.y}, {q1.x, q0.y}, color, s.clip);
        q.texture = "#glyphs";
        q.uvMin = a.uvMin;
        q.uvMax = a.uvMax;
        w.frame.quads.push_back(std::move(q));
    }
}

// The view of interface 3D content: screen pixels with y up, looking into the screen (+z), over
// the clip rectangle only.
RenderView PixelView(const Walk& w, const glm::vec4& clip, uint32_t cullingMask)
{
    RenderView v;
    float left = clip.x, right = clip.x + clip.z;
    float bottom = w.screenHeight - (clip.y + clip.w), top = w.screenHeight - clip.y;
    v.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
    v.mirrored = true;
    v.projection = glm::ortho(left, right, bottom, top, -kUiDepth, kUiDepth);
    v.position = {(left + right) * 0.5f, (bottom + top) * 0.5f, -kUiDepth};
    v.viewport = {left / w.screenWidth, bottom / w.screenHeight, clip.z / w.screenWidth,
                  clip.w / w.screenHeight};
    v.clearColor = false;
    v.clearDepth = true;
    v.cullingMask = cullingMask;
    return v;
}

// 3D content of a node without a rectangle: placed in its parent's frame (one local unit is one
// unit of the parent's rectangle), drawn after the quads emitted so far.
void EmitModel(Walk& w, GameObject& node, const NodeState& s)
{
    glm::vec4 clip = s.clip.z < 0.0f ? glm::vec4(0, 0, w.screenWidth, w.screenHeight) : s.clip;
    clip = Intersect(clip, {0, 0, w.screenWidth, w.screenHeight});
    if (clip.z <= 0.0f || clip.w <= 0.0f)
    {
        return;
    }
    uint32_t mask = s.preview ? s.preview->CullingMask() : 0xFFFFFFFFu;
    auto& models = w.frame.uiModels;
    // Content that follows other content with no quad between shares its view and depth buffer.
    bool join = !models.empty() && models.back().quadIndex == w.frame.quads.size() &&
                models.back().clip == clip && models.back().draws.view.cullingMask == mask;
    if (!join)
    {
        UiModelDraws m;
        m.quadIndex = w.frame.quads.size();
        m.clip = clip;
        m.draws.view = PixelView(w, clip, mask);
        models.push_back(std::move(m));
    }
    UiModelDraws& m = models.back();
    size_t before = m.draws.opaque.size() + m.draws.transparent.size() + m.draws.particles.size();
    float scale = glm::length(glm::vec3(s.frame.toPixels[1]));
    DrawList::CollectSubtree(node, m.draws.view, s.frame.toPixels, scale, m.draws);
    if (m.draws.opaque.size() + m.draws.transparent.size() + m.draws.particles.size() == before && !join)
    {
        models.pop_back(); // nothing to draw there
        return;
    }
    DrawList::Sort(m.draws);
}

bool HoldsModel(const GameObject& node)
{
    if (!node.ActiveSelf())
    {
        return false;
    }
    for (const auto& c : node.Components())
    {
        if (dynamic_cast<const MeshRenderer*>(c.get()) || dynamic_cast<const ParticleSystem*>(c.get()))
        {
            return true;
        }
    }
    for (size_t i = 0; i < node.ChildCount(); ++i)
    {
        if (HoldsModel(*node.Child(i)))
        {
            return true;
        }
    }
    return false;
}

// A node and its subtree; a root canvas comes with its frame already set.
void WalkNode(Walk& w, GameObject& node, NodeState s, bool isRoot = false)
{
    if (!node.ActiveSelf())
    {
        return;
    }
    for (const Preview& p : w.previews)
    {
        if (p.target == &node)
        {
            s.preview = p.camera;
        }
    }
    auto* rect = node.GetComponent<engine::ui::RectTransform>();
    if (!rect && !isRoot)
    {
        // A 3D object held by the interface; any interface below it keeps its parent's frame.
        if (!s.inModel && HoldsModel(node))
        {
            EmitModel(w, node, s);
        }
        s.inModel = true;
    }
    else
    {
        if (rect && !isRoot)
        {
            s.frame = ChildFrame(s.frame, *rect, node.GetTransform());
        }
        if (s.preview && s.preview->GetGameObject().Parent() == &node)
        {
            // The preview camera sees its view's rectangle.
            s.clip = Intersect(s.clip, ScreenBox(w, s.frame));
        }
        if (Degenerate(s.frame.toPixels))
        {
            return; // scaled to nothing (a view put away on the hidden layer)
        }
        auto* mask = node.GetComponent<engine::ui::Mask>();
        bool drawSelf = !(mask && mask->Enabled() && !mask->showMaskGraphic);
        if (drawSelf)
        {
            if (auto* image = node.GetComponent<engine::ui::Image>(); image && image->Enabled())
            {
                EmitImage(w, *image, s);
            }
            if (auto* text = node.GetComponent<engine::ui::Text>(); text && text->Enabled())
            {
                EmitText(w, *text, s);
            }
        }
        if (mask && mask->Enabled())
        {
            s.clip = Intersect(s.clip, ScreenBox(w, s.frame));
        }
    }
    for (size_t i = 0; i < node.ChildCount(); ++i)
    {
        WalkNode(w, *node.Child(i), s);
    }
}

// The frame of a root canvas: the whole canvas at the canvas's scale, origin at its pivot.
Frame RootFrame(const Canvas& canvas)
{
    Frame f;
    f.size = canvas.CanvasSize();
    if (auto* rect = canvas.GetGameObject().GetComponent<engine::ui::RectTransform>())
    {
        f.pivot = rect->pivot;
    }
    float s = canvas.ScaleFactor();
    f.toPixels = glm::scale(glm::mat4(1.0f), glm::vec3(s, s, s)) *
                 glm::translate(glm::mat4(1.0f), glm::vec3(f.size * f.pivot, 0.0f));
    return f;
}

} // namespace

void UiDrawList::Collect(World& world, GlyphAtlas& atlas, FrameDrawList& out)
{
    // Root canvases: a canvas nested in another draws as part of its parent's walk.
    std::vector<Canvas*> canvases;
    world.GetScene().ForEachObject([&](GameObject& o) {
        auto* c = o.GetComponent<Canvas>();
        if (!c || !c->IsActiveAndEnabled())
        {
            return;
        }
        for (GameObject* p = o.Parent(); p; p = p->Parent())
        {
            if (p->GetComponent<Canvas>())
            {
                return;
            }
        }
        canvases.push_back(c);
    });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Preview> previews;
    if (auto* cameras = world.Find<Cameras>())
    {
        for (Camera* camera : cameras->All())
        {
            GameObject* target = camera->GetGameObject().Parent();
            if (target && DrawList::IsInUi(*target))
            {
                previews.push_back({camera, target});
            }
        }
    }
    Walk w{atlas, out, static_cast<float>(world.ScreenHeight()), static_cast<float>(world.ScreenWidth()),
           previews};
    for (Canvas* c : canvases)
    {
        NodeState s;
        s.frame = RootFrame(*c);
        WalkNode(w, c->GetGameObject(), s, true);
    }
}

} // namespace engine::render
