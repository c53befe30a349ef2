#pragma once
// Submits a frame's draw list to OpenGL 3.3 core: each view's meshes with the scene light, then
// the 2D quads of the UI batched by texture and clip rectangle, with the interface's own 3D
// content (model previews) drawn in between where it stands. GPU copies of meshes and
// textures are kept across frames and dropped when their source is gone.
#include "backend/sdl/Gl.h"
#include "backend/sdl/GlShader.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSettings.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace backend {

struct RenderStats
{
    size_t meshDraws = 0;
    size_t quadBatches = 0;
    size_t quads = 0;
    size_t particles = 0;
    // Views of 3D content drawn among the interface's quads.
    size_t uiModels = 0;
};

class GlRenderer
{
  public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Needs a current GL 3.3 context; false when the shaders cannot be built.
    bool Init();
    // Where sprite files are looked up ("<root>/Images/x.png"); painted sprites are the fallback.
    void SetResourceRoot(std::string root) { m_resourceRoot = std::move(root); }
    // Replaces (or adds) the image of a texture name; the glyph atlas comes in this way.
    void SetTexture(const std::string& name, const engine::render::Image& image);

    void Render(const engine::render::FrameDrawList& frame, const engine::render::RenderSettings& settings,
                int drawableWidth, int drawableHeight);
    const RenderStats& Stats() const { return m_stats; }

  private:
    struct GpuMesh
    {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLsizei count = 0;
        uint32_t version = 0;
        uint64_t lastFrame = 0;
    };
    struct GpuTexture
    {
        GLuint id = 0;
        bool valid = false;
    };

    GpuMesh& Upload(const engine::render::Mesh& mesh);
    GpuTexture& Texture(const std::string& name);
    void DrawView(const engine::render::ViewDraws& view, const engine::render::RenderSettings& settings,
                  int w, int h);
    void DrawMeshes(const std::vector<engine::render::MeshDraw>& draws,
                    const engine::render::ViewDraws& view);
    void DrawParticles(const engine::render::ViewDraws& view);
    void BeginQuads(int w, int h);
    void DrawQuads(const engine::render::FrameDrawList& frame, const engine::render::RenderSettings& settings,
                   int w, int h);
    void FlushQuads(const std::string& texture, const glm::vec4& clip, int h);
    void DropUnusedMeshes();

    GlShader m_meshShader;
    GlShader m_quadShader;
    std::unordered_map<uint64_t, GpuMesh> m_meshes;
    std::unordered_map<std::string, GpuTexture> m_textures;
    GLuint m_particleVao = 0;
    GLuint m_particleVbo = 0;
    std::vector<engine::render::Vertex> m_particleVertices;
    GLuint m_quadVao = 0;
    GLuint m_quadVbo = 0;
    std::vector<float> m_quadVertices;
    std::string m_resourceRoot;
    uint64_t m_frame = 0;
    uint64_t m_glyphAtlasKey = 0;
    RenderStats m_stats;
};

} // namespace backend
