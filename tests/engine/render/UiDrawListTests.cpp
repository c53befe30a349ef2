#include "engine/render/UiDrawList.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine::render;
namespace ui = engine::ui;

namespace {

// A 720 x 1280 canvas on a 360 x 640 screen: half a pixel per canvas unit.
class UiDrawListTests : public ::testing::Test
{
  protected:
    UiDrawListTests() : scope(world)
    {
        world.SetScreenSize(360, 640);
        root = Canvas("Canvas", 0);
    }

    engine::GameObject* Canvas(const char* name, int order)
    {
        auto* node = engine::GameObject::Create(name);
        auto* rect = ui::RectTransform::Of(node);
        rect->sizeDelta = {720, 1280};
        node->AddComponent<ui::Canvas>()->sortingOrder = order;
        return node;
    }
    // A node at a canvas-space centre and size (anchored at the bottom left of its parent).
    engine::GameObject* Node(const char* name, engine::GameObject* parent, glm::vec2 centre, glm::vec2 size)
    {
        auto* node = engine::GameObject::Create(name, parent);
        auto* rect = ui::RectTransform::Of(node);
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = centre;
        rect->sizeDelta = size;
        return node;
    }
    ui::Image* Picture(const char* name, engine::GameObject* parent, glm::vec2 centre, glm::vec2 size,
                       std::string sprite = {})
    {
        auto* image = Node(name, parent, centre, size)->AddComponent<ui::Image>();
        image->sprite = std::move(sprite);
        return image;
    }
    std::vector<QuadDraw> Collect()
    {
        world.Step(0.0f);
        frame = {};
        UiDrawList::Collect(world, atlas, frame);
        return frame.quads;
    }

    engine::World world;
    engine::World::Scope scope;
    GlyphAtlas atlas;
    FrameDrawList frame;
    engine::GameObject* root = nullptr;
};

} // namespace

TEST_F(UiDrawListTests, ImagesInCanvasOrderThenSiblingOrderInScreenPixels)
{
    auto* top = Canvas("Popup", 5);
    Picture("popup", top, {360, 640}, {200, 200});
    auto* panel = Picture("panel", root, {360, 1180}, {720, 200}, "Images/Common/gold_24");
    Picture("child", &panel->GetGameObject(), {100, 100}, {50, 50});
    Picture("later sibling", root, {100, 100}, {100, 100})->color = {1, 0, 0, 1};
    auto quads = Collect();
    ASSERT_EQ(quads.size(), 4u);
    // The panel fills the top 200 canvas units: the top 100 screen pixels.
    EXPECT_EQ(quads[0].texture, "Images/Common/gold_24");
    EXPECT_EQ(quads[0].corners[0], glm::vec2(0, 0));
    EXPECT_EQ(quads[0].corners[2], glm::vec2(360, 100));
    EXPECT_EQ(quads[1].texture, "");
    EXPECT_EQ(quads[1].corners[0], glm::vec2(37.5f, 37.5f)) << "a child is placed in its parent's rectangle";
    EXPECT_EQ(quads[2].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(quads[2].corners[3], glm::vec2(25, 615)) << "canvas y runs up, screen y down";
    // The higher sorting order draws last, whatever the creation order.
    EXPECT_EQ(quads[3].corners[0], glm::vec2(130, 270));
}

TEST_F(UiDrawListTests, MasksClipTheirSubtreeAndGroupsFadeIt)
{
    auto* view = Picture("view", root, {360, 640}, {400, 400});
    view->GetGameObject().AddComponent<ui::Mask>()->showMaskGraphic = false;
    auto* inner = Picture("inner", &view->GetGameObject(), {200, 200}, {800, 100});
    auto* faded = engine::GameObject::Create("faded", root);
    ui::RectTransform::Of(faded);
    faded->AddComponent<ui::CanvasGroup>()->alpha = 0.25f;
    Picture("ghost", faded, {100, 100}, {10, 10})->color = {1, 1, 1, 0.8f};
    auto* hidden = Picture("hidden", root, {100, 100}, {10, 10});
    hidden->GetGameObject().SetActive(false);
    auto* transparent = Picture("invisible", root, {100, 100}, {10, 10});
    transparent->color.a = 0.0f;

    auto quads = Collect();
    ASSERT_EQ(quads.size(), 2u) << "the mask graphic, the hidden and the invisible image are not drawn";
    EXPECT_EQ(quads[0].corners[0].x,
              inner->GetGameObject().GetComponent<ui::RectTransform>()->WorldRect().min.x * 0.5f)
        << "clipping keeps the quad whole; the scissor cuts it";
    // Clipped to the mask's 400 x 400 units: 200 x 200 pixels around the screen centre.
    EXPECT_EQ(quads[0].clip, glm::vec4(80, 220, 200, 200));
    EXPECT_FLOAT_EQ(quads[1].color.a, 0.2f);
    EXPECT_LT(quads[1].clip.z, 0.0f) << "outside the mask nothing is clipped";
}

TEST_F(UiDrawListTests, TextBecomesAtlasGlyphsAtTheirLayoutPlaces)
{
    if (ui::Font::Default()->IsFallback())
    {
        GTEST_SKIP() << "no font file here: " << ui::Font::FontPath();
    }
    auto* node = Node("label", root, {360, 640}, {600, 100});
    auto* text = node->AddComponent<ui::Text>();
    text->fontSize = 40;
    text->SetText("A <color=#FF0000FF>金币</color>");
    auto quads = Collect();
    ASSERT_EQ(quads.size(), 3u) << "one quad per visible glyph, none for the space";
    auto layout = text->LayoutInRect();
    // The rectangle spans canvas (60, 590) to (660, 690): its top left is screen (30, 295).
    const glm::vec2 rectTopLeft(30, 295);
    for (const auto& q : quads)
    {
        EXPECT_EQ(q.texture, "#glyphs");
        EXPECT_GT(q.uvMax.x, q.uvMin.x);
        EXPECT_GE(q.corners[0].x, rectTopLeft.x - 2);
        EXPECT_LE(q.corners[2].x, rectTopLeft.x + 300 + 2);
    }
    EXPECT_EQ(quads[1].color, glm::vec4(1, 0, 0, 1)) << "rich-text colour";
    // The first glyph's left edge sits at its layout pen (half scale) plus its bearing.
    const AtlasGlyph& a = atlas.Get(*ui::Font::Default(), 'A', 20.0f);
    EXPECT_NEAR(quads[0].corners[0].x, rectTopLeft.x + layout.glyphs[0].position.x * 0.5f + a.offset.x, 1.0f);
    size_t glyphs = atlas.GlyphCount();
    Collect();
    EXPECT_EQ(atlas.GlyphCount(), glyphs) << "glyphs are rasterised once";
}

TEST(GlyphAtlasTests, StartsOverWhenFullAndChangesItsKey)
{
    auto font = ui::Font::Default();
    if (font->IsFallback())
    {
        GTEST_SKIP() << "no font file here";
    }
    GlyphAtlas atlas;
    uint64_t key = atlas.Key();
    const AtlasGlyph& first = atlas.Get(*font, 0x4E00, 64);
    EXPECT_GT(first.size.x, 0);
    EXPECT_NE(atlas.Key(), key);
    EXPECT_EQ(atlas.Get(*font, ' ', 64).size, glm::ivec2(0));
    // Large CJK glyphs until it must have started over at least once.
    size_t most = 0;
    for (uint32_t cp = 0x4E00; cp < 0x4E00 + 400; ++cp)
    {
        atlas.Get(*font, cp, 120);
        most = std::max(most, atlas.GlyphCount());
    }
    EXPECT_LT(atlas.GlyphCount(), most) << "a full atlas starts over instead of overflowing";
    const AtlasGlyph& g = atlas.Get(*font, 0x4E00 + 399, 120);
    EXPECT_LE(g.uvMax.x, 1.0f);
    EXPECT_LE(g.uvMax.y, 1.0f);
}

TEST_F(UiDrawListTests, SlicedButtonKeepsItsCornersWhenStretched)
{
    // The painted button is 240 x 96: corners of 38.4 sprite pixels, 19.2 screen pixels here.
    auto* wide = Picture("wide", root, {360, 640}, {600, 120}, "Images/Button/BlueBtn");
    wide->type = ui::Image::Type::Sliced;
    auto quads = Collect();
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_NEAR(quads[0].corners[2].x - quads[0].corners[0].x, 19.2f, 1e-3f);
    EXPECT_NEAR(quads[0].corners[2].y - quads[0].corners[0].y, 19.2f, 1e-3f);
    EXPECT_NEAR(quads[0].uvMax.x, 38.4f / 240.0f, 1e-5f);
    EXPECT_EQ(quads[8].uvMax, glm::vec2(1.0f));
    // Together the slices cover exactly the rectangle.
    EXPECT_EQ(quads[0].corners[0], glm::vec2(30, 290));
    EXPECT_EQ(quads[8].corners[2], glm::vec2(330, 350));

    // Smaller than its corners: they shrink to meet in the middle, never overlap.
    wide->GetGameObject().GetComponent<ui::RectTransform>()->sizeDelta = {20, 20};
    quads = Collect();
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[0].corners[2] - quads[0].corners[0], glm::vec2(5, 5));
}

// Rotations and scales of interface nodes stack from the canvas down, each about its own pivot.
TEST_F(UiDrawListTests, RotatedAndScaledNodesDrawAsTheyStand)
{
    struct Case
    {
        const char* what;
        float parentScale;
        float parentTurn; // degrees about z
        float childScale;
        // Expected screen corners of the child's quad: its top left and bottom right.
        glm::vec2 topLeft, bottomRight;
    };
    // The parent sits at the screen centre (180, 320); the child 40 units right of its centre,
    // 20 x 20 units: at half a pixel per unit that is (200, 320) and 10 x 10 pixels.
    const Case cases[] = {
        {"plain", 1, 0, 1, {195, 315}, {205, 325}},
        {"parent scaled", 2, 0, 1, {210, 310}, {230, 330}},
        {"scales cancel", 2, 0, 0.5f, {215, 315}, {225, 325}},
        // A quarter turn to the left takes the child above the centre and its own top left
        // corner to the bottom left of its box.
        {"parent turned", 1, 90, 1, {175, 305}, {185, 295}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto* parent = Node("badge", root, {360, 640}, {200, 200});
        parent->GetTransform().SetLocalScale(glm::vec3(c.parentScale));
        parent->GetTransform().SetLocalEulerAngles({0, 0, c.parentTurn});
        auto* child = Picture("dot", parent, {140, 100}, {20, 20});
        child->GetTransform().SetLocalScale(glm::vec3(c.childScale));
        auto quads = Collect();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_NEAR(quads[0].corners[0].x, c.topLeft.x, 1e-3f);
        EXPECT_NEAR(quads[0].corners[0].y, c.topLeft.y, 1e-3f);
        EXPECT_NEAR(quads[0].corners[2].x, c.bottomRight.x, 1e-3f);
        EXPECT_NEAR(quads[0].corners[2].y, c.bottomRight.y, 1e-3f);
        engine::GameObject::DestroyImmediate(parent);
    }
}

// A badge wobbling about z: its corners leave the upright box, its glyphs turn with it.
TEST_F(UiDrawListTests, TextTurnsWithItsNode)
{
    if (ui::Font::Default()->IsFallback())
    {
        GTEST_SKIP() << "no font file here: " << ui::Font::FontPath();
    }
    auto* node = Node("label", root, {360, 640}, {400, 100});
    auto* text = node->AddComponent<ui::Text>();
    text->fontSize = 40;
    text->SetText("II");
    auto upright = Collect();
    node->GetTransform().SetLocalEulerAngles({0, 0, 30});
    auto turned = Collect();
    ASSERT_EQ(upright.size(), 2u);
    ASSERT_EQ(turned.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        glm::vec2 a = upright[i].corners[1] - upright[i].corners[0];
        glm::vec2 b = turned[i].corners[1] - turned[i].corners[0];
        EXPECT_NEAR(glm::length(a), glm::length(b), 1e-3f) << "the glyph keeps its size";
        // Thirty degrees to the left on screen, where y runs down.
        EXPECT_NEAR(std::atan2(-b.y, b.x), glm::radians(30.0f), 1e-3f);
    }
}

// A vehicle shown in a view's panel: drawn between the panel and the caption over it, in the
// panel's place on screen, through the view's preview camera and only over the view's rectangle;
// the scene's cameras leave it alone.
TEST_F(UiDrawListTests, ModelInAViewDrawsAmongItsQuadsThroughThePreviewCamera)
{
    auto* view = Node("UnlockView", root, {360, 640}, {600, 800});
    Picture("panel", view, {300, 400}, {500, 500});
    // One model unit is one canvas unit: the 100-unit cube is 50 pixels on screen.
    auto* model = engine::GameObject::Create("Model", view);
    // Local positions count from the parent's pivot: this one stands 40 units right of the centre.
    model->GetTransform().SetLocalPosition({40, 0, 0});
    MeshBuilder b;
    b.Box({0, 0, 0}, {100, 100, 100}, {1, 0, 0, 1});
    model->AddComponent<MeshRenderer>(b.Build());
    model->SetLayer(10);
    Picture("caption", view, {300, 100}, {300, 60});

    auto* sceneEye = engine::GameObject::Create("Main Camera");
    sceneEye->AddComponent<engine::Camera>();
    auto* previewEye = engine::GameObject::Create("UIInfoCamera", view);
    auto* preview = previewEye->AddComponent<engine::Camera>();

    world.Step(0.0f);
    FrameDrawList all;
    DrawList::Extract(world, 360, 640, all);
    ASSERT_EQ(all.views.size(), 1u) << "the preview camera is no scene view";
    EXPECT_EQ(all.MeshCount(), 0u) << "a scene camera does not draw the interface's model";
    ASSERT_EQ(all.quads.size(), 2u);
    ASSERT_EQ(all.uiModels.size(), 1u);
    const UiModelDraws& m = all.uiModels[0];
    EXPECT_EQ(m.quadIndex, 1u) << "over the panel, under the caption";
    // The view covers canvas (60, 240) to (660, 1040): screen (30, 120), 300 x 400 pixels.
    EXPECT_EQ(m.clip, glm::vec4(30, 120, 300, 400));
    ASSERT_EQ(m.draws.opaque.size(), 1u);
    glm::vec4 centre = m.draws.opaque[0].model * glm::vec4(0, 0, 0, 1);
    // The view's centre on a screen with y up is (180, 640 - 320).
    EXPECT_NEAR(centre.x, 200.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 320.0f, 1e-3f);
    EXPECT_NEAR(glm::length(glm::vec3(m.draws.opaque[0].model[0])), 0.5f, 1e-4f);
    glm::vec4 ndc = m.draws.view.ViewProjection() * centre;
    EXPECT_NEAR(ndc.x, 20.0f / 150.0f, 1e-4f);
    EXPECT_NEAR(ndc.y, 0.0f, 1e-4f);

    // The preview camera draws only its culling layers.
    preview->SetCullingMask(1u << 5);
    DrawList::Extract(world, 360, 640, all);
    EXPECT_TRUE(all.uiModels.empty());
    // An effect at a button outside any view with a camera is drawn by the interface itself.
    previewEye->SetActive(false);
    world.Step(0.0f);
    DrawList::Extract(world, 360, 640, all);
    ASSERT_EQ(all.uiModels.size(), 1u);
    EXPECT_EQ(all.uiModels[0].clip, glm::vec4(0, 0, 360, 640));
}
