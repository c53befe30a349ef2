#include "game/art/BoardArt.h"

#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

using engine::render::MeshBuilder;

namespace {
const glm::vec4 kTarmac{0.27f, 0.28f, 0.31f, 1};
const glm::vec4 kWhite{0.95f, 0.95f, 0.95f, 1};
const glm::vec4 kRed{0.85f, 0.15f, 0.15f, 1};
const glm::vec4 kYellow{0.98f, 0.8f, 0.15f, 1};
const glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1};
const glm::vec4 kDarkGold{0.85f, 0.6f, 0.1f, 1};
const glm::vec4 kSteel{0.62f, 0.66f, 0.72f, 1};
const glm::vec4 kBlack{0.08f, 0.08f, 0.1f, 1};
} // namespace

std::shared_ptr<engine::render::Mesh> BoardArt::ParkPad()
{
    MeshBuilder b;
    b.Box({0, 0.05f, 0}, {7.0f, 0.1f, 7.0f}, kTarmac);
    // Yellow bay lines on three sides, open towards the front (+z).
    b.Box({-3.3f, 0.11f, 0}, {0.2f, 0.02f, 6.6f}, kYellow);
    b.Box({3.3f, 0.11f, 0}, {0.2f, 0.02f, 6.6f}, kYellow);
    b.Box({0, 0.11f, -3.3f}, {6.8f, 0.02f, 0.2f}, kYellow);
    // Hangar frame: two posts and a lintel at the front, carrying the door leaves.
    b.Box({-3.4f, 1.5f, 3.3f}, {0.3f, 3.0f, 0.3f}, kSteel);
    b.Box({3.4f, 1.5f, 3.3f}, {0.3f, 3.0f, 0.3f}, kSteel);
    b.Box({0, 3.1f, 3.3f}, {7.1f, 0.3f, 0.3f}, kSteel);
    return b.Build();
}

std::shared_ptr<engine::render::Mesh> BoardArt::DoorLeaf(bool left)
{
    MeshBuilder b;
    float dir = left ? -1.0f : 1.0f;
    b.Box({dir * 1.6f, 0.6f, 0}, {3.2f, 1.2f, 0.12f}, {0.85f, 0.87f, 0.9f, 1});
    for (int i = 0; i < 3; ++i)
    {
        b.Box({dir * (0.5f + i * 1.05f), 0.6f, 0.07f}, {0.08f, 1.1f, 0.04f}, kSteel); // panel seams
    }
    b.Box({dir * 0.25f, 0.6f, 0.09f}, {0.1f, 0.3f, 0.05f}, kBlack); // handle by the meeting edge
    return b.Build();
}

std::shared_ptr<engine::render::Mesh> BoardArt::Sign()
{
    // A chequered flag painted flat across the lower part of the slot, in the slot's own units (the
    // slot is 2.6 by 3, its front towards +z): it stays inside its slot seen from any height.
    MeshBuilder b;
    const float y = 0.9f; // above a parked vehicle's roof, so the washed-out vehicle never hides it
    b.Box({0.5f, y, -1.12f}, {1.42f, 0.04f, 0.54f}, kWhite);
    const int columns = 6, rows = 2;
    const float cell = 0.22f;
    for (int i = 0; i < columns; ++i)
    {
        for (int j = 0; j < rows; ++j)
        {
            if ((i + j) % 2 == 0)
            {
                b.Box({0.5f + (i - (columns - 1) * 0.5f) * cell, y + 0.03f, -1.12f + (j - 0.5f) * cell},
                      {cell, 0.02f, cell}, kBlack);
            }
        }
    }
    return b.Build();
}

namespace {

// Seven segments of a digit, as (centre x, centre z, horizontal) in a cell one unit high and
// 0.55 wide: a, b, c, d, e, f, g.
struct Segment
{
    float x, z;
    bool horizontal;
};
constexpr Segment kSegments[7] = {
    {0.0f, 0.5f, true},       {0.275f, 0.25f, false},  {0.275f, -0.25f, false}, {0.0f, -0.5f, true},
    {-0.275f, -0.25f, false}, {-0.275f, 0.25f, false}, {0.0f, 0.0f, true},
};
// Which segments each digit lights, bit 0 = a.
constexpr uint8_t kDigitSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void Digits(MeshBuilder& b, const std::string& text, glm::vec3 center, float height, const glm::vec4& color)
{
    const float width = 0.55f * height, gap = 0.4f * height, stroke = 0.17f * height;
    float total = static_cast<float>(text.size()) * width + static_cast<float>(text.size() - 1) * gap;
    float x = center.x - total * 0.5f + width * 0.5f;
    for (char ch : text)
    {
        uint8_t lit = (ch >= '0' && ch <= '9') ? kDigitSegments[ch - '0'] : 0x40;
        // A one is a single stroke: drawn in the middle of its cell, so it never runs into the next digit.
        float shift = ch == '1' ? -0.275f * height : 0.0f;
        for (int s = 0; s < 7; ++s)
        {
            if (!(lit & (1u << s)))
            {
                continue;
            }
            const Segment& seg = kSegments[s];
            glm::vec3 size =
                seg.horizontal ? glm::vec3(width, 0.02f, stroke) : glm::vec3(stroke, 0.02f, height * 0.5f);
            b.Box({x + shift + seg.x * height, center.y, center.z + seg.z * height}, size, color);
        }
        x += width + gap;
    }
}

} // namespace

glm::vec4 BoardArt::BadgeColor(int level)
{
    // The Okabe-Ito colours, which stay apart for every kind of colour blindness; neighbouring
    // levels never share one, and the number says the level in any case.
    static constexpr glm::vec4 kColors[7] = {
        {0.90f, 0.62f, 0.00f, 1}, {0.34f, 0.71f, 0.91f, 1}, {0.00f, 0.62f, 0.45f, 1},
        {0.94f, 0.89f, 0.26f, 1}, {0.00f, 0.45f, 0.70f, 1}, {0.84f, 0.37f, 0.00f, 1},
        {0.80f, 0.47f, 0.65f, 1},
    };
    return kColors[static_cast<size_t>((std::max(level, 1) - 1) % 7)];
}

std::shared_ptr<engine::render::Mesh> BoardArt::LevelBadge(int level)
{
    // A round plate lying flat, with the level in bold segment digits, dark or white by the plate's
    // brightness so that they always stand out.
    MeshBuilder b;
    glm::vec4 plate = BadgeColor(level);
    float luma = 0.299f * plate.r + 0.587f * plate.g + 0.114f * plate.b;
    glm::vec4 ink = luma > 0.5f ? kBlack : kWhite;
    b.Frustum({0, 0, 0}, 0.62f, 0.62f, 0.05f, 20, kBlack, kBlack);
    b.Frustum({0, 0.05f, 0}, 0.56f, 0.56f, 0.04f, 20, plate, plate);
    std::string text = std::to_string(std::max(level, 0));
    float height = text.size() == 1 ? 0.62f : text.size() == 2 ? 0.54f : 0.38f;
    Digits(b, text, {0, 0.11f, 0}, height, ink);
    return b.Build();
}

std::vector<glm::vec3> BoardArt::DefaultTrackPath()
{
    // A stadium lap: two straights joined by half circles, anticlockwise seen from above.
    std::vector<glm::vec3> path;
    const float half = 16.0f, radius = 10.0f;
    for (int i = 0; i <= 8; ++i)
    {
        float a = -glm::half_pi<float>() + glm::pi<float>() * i / 8;
        path.push_back({radius * std::cos(a) + half, 0, radius * std::sin(a)});
    }
    for (int i = 0; i <= 8; ++i)
    {
        float a = glm::half_pi<float>() + glm::pi<float>() * i / 8;
        path.push_back({radius * std::cos(a) - half, 0, radius * std::sin(a)});
    }
    return path;
}

std::shared_ptr<engine::render::Mesh> BoardArt::Track(const std::vector<glm::vec3>& path, float width)
{
    MeshBuilder b;
    b.Ribbon(path, width, 0.0f, true, kTarmac, 0.02f);
    // Kerbs: short alternating red and white pieces along both edges.
    for (size_t i = 0; i + 1 <= path.size() && path.size() >= 2; ++i)
    {
        std::vector<glm::vec3> piece{path[i], path[(i + 1) % path.size()]};
        const glm::vec4& c = (i % 2) ? kRed : kWhite;
        b.Ribbon(piece, 0.6f, width * 0.5f + 0.3f, false, c, 0.04f);
        b.Ribbon(piece, 0.6f, -width * 0.5f - 0.3f, false, c, 0.04f);
    }
    if (path.size() >= 2)
    {
        // Finish line: a chequered band across the track at the first point.
        glm::vec3 p = path[0];
        glm::vec3 d = path[1] - path[0];
        d.y = 0;
        float len = glm::length(d);
        glm::vec3 along = len > 0 ? d / len : glm::vec3(0, 0, 1);
        glm::vec3 side{-along.z, 0, along.x};
        // Big enough to read on the whole-lap view: six squares across, four deep.
        const int cells = 6, rows = 4;
        float cell = width / cells;
        for (int row = 0; row < rows; ++row)
        {
            for (int i = 0; i < cells; ++i)
            {
                glm::vec3 c = p + side * ((i + 0.5f) * cell - width * 0.5f) +
                              along * ((row + 0.5f - rows * 0.5f) * cell);
                glm::vec3 u = side * (cell * 0.5f), v = along * (cell * 0.5f), lift(0, 0.1f, 0);
                const glm::vec4& color = (i + row) % 2 ? kBlack : kWhite;
                b.Quad(c - u - v + lift, c - u + v + lift, c + u + v + lift, c + u - v + lift, color);
            }
        }
    }
    return b.Build();
}

std::shared_ptr<engine::render::Mesh> BoardArt::Ground(float size)
{
    // Grass mown in broad stripes of two greens, with darker tufts scattered over it.
    MeshBuilder b;
    float h = size * 0.5f;
    const int stripes = 50;
    float step = size / stripes;
    for (int i = 0; i < stripes; ++i)
    {
        float x0 = -h + i * step, x1 = x0 + step;
        const glm::vec4 green = i % 2 ? glm::vec4(0.36f, 0.64f, 0.29f, 1) : glm::vec4(0.40f, 0.70f, 0.32f, 1);
        b.Quad({x0, 0, -h}, {x0, 0, h}, {x1, 0, h}, {x1, 0, -h}, green);
    }
    uint32_t seed = 12345u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    const glm::vec4 tuft{0.29f, 0.55f, 0.24f, 1};
    for (int i = 0; i < 400; ++i)
    {
        glm::vec3 c{(next() - 0.5f) * size, 0.01f, (next() - 0.5f) * size};
        float r = size * (0.0015f + 0.002f * next());
        b.Quad(c + glm::vec3(-r, 0, -r), c + glm::vec3(-r, 0, r), c + glm::vec3(r, 0, r),
               c + glm::vec3(r, 0, -r), tuft);
    }
    return b.Build();
}

std::shared_ptr<engine::render::Mesh> BoardArt::Apron(glm::vec2 size)
{
    // The concrete the slots stand on: a kerb of paint round a pale slab with expansion joints.
    MeshBuilder b;
    b.Box({0, -0.06f, 0}, {size.x + 0.8f, 0.1f, size.y + 0.8f}, {0.95f, 0.78f, 0.2f, 1});
    b.Box({0, 0, 0}, {size.x, 0.1f, size.y}, {0.72f, 0.73f, 0.75f, 1});
    const glm::vec4 joint{0.62f, 0.63f, 0.66f, 1};
    // Joints between the slots' columns (3.5 apart) and rows (4.2 apart), the slab centred on them.
    for (float x : {-3.5f, 0.0f, 3.5f})
    {
        b.Box({x, 0.06f, 0}, {0.08f, 0.02f, size.y}, joint);
    }
    for (float z : {-4.2f, 0.0f, 4.2f})
    {
        b.Box({0, 0.06f, z}, {size.x, 0.02f, 0.08f}, joint);
    }
    return b.Build();
}

std::shared_ptr<engine::render::Mesh> BoardArt::TrackScenery(const std::vector<glm::vec3>& path, float width)
{
    // Round trees in the infield and beyond the track, and stands of spectators along the outside of
    // the two straights, placed from the lap itself so they never stand on the tarmac.
    MeshBuilder b;
    if (path.size() < 4)
    {
        return b.Build();
    }
    glm::vec3 mid(0.0f), lo(1e9f), hi(-1e9f);
    for (const glm::vec3& p : path)
    {
        mid += p;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    mid /= static_cast<float>(path.size());
    uint32_t seed = 777u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    auto clearOfTrack = [&](glm::vec3 c, float r) {
        for (const glm::vec3& p : path)
        {
            glm::vec2 d{c.x - p.x, c.z - p.z};
            if (glm::length(d) < width * 0.5f + r + 6.0f)
            {
                return false;
            }
        }
        return true;
    };
    // Everything here stays under 6 units high: the apron camera above sees down to 7 units over
    // the track's ground, and nothing of the lap may show in its picture.
    auto tree = [&](glm::vec3 c, float r) {
        const glm::vec4 leaves =
            next() < 0.5f ? glm::vec4(0.18f, 0.45f, 0.2f, 1) : glm::vec4(0.24f, 0.52f, 0.22f, 1);
        b.Frustum(c + glm::vec3(0, 0.1f, 0), r, r * 0.6f, 2.5f, 6, leaves, leaves);
        b.Frustum(c + glm::vec3(-r * 0.2f, 2.6f, r * 0.2f), r * 0.55f, r * 0.2f, 1.5f, 4,
                  {0.35f, 0.62f, 0.3f, 1}, {0.42f, 0.7f, 0.35f, 1});
    };
    glm::vec3 extent = hi - lo;
    // The infield: a line of trees along its long axis.
    bool alongX = extent.x >= extent.z;
    for (int i = 0; i < 40; ++i)
    {
        float t = next() - 0.5f, u = (next() - 0.5f) * 0.5f;
        glm::vec3 c = mid + (alongX ? glm::vec3(t * extent.x, 0, u * extent.z)
                                    : glm::vec3(u * extent.x, 0, t * extent.z));
        float r = 3.0f + 2.0f * next();
        if (clearOfTrack(c, r))
        {
            tree(c, r);
        }
    }
    // Outside: a wide ring of trees.
    for (int i = 0; i < 160; ++i)
    {
        glm::vec3 c =
            mid + glm::vec3((next() - 0.5f) * extent.x * 3.0f, 0, (next() - 0.5f) * extent.z * 6.0f);
        float r = 3.5f + 3.0f * next();
        bool outside = std::abs(c.x - mid.x) > extent.x * 0.5f + 30.0f ||
                       std::abs(c.z - mid.z) > extent.z * 0.5f + 30.0f;
        if (outside && clearOfTrack(c, r))
        {
            tree(c, r);
        }
    }
    // Stands along both long sides, facing the track: tiers of seats with the crowd on them.
    const glm::vec4 crowd[5] = {{0.9f, 0.3f, 0.25f, 1},
                                {0.95f, 0.85f, 0.3f, 1},
                                {0.3f, 0.5f, 0.9f, 1},
                                {0.95f, 0.95f, 0.95f, 1},
                                {0.2f, 0.7f, 0.5f, 1}};
    for (int side = -1; side <= 1; side += 2)
    {
        float edge =
            (alongX ? (side < 0 ? lo.z : hi.z) : (side < 0 ? lo.x : hi.x)) + side * (width * 0.5f + 5.0f);
        float length = (alongX ? extent.x : extent.z) * 0.45f;
        for (int tier = 0; tier < 3; ++tier)
        {
            float off = edge + side * (tier * 3.0f + 1.5f);
            glm::vec3 c = alongX ? glm::vec3(mid.x, 0, off) : glm::vec3(off, 0, mid.z);
            glm::vec3 size = alongX ? glm::vec3(length, 0.8f + tier * 1.2f, 3.0f)
                                    : glm::vec3(3.0f, 0.8f + tier * 1.2f, length);
            c.y = size.y * 0.5f;
            b.Box(c, size, tier % 2 ? glm::vec4(0.55f, 0.58f, 0.64f, 1) : glm::vec4(0.48f, 0.5f, 0.56f, 1));
            for (float s = -length * 0.5f + 1.2f; s < length * 0.5f; s += 2.2f)
            {
                glm::vec3 head = alongX ? glm::vec3(mid.x + s, size.y + 0.4f, off)
                                        : glm::vec3(off, size.y + 0.4f, mid.z + s);
                // The crowd: flat dabs of colour on the tier, two triangles each.
                const glm::vec3 u(0.65f, 0, 0), v(0, 0, 0.65f);
                b.Quad(head - u - v, head - u + v, head + u + v, head + u - v,
                       crowd[static_cast<size_t>(next() * 5) % 5]);
            }
        }
        // A roof over the top tier, in the game's blue.
        float roofOff = edge + side * 10.5f;
        glm::vec3 rc = alongX ? glm::vec3(mid.x, 5.0f, roofOff) : glm::vec3(roofOff, 5.0f, mid.z);
        glm::vec3 rs = alongX ? glm::vec3(length + 2.0f, 0.4f, 5.0f) : glm::vec3(5.0f, 0.4f, length + 2.0f);
        b.Box(rc, rs, {0.13f, 0.32f, 0.62f, 1});
    }
    return b.Build();
}

std::shared_ptr<engine::render::Mesh> BoardArt::Billboard()
{
    MeshBuilder b;
    b.Box({-3.5f, 2.5f, 0}, {0.35f, 5.0f, 0.35f}, kSteel);
    b.Box({3.5f, 2.5f, 0}, {0.35f, 5.0f, 0.35f}, kSteel);
    b.Box({0, 6.5f, 0}, {9.0f, 3.6f, 0.3f}, {0.12f, 0.32f, 0.7f, 1});
    b.Box({0, 6.5f, 0.16f}, {8.4f, 3.0f, 0.04f}, kWhite);
    // A big gold coin on the board: this is where the money comes from.
    glm::mat4 face(1.0f);
    face[1] = glm::vec4(0, 0, 1, 0);
    face[2] = glm::vec4(0, -1, 0, 0);
    face[3] = glm::vec4(-2.4f, 6.5f, 0.18f, 1);
    b.Push(face);
    b.Frustum({0, 0, 0}, 1.1f, 1.1f, 0.1f, 20, kDarkGold, kGold);
    b.Pop();
    for (int i = 0; i < 3; ++i)
    {
        b.Box({0.2f + i * 1.4f, 6.0f + i * 0.5f, 0.2f}, {1.0f, 0.8f + i * 1.0f, 0.05f}, kRed); // rising bars
    }
    return b.Build();
}

std::shared_ptr<engine::render::Mesh> BoardArt::DropBox()
{
    MeshBuilder b;
    const glm::vec4 box{0.92f, 0.3f, 0.35f, 1};
    b.Box({0, 0.9f, 0}, {1.8f, 1.8f, 1.8f}, box);
    b.Box({0, 1.9f, 0}, {2.0f, 0.3f, 2.0f}, box); // lid
    // Ribbon crossing over the box and a bow on top.
    b.Box({0, 1.0f, 0}, {0.35f, 2.12f, 2.06f}, kGold);
    b.Box({0, 1.0f, 0}, {2.06f, 2.12f, 0.35f}, kGold);
    b.Sphere({-0.3f, 2.2f, 0}, 0.3f, 4, 8, kGold);
    b.Sphere({0.3f, 2.2f, 0}, 0.3f, 4, 8, kGold);
    return b.Build();
}

std::shared_ptr<engine::render::Mesh> BoardArt::Drone()
{
    MeshBuilder b;
    const glm::vec4 shell{0.95f, 0.95f, 0.98f, 1};
    b.TaperedBox({0, 0, 0}, {1.2f, 0.45f, 1.2f}, {0.7f, 0.7f}, shell);
    b.Sphere({0, -0.3f, 0.3f}, 0.22f, 4, 8, kBlack); // camera
    for (int i = 0; i < 4; ++i)
    {
        float a = glm::quarter_pi<float>() + glm::half_pi<float>() * i;
        glm::vec3 tip{std::cos(a) * 1.4f, 0.1f, std::sin(a) * 1.4f};
        b.Box(tip * 0.5f, {std::abs(tip.x) + 0.15f, 0.12f, std::abs(tip.z) + 0.15f}, kSteel);
        b.Cylinder(tip, 0.12f, 0.2f, 8, kBlack);
        b.Frustum(tip + glm::vec3(0, 0.2f, 0), 0.65f, 0.65f, 0.03f, 14, {0.3f, 0.3f, 0.35f, 1},
                  {0.5f, 0.5f, 0.55f, 1});
    }
    // A gift hangs below: the drone brings a present.
    b.Box({0, -0.9f, 0}, {0.7f, 0.7f, 0.7f}, {0.92f, 0.3f, 0.35f, 1});
    b.Box({0, -0.9f, 0}, {0.16f, 0.74f, 0.74f}, kGold);
    b.Box({0, -0.45f, 0}, {0.04f, 0.4f, 0.04f}, kBlack);
    return b.Build();
}

std::shared_ptr<engine::render::Mesh> BoardArt::StandingDriver()
{
    MeshBuilder b;
    const glm::vec4 suit{0.9f, 0.25f, 0.2f, 1};
    b.Box({-0.2f, 0.5f, 0}, {0.3f, 1.0f, 0.35f}, {0.15f, 0.15f, 0.3f, 1}); // legs
    b.Box({0.2f, 0.5f, 0}, {0.3f, 1.0f, 0.35f}, {0.15f, 0.15f, 0.3f, 1});
    b.Box({0, 1.45f, 0}, {0.9f, 0.9f, 0.45f}, suit);    // torso
    b.Box({-0.6f, 1.4f, 0}, {0.25f, 0.8f, 0.3f}, suit); // arms
    b.Box({0.6f, 1.4f, 0}, {0.25f, 0.8f, 0.3f}, suit);
    b.Sphere({0, 2.25f, 0}, 0.38f, 6, 10, kWhite);       // helmet
    b.Box({0, 2.25f, 0.3f}, {0.5f, 0.2f, 0.1f}, kBlack); // visor
    return b.Build();
}

std::shared_ptr<engine::render::Mesh> BoardArt::Coin()
{
    MeshBuilder b;
    glm::mat4 upright(1.0f);
    upright[1] = glm::vec4(0, 0, 1, 0);
    upright[2] = glm::vec4(0, -1, 0, 0);
    upright[3] = glm::vec4(0, 0.6f, -0.08f, 1);
    b.Push(upright);
    b.Frustum({0, 0, 0}, 0.6f, 0.6f, 0.16f, 20, kDarkGold, kGold);
    // Raised inner face, a step smaller, on both sides.
    b.Frustum({0, 0.16f, 0}, 0.42f, 0.42f, 0.03f, 20, kGold, {1.0f, 0.9f, 0.4f, 1});
    b.Frustum({0, -0.03f, 0}, 0.42f, 0.42f, 0.03f, 20, kGold, {1.0f, 0.9f, 0.4f, 1});
    b.Pop();
    return b.Build();
}

std::shared_ptr<engine::render::Mesh> BoardArt::Diamond()
{
    MeshBuilder b;
    b.Gem({0, 0.6f, 0}, 0.55f, 0.9f, 8, {0.2f, 0.55f, 1.0f, 1}, {0.7f, 0.9f, 1.0f, 1});
    return b.Build();
}

std::shared_ptr<engine::render::Mesh> BoardArt::SmokePuff()
{
    MeshBuilder b;
    b.Sphere({0, 0, 0}, 0.5f, 4, 7, {0.9f, 0.9f, 0.92f, 1});
    return b.Build();
}

std::shared_ptr<engine::render::Mesh> BoardArt::Spark(const glm::vec4& color)
{
    MeshBuilder b;
    b.Gem({0, 0, 0}, 0.25f, 0.6f, 4, color, color);
    return b.Build();
}

std::shared_ptr<engine::render::Mesh> BoardArt::Halo(const glm::vec4& color)
{
    MeshBuilder b;
    const int segments = 24;
    std::vector<glm::vec3> ring;
    for (int i = 0; i < segments; ++i)
    {
        float a = glm::two_pi<float>() * i / segments;
        ring.push_back({std::cos(a) * 3.2f, 0, std::sin(a) * 3.2f});
    }
    b.Ribbon(ring, 0.45f, 0.0f, true, color, 0.15f);
    return b.Build();
}
