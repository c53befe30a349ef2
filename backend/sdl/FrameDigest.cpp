#include "backend/sdl/FrameDigest.h"

#include <cstring>
#include <string>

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
        Add(v.opaque.size());
        for (const auto& d : v.opaque)
        {
            Add(d);
        }
        Add(v.transparent.size());
        for (const auto& d : v.transparent)
        {
            Add(d);
        }
        Add(v.particles.size());
        for (const auto& p : v.particles)
        {
            Add(p.position);
            Add(p.size);
            Add(p.color);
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
    d.Add(frame.views.size());
    for (const auto& v : frame.views)
    {
        d.Add(v);
    }
    d.Add(frame.quads.size());
    for (const auto& q : frame.quads)
    {
        d.Bytes(q.corners, sizeof q.corners);
        d.Add(q.uvMin);
        d.Add(q.uvMax);
        d.Add(q.color);
        d.Add(q.texture);
        d.Add(q.clip);
    }
    d.Add(frame.uiModels.size());
    for (const auto& m : frame.uiModels)
    {
        d.Add(m.quadIndex);
        d.Add(m.clip);
        d.Add(m.draws);
    }
    d.Add(frame.glyphAtlas);
    d.Add(frame.glyphAtlasKey);
    return d.Value();
}

} // namespace backend
