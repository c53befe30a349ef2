#pragma once
// What one frame draws, taken from the world without any graphics API: for each view (the scene
// cameras and any added view sources, in depth order), the visible meshes it sees (its culling
// layers, frustum-tested), opaque ones first and transparent ones after, far to near, and the live
// particles of the effects; then the 2D quads of the user interface (the canvases, then any
// added quad sources) in drawing order. The backend only submits this; tests and benchmarks inspect it
// headless.
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
class GameObject;
} // namespace engine

namespace engine::render {

struct MeshDraw
{
    const Mesh* mesh = nullptr;
    glm::mat4 model{1.0f};
    Material material;
    float distance = 0.0f; // from the view's eye, for sorting
    const GameObject* object = nullptr;
};

// One particle, drawn as a blended quad facing the view.
struct ParticleDraw
{
    glm::vec3 position{0.0f}; // world
    float size = 1.0f;
    glm::vec4 color{1.0f};
    float distance = 0.0f;
};

struct ViewDraws
{
    RenderView view;
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> transparent;
    // Far to near, drawn after the blended meshes.
    std::vector<ParticleDraw> particles;
};

// A textured or plain quad in screen pixels (origin top left, y down), clipped to a rectangle.
struct QuadDraw
{
    glm::vec2 corners[4]; // top left, top right, bottom right, bottom left
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    glm::vec4 color{1.0f};
    // Sprite resource path; empty for a flat colour; "#glyphs" for the glyph atlas.
    std::string texture;
    // Clip rectangle in screen pixels: x, y, width, height; width < 0 for none.
    glm::vec4 clip{0.0f, 0.0f, -1.0f, -1.0f};
};

// 3D content held by the user interface (a model in a view's panel, an effect at a button), drawn
// at its place among the quads: after the first quadIndex quads, through its own view in screen
// pixels over the part of the screen it may cover, with a depth buffer of its own.
struct UiModelDraws
{
    size_t quadIndex = 0;
    ViewDraws draws;
    // The part of the screen it is drawn in: x, y (top left, y down), width, height in pixels.
    glm::vec4 clip{0.0f};
};

struct FrameDrawList
{
    std::vector<ViewDraws> views;
    std::vector<QuadDraw> quads;
    // In ascending quadIndex.
    std::vector<UiModelDraws> uiModels;
    // The glyph atlas the text quads sample ("#glyphs"), and its key to tell when it changed.
    const Image* glyphAtlas = nullptr;
    uint64_t glyphAtlasKey = 0;

    size_t MeshCount() const;
};

// Collects the views to draw this frame (the cameras of the world); any number of sources.
class RenderViews
{
  public:
    using Source =
        std::function<void(World& world, int screenWidth, int screenHeight, std::vector<RenderView>& out)>;
    // Adds a source; the camera module and tests add theirs.
    int AddSource(Source source);
    void RemoveSource(int id);
    std::vector<RenderView> Collect(World& world, int screenWidth, int screenHeight) const;

  private:
    std::vector<std::pair<int, Source>> m_sources;
    int m_nextId = 1;
};

// Collects the 2D quads of the frame (the user interface); one source per kind of UI tree.
class QuadSources
{
  public:
    using Source =
        std::function<void(World& world, int screenWidth, int screenHeight, std::vector<QuadDraw>& out)>;
    int AddSource(Source source);
    void RemoveSource(int id);
    void Collect(World& world, int screenWidth, int screenHeight, std::vector<QuadDraw>& out) const;

  private:
    std::vector<std::pair<int, Source>> m_sources;
    int m_nextId = 1;
};

class DrawList
{
  public:
    // The meshes one view sees.
    static ViewDraws ExtractView(World& world, const RenderView& view);
    // The whole frame: the views of RenderViews in depth order, then the quads of QuadSources.
    static FrameDrawList Extract(World& world, int screenWidth, int screenHeight);
    // Extraction into an existing list, reusing its storage (the renderer does this every frame).
    static void Extract(World& world, int screenWidth, int screenHeight, FrameDrawList& out);

    // Adds what a view sees of one object and everything below it, the object placed by
    // parentModel times its local matrix; particle sizes are multiplied by particleScale.
    static void CollectSubtree(GameObject& object, const RenderView& view, const glm::mat4& parentModel,
                               float particleScale, ViewDraws& out);
    // Opaque near to far, blended and particles far to near.
    static void Sort(ViewDraws& out);
    // Whether an object belongs to a user interface tree (it or a parent carries a canvas); scene
    // cameras leave such trees to the interface's own drawing.
    static bool IsInUi(const GameObject& object);
};

} // namespace engine::render
