/*
 * Software drawing into an RGBA byte image. Each shape supplies a bounding box and a point test to
 * Fill, which estimates every pixel's coverage from 16 samples and passes it to Blend. The box
 * only limits which pixels are visited; the exact edge comes from the test. Later fills are
 * composited over earlier ones, so the order of calls matters.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {
// Clamping comes first so out-of-range values saturate instead of wrapping; 0.5 rounds to 128.
uint8_t ToByte(float v)
{
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

// Negative sizes become 0 and give an empty image. The pixel buffer is sized from the clamped
// members, which therefore have to be declared before it.
Image::Image(int width, int height, glm::vec4 fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<size_t>(m_width) * m_height * 4)
{
    for (size_t i = 0; i < m_pixels.size(); i += 4)
    {
        m_pixels[i] = ToByte(fill.r);
        m_pixels[i + 1] = ToByte(fill.g);
        m_pixels[i + 2] = ToByte(fill.b);
        m_pixels[i + 3] = ToByte(fill.a);
    }
}

// Reading outside the image gives transparent black.
glm::vec4 Image::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
    {
        return glm::vec4(0.0f);
    }
    const uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

// Source-over for straight alpha. Does no bounds check: x and y must lie inside the image, which
// Fill ensures by clipping its box.
void Image::Blend(int x, int y, const glm::vec4& color, float coverage)
{
    uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    glm::vec4 dst = glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    float a = color.a * coverage;
    float outA = a + dst.a * (1.0f - a);
    // Dividing by the resulting alpha returns to straight colour: opaque red at coverage 0.5 over
    // an empty pixel stays full red with alpha 0.5, instead of turning dark.
    glm::vec3 rgb =
        outA > 0.0f ? (glm::vec3(color) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA : glm::vec3(0.0f);
    p[0] = ToByte(rgb.r);
    p[1] = ToByte(rgb.g);
    p[2] = ToByte(rgb.b);
    p[3] = ToByte(outA);
}

void Image::Fill(glm::vec2 min, glm::vec2 max, const glm::vec4& color,
                 const std::function<bool(float, float)>& inside)
{
    int x0 = std::max(0, static_cast<int>(std::floor(min.x)));
    int y0 = std::max(0, static_cast<int>(std::floor(min.y)));
    int x1 = std::min(m_width - 1, static_cast<int>(std::ceil(max.x)));
    int y1 = std::min(m_height - 1, static_cast<int>(std::ceil(max.y)));
    for (int y = y0; y <= y1; ++y)
    {
        for (int x = x0; x <= x1; ++x)
        {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
            {
                for (int sx = 0; sx < 4; ++sx)
                {
                    // Samples sit at the centres of a 4 x 4 grid, at offsets 0.125, 0.375, 0.625
                    // and 0.875. Four hits out of 16 give a coverage of 0.25.
                    hits += inside(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f) ? 1 : 0;
                }
            }
            if (hits > 0)
            {
                Blend(x, y, color, hits / 16.0f);
            }
        }
    }
}

// The far edges are exclusive, so rectangles that share an edge do not both claim a sample. A
// right edge at 1.5 covers half of pixel 1.
void Image::FillRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color)
{
    Fill(min, max, color,
         [&](float x, float y) { return x >= min.x && x < max.x && y >= min.y && y < max.y; });
}

void Image::FillRoundedRect(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& color)
{
    // Capped at half the shorter side, or the clamp limits below would cross: radius 10 on a box
    // 12 high becomes 6.
    radius = std::min({radius, (max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f});
    Fill(min, max, color, [&](float x, float y) {
        if (x < min.x || x >= max.x || y < min.y || y >= max.y)
        {
            return false;
        }
        // Finds the nearest point of the box shrunk by the radius. Along straight sides the
        // distance to it stays within the radius; only the corners get cut round.
        float cx = std::clamp(x, min.x + radius, max.x - radius);
        float cy = std::clamp(y, min.y + radius, max.y - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    });
}

void Image::FillCircle(glm::vec2 center, float radius, const glm::vec4& color)
{
    Fill(center - radius, center + radius, color, [&](float x, float y) {
        return (x - center.x) * (x - center.x) + (y - center.y) * (y - center.y) <= radius * radius;
    });
}

void Image::FillRing(glm::vec2 center, float outer, float inner, const glm::vec4& color)
{
    Fill(center - outer, center + outer, color, [&](float x, float y) {
        // Compares squared distances, which avoids a square root per sample.
        float d = (x - center.x) * (x - center.x) + (y - center.y) * (y - center.y);
        return d <= outer * outer && d >= inner * inner;
    });
}

void Image::FillPolygon(const std::vector<glm::vec2>& points, const glm::vec4& color)
{
    if (points.size() < 3)
    {
        return;
    }
    glm::vec2 min = points[0], max = points[0];
    for (const auto& p : points)
    {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    Fill(min, max, color, [&](float x, float y) {
        bool in = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        {
            const glm::vec2& a = points[i];
            const glm::vec2& b = points[j];
            // Each edge crossed to the right of the sample flips the result, so an odd count means
            // inside. The first condition also excludes horizontal edges, whose zero height would
            // otherwise be a divisor.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            {
                in = !in;
            }
        }
        return in;
    });
}

void Image::FillLine(glm::vec2 a, glm::vec2 b, float width, const glm::vec4& color)
{
    float r = width * 0.5f;
    glm::vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    Fill(glm::min(a, b) - r, glm::max(a, b) + r, color, [&](float x, float y) {
        glm::vec2 p(x, y);
        // Position of the nearest point along the segment, from 0 to 1; the clamp is what rounds
        // the ends. When both ends coincide, t is 0 and a disc is drawn.
        float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        glm::vec2 d = p - (a + ab * t);
        return glm::dot(d, d) <= r * r;
    });
}

void Image::FillGradient(glm::vec2 min, glm::vec2 max, const glm::vec4& top, const glm::vec4& bottom,
                         const std::function<bool(float, float)>& inside)
{
    // One band per pixel row: the colour changes by row, coverage comes from the shape.
    int y0 = std::max(0, static_cast<int>(std::floor(min.y)));
    int y1 = std::min(m_height - 1, static_cast<int>(std::ceil(max.y)));
    for (int y = y0; y <= y1; ++y)
    {
        // Taken at the row's centre: a box from 0 to 4 gives 0.125, 0.375, 0.625 and 0.875. A box
        // without height uses the top colour.
        float t = max.y > min.y ? std::clamp((y + 0.5f - min.y) / (max.y - min.y), 0.0f, 1.0f) : 0.0f;
        glm::vec4 c = glm::mix(top, bottom, t);
        // Fill also visits the row below the band, so the test restricts samples to row y;
        // otherwise neighbouring bands would blend over each other.
        Fill({min.x, static_cast<float>(y)}, {max.x, static_cast<float>(y) + 0.999f}, c,
             [&](float x, float yy) { return yy >= y && yy < y + 1 && inside(x, yy); });
    }
}

} // namespace engine::render
