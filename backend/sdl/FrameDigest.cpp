#include "backend/sdl/FrameDigest.h"

#include <cstring>
#include <string>
#include <vector>

namespace backend {

namespace {

// FNV-1a over the bytes of plain values, field by field (never over padding).
class Digest
{
  public:
    void Bytes(const void* data, size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
        {
            m_value = (m_value ^ p[i]) * 1099511628211ull;
        }
    }
    // NOLINTNEXTLINE(bugprone-sizeof-expression): a mesh pointer is hashed as itself, its identity
    template <typename T> void Add(const T& value) { Bytes(&value, sizeof value); }
    void Add(const std::string& text)
    {
        Add(text.size());
        Bytes(text.data(), text.size());
    }
    void Add(const engine::render::Material& m)
    {
        Add(m.color);
        Add(m.lit);
        Add(m.transparent);
        Add(m.emission);
    }
    void Add(const engine::render::MeshDraw& d)
    {
        Add(d.mesh);
        Add(d.mesh ? d.mesh->Version() : 0u);
        Add(d.model);
        Add(d.material);
    }
    void Add(const engine::render::ViewDraws& v)
    {
        const auto& r = v.view;
        Add(r.view);
        Add(r.projection);
        Add(r.cullingMask);
        Add(r.depth);
        Add(r.clearColor);
        Add(r.clearDepth);
        Add(r.background);
        Add(r.viewport);
        Add(r.mirrored);
        AddEach(v.opaque);
        AddEach(v.transparent);
        AddEach(v.particles);
    }
    void Add(const engine::render::ParticleDraw& p)
    {
        Add(p.position);
        Add(p.size);
        Add(p.color);
    }
    void Add(const engine::render::QuadDraw& q)
    {
        Bytes(q.corners, sizeof q.corners);
        Add(q.uvMin);
        Add(q.uvMax);
        Add(q.color);
        Add(q.texture);
        Add(q.clip);
    }
    void Add(const engine::render::UiModelDraws& m)
    {
        Add(m.quadIndex);
        Add(m.clip);
        Add(m.draws);
    }
    // The count first, so that moving an item from one list to the next changes the digest.
    template <typename T> void AddEach(const std::vector<T>& items)
    {
        Add(items.size());
        for (const auto& item : items)
        {
            Add(item);
        }
    }
    uint64_t Value() const { return m_value == 0 ? 1 : m_value; }

  private:
    uint64_t m_value = 14695981039346656037ull;
};

} // namespace

uint64_t FrameDigest(const engine::render::FrameDrawList& frame,
                     const engine::render::RenderSettings& settings, int width, int height)
{
    Digest d;
    d.Add(width);
    d.Add(height);
    d.Add(settings.lightDirection);
    d.Add(settings.lightColor);
    d.Add(settings.lightIntensity);
    d.Add(settings.ambientColor);
    d.Add(settings.backgroundColor);
    d.AddEach(frame.views);
    d.AddEach(frame.quads);
    d.AddEach(frame.uiModels);
    d.Add(frame.glyphAtlas);
    d.Add(frame.glyphAtlasKey);
    return d.Value();
}

} // namespace backend
