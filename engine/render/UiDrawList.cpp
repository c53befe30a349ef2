#include "engine/render/UiDrawList.h"

#include "engine/core/World.h"
#include "engine/render/GlyphAtlas.h"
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

#include <algorithm>

namespace engine::render {

namespace {

using engine::ui::Canvas;

struct Walk
{
    const Canvas& canvas;
    GlyphAtlas& atlas;
    std::vector<QuadDraw>& out;
};

QuadDraw Quad(glm::vec2 topLeft, glm::vec2 bottomRight, const glm::vec4& color, const glm::vec4& clip)
{
    QuadDraw q;
    q.corners[0] = topLeft;
    q.corners[1] = {bottomRight.x, topLeft.y};
    q.corners[2] = bottomRight;
    q.corners[3] = {topLeft.x, bottomRight.y};
    q.color = color;
    q.clip = clip;
    return q;
}

// A canvas rectangle (y up) as screen top-left and bottom-right corners (y down).
std::pair<glm::vec2, glm::vec2> ScreenRect(const Canvas& canvas, const engine::ui::Rect& r)
{
    return {canvas.CanvasToScreen({r.min.x, r.max.y}), canvas.CanvasToScreen({r.max.x, r.min.y})};
}

glm::vec4 Intersect(const glm::vec4& clip, glm::vec2 topLeft, glm::vec2 bottomRight)
{
    glm::vec4 r{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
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

void EmitImage(Walk& w, const engine::ui::Image& image, const engine::ui::RectTransform& rect,
               const glm::vec4& clip)
{
    glm::vec4 color = image.DrawColor();
    if (color.a <= 0.0f)
    {
        return;
    }
    auto [tl, br] = ScreenRect(w.canvas, rect.WorldRect());
    if (image.preserveAspect && !image.sprite.empty())
    {
        glm::vec2 s = SpriteSize(image);
        glm::vec2 box = br - tl;
        if (s.x > 0 && s.y > 0 && box.x > 0 && box.y > 0)
        {
            float scale = std::min(box.x / s.x, box.y / s.y);
            glm::vec2 fitted = s * scale;
            glm::vec2 centre = (tl + br) * 0.5f;
            tl = centre - fitted * 0.5f;
            br = centre + fitted * 0.5f;
        }
    }
    glm::vec2 sprite = image.sprite.empty() ? glm::vec2(0) : SpriteSize(image);
    if (image.type != engine::ui::Image::Type::Sliced || sprite.x <= 0 || sprite.y <= 0)
    {
        QuadDraw q = Quad(tl, br, color, clip);
        q.texture = image.sprite;
        w.out.push_back(std::move(q));
        return;
    }
    // Nine slices: the corners keep their size (a sprite pixel is a canvas unit), the edges and
    // the middle stretch. Our sprites carry no border data; their rounded ends fit in 40 percent
    // of the shorter side.
    float border = 0.4f * std::min(sprite.x, sprite.y);
    glm::vec2 uvBorder = glm::vec2(border) / sprite;
    glm::vec2 size = br - tl;
    glm::vec2 screenBorder = glm::min(glm::vec2(border * w.canvas.ScaleFactor()), size * 0.5f);
    const float xs[4] = {tl.x, tl.x + screenBorder.x, br.x - screenBorder.x, br.x};
    const float ys[4] = {tl.y, tl.y + screenBorder.y, br.y - screenBorder.y, br.y};
    const float us[4] = {0.0f, uvBorder.x, 1.0f - uvBorder.x, 1.0f};
    const float vs[4] = {0.0f, uvBorder.y, 1.0f - uvBorder.y, 1.0f};
    for (int row = 0; row < 3; ++row)
    {
        for (int col = 0; col < 3; ++col)
        {
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row])
            {
                continue;
            }
            QuadDraw q = Quad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, color, clip);
            q.texture = image.sprite;
            q.uvMin = {us[col], vs[row]};
            q.uvMax = {us[col + 1], vs[row + 1]};
            w.out.push_back(std::move(q));
        }
    }
}

void EmitText(Walk& w, const engine::ui::Text& text, const engine::ui::RectTransform& rect,
              const glm::vec4& clip)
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
    auto [tl, br] = ScreenRect(w.canvas, rect.WorldRect());
    // Layout units to screen pixels: the canvas scale times the node's own scale.
    glm::vec2 scale = w.canvas.ScaleFactor() * rect.WorldScale();
    for (const auto& g : layout.glyphs)
    {
        float px = g.size * scale.y;
        const AtlasGlyph& a = w.atlas.Get(*font, g.codepoint, px);
        if (a.size.x == 0)
        {
            continue;
        }
        // The glyph was rasterised at the rounded size; stretch it to the exact one.
        float k = px / std::max(1.0f, std::round(px));
        glm::vec2 pen = tl + g.position * scale;
        glm::vec2 q0 = pen + glm::vec2(a.offset) * k;
        glm::vec2 q1 = q0 + glm::vec2(a.size) * k;
        glm::vec4 color = g.color * text.tint;
        color.a *= groupAlpha;
        QuadDraw q = Quad(q0, q1, color, clip);
        q.texture = "#glyphs";
        q.uvMin = a.uvMin;
        q.uvMax = a.uvMax;
        w.out.push_back(std::move(q));
    }
}

void WalkNode(Walk& w, GameObject& node, glm::vec4 clip)
{
    if (!node.ActiveSelf())
    {
        return;
    }
    auto* rect = node.GetComponent<engine::ui::RectTransform>();
    auto* mask = node.GetComponent<engine::ui::Mask>();
    bool drawSelf = !(mask && mask->Enabled() && !mask->showMaskGraphic);
    if (rect)
    {
        glm::vec4 ownClip = clip;
        if (drawSelf)
        {
            if (auto* image = node.GetComponent<engine::ui::Image>(); image && image->Enabled())
            {
                EmitImage(w, *image, *rect, ownClip);
            }
            if (auto* text = node.GetComponent<engine::ui::Text>(); text && text->Enabled())
            {
                EmitText(w, *text, *rect, ownClip);
            }
        }
        if (mask && mask->Enabled())
        {
            auto [tl, br] = ScreenRect(w.canvas, rect->WorldRect());
            clip = Intersect(clip, tl, br);
        }
    }
    for (size_t i = 0; i < node.ChildCount(); ++i)
    {
        WalkNode(w, *node.Child(i), clip);
    }
}

} // namespace

void UiDrawList::Collect(World& world, GlyphAtlas& atlas, std::vector<QuadDraw>& out)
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
    for (Canvas* c : canvases)
    {
        Walk w{*c, atlas, out};
        WalkNode(w, c->GetGameObject(), glm::vec4(0, 0, -1, -1));
    }
}

} // namespace engine::render
