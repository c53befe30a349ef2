#include "game/art/BoardArt.h"

#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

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
    MeshBuilder b;
    b.Cylinder({0, 0, 0}, 0.08f, 1.2f, 8, kSteel);
    // The board leans back so that it reads from the apron camera high above as well as from the side.
    b.Push(glm::rotate(glm::translate(glm::mat4(1.0f), {0, 1.3f, 0}), glm::radians(-65.0f), {1, 0, 0}));
    b.Box({0, 0, 0}, {0.9f, 0.5f, 0.08f}, kYellow);
    // A chequered flag on the board: the vehicle is out racing.
    for (int i = 0; i < 4; ++i)
    {
        for (int j = 0; j < 2; ++j)
        {
            if ((i + j) % 2 == 0)
            {
                b.Box({-0.3f + i * 0.2f, -0.1f + j * 0.2f, 0.05f}, {0.2f, 0.2f, 0.02f}, kBlack);
            }
        }
    }
    b.Pop();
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
        const int cells = 8;
        float cell = width / cells;
        for (int row = 0; row < 2; ++row)
        {
            for (int i = 0; i < cells; ++i)
            {
                glm::vec3 c = p + side * ((i + 0.5f) * cell - width * 0.5f) + along * ((row + 0.5f) * cell);
                glm::vec3 u = side * (cell * 0.5f), v = along * (cell * 0.5f), lift(0, 0.06f, 0);
                const glm::vec4& color = (i + row) % 2 ? kBlack : kWhite;
                b.Quad(c - u - v + lift, c - u + v + lift, c + u + v + lift, c + u - v + lift, color);
            }
        }
    }
    return b.Build();
}

std::shared_ptr<engine::render::Mesh> BoardArt::Ground(float size)
{
    MeshBuilder b;
    float h = size * 0.5f;
    b.Quad({-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {0.36f, 0.66f, 0.3f, 1});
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
