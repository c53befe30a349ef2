/*
 * Draws one extracted frame with OpenGL: first the 3D views, then the interface's quads on top,
 * with 3D models slotted in between them. Meshes and textures go to the GPU on first use and are
 * kept by id or name; a mesh is uploaded again when its version changes and dropped after long
 * disuse. Init must succeed before Render, and both need a current GL context. The drawing methods
 * share GL state, so call order matters: DrawView sets up the mesh shader for DrawMeshes and
 * DrawParticles, and BeginQuads sets up what FlushQuads draws with.
 */
#include "backend/sdl/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

#include <cmath>
#include <filesystem>
#include <glm/gtc/type_ptr.hpp>
#include <stb/stb_image.h>

namespace backend {

namespace {

const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec4 vColor;
void main()
{
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
}
)";

// uLit blends between full brightness (0) and ambient plus diffuse light (1); emission is added
// either way. Lit, with ambient 0.3, light 0.8 and diffuse 0.5, the light is 0.7, so an albedo of
// 0.5 comes out as 0.35. Alpha is not affected by light.
const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec4 uTint;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uLit;
uniform float uEmission;
out vec4 fragColor;
void main()
{
    vec4 albedo = vColor * uTint;
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    vec3 light = mix(vec3(1.0), uAmbient + uLightColor * diffuse, uLit) + vec3(uEmission);
    fragColor = vec4(min(albedo.rgb * light, vec3(1.0)), albedo.a);
}
)";

// Quads in screen pixels; mode 0 flat colour, 1 RGBA texture, 2 coverage in the red channel (glyphs).
const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main()
{
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// In the glyph mode the texture scales only alpha, so text takes its colour from the vertices. The
// mode is a uniform, so one draw call can use only one of them.
const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main()
{
    if (uMode == 0)
        fragColor = vColor;
    else if (uMode == 1)
        fragColor = texture(uTexture, vUv) * vColor;
    else
        fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
}
)";

// Shares the texture map with sprite names. Render stores the atlas under this key, so Texture
// finds it there and does not look for a file.
constexpr const char* kGlyphTexture = "#glyphs";
// Both the interval between sweeps and the age a mesh must exceed to be dropped. A mesh last drawn
// in frame 120 has age 120 at the sweep in frame 240 and stays; the one in frame 360 drops it.
constexpr uint64_t kMeshKeepFrames = 120;

} // namespace

GlRenderer::GlRenderer() = default;

// The deletes need the GL context still current, so the renderer must be destroyed before the
// window's context.
GlRenderer::~GlRenderer()
{
    for (auto& [id, m] : m_meshes)
    {
        glDeleteBuffers(1, &m.vbo);
        glDeleteVertexArrays(1, &m.vao);
    }
    for (auto& [name, t] : m_textures)
    {
        glDeleteTextures(1, &t.id);
    }
    if (m_particleVbo != 0)
    {
        glDeleteBuffers(1, &m_particleVbo);
        glDeleteVertexArrays(1, &m_particleVao);
    }
    if (m_quadVbo != 0)
    {
        glDeleteBuffers(1, &m_quadVbo);
        glDeleteVertexArrays(1, &m_quadVao);
    }
}

bool GlRenderer::Init()
{
    // Shaders come first: if either fails, no vertex array or buffer has been created yet.
    if (!m_meshShader.Build("mesh", kMeshVertex, kMeshFragment) ||
        !m_quadShader.Build("quad", kQuadVertex, kQuadFragment))
    {
        return false;
    }
    glGenVertexArrays(1, &m_quadVao);
    glGenBuffers(1, &m_quadVbo);
    // The vertex array remembers the attribute layout and the buffer bound at each pointer call,
    // so drawing later needs only this one bind.
    glBindVertexArray(m_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo);
    // Eight floats a vertex: position at byte 0, texture coordinates at byte 8, colour at byte 16,
    // 32 bytes in all. DrawQuads must append its floats in this order.
    constexpr GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);

    glGenVertexArrays(1, &m_particleVao);
    glGenBuffers(1, &m_particleVbo);
    glBindVertexArray(m_particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_particleVbo);
    // Particles use the mesh vertex layout because the mesh shader draws them too.
    constexpr GLsizei vstride = sizeof(engine::render::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, vstride,
                          reinterpret_cast<void*>(offsetof(engine::render::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, vstride,
                          reinterpret_cast<void*>(offsetof(engine::render::Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, vstride,
                          reinterpret_cast<void*>(offsetof(engine::render::Vertex, color)));
    glBindVertexArray(0);
    return true;
}

// Returns the GPU copy of a mesh, creating or refreshing it only when there is none or the version
// differs. A change to a mesh's data that leaves its version alone is therefore not picked up.
GlRenderer::GpuMesh& GlRenderer::Upload(const engine::render::Mesh& mesh)
{
    GpuMesh& g = m_meshes[mesh.Id()];
    // Stamped before the early return, so a mesh that is drawn unchanged still counts as in use
    // for DropUnusedMeshes.
    g.lastFrame = m_frame;
    if (g.vao != 0 && g.version == mesh.Version())
    {
        return g;
    }
    if (g.vao == 0)
    {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
    }
    // Expanded to a plain triangle list: our meshes are flat-shaded, so indices share little.
    std::vector<engine::render::Vertex> expanded;
    expanded.reserve(mesh.indices.size());
    // A square of 4 vertices with indices 0 1 2 0 2 3 becomes 6 vertices. An index past the vertex
    // list adds nothing.
    for (uint32_t i : mesh.indices)
    {
        if (i < mesh.vertices.size())
        {
            expanded.push_back(mesh.vertices[i]);
        }
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(expanded.size() * sizeof(engine::render::Vertex)),
                 expanded.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(engine::render::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(engine::render::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(engine::render::Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(engine::render::Vertex, color)));
    glBindVertexArray(0);
    // Counted from the expanded list, not the indices; at 0 DrawMeshes skips the mesh.
    g.count = static_cast<GLsizei>(expanded.size());
    g.version = mesh.Version();
    return g;
}

// Creates or replaces the picture under a name. The GL id is reused, so later draws by that name
// show the new image.
void GlRenderer::SetTexture(const std::string& name, const engine::render::Image& image)
{
    GpuTexture& t = m_textures[name];
    if (t.id == 0)
    {
        glGenTextures(1, &t.id);
    }
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
    // GL's default minifying filter expects mipmaps. Only level 0 is uploaded, so without this the
    // texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t.valid = image.IsValid();
}

// Looks a name up in the cache, then as a PNG under the resource root, then among the painted
// sprites. The outcome is cached even when nothing is found, so the disk is searched once per
// name.
GlRenderer::GpuTexture& GlRenderer::Texture(const std::string& name)
{
    auto it = m_textures.find(name);
    if (it != m_textures.end())
    {
        return it->second;
    }
    engine::render::Image image;
    std::string file = m_resourceRoot + "/" + name + ".png";
    std::error_code ec;
    if (!m_resourceRoot.empty() && std::filesystem::exists(file, ec))
    {
        int w = 0, h = 0, n = 0;
        // The last argument forces four channels whatever the file holds, so the copy below is w *
        // h * 4 bytes: 16 for a 2 x 2 image.
        if (unsigned char* data = stbi_load(file.c_str(), &w, &h, &n, 4))
        {
            image = engine::render::Image(w, h);
            std::copy(data, data + static_cast<size_t>(w) * h * 4, image.Pixels().begin());
            stbi_image_free(data);
        }
        else
        {
            engine::Log::Warningf("RENDER: image {} cannot be decoded: {}", file, stbi_failure_reason());
        }
    }
    // Also reached when the file exists but could not be decoded, so a painted sprite can stand in
    // for it.
    if (!image.IsValid())
    {
        if (auto painted = engine::render::SpriteLibrary::Paint(name))
        {
            image = std::move(*painted);
        }
    }
    if (!image.IsValid())
    {
        // Once per name: the quad is drawn in its plain colour instead.
        engine::Log::Warningf("RENDER: sprite {} not found", name);
        // This lookup creates the entry that makes the next call return early, without another
        // search or warning.
        return m_textures[name];
    }
    SetTexture(name, image);
    return m_textures[name];
}

void GlRenderer::Render(const engine::render::FrameDrawList& frame,
                        const engine::render::RenderSettings& settings, int drawableWidth, int drawableHeight)
{
    ++m_frame;
    m_stats = {};
    glViewport(0, 0, drawableWidth, drawableHeight);
    // glClear obeys the scissor box and the depth mask, so both are reset first; a leftover from
    // earlier drawing would keep part of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(settings.backgroundColor.r, settings.backgroundColor.g, settings.backgroundColor.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The atlas is uploaded only when its key changes, and before any quad that samples it is
    // drawn.
    if (frame.glyphAtlas && frame.glyphAtlasKey != m_glyphAtlasKey)
    {
        SetTexture(kGlyphTexture, *frame.glyphAtlas);
        m_glyphAtlasKey = frame.glyphAtlasKey;
    }
    for (const auto& view : frame.views)
    {
        DrawView(view, settings, drawableWidth, drawableHeight);
    }
    DrawQuads(frame, settings, drawableWidth, drawableHeight);
    if (m_frame % kMeshKeepFrames == 0)
    {
        DropUnusedMeshes();
    }
}

// Draws one 3D view into its part of the window. It leaves the mesh shader in use and blending on,
// with depth test, culling and scissor off and the viewport back to the full window; DrawQuads has
// to call BeginQuads after it.
void GlRenderer::DrawView(const engine::render::ViewDraws& view,
                          const engine::render::RenderSettings& settings, int w, int h)
{
    // The viewport is given in fractions of the window as x, y, width, height. With (0.5, 0, 0.5,
    // 1) at 1920 x 1080, the view starts at x 960 and is 960 x 1080 pixels.
    const auto& vp = view.view.viewport;
    GLint x = static_cast<GLint>(vp.x * w), y = static_cast<GLint>(vp.y * h);
    GLsizei vw = static_cast<GLsizei>(vp.z * w), vh = static_cast<GLsizei>(vp.w * h);
    glViewport(x, y, vw, vh);
    // glClear ignores the viewport; the scissor keeps it from wiping the other views.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, vw, vh);
    GLbitfield clear = 0;
    if (view.view.clearColor)
    {
        glClearColor(view.view.background.r, view.view.background.g, view.view.background.b,
                     view.view.background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (view.view.clearDepth)
    {
        glDepthMask(GL_TRUE);
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear)
    {
        glClear(clear);
    }
    glDisable(GL_SCISSOR_TEST);

    m_meshShader.Use();
    glUniformMatrix4fv(m_meshShader.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(view.view.ViewProjection()));
    glUniform3fv(m_meshShader.Uniform("uLightDirection"), 1, glm::value_ptr(settings.lightDirection));
    glm::vec3 light = settings.lightColor * settings.lightIntensity;
    glUniform3fv(m_meshShader.Uniform("uLightColor"), 1, glm::value_ptr(light));
    glUniform3fv(m_meshShader.Uniform("uAmbient"), 1, glm::value_ptr(settings.ambientColor));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Opaque meshes go first and write depth, so the blended ones after them are hidden where
    // something solid stands in front.
    DrawMeshes(view.opaque, view);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended meshes test depth but do not write it, so those behind still show through.
    glDepthMask(GL_FALSE);
    DrawMeshes(view.transparent, view);
    // Relies on the mesh shader, blending and read-only depth set above.
    DrawParticles(view);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, w, h);
}

// Expects the mesh shader in use with the view and light uniforms set; only the values that differ
// per mesh are set here.
void GlRenderer::DrawMeshes(const std::vector<engine::render::MeshDraw>& draws,
                            const engine::render::ViewDraws& view)
{
    for (const auto& d : draws)
    {
        GpuMesh& g = Upload(*d.mesh);
        if (g.count == 0)
        {
            continue;
        }
        // The inverse transpose keeps normals perpendicular under uneven scaling. With scale (2,
        // 1, 1), normal (1, 1, 0) becomes (0.5, 1, 0) and the surface direction (1, -1, 0) becomes
        // (2, -1, 0); their dot product is still 0. The shader restores the length.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(d.model)));
        glUniformMatrix4fv(m_meshShader.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(d.model));
        glUniformMatrix3fv(m_meshShader.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4fv(m_meshShader.Uniform("uTint"), 1, glm::value_ptr(d.material.color));
        glUniform1f(m_meshShader.Uniform("uLit"), d.material.lit ? 1.0f : 0.0f);
        glUniform1f(m_meshShader.Uniform("uEmission"), d.material.emission);
        // A mirrored transform or view turns the winding over.
        bool flipped = (glm::determinant(glm::mat3(d.model)) < 0.0f) != view.view.mirrored;
        // Two mirrorings cancel out: a model scaled by -1 on x is drawn with GL_CW in a plain
        // view, but with GL_CCW in a mirrored one. With the wrong winding, culling would remove
        // the visible side.
        glFrontFace(flipped ? GL_CW : GL_CCW);
        glBindVertexArray(g.vao);
        glDrawArrays(GL_TRIANGLES, 0, g.count);
        ++m_stats.meshDraws;
    }
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void GlRenderer::DrawParticles(const engine::render::ViewDraws& view)
{
    if (view.particles.empty())
    {
        return;
    }
    // Billboards: the view's right and up axes in world space span each particle's quad, built
    // as a small octagon so a puff reads round without a texture.
    glm::mat4 inverseView = glm::inverse(view.view.view);
    // The first two columns of the inverse view matrix are the camera's right and up axes in world
    // space.
    glm::vec3 right = glm::vec3(inverseView[0]), up = glm::vec3(inverseView[1]);
    m_particleVertices.clear();
    constexpr int kSides = 8;
    for (const auto& p : view.particles)
    {
        // Size is the diameter: a particle of size 2 has its corners at distance 1 from its
        // position.
        float r = p.size * 0.5f;
        // Each side adds one triangle from the centre to two neighbouring corners, so a particle
        // takes 8 * 3 = 24 vertices.
        for (int i = 0; i < kSides; ++i)
        {
            float a0 = 6.2831853f * i / kSides, a1 = 6.2831853f * (i + 1) / kSides;
            glm::vec3 e0 = (right * std::cos(a0) + up * std::sin(a0)) * r;
            glm::vec3 e1 = (right * std::cos(a1) + up * std::sin(a1)) * r;
            for (const glm::vec3& q : {p.position, p.position + e0, p.position + e1})
            {
                // With lighting off the normal does not change the colour; it only has to be
                // non-zero for the shader's normalize.
                m_particleVertices.push_back({q, glm::vec3(0, 1, 0), p.color});
            }
        }
        ++m_stats.particles;
    }
    glm::mat4 identity(1.0f);
    glm::mat3 identity3(1.0f);
    glm::vec4 white(1.0f);
    // The last mesh's uniforms are still set and must be replaced. The vertices are already in
    // world space, hence the identity matrices, and white, unlit and no emission let the
    // particle's own colour through.
    glUniformMatrix4fv(m_meshShader.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(identity));
    glUniformMatrix3fv(m_meshShader.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(identity3));
    glUniform4fv(m_meshShader.Uniform("uTint"), 1, glm::value_ptr(white));
    glUniform1f(m_meshShader.Uniform("uLit"), 0.0f);
    glUniform1f(m_meshShader.Uniform("uEmission"), 0.0f);
    // The discs face the camera, but a mirrored view would turn their winding over and culling
    // would drop them. DrawView expects culling back on afterwards.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(m_particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_particleVbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(m_particleVertices.size() * sizeof(engine::render::Vertex)),
                 m_particleVertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_particleVertices.size()));
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
}

// Sets the state all quad batches share. It must run again after any DrawView, which switches
// shader and depth settings.
void GlRenderer::BeginQuads(int w, int h)
{
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    m_quadShader.Use();
    glUniform2f(m_quadShader.Uniform("uScreen"), static_cast<float>(w), static_cast<float>(h));
    // Texture unit 0, the one FlushQuads binds to.
    glUniform1i(m_quadShader.Uniform("uTexture"), 0);
}

// Draws quads in list order, gathering neighbours with the same texture and clip into one batch.
// Textures A A B A with one clip make three batches: joining the last A to the first would change
// what covers what.
void GlRenderer::DrawQuads(const engine::render::FrameDrawList& frame,
                           const engine::render::RenderSettings& settings, int w, int h)
{
    const auto& quads = frame.quads;
    const auto& models = frame.uiModels;
    // Only moves forward, so the models must be sorted by rising quadIndex.
    size_t nextModel = 0;
    if (quads.empty() && models.empty())
    {
        return;
    }
    BeginQuads(w, h);
    m_quadVertices.clear();
    const std::string* texture = quads.empty() ? nullptr : &quads.front().texture;
    glm::vec4 clip = quads.empty() ? glm::vec4(0, 0, -1, -1) : quads.front().clip;
    // 3D content of the interface goes between the quads it stands among.
    auto drawModelsAt = [&](size_t index) {
        bool drew = false;
        while (nextModel < models.size() && models[nextModel].quadIndex <= index)
        {
            // The waiting quads lie beneath the model, so they are drawn first. Once is enough, as
            // no quads are added between models at the same place.
            if (!drew && texture)
            {
                FlushQuads(*texture, clip, h);
            }
            glDisable(GL_SCISSOR_TEST);
            DrawView(models[nextModel].draws, settings, w, h);
            ++m_stats.uiModels;
            ++nextModel;
            drew = true;
        }
        if (drew)
        {
            BeginQuads(w, h);
        }
    };
    for (size_t i = 0; i < quads.size(); ++i)
    {
        const auto& q = quads[i];
        // Must come before the texture and clip change below: the waiting vertices still belong to
        // the old pair. A model with quadIndex 2 is drawn after quads 0 and 1 and before quad 2.
        drawModelsAt(i);
        if (q.texture != *texture || q.clip != clip)
        {
            FlushQuads(*texture, clip, h);
            texture = &q.texture;
            clip = q.clip;
        }
        const glm::vec2 uv[4] = {
            {q.uvMin.x, q.uvMin.y}, {q.uvMax.x, q.uvMin.y}, {q.uvMax.x, q.uvMax.y}, {q.uvMin.x, q.uvMax.y}};
        // Two triangles sharing the diagonal from corner 0 to corner 2, each corner paired with
        // the texture coordinate of the same index.
        for (int k : {0, 1, 2, 0, 2, 3})
        {
            m_quadVertices.insert(m_quadVertices.end(), {q.corners[k].x, q.corners[k].y, uv[k].x, uv[k].y,
                                                         q.color.r, q.color.g, q.color.b, q.color.a});
        }
        ++m_stats.quads;
    }
    // The last batch has no later change to trigger its flush.
    if (texture)
    {
        FlushQuads(*texture, clip, h);
    }
    // Models with a quadIndex equal to the number of quads stand on top of them all; with no
    // quads, that is index 0.
    drawModelsAt(quads.size());
    glDisable(GL_SCISSOR_TEST);
}

// Draws and empties the waiting vertices. With none waiting it does nothing, so callers may flush
// freely without adding to the batch count.
void GlRenderer::FlushQuads(const std::string& texture, const glm::vec4& clip, int h)
{
    if (m_quadVertices.empty())
    {
        return;
    }
    // Stays 0, plain vertex colour, for a quad without a texture or one whose image was not found.
    int mode = 0;
    if (!texture.empty())
    {
        GpuTexture& t = Texture(texture);
        if (t.valid)
        {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, t.id);
            mode = texture == kGlyphTexture ? 2 : 1;
        }
    }
    glUniform1i(m_quadShader.Uniform("uMode"), mode);
    // A negative width means no clipping, while a width of 0 hides the batch. In a window 1080
    // high, a clip at y 100 with height 200 gives a scissor starting at 1080 - 100 - 200 = 780.
    if (clip.z >= 0.0f)
    {
        glEnable(GL_SCISSOR_TEST);
        // Clip rectangles come top-left based; GL's scissor is bottom-left based.
        glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(h - clip.y - clip.w),
                  static_cast<GLsizei>(clip.z), static_cast<GLsizei>(std::max(clip.w, 0.0f)));
    }
    else
    {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(m_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_quadVertices.size() * sizeof(float)),
                 m_quadVertices.data(), GL_STREAM_DRAW);
    // Eight floats make a vertex, so one quad's 48 floats draw 6 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_quadVertices.size() / 8));
    glBindVertexArray(0);
    m_quadVertices.clear();
    ++m_stats.quadBatches;
}

// Frees the GPU copies of meshes not drawn lately. One that is drawn again later is simply
// uploaded anew.
void GlRenderer::DropUnusedMeshes()
{
    for (auto it = m_meshes.begin(); it != m_meshes.end();)
    {
        if (m_frame - it->second.lastFrame > kMeshKeepFrames)
        {
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteVertexArrays(1, &it->second.vao);
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            it = m_meshes.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

} // namespace backend
