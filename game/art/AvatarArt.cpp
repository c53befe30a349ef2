/*
 * Paints a driver's portrait straight into the caller's image as layers of flat shapes, where
 * later fills cover earlier ones, so the order of the calls is part of the drawing. The variant
 * number picks a row of a constant colour table, and that row's kind decides which headgear is
 * painted and whether a face is painted at all. Offsets and sizes are fractions of r measured from
 * c, so the picture scales with the circle. Nothing is kept between calls.
 */
#include "game/art/AvatarArt.h"

#include <array>
#include <cmath>

using engine::render::Image;

namespace {

struct Look
{
    glm::vec4 background;
    glm::vec4 suit;
    glm::vec4 skin;
    glm::vec4 top; // helmet, hair or cap colour
    enum Top
    {
        Helmet,
        Hair,
        Cap
    } kind;
};

// These stay above kLooks, which copies them: globals in one source file are initialised in the
// order they are defined.
const glm::vec4 kSkinLight{1.0f, 0.86f, 0.72f, 1}, kSkinTan{0.9f, 0.68f, 0.5f, 1},
    kSkinBrown{0.62f, 0.42f, 0.28f, 1}, kSkinDark{0.42f, 0.27f, 0.18f, 1};

// A row's position is its variant number, so reordering rows changes the picture a number gives.
// The length 8 is repeated in PaintAvatar's modulo and must change with it.
const std::array<Look, 8> kLooks{{
    {{0.25f, 0.55f, 0.95f, 1}, {0.9f, 0.2f, 0.2f, 1}, kSkinLight, {0.9f, 0.2f, 0.2f, 1}, Look::Helmet},
    {{0.95f, 0.75f, 0.2f, 1}, {0.15f, 0.35f, 0.8f, 1}, kSkinBrown, {0.2f, 0.12f, 0.08f, 1}, Look::Hair},
    {{0.3f, 0.75f, 0.4f, 1}, {0.98f, 0.98f, 0.98f, 1}, kSkinTan, {0.15f, 0.15f, 0.2f, 1}, Look::Cap},
    {{0.6f, 0.35f, 0.85f, 1}, {0.95f, 0.6f, 0.1f, 1}, kSkinDark, {0.95f, 0.85f, 0.2f, 1}, Look::Helmet},
    {{0.95f, 0.45f, 0.45f, 1}, {0.2f, 0.2f, 0.25f, 1}, kSkinLight, {0.95f, 0.8f, 0.35f, 1}, Look::Hair},
    {{0.2f, 0.7f, 0.75f, 1}, {0.85f, 0.15f, 0.5f, 1}, kSkinBrown, {0.2f, 0.55f, 0.95f, 1}, Look::Cap},
    {{0.95f, 0.6f, 0.25f, 1}, {0.2f, 0.6f, 0.3f, 1}, kSkinTan, {0.98f, 0.98f, 0.98f, 1}, Look::Helmet},
    {{0.4f, 0.45f, 0.6f, 1}, {0.95f, 0.85f, 0.2f, 1}, kSkinDark, {0.1f, 0.08f, 0.06f, 1}, Look::Hair},
}};

glm::vec4 Shade(const glm::vec4& c, float f)
{
    return {c.r * f, c.g * f, c.b * f, c.a};
}

} // namespace

void PaintAvatar(Image& img, glm::vec2 c, float r, int variant)
{
    // The second modulo brings negative variants into range: -1 gives -1, then 7, while 9 gives 1.
    const Look& look = kLooks[static_cast<size_t>(((variant % 8) + 8) % 8)];
    img.FillCircle(c, r, Shade(look.background, 0.7f));
    // Leaves a darker rim 0.07 r wide from the disc beneath.
    img.FillCircle(c, r * 0.93f, look.background);
    auto inFrame = [&](float x, float y) { return glm::length(glm::vec2(x, y) - c) <= r * 0.93f; };
    // The racing suit's shoulders with a collar stripe (y runs down).
    glm::vec2 chest = c + glm::vec2(0, 0.95f) * r;
    img.Fill(c - r, c + r, look.suit, [&](float x, float y) {
        // Dividing by the radii turns the circle test into an ellipse 0.78 r by 0.55 r. Its top
        // lies 0.4 r below c, and inFrame keeps the suit off the rim.
        glm::vec2 d = (glm::vec2(x, y) - chest) / glm::vec2(0.78f, 0.55f);
        return glm::dot(d, d) <= r * r && inFrame(x, y);
    });
    img.FillRect(c + glm::vec2(-0.08f, 0.45f) * r, c + glm::vec2(0.08f, 0.93f) * r, Shade(look.suit, 0.7f));
    img.FillRect(c + glm::vec2(-0.14f, 0.22f) * r, c + glm::vec2(0.14f, 0.48f) * r, Shade(look.skin, 0.85f));
    glm::vec2 head = c + glm::vec2(0, -0.12f) * r;
    const glm::vec4 eye{0.12f, 0.1f, 0.1f, 1};
    // A lambda because the hair must go on before the face, whereas the helmet needs no face.
    auto face = [&] {
        img.FillCircle(head, r * 0.36f, look.skin);
        img.FillCircle(head + glm::vec2(-0.13f, 0.0f) * r, r * 0.045f, eye);
        img.FillCircle(head + glm::vec2(0.13f, 0.0f) * r, r * 0.045f, eye);
        img.FillLine(head + glm::vec2(-0.1f, 0.16f) * r, head + glm::vec2(0.1f, 0.16f) * r, r * 0.05f,
                     Shade(look.skin, 0.6f));
    };
    switch (look.kind)
    {
    case Look::Helmet:
        // A full-face helmet: shell, a racing stripe over the top and the dark visor with a glint.
        img.FillCircle(head, r * 0.46f, look.top);
        img.FillRect(head + glm::vec2(-0.07f, -0.46f) * r, head + glm::vec2(0.07f, -0.2f) * r,
                     Shade(look.top, 0.65f));
        img.FillRoundedRect(head + glm::vec2(-0.36f, -0.14f) * r, head + glm::vec2(0.36f, 0.12f) * r,
                            r * 0.1f, {0.12f, 0.16f, 0.24f, 1});
        img.FillLine(head + glm::vec2(-0.24f, -0.06f) * r, head + glm::vec2(-0.06f, -0.06f) * r, r * 0.05f,
                     {0.7f, 0.85f, 1.0f, 0.8f});
        break;
    case Look::Hair:
        img.FillCircle(head + glm::vec2(0, -0.06f) * r, r * 0.4f, look.top);
        face();
        // The fringe over the forehead.
        img.Fill(head - r * 0.4f, head + r * 0.4f, look.top, [&](float x, float y) {
            glm::vec2 d = glm::vec2(x, y) - head;
            // The fringe's edge is 0.12 r above the head's centre in the middle and 0.09 r at 0.3
            // r to either side, clear of the eyes, whose tops are at 0.045 r.
            return glm::dot(d, d) <= r * r * 0.37f * 0.37f && d.y < -0.12f * r + 0.1f * std::abs(d.x);
        });
        break;
    case Look::Cap:
        face();
        // A cap: its crown over the top of the head and the peak to one side.
        img.Fill(head - r * 0.4f, head + r * 0.4f, look.top, [&](float x, float y) {
            glm::vec2 d = glm::vec2(x, y) - head;
            return glm::dot(d, d) <= r * r * 0.38f * 0.38f && d.y < -0.1f * r;
        });
        // Painted after the crown to cover its straight lower edge at 0.1 r.
        img.FillRoundedRect(head + glm::vec2(-0.1f, -0.16f) * r, head + glm::vec2(0.58f, -0.06f) * r,
                            r * 0.05f, Shade(look.top, 0.75f));
        img.FillCircle(head + glm::vec2(0, -0.38f) * r, r * 0.05f, Shade(look.top, 0.6f));
        break;
    }
}
