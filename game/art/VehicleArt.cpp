/*
 * Turns a level number into a vehicle mesh made of simple solids. LookOf derives everything from
 * the level alone, so a level has the same family, colours, size and trim each time it is asked
 * for. Build pushes the level's scale onto a MeshBuilder, lets one family function add its body,
 * then adds the wing, stripe and gold sill that depend on the look, and pops the scale before
 * making the mesh. The family functions share no state: they work in unscaled units, with y = 0 as
 * the ground and +z as the front.
 */
#include "game/art/VehicleArt.h"

#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

using engine::render::MeshBuilder;

namespace {

// The double fmod brings a negative hue or one above 1 back into the range 0 to 1, so callers need
// not wrap it. The hue then picks one of six sectors, i, and f is the way through that sector.
// Level 1's accent, Hsv(0.52, 0.55, 0.95), scales to 3.12, so i = 3 and f = 0.12, and the colour
// is about (0.43, 0.89, 0.95).
glm::vec4 Hsv(float h, float s, float v)
{
    h = std::fmod(std::fmod(h, 1.0f) + 1.0f, 1.0f) * 6.0f;
    int i = static_cast<int>(h);
    float f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    glm::vec3 c;
    switch (i % 6)
    {
    case 0:
        c = {v, t, p};
        break;
    case 1:
        c = {q, v, p};
        break;
    case 2:
        c = {p, v, t};
        break;
    case 3:
        c = {p, q, v};
        break;
    case 4:
        c = {t, p, v};
        break;
    default:
        c = {v, p, q};
        break;
    }
    return {c, 1.0f};
}

const glm::vec4 kTyre{0.12f, 0.12f, 0.13f, 1};
const glm::vec4 kHub{0.75f, 0.76f, 0.8f, 1};
const glm::vec4 kGlass{0.35f, 0.6f, 0.8f, 1};
const glm::vec4 kGold{1.0f, 0.78f, 0.2f, 1};
const glm::vec4 kFlame{1.0f, 0.55f, 0.1f, 1};

// Four wheels, mirrored in x, at the two given z positions. The centre height equals the radius,
// so wheels of whatever size touch y = 0.
void Wheels(MeshBuilder& b, float halfWidth, float front, float back, float radius, float width,
            const glm::vec4& hub)
{
    for (float z : {front, back})
    {
        for (float x : {-halfWidth, halfWidth})
        {
            // A dark tyre round a smaller rim, so the wheel reads as one from the side as well.
            b.Wheel({x, radius, z}, radius, width, 12, kTyre, kTyre);
            // The rim is 0.04 wider than the tyre; at equal width its faces would lie in the
            // tyre's own side planes and not show clearly.
            b.Wheel({x, radius, z}, radius * 0.55f, width + 0.04f, 10, hub, hub);
        }
    }
}

// A seated driver with a helmet, at the given seat point.
void Driver(MeshBuilder& b, const glm::vec3& seat, const glm::vec4& helmet)
{
    // Body, helmet and visor are all offsets from the seat point, so a family moves the whole
    // driver by changing one vector.
    b.Box(seat + glm::vec3(0, 0.35f, 0), {0.55f, 0.7f, 0.4f}, {0.2f, 0.25f, 0.6f, 1});
    b.Sphere(seat + glm::vec3(0, 0.95f, 0), 0.32f, 6, 10, helmet);
    b.Box(seat + glm::vec3(0, 0.93f, 0.24f), {0.36f, 0.14f, 0.08f}, {0.1f, 0.1f, 0.15f, 1});
}

void Kart(MeshBuilder& b, const VehicleArt::Look& l)
{
    b.Box({0, 0.35f, 0}, {1.8f, 0.18f, 3.4f}, l.body);                           // floor pan
    b.TaperedBox({0, 0.55f, 1.25f}, {1.4f, 0.3f, 0.9f}, {0.8f, 0.7f}, l.accent); // nose fairing
    b.Box({0, 0.75f, -0.6f}, {0.9f, 0.7f, 0.2f}, l.body);                        // seat back
    b.Box({0, 0.62f, -1.6f}, {1.6f, 0.3f, 0.3f}, l.accent);                      // rear bumper
    b.Cylinder({0.0f, 0.5f, 0.5f}, 0.06f, 0.6f, 6, kHub);                        // steering column
    Driver(b, {0, 0.4f, -0.25f}, l.accent);
    Wheels(b, 1.0f, 1.1f, -1.2f, 0.38f, 0.4f, kHub);
}

void Buggy(MeshBuilder& b, const VehicleArt::Look& l)
{
    b.TaperedBox({0, 0.9f, 0}, {1.9f, 0.6f, 3.6f}, {0.9f, 0.85f}, l.body);
    // Roll cage of four posts and a roof bar.
    for (float x : {-0.7f, 0.7f})
    {
        for (float z : {-0.7f, 0.5f})
        {
            b.Box({x, 1.6f, z}, {0.1f, 0.9f, 0.1f}, l.accent);
        }
        b.Box({x, 2.05f, -0.1f}, {0.12f, 0.12f, 1.4f}, l.accent);
    }
    b.Box({0, 2.05f, -0.1f}, {1.5f, 0.1f, 1.4f}, l.accent);
    Driver(b, {0, 1.1f, -0.1f}, l.accent);
    Wheels(b, 1.15f, 1.25f, -1.25f, 0.55f, 0.5f, kHub);
}

void Coupe(MeshBuilder& b, const VehicleArt::Look& l)
{
    b.Box({0, 0.75f, 0}, {2.0f, 0.6f, 4.2f}, l.body);
    b.TaperedBox({0, 1.35f, -0.25f}, {1.7f, 0.6f, 2.0f}, {0.8f, 0.7f}, kGlass); // cabin glass
    b.Box({0, 1.67f, -0.25f}, {1.3f, 0.06f, 1.3f}, l.body);                     // roof
    b.Box({0, 0.7f, 2.12f}, {1.8f, 0.25f, 0.08f}, l.accent);                    // grille
    for (float x : {-0.7f, 0.7f})
    {
        b.Box({x, 0.85f, 2.1f}, {0.35f, 0.15f, 0.06f}, {1, 1, 0.85f, 1}); // head lamps
        b.Box({x, 0.85f, -2.1f}, {0.35f, 0.15f, 0.06f}, {0.9f, 0.1f, 0.1f, 1});
    }
    Wheels(b, 1.0f, 1.35f, -1.35f, 0.45f, 0.4f, kHub);
}

void Racer(MeshBuilder& b, const VehicleArt::Look& l)
{
    b.TaperedBox({0, 0.55f, 0.4f}, {0.9f, 0.45f, 4.4f}, {0.7f, 0.8f}, l.body); // monocoque
    b.Frustum({0, 0.45f, 2.6f}, 0.35f, 0.0f, 0.9f, 8, l.body, l.body);         // pointed nose (upwards cone)
    b.Box({0, 0.35f, 2.7f}, {2.2f, 0.08f, 0.5f}, l.accent);                    // front wing
    b.Box({-0.8f, 0.55f, -0.2f}, {0.6f, 0.45f, 1.6f}, l.body);                 // side pods
    b.Box({0.8f, 0.55f, -0.2f}, {0.6f, 0.45f, 1.6f}, l.body);
    Driver(b, {0, 0.55f, -0.1f}, l.accent);
    Wheels(b, 1.15f, 1.7f, -1.5f, 0.5f, 0.55f, kHub);
}

void JetRacer(MeshBuilder& b, const VehicleArt::Look& l)
{
    b.TaperedBox({0, 0.8f, 0}, {1.3f, 0.7f, 4.6f}, {0.6f, 0.5f}, l.body);
    b.Sphere({0, 1.25f, 0.5f}, 0.55f, 6, 12, kGlass);                             // bubble canopy
    b.TaperedBox({0, 0.7f, -0.6f}, {4.2f, 0.12f, 1.6f}, {0.35f, 0.5f}, l.accent); // swept wings
    b.Box({0, 1.5f, -1.9f}, {0.12f, 1.0f, 0.8f}, l.accent);                       // tail fin
    for (float x : {-0.55f, 0.55f})
    {
        b.Wheel({x, 0.75f, -2.3f}, 0.3f, 0.1f, 10, kFlame, kFlame); // jet glow discs at the back
    }
    Wheels(b, 0.9f, 1.5f, -1.5f, 0.35f, 0.35f, kHub);
}

void Rocket(MeshBuilder& b, const VehicleArt::Look& l)
{
    // A long fuselage lying along z with a cone nose and three fins.
    glm::mat4 lay(1.0f);
    // Local y, the axis a frustum grows along, becomes +z and local z becomes -y, which is a pure
    // rotation without mirroring. With the offset in the last column the hull runs from z = -2.4
    // to 1.2, and the nose, which starts at local y = 3.6, ends at z = 2.6.
    lay[1] = glm::vec4(0, 0, 1, 0);
    lay[2] = glm::vec4(0, -1, 0, 0);
    lay[3] = glm::vec4(0, 1.0f, -2.4f, 1);
    b.Push(lay);
    b.Frustum({0, 0, 0}, 0.7f, 0.7f, 3.6f, 12, l.body, l.accent);
    b.Frustum({0, 3.6f, 0}, 0.7f, 0.0f, 1.4f, 12, l.accent, l.accent);
    b.Frustum({0, -0.4f, 0}, 0.45f, 0.6f, 0.4f, 10, kFlame, kFlame);
    b.Pop();
    // The fins, canopy and wheels are given in the vehicle's own axes, so they have to come after
    // the Pop.
    b.Box({0, 1.9f, -2.0f}, {0.1f, 1.2f, 1.0f}, l.accent);
    b.Box({0, 0.9f, -2.0f}, {3.0f, 0.1f, 1.0f}, l.accent);
    b.Sphere({0, 1.6f, 0.6f}, 0.45f, 5, 10, kGlass);
    Wheels(b, 0.95f, 1.4f, -1.6f, 0.35f, 0.35f, kHub);
}

void Hover(MeshBuilder& b, const VehicleArt::Look& l)
{
    // A saucer with a ring of lights: no wheels, floating.
    b.Frustum({0, 0.6f, 0}, 2.2f, 1.4f, 0.5f, 16, l.body, l.accent);
    // The lower bowl widens from 1.2 to 2.2 and ends at y = 0.6, where the upper hull starts with
    // the same radius. Change the two together or a step shows at the rim.
    b.Frustum({0, 0.3f, 0}, 1.2f, 2.2f, 0.3f, 16, l.accent, l.body);
    b.Sphere({0, 1.3f, 0}, 0.9f, 6, 14, kGlass);
    for (int i = 0; i < 8; ++i)
    {
        // One light every 45 degrees on a circle of radius 1.9: i = 2 lands at about x = 0, z =
        // 1.9.
        float a = 6.2831853f * i / 8;
        b.Sphere({std::cos(a) * 1.9f, 0.75f, std::sin(a) * 1.9f}, 0.16f, 3, 6, {1, 1, 0.6f, 1});
    }
    b.Frustum({0, 0.0f, 0}, 0.3f, 0.8f, 0.3f, 10, kFlame, kFlame);
}

void Dragster(MeshBuilder& b, const VehicleArt::Look& l)
{
    b.TaperedBox({0, 0.6f, 0.8f}, {0.8f, 0.4f, 5.2f}, {0.6f, 0.4f}, l.body);
    b.Box({0, 1.1f, -1.4f}, {1.4f, 0.8f, 1.2f}, l.accent); // engine block
    for (float x : {-0.45f, 0.45f})
    {
        b.Cylinder({x, 1.5f, -1.2f}, 0.14f, 0.7f, 8, kHub); // exhaust stacks
    }
    Driver(b, {0, 0.6f, -0.4f}, l.accent);
    // Big rear slicks, thin front wheels.
    for (float x : {-1.2f, 1.2f})
    {
        // Each wheel's height is its own radius, 0.8 behind and 0.3 in front, so both sizes stand
        // on y = 0. The front pair sits further in, at x = -0.72 and 0.72.
        b.Wheel({x, 0.8f, -1.6f}, 0.8f, 0.8f, 14, kTyre, kHub);
        b.Wheel({x * 0.6f, 0.3f, 2.9f}, 0.3f, 0.2f, 10, kTyre, kHub);
    }
}

} // namespace

// Levels below 1 count as level 1. Level 12 gives family 2, the coupe, and variant 1. Level 41
// would be family 8 and is held at 7, while its variant starts again at 0.
VehicleArt::Look VehicleArt::LookOf(int level)
{
    level = std::max(level, 1);
    Look l;
    l.family = std::min((level - 1) / 5, FamilyCount - 1);
    l.variant = (level - 1) % 5;
    // The hue walks the colour wheel by the golden ratio so neighbouring levels differ clearly.
    float hue = std::fmod(0.02f + (level - 1) * 0.618034f, 1.0f);
    l.body = Hsv(hue, 0.75f, 0.92f);
    // Half a turn round the colour wheel from the body. The sum can pass 1, which Hsv wraps.
    l.accent = Hsv(hue + 0.5f, 0.55f, 0.95f);
    // Grows without an upper limit: 1.0 at level 1, 1.5 at level 21, 2.0 at level 41.
    l.scale = 1.0f + 0.025f * static_cast<float>(level - 1);
    // Gold comes on from level 21, and before that on the last level of each family: 5, 10, 15 and
    // 20. It replaces the accent computed above, so the check has to follow that assignment.
    l.goldTrim = l.family >= 4 || l.variant == 4;
    l.wing = l.variant >= 2;
    if (l.goldTrim)
    {
        l.accent = kGold;
    }
    return l;
}

std::shared_ptr<engine::render::Mesh> VehicleArt::Build(int level)
{
    Look l = LookOf(level);
    MeshBuilder b;
    glm::mat4 scale(l.scale);
    // glm::mat4(s) writes s into all four diagonal cells. Left at s, w would cancel the scale once
    // a point is divided by it.
    scale[3][3] = 1.0f;
    b.Push(scale);
    switch (l.family)
    {
    case 0:
        Kart(b, l);
        break;
    case 1:
        Buggy(b, l);
        break;
    case 2:
        Coupe(b, l);
        break;
    case 3:
        Racer(b, l);
        break;
    case 4:
        Dragster(b, l);
        break;
    case 5:
        JetRacer(b, l);
        break;
    case 6:
        Rocket(b, l);
        break;
    // Family 7, the highest LookOf returns.
    default:
        Hover(b, l);
        break;
    }
    // Variants 2 to 4 carry a wing, except on the saucer.
    if (l.wing && l.family != 7)
    {
        // A rear wing on two struts; taller from variant 3.
        float h = l.variant >= 3 ? 1.9f : 1.5f;
        b.Box({-0.5f, h - 0.3f, -1.9f}, {0.1f, 0.6f, 0.1f}, l.accent);
        b.Box({0.5f, h - 0.3f, -1.9f}, {0.1f, 0.6f, 0.1f}, l.accent);
        b.Box({0, h, -1.95f}, {2.0f, 0.1f, 0.6f}, l.accent);
    }
    // The stripe lies at y = 0.47 on the kart, just above its low floor pan, and at 1.08 on the
    // other families, both before scaling.
    if (l.variant >= 1)
    {
        // Racing stripe along the top, one more part for each step within the family.
        b.Box({0, 0.02f + (l.family == 0 ? 0.45f : 1.06f), 0.6f}, {0.3f, 0.04f, 1.4f}, {1, 1, 1, 1});
    }
    if (l.goldTrim)
    {
        b.Box({0, 0.25f, 0}, {2.1f, 0.08f, 0.08f}, kGold); // gold sill across the body
    }
    b.Pop();
    return b.Build();
}
