#pragma once
// An RGBA picture in memory (rows top to bottom, straight alpha), with the few antialiased fills
// that our generated sprites are drawn with.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::render {

class Image
{
  public:
    Image() = default;
    Image(int width, int height, glm::vec4 fill = glm::vec4(0.0f));

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsValid() const { return m_width > 0 && m_height > 0; }
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }
    std::vector<uint8_t>& Pixels() { return m_pixels; }
    glm::vec4 At(int x, int y) const;

    // Blends colour over the pixels where inside(x, y) holds, in pixel units with y down, sampled
    // 4 x 4 per pixel inside the box [min, max] so edges come out smooth.
    void Fill(glm::vec2 min, glm::vec2 max, const glm::vec4& color,
              const std::function<bool(float, float)>& inside);
    void FillRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color);
    void FillRoundedRect(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& color);
    void FillCircle(glm::vec2 center, float radius, const glm::vec4& color);
    void FillRing(glm::vec2 center, float outer, float inner, const glm::vec4& color);
    // Any simple polygon (even-odd rule).
    void FillPolygon(const std::vector<glm::vec2>& points, const glm::vec4& color);
    // A thick line with round ends.
    void FillLine(glm::vec2 a, glm::vec2 b, float width, const glm::vec4& color);
    // A vertical gradient inside a predicate, top colour to bottom colour.
    void FillGradient(glm::vec2 min, glm::vec2 max, const glm::vec4& top, const glm::vec4& bottom,
                      const std::function<bool(float, float)>& inside);

  private:
    void Blend(int x, int y, const glm::vec4& color, float coverage);

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

} // namespace engine::render
