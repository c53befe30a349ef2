/*
 * Turns a sprite path into a picture drawn by code, in two steps. SpriteArt::Classify maps the
 * path to a Kind by an ordered list of exact names, prefixes and keywords, and SpriteArt::Paint
 * picks a canvas and runs the painter for that Kind. A path with no rule gives nullopt from both,
 * so the caller can tell "not drawn here" from a picture. The painters keep no state: they draw on
 * the image passed in, mostly round a centre c with offsets given as fractions of a radius r, so
 * they scale to any canvas. Image y runs down, so negative y offsets are towards the top, and
 * later shapes cover earlier ones, which makes the order of calls part of each drawing.
 */
#include "game/art/SpriteArt.h"

#include "engine/render/SpriteLibrary.h"
#include "game/art/AvatarArt.h"
#include "game/art/BoardArt.h"
#include "game/art/VehicleArt.h"
#include "game/art/VehicleSideView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

using engine::render::Image;

namespace {

const glm::vec4 kGold{1.0f, 0.8f, 0.18f, 1};
const glm::vec4 kGoldDark{0.8f, 0.55f, 0.05f, 1};
const glm::vec4 kGoldLight{1.0f, 0.93f, 0.55f, 1};
const glm::vec4 kBlue{0.2f, 0.55f, 1.0f, 1};
const glm::vec4 kBlueLight{0.65f, 0.88f, 1.0f, 1};
const glm::vec4 kBlueDark{0.08f, 0.3f, 0.75f, 1};
const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kDark{0.15f, 0.15f, 0.2f, 1};
const glm::vec4 kGrey{0.55f, 0.57f, 0.62f, 1};
const glm::vec4 kRed{0.9f, 0.25f, 0.25f, 1};
const glm::vec4 kGreen{0.3f, 0.8f, 0.35f, 1};

bool StartsWith(const std::string& s, const std::string& prefix)
{
    // Comparing from position 0 cannot throw, and an s shorter than the prefix compares unequal,
    // so short paths need no length check first.
    return s.compare(0, prefix.size(), prefix) == 0;
}

bool Contains(const std::string& s, const std::string& part)
{
    return s.find(part) != std::string::npos;
}

// The number at the end of a name ("Hero1_07" -> 7, "AcIcon_14" -> 14), or fallback.
int TrailingNumber(const std::string& s, int fallback)
{
    // Scans backwards, so only the last run of digits counts: in "Hero1_07" it stops at the
    // underscore and the 1 is ignored. The digits must be the very end of the string; a file
    // extension after them would give the fallback.
    size_t end = s.size(), begin = end;
    // isdigit needs a value in the unsigned char range, hence the cast for bytes above 127.
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(s[begin - 1])))
    {
        --begin;
    }
    // No digits, or more than six, gives the fallback; the limit also keeps std::stoi below from
    // throwing on overflow.
    if (begin == end || end - begin > 6)
    {
        return fallback;
    }
    // stoi reads base 10 here, so a leading zero is harmless: "08" gives 8.
    return std::stoi(s.substr(begin));
}

// Scales the colour channels and leaves alpha alone, so a shade stays as opaque as its source; f
// below 1 darkens.
glm::vec4 Darker(const glm::vec4& c, float f)
{
    return {glm::vec3(c) * f, c.a};
}

void PaintCoin(Image& img, glm::vec2 c, float r)
{
    // Three discs and rings from the outside in: the dark one shows as a rim 0.14 r wide once the
    // brighter face covers its middle.
    img.FillCircle(c, r, kGoldDark);
    img.FillCircle(c, r * 0.86f, kGold);
    img.FillRing(c, r * 0.7f, r * 0.6f, kGoldDark);
    // A five-pointed star stamped in the middle.
    std::vector<glm::vec2> star;
    for (int i = 0; i < 10; ++i)
    {
        // Starts at minus 90 degrees, which is up because y runs down, and steps by 36 degrees, so
        // ten points close the full turn.
        float a = -glm::half_pi<float>() + glm::pi<float>() * i / 5;
        // Even points are the star's tips at 0.48 r and odd ones the notches at 0.22 r, both
        // inside the ring's inner edge at 0.6 r.
        float rr = (i % 2 ? 0.22f : 0.48f) * r;
        star.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * rr);
    }
    img.FillPolygon(star, kGoldLight);
    img.FillCircle(c + glm::vec2(-0.45f, -0.45f) * r, r * 0.12f, {1, 1, 1, 0.7f}); // shine
}

// Draws the whole outline in the middle tone and then lays the lighter and darker facets over it;
// what stays uncovered forms the central facet and the two upper corners. With dim set, the same
// shape is drawn in greys.
void PaintGem(Image& img, glm::vec2 c, float r, bool dim)
{
    glm::vec4 mid = dim ? kGrey : kBlue, light = dim ? glm::vec4(0.8f, 0.8f, 0.82f, 1) : kBlueLight;
    glm::vec4 dark = dim ? Darker(kGrey, 0.7f) : kBlueDark;
    glm::vec2 tl = c + glm::vec2(-0.55f, -0.45f) * r, tr = c + glm::vec2(0.55f, -0.45f) * r;
    // The widest points, at y = -0.1 r; the facets share this height with the table's lower edge,
    // so they meet without a gap.
    glm::vec2 l = c + glm::vec2(-0.95f, -0.1f) * r, rr = c + glm::vec2(0.95f, -0.1f) * r;
    glm::vec2 bottom = c + glm::vec2(0, 0.9f) * r;
    img.FillPolygon({tl, tr, rr, bottom, l}, mid); // outline
    img.FillPolygon({tl, tr, c + glm::vec2(0.3f, -0.1f) * r, c + glm::vec2(-0.3f, -0.1f) * r},
                    light);                                               // table
    img.FillPolygon({l, c + glm::vec2(-0.3f, -0.1f) * r, bottom}, dark);  // left pavilion facet
    img.FillPolygon({rr, c + glm::vec2(0.3f, -0.1f) * r, bottom}, light); // right pavilion facet
}

void PaintPadlock(Image& img, glm::vec2 c, float r)
{
    // The ring reaches from -0.75 r to 0.25 r, and the body drawn next starts at -0.2 r and hides
    // its lower part, leaving an arch. Swapping the two calls would show a full ring across the
    // body.
    img.FillRing(c + glm::vec2(0, -0.25f) * r, r * 0.5f, r * 0.32f, kGrey); // shackle
    img.FillRoundedRect(c + glm::vec2(-0.7f, -0.2f) * r, c + glm::vec2(0.7f, 0.85f) * r, r * 0.15f, kGold);
    img.FillCircle(c + glm::vec2(0, 0.22f) * r, r * 0.14f, kDark); // keyhole
    img.FillRect(c + glm::vec2(-0.05f, 0.25f) * r, c + glm::vec2(0.05f, 0.55f) * r, kDark);
}

// Fills the whole image rather than a circle round a centre, so the caller sets the button's shape
// through the size of the image.
void PaintButton(Image& img, const glm::vec4& color)
{
    glm::vec2 size(img.Width(), img.Height());
    // The dark shape ends at the bottom of the image and the face 8 pixels above it, which leaves
    // a visible lower edge. On a 96 pixel high button they end at y = 96 and y = 88.
    img.FillRoundedRect({2, 6}, size - glm::vec2(2, 0), size.y * 0.35f, Darker(color, 0.65f)); // edge
    img.FillRoundedRect({2, 2}, size - glm::vec2(2, 8), size.y * 0.35f, color);
    // A quarter-opaque white band over the upper third serves as gloss; it must come after the
    // face or it would be covered.
    img.FillRoundedRect({size.x * 0.1f, 6}, {size.x * 0.9f, size.y * 0.35f}, size.y * 0.15f,
                        {1, 1, 1, 0.25f});
}

void PaintSpeed(Image& img, glm::vec2 c, float r)
{
    img.FillCircle(c, r, {0.2f, 0.75f, 0.95f, 1});
    // A lightning bolt: faster.
    img.FillPolygon({c + glm::vec2(0.1f, -0.8f) * r, c + glm::vec2(-0.45f, 0.1f) * r,
                     c + glm::vec2(-0.02f, 0.1f) * r, c + glm::vec2(-0.15f, 0.8f) * r,
                     c + glm::vec2(0.45f, -0.15f) * r, c + glm::vec2(0.05f, -0.15f) * r},
                    kGoldLight);
}

// Segment digits, as on the apron's plates: a..g are top, top right, bottom right, bottom, bottom
// left, top left, middle.
void PaintDigits(Image& img, glm::vec2 centre, float height, const std::string& text, const glm::vec4& ink)
{
    static constexpr unsigned kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // Widths follow from the height: at height 100 a digit is 55 wide, a stroke 16 and a gap 18.
    float dw = height * 0.55f, stroke = height * 0.16f, gap = height * 0.18f;
    // There is one gap fewer than digits, so two digits at height 100 take 55 * 2 + 18 = 128. The
    // text must hold at least one character; PaintLevelPlate passes std::to_string of a number,
    // which is never empty.
    float total = dw * text.size() + gap * (text.size() - 1);
    for (size_t i = 0; i < text.size(); ++i)
    {
        // The modulo keeps the index inside the table, but only the characters 0 to 9 give a
        // meaningful digit.
        unsigned bits = kSegments[static_cast<size_t>(text[i] - '0') % 10];
        // Subtracting half the total width centres the whole number on the given point, whatever
        // its count of digits.
        glm::vec2 lo(centre.x - total * 0.5f + i * (dw + gap), centre.y - height * 0.5f);
        glm::vec2 hi = lo + glm::vec2(dw, height);
        float midY = (lo.y + hi.y) * 0.5f;
        // Draws one segment if its bit is set in the current digit; the bits run from a at 0x01 to
        // g at 0x40.
        auto bar = [&](unsigned bit, glm::vec2 a, glm::vec2 b) {
            if (bits & bit)
            {
                img.FillRect(a, b, ink);
            }
        };
        bar(0x01, lo, {hi.x, lo.y + stroke});
        // The upright bars run half a stroke past the middle line, so an upper and a lower one
        // overlap and leave no notch when the middle bar is off.
        bar(0x02, {hi.x - stroke, lo.y}, {hi.x, midY + stroke * 0.5f});
        bar(0x04, {hi.x - stroke, midY - stroke * 0.5f}, hi);
        bar(0x08, {lo.x, hi.y - stroke}, hi);
        bar(0x10, {lo.x, midY - stroke * 0.5f}, {lo.x + stroke, hi.y});
        bar(0x20, lo, {lo.x + stroke, midY + stroke * 0.5f});
        bar(0x40, {lo.x, midY - stroke * 0.5f}, {hi.x, midY + stroke * 0.5f});
    }
}

// The level's round plate in the apron's colours, with its number: the same mark on every screen.
void PaintLevelPlate(Image& img, glm::vec2 c, float r, int level)
{
    glm::vec4 plate = BoardArt::BadgeColor(level);
    // Perceived brightness by the usual red, green and blue weights; the ink is near black on a
    // plate above 0.5 and white otherwise, so the number stays readable on each colour.
    float luma = 0.299f * plate.r + 0.587f * plate.g + 0.114f * plate.b;
    img.FillCircle(c, r, {0.05f, 0.05f, 0.08f, 1});
    img.FillCircle(c, r * 0.86f, plate);
    // A negative level is written as 0, which also keeps a minus sign out of PaintDigits.
    std::string text = std::to_string(std::max(level, 0));
    // Digits shrink as their count grows, so the number stays inside the 0.86 r plate: two digits
    // at 0.8 r are about 1.02 r wide, three at 0.55 r about 1.11 r.
    float height = r * (text.size() == 1 ? 1.0f : 0.8f);
    if (text.size() > 2)
    {
        height = r * 0.55f;
    }
    PaintDigits(img, c, height, text,
                luma > 0.5f ? glm::vec4(0.05f, 0.05f, 0.08f, 1) : glm::vec4(1, 1, 1, 1));
}

void PaintVehicle(Image& img, int level)
{
    // The level's own model from the side; higher families fill more of the card.
    VehicleArt::Look look = VehicleArt::LookOf(level);
    float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    // Family 0 gives 0.75, family 2 gives 0.85, and from family 5 on the scale stays at 1, so the
    // vehicle never outgrows its box.
    float s = std::min(1.0f, 0.75f + 0.05f * look.family);
    // At full scale on a 256 by 160 image the half size is 115 by 64 pixels round (128, 83), which
    // leaves a margin on all sides.
    glm::vec2 c(w * 0.5f, h * 0.52f), half(w * 0.45f * s, h * 0.4f * s);
    PaintVehicleSideView(img, level, c - half, c + half);
    // Painted after the vehicle so the number stays on top where the two overlap in the lower
    // right corner.
    PaintLevelPlate(img, {w * 0.82f, h * 0.8f}, h * 0.17f, level);
}

void PaintCard(Image& img, const glm::vec4& color)
{
    glm::vec2 size(img.Width(), img.Height());
    // The darker shape is inset by 2 pixels and the face by 8, which leaves a 6 pixel border; the
    // smaller inner radius keeps the border even round the corners.
    img.FillRoundedRect({2, 2}, size - glm::vec2(2), 18, Darker(color, 0.7f));
    img.FillRoundedRect({8, 8}, size - glm::vec2(8), 14, color);
}

// A trapezoid, narrow at the top, reads as a road running away from the viewer.
void PaintRoad(Image& img, glm::vec2 c, float r)
{
    img.FillPolygon({c + glm::vec2(-0.25f, -0.9f) * r, c + glm::vec2(0.25f, -0.9f) * r,
                     c + glm::vec2(0.8f, 0.9f) * r, c + glm::vec2(-0.8f, 0.9f) * r},
                    kDark);
    for (int i = 0; i < 3; ++i)
    {
        // Dashes start at -0.75, -0.15 and 0.45 and are 0.3 long, so the last ends at 0.75, inside
        // the road's lower edge at 0.9. Each is also wider than the one above, in keeping with the
        // perspective.
        float y0 = -0.75f + i * 0.6f;
        img.FillRect(c + glm::vec2(-0.05f - 0.02f * i, y0) * r,
                     c + glm::vec2(0.05f + 0.02f * i, y0 + 0.3f) * r, kWhite);
    }
}

void PaintClock(Image& img, glm::vec2 c, float r, float hours)
{
    img.FillCircle(c, r, kDark);
    img.FillCircle(c, r * 0.85f, kWhite);
    // Zero hours points up, and angles grow clockwise because y runs down: 3 gives 0 degrees, to
    // the right, and 8 gives 150 degrees, to the lower left.
    float a = -glm::half_pi<float>() + glm::two_pi<float>() * std::fmod(hours, 12.0f) / 12.0f;
    img.FillLine(c, c + glm::vec2(std::cos(a), std::sin(a)) * r * 0.45f, r * 0.12f, kDark);
    // The long hand always points at twelve, so whole hours are the values that look right.
    img.FillLine(c, c + glm::vec2(0, -r * 0.65f), r * 0.08f, kRed);
    img.FillCircle(c, r * 0.1f, kDark);
}

void PaintGift(Image& img, glm::vec2 c, float r)
{
    img.FillRect(c + glm::vec2(-0.75f, -0.35f) * r, c + glm::vec2(0.75f, 0.85f) * r, kRed);
    img.FillRect(c + glm::vec2(-0.85f, -0.6f) * r, c + glm::vec2(0.85f, -0.3f) * r, Darker(kRed, 0.85f));
    // The ribbon follows the box and the lid because it crosses both; the two bow loops then sit
    // on top of the lid.
    img.FillRect(c + glm::vec2(-0.12f, -0.6f) * r, c + glm::vec2(0.12f, 0.85f) * r, kGold);
    img.FillCircle(c + glm::vec2(-0.25f, -0.75f) * r, r * 0.22f, kGold);
    img.FillCircle(c + glm::vec2(0.25f, -0.75f) * r, r * 0.22f, kGold);
}

void PaintMedal(Image& img, glm::vec2 c, float r, int place)
{
    // Any place other than 1 or 2 gets bronze; Paint clamps the number to 1 to 3 before calling.
    glm::vec4 metal = place == 1   ? kGold
                      : place == 2 ? glm::vec4(0.82f, 0.84f, 0.88f, 1)
                                   : glm::vec4(0.8f, 0.5f, 0.25f, 1);
    img.FillPolygon({c + glm::vec2(-0.5f, -0.95f) * r, c + glm::vec2(-0.15f, -0.95f) * r,
                     c + glm::vec2(0.1f, -0.2f) * r, c + glm::vec2(-0.2f, -0.2f) * r},
                    kBlue);
    img.FillPolygon({c + glm::vec2(0.5f, -0.95f) * r, c + glm::vec2(0.15f, -0.95f) * r,
                     c + glm::vec2(-0.1f, -0.2f) * r, c + glm::vec2(0.2f, -0.2f) * r},
                    kRed);
    // The disc comes after the two ribbons so that it hides their lower ends, which stop at -0.2
    // r, inside its 0.6 r radius.
    img.FillCircle(c + glm::vec2(0, 0.3f) * r, r * 0.6f, Darker(metal, 0.75f));
    img.FillCircle(c + glm::vec2(0, 0.3f) * r, r * 0.5f, metal);
    // Place shown by pips: one, two or three.
    for (int i = 0; i < place; ++i)
    {
        // Pips are centred as a group: for two places they sit at -0.125 r and 0.125 r, for three
        // at -0.25 r, 0 and 0.25 r.
        img.FillCircle(c + glm::vec2((i - (place - 1) * 0.5f) * 0.25f, 0.3f) * r, r * 0.09f, kWhite);
    }
}

void PaintTrophy(Image& img, glm::vec2 c, float r, int grade)
{
    img.FillRoundedRect(c + glm::vec2(-0.55f, -0.8f) * r, c + glm::vec2(0.55f, 0.1f) * r, r * 0.3f, kGold);
    img.FillRing(c + glm::vec2(-0.55f, -0.4f) * r, r * 0.3f, r * 0.18f, kGoldDark);
    img.FillRing(c + glm::vec2(0.55f, -0.4f) * r, r * 0.3f, r * 0.18f, kGoldDark);
    img.FillRect(c + glm::vec2(-0.1f, 0.1f) * r, c + glm::vec2(0.1f, 0.5f) * r, kGoldDark);
    img.FillRect(c + glm::vec2(-0.45f, 0.5f) * r, c + glm::vec2(0.45f, 0.8f) * r, Darker(kGoldDark, 0.7f));
    // A grander cup gets more gems set in its base (grades 1 to 10).
    int gems = std::clamp(grade, 1, 10);
    for (int i = 0; i < gems; ++i)
    {
        // Gems are laid from the left at 0.08 r steps, a little more than their 0.07 r diameter,
        // so they do not touch. The tenth lands at 0.36 r, still on the base, which ends at 0.45
        // r; a higher limit would need closer spacing.
        img.FillCircle(c + glm::vec2(-0.36f + 0.08f * i, 0.65f) * r, r * 0.035f, kBlueLight);
    }
}

void PaintPark(Image& img, glm::vec2 c, float r)
{
    // Subtracting a number from a vector moves both axes, so this is a square of half side 0.85 r
    // round c.
    img.FillRoundedRect(c - r * 0.85f, c + r * 0.85f, r * 0.2f, {0.15f, 0.4f, 0.85f, 1});
    // A "P" drawn from a stem and a bowl.
    img.FillRect(c + glm::vec2(-0.4f, -0.55f) * r, c + glm::vec2(-0.15f, 0.6f) * r, kWhite);
    img.FillRing(c + glm::vec2(-0.05f, -0.2f) * r, r * 0.38f, r * 0.15f, kWhite);
}

void PaintBanknote(Image& img, glm::vec2 c, float r)
{
    img.FillRoundedRect(c + glm::vec2(-0.9f, -0.5f) * r, c + glm::vec2(0.9f, 0.5f) * r, r * 0.08f, kGreen);
    img.FillRing(c, r * 0.3f, r * 0.18f, Darker(kGreen, 0.6f));
    img.FillRect(c + glm::vec2(-0.8f, -0.4f) * r, c + glm::vec2(-0.6f, 0.4f) * r, Darker(kGreen, 0.8f));
}

void PaintMultiplier(Image& img, glm::vec2 c, float r)
{
    PaintCoin(img, c + glm::vec2(-0.25f, 0.15f) * r, r * 0.6f);
    // The second coin lies over the first, so the pair reads as a stack.
    PaintCoin(img, c + glm::vec2(0.25f, -0.1f) * r, r * 0.6f);
    // An upward arrow: more income.
    img.FillPolygon({c + glm::vec2(0.55f, -0.95f) * r, c + glm::vec2(0.95f, -0.45f) * r,
                     c + glm::vec2(0.7f, -0.45f) * r, c + glm::vec2(0.7f, 0.2f) * r,
                     c + glm::vec2(0.4f, 0.2f) * r, c + glm::vec2(0.4f, -0.45f) * r,
                     c + glm::vec2(0.15f, -0.45f) * r},
                    kGreen);
}

void PaintMergeAll(Image& img, glm::vec2 c, float r)
{
    // Two plates of one level meet in a bigger one of the next: what a merge does, for every pair.
    const glm::vec4 plate{0.35f, 0.65f, 0.95f, 1};
    img.FillCircle(c + glm::vec2(-0.62f, 0.45f) * r, r * 0.3f, plate);
    img.FillCircle(c + glm::vec2(0.62f, 0.45f) * r, r * 0.3f, plate);
    img.FillLine(c + glm::vec2(-0.42f, 0.22f) * r, c + glm::vec2(-0.2f, -0.02f) * r, r * 0.12f, kGoldLight);
    img.FillLine(c + glm::vec2(0.42f, 0.22f) * r, c + glm::vec2(0.2f, -0.02f) * r, r * 0.12f, kGoldLight);
    // A light disc under a smaller green one leaves a golden rim 0.1 r wide; the feeding lines are
    // drawn earlier so that their ends go under it.
    img.FillCircle(c + glm::vec2(0.0f, -0.35f) * r, r * 0.48f, kGoldLight);
    img.FillCircle(c + glm::vec2(0.0f, -0.35f) * r, r * 0.38f, kGreen);
    // A plus on the merged plate: one level up.
    img.FillRect(c + glm::vec2(-0.22f, -0.41f) * r, c + glm::vec2(0.22f, -0.29f) * r, {1, 1, 1, 1});
    img.FillRect(c + glm::vec2(-0.06f, -0.57f) * r, c + glm::vec2(0.06f, -0.13f) * r, {1, 1, 1, 1});
}

void PaintShopBag(Image& img, glm::vec2 c, float r)
{
    // A shopping bag: handle, body, a coin on its front.
    img.FillRing(c + glm::vec2(0, -0.45f) * r, r * 0.38f, r * 0.26f, Darker(kRed, 0.7f));
    // The body starts at -0.4 r and covers the lower part of the ring above, so only the handle's
    // arch shows.
    img.FillRoundedRect(c + glm::vec2(-0.7f, -0.4f) * r, c + glm::vec2(0.7f, 0.85f) * r, r * 0.12f,
                        {0.95f, 0.55f, 0.2f, 1});
    PaintCoin(img, c + glm::vec2(0, 0.25f) * r, r * 0.38f);
}

void PaintChecklist(Image& img, glm::vec2 c, float r)
{
    // A clipboard with three ticked lines.
    img.FillRoundedRect(c + glm::vec2(-0.7f, -0.85f) * r, c + glm::vec2(0.7f, 0.9f) * r, r * 0.12f,
                        {0.6f, 0.42f, 0.25f, 1});
    img.FillRect(c + glm::vec2(-0.55f, -0.65f) * r, c + glm::vec2(0.55f, 0.78f) * r, kWhite);
    img.FillRoundedRect(c + glm::vec2(-0.3f, -0.98f) * r, c + glm::vec2(0.3f, -0.7f) * r, r * 0.08f, kGrey);
    for (int i = 0; i < 3; ++i)
    {
        // This y is already in pixels, unlike the fractions elsewhere, so the vectors below
        // multiply each part by r themselves.
        float y = (-0.35f + 0.4f * i) * r;
        // A tick is two strokes that share the point 0.12 r below the line's middle: a short one
        // down to it, then a longer one up to the right.
        img.FillLine(c + glm::vec2(-0.45f * r, y), c + glm::vec2(-0.3f * r, y + 0.12f * r), r * 0.08f,
                     kGreen);
        img.FillLine(c + glm::vec2(-0.3f * r, y + 0.12f * r), c + glm::vec2(-0.1f * r, y - 0.15f * r),
                     r * 0.08f, kGreen);
        img.FillRect(c + glm::vec2(0.0f, y - 0.04f * r), c + glm::vec2(0.45f * r, y + 0.04f * r), kGrey);
    }
}

void PaintWheel(Image& img, glm::vec2 c, float r)
{
    // A prize wheel: coloured sectors, a hub and the pointer on top.
    const glm::vec4 colours[] = {kRed, kGold, kGreen, {0.25f, 0.55f, 0.95f, 1}};
    img.FillCircle(c, r * 0.9f, Darker(kGold, 0.6f));
    for (int i = 0; i < 8; ++i)
    {
        // One sector is an eighth of a turn, 0.785398 being pi / 4.
        float a0 = i * 0.785398f, a1 = (i + 1) * 0.785398f;
        std::vector<glm::vec2> sector{c};
        // Seven points split the arc into six steps of 7.5 degrees, so the polygon's outer edge
        // looks round; with the centre it forms a closed slice.
        for (int k = 0; k <= 6; ++k)
        {
            float a = a0 + (a1 - a0) * k / 6.0f;
            sector.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r * 0.8f);
        }
        // Four colours over eight sectors repeat exactly twice, so no two neighbours match, not
        // even the last and the first. Another sector count would have to stay a multiple of four
        // to keep that.
        img.FillPolygon(sector, colours[i % 4]);
    }
    img.FillCircle(c, r * 0.16f, kWhite);
    img.FillPolygon(
        {c + glm::vec2(-0.18f, -1.0f) * r, c + glm::vec2(0.18f, -1.0f) * r, c + glm::vec2(0, -0.62f) * r},
        kWhite);
}

void PaintWheelDisc(Image& img, glm::vec2 c, float r)
{
    // The lucky wheel's body: a studded golden rim round eight coloured sectors and a hub; it turns,
    // so it has no pointer of its own.
    const glm::vec4 colours[] = {kRed, {0.25f, 0.55f, 0.95f, 1}, kGold, kGreen};
    img.FillCircle(c, r, kGoldDark);
    img.FillCircle(c, r * 0.92f, kGold);
    for (int i = 0; i < 8; ++i)
    {
        float a0 = i * 0.785398f, a1 = (i + 1) * 0.785398f;
        std::vector<glm::vec2> sector{c};
        for (int k = 0; k <= 8; ++k)
        {
            float a = a0 + (a1 - a0) * k / 8.0f;
            sector.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r * 0.84f);
        }
        img.FillPolygon(sector, colours[i % 4]);
        img.FillLine(c, c + glm::vec2(std::cos(a0), std::sin(a0)) * r * 0.84f, r * 0.03f, kWhite);
        // Half a sector further on (pi / 8), so each stud sits in the middle of its slice's outer
        // edge.
        float stud = a0 + 0.3927f;
        // At 0.88 r with a radius of 0.035 r the stud covers 0.845 r to 0.915 r, which just fits
        // the golden band between the sectors at 0.84 r and the dark rim at 0.92 r.
        img.FillCircle(c + glm::vec2(std::cos(stud), std::sin(stud)) * r * 0.88f, r * 0.035f, kWhite);
    }
    // The hub comes after the loop to cover the point where all slices and dividing lines meet.
    img.FillCircle(c, r * 0.2f, kGoldDark);
    img.FillCircle(c, r * 0.15f, kGoldLight);
}

void PaintWheelGlow(Image& img, glm::vec2 c, float r)
{
    // Soft light behind the wheel: rings fading outwards and twelve rays.
    for (int i = 0; i < 12; ++i)
    {
        // Thirty degrees per ray (pi / 6), so twelve rays fill the turn evenly.
        float a = i * 0.523599f;
        // d points along the ray and n is d turned by a quarter, used to give the ray its width.
        glm::vec2 d(std::cos(a), std::sin(a)), n(-d.y, d.x);
        img.FillPolygon({c + n * r * 0.12f, c + d * r - n * r * 0.06f, c + d * r + n * r * 0.06f},
                        {1.0f, 0.92f, 0.45f, 0.85f});
    }
    // The two rings meet at 0.85 r and the outer one is less opaque, which makes the light fall
    // off outwards.
    img.FillRing(c, r * 0.95f, r * 0.85f, {1.0f, 0.88f, 0.35f, 0.6f});
    img.FillRing(c, r * 0.85f, r * 0.75f, {1.0f, 0.92f, 0.45f, 0.9f});
}

void PaintWheelPointer(Image& img, glm::vec2 c, float r)
{
    // The fixed pointer over the wheel's top, pointing down into it.
    img.FillPolygon(
        {c + glm::vec2(-0.62f, -0.8f) * r, c + glm::vec2(0.62f, -0.8f) * r, c + glm::vec2(0, 0.95f) * r},
        kWhite);
    // The smaller red triangle over the white one leaves a white outline round the pointer.
    img.FillPolygon(
        {c + glm::vec2(-0.45f, -0.68f) * r, c + glm::vec2(0.45f, -0.68f) * r, c + glm::vec2(0, 0.7f) * r},
        kRed);
    img.FillCircle(c + glm::vec2(0, -0.45f) * r, r * 0.16f, kWhite);
}

void PaintEnvelope(Image& img, glm::vec2 c, float r)
{
    glm::vec2 lo = c + glm::vec2(-0.85f, -0.55f) * r, hi = c + glm::vec2(0.85f, 0.6f) * r;
    img.FillRoundedRect(lo, hi, r * 0.08f, kWhite);
    // The flap folded down to the middle.
    img.FillLine(lo, c + glm::vec2(0, 0.1f) * r, r * 0.08f, kGrey);
    // Both flap lines end at the same point just below the centre, which gives the fold its V
    // shape.
    img.FillLine({hi.x, lo.y}, c + glm::vec2(0, 0.1f) * r, r * 0.08f, kGrey);
    img.FillCircle(c + glm::vec2(0.55f, -0.45f) * r, r * 0.2f, kRed);
}

// A hand pointing up with its index finger (y runs down): an outline, then the skin over it.
void PaintPointingHand(Image& img, glm::vec2 c, float r, bool open)
{
    const glm::vec4 skin{1.0f, 0.84f, 0.68f, 1}, line{0.45f, 0.28f, 0.18f, 1};
    // Draws the complete hand once, widened by grow pixels on every side. The outline pass must
    // cover all the parts before the skin pass starts; outlining them one by one would leave lines
    // where fingers, thumb and palm overlap.
    auto shape = [&](float grow, const glm::vec4& colour) {
        // The index finger, the palm, the thumb to the left and the folded (or spread) fingers.
        img.FillRoundedRect(c + glm::vec2(-0.16f, -0.95f) * r - grow, c + glm::vec2(0.16f, 0.1f) * r + grow,
                            r * 0.16f + grow, colour);
        img.FillRoundedRect(c + glm::vec2(-0.42f, -0.15f) * r - grow, c + glm::vec2(0.5f, 0.9f) * r + grow,
                            r * 0.25f + grow, colour);
        // A line's thickness grows on both of its sides, so it takes twice grow where a radius
        // takes it once.
        img.FillLine(c + glm::vec2(-0.35f, 0.35f) * r, c + glm::vec2(-0.7f, 0.0f) * r, r * 0.26f + 2 * grow,
                     colour);
        for (int i = 0; i < 3; ++i)
        {
            float x = 0.02f + 0.2f * static_cast<float>(i);
            if (open)
            {
                // Spread fingers end at -0.6 r, -0.5 r and -0.4 r from left to right, each a
                // little shorter than the one before and all below the index finger's tip.
                img.FillLine(c + glm::vec2(x + 0.08f, 0.1f) * r,
                             c + glm::vec2(x + 0.12f, -0.6f + 0.1f * i) * r, r * 0.22f + 2 * grow, colour);
            }
            else
            {
                // Folded fingers are just knuckles: circles along the palm's upper edge at 0.14 r,
                // 0.34 r and 0.54 r.
                img.FillCircle(c + glm::vec2(x + 0.12f, -0.05f) * r, r * 0.14f + grow, colour);
            }
        }
    };
    shape(r * 0.07f, line);
    shape(0.0f, skin);
    // The nail on the pointing finger.
    img.FillRoundedRect(c + glm::vec2(-0.09f, -0.88f) * r, c + glm::vec2(0.09f, -0.68f) * r, r * 0.06f,
                        {1.0f, 0.93f, 0.88f, 1});
}

} // namespace

// The first matching rule wins, so the order matters: exact names and folders come before the
// keyword tests, and a narrower rule must stand above a wider one that would also match. Folder
// and exact tests are case sensitive, the keyword tests are not.
std::optional<SpriteArt::Kind> SpriteArt::Classify(const std::string& path)
{
    if (!StartsWith(path, "Images/"))
    {
        return std::nullopt;
    }
    // Drops the 7 characters of "Images/", so all rules below are relative to that folder.
    std::string p = path.substr(7);
    // The main page's feature buttons, one picture each.
    static const std::pair<const char*, Kind> kEntryIcons[] = {
        {"Shop", Kind::ShopBag},  {"Task", Kind::Checklist},    {"Turntable", Kind::Wheel},
        {"Rank", Kind::Medal},    {"Gain", Kind::Multiplier},   {"Time", Kind::Clock},
        {"Mail", Kind::Envelope}, {"Coin", Kind::Coin},         {"Currency", Kind::Banknote},
        {"SpeedUp", Kind::Speed}, {"MergeAll", Kind::MergeAll},
    };
    if (StartsWith(p, "Common_Icon/Main_EnterIcon_"))
    {
        std::string name = p.substr(std::string("Common_Icon/Main_EnterIcon_").size());
        for (const auto& [entry, kind] : kEntryIcons)
        {
            // The whole rest of the name must match. An entry icon missing from the table is not
            // rejected: it goes on through the later rules and, with no keyword in it, ends as a
            // Clock through the Common_Icon/ test.
            if (name == entry)
            {
                return kind;
            }
        }
    }
    if (StartsWith(p, "Hero_main/"))
    {
        return Kind::Vehicle;
    }
    if (p == "Turntable_main/Turntable_Wheel")
    {
        return Kind::WheelDisc;
    }
    if (p == "Turntable_main/Turntable_Glow")
    {
        return Kind::WheelGlow;
    }
    if (p == "Turntable_main/Turntable_Pointer")
    {
        return Kind::WheelPointer;
    }
    if (StartsWith(p, "Button/"))
    {
        return Contains(p, "Lock") ? Kind::Padlock : Kind::Button;
    }
    // These two names hold no word that a later rule would recognise, so without this test they
    // would give nullopt.
    if (p == "Activity_main/Activity_32" || p == "Mall_main/Mall_03")
    {
        return Kind::Padlock;
    }
    if (StartsWith(p, "Equipment_main/Equip_Card_"))
    {
        return Kind::EquipmentRunway;
    }
    if (StartsWith(p, "Equipment_main/Equip_run_"))
    {
        return Kind::EquipmentDiscount;
    }
    if (StartsWith(p, "AchievementIcon/"))
    {
        return Kind::Trophy;
    }
    // Must stay above the avatar test, whose wider "Rank_main/" prefix would otherwise take the
    // medals too.
    if (StartsWith(p, "Rank_main/Rank_Main_Rank"))
    {
        return Kind::Medal;
    }
    // The guide's pointer on a button or a board object, its dragging hand and the ring of the hole.
    if (p == "Widget/Switch_Track")
    {
        return Kind::SwitchTrack;
    }
    if (p == "Widget/Knob")
    {
        return Kind::Knob;
    }
    if (p == "Guide/Guide_Finger")
    {
        return Kind::Finger;
    }
    if (p == "Guide/Guide_Hand")
    {
        return Kind::Hand;
    }
    if (p == "Guide/Guide_Ring")
    {
        return Kind::Ring;
    }
    // The guide's coach is a person beside the dialogue, drawn as the profile's avatar.
    if (StartsWith(p, "Avatar/") || StartsWith(p, "Rank_main/") || StartsWith(p, "Setting_main/") ||
        p == "Guide/Guide_Coach")
    {
        // These folders are decided here whatever the file name says, so a keyword such as "gold"
        // in one of them has no effect.
        return Kind::Avatar;
    }
    std::string lower = p;
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    // Has to come before the plain "diamond" test, which also matches this name and would return
    // the bright gem.
    if (Contains(lower, "diamonds_02") && StartsWith(p, "LevelUp_main/"))
    {
        return Kind::DiamondDim;
    }
    if (Contains(lower, "diamond"))
    {
        return Kind::Diamond;
    }
    if (Contains(lower, "gold") || Contains(lower, "coins"))
    {
        return Kind::Coin;
    }
    if (Contains(lower, "speed"))
    {
        return Kind::Speed;
    }
    if (Contains(lower, "park"))
    {
        return Kind::Park;
    }
    if (Contains(lower, "runway"))
    {
        return Kind::Runway;
    }
    // Takes whatever is left of Common_Icon/, so the box, multiplier and currency words below
    // never apply to that folder: "Common_Icon/Currency_1" gives a Clock.
    if (Contains(lower, "gaintime") || StartsWith(p, "Common_Icon/"))
    {
        return Kind::Clock; // time props and the income-time reward
    }
    if (Contains(lower, "box"))
    {
        return Kind::GiftBox;
    }
    if (Contains(lower, "onlinerevenue") || Contains(lower, "multiple"))
    {
        return Kind::Multiplier;
    }
    if (Contains(lower, "currency"))
    {
        return Kind::Banknote;
    }
    if (StartsWith(p, "Common/"))
    {
        // A last resort for the folder: names in Common/ that hold one of the keywords above were
        // already decided. The slash keeps Common_Icon/ out.
        return Kind::Diamond; // the pictures of the diamond packs
    }
    return std::nullopt;
}

// Classifies the path, then draws on a 128 by 128 canvas unless the case replaces it. Some cases
// read the full path again for a number or a variant, so those tests see the "Images/" prefix as
// well.
std::optional<Image> SpriteArt::Paint(const std::string& path)
{
    auto kind = Classify(path);
    if (!kind)
    {
        return std::nullopt;
    }
    Image img(128, 128);
    // The centre of the default canvas only; a case that replaces img with another size has to use
    // its own coordinates.
    glm::vec2 c(64, 64);
    // A Kind without a case would return the untouched canvas rather than nullopt, so a new Kind
    // needs both a rule in Classify and a case here.
    switch (*kind)
    {
    case Kind::Coin:
        PaintCoin(img, c, 60);
        break;
    case Kind::Diamond:
        PaintGem(img, c, 60, false);
        break;
    case Kind::DiamondDim:
        PaintGem(img, c, 60, true);
        break;
    case Kind::Padlock:
        PaintPadlock(img, c, 56);
        break;
    case Kind::Button: {
        img = Image(240, 96);
        // BlueBtn and the enabled submit are live; the others read as spent or disabled.
        bool live = Contains(path, "BlueBtn") || Contains(path, "Button_14");
        bool locked = Contains(path, "Button31");
        // Live wins over locked. Of the live ones, a name with "Blue" is painted blue and
        // Button_14 green; a button that is neither live nor locked turns grey.
        PaintButton(img, live     ? (Contains(path, "Blue") ? glm::vec4(0.2f, 0.55f, 0.95f, 1) : kGreen)
                         : locked ? glm::vec4(0.55f, 0.4f, 0.75f, 1)
                                  : kGrey);
        break;
    }
    case Kind::Speed:
        PaintSpeed(img, c, 60);
        break;
    case Kind::SwitchTrack:
        // Drawn at the switch's own shape (about 2 : 1), so its ends stay round.
        img = Image(128, 64);
        // The shape is 62 pixels high, so a radius of 31 makes each end a half circle.
        img.FillRoundedRect({1, 1}, {127, 63}, 31, {1, 1, 1, 1});
        break;
    case Kind::Knob:
        // The shadow is the same circle 4 pixels lower; it ends at y = 126, so radius 58 leaves
        // room for it inside the canvas.
        img.FillCircle(c + glm::vec2(0, 4), 58, {0, 0, 0, 0.25f});
        img.FillCircle(c, 58, {1, 1, 1, 1});
        break;
    case Kind::Vehicle:
        img = Image(256, 160);
        // "Images/Hero_main/Hero1_07" draws level 7; a name without a number at its end draws
        // level 1.
        PaintVehicle(img, TrailingNumber(path, 1));
        break;
    case Kind::EquipmentRunway:
        img = Image(200, 260);
        PaintCard(img, {0.25f, 0.45f, 0.8f, 1});
        PaintRoad(img, {100, 140}, 80);
        PaintCoin(img, {150, 60}, 30);
        break;
    case Kind::EquipmentDiscount:
        img = Image(200, 260);
        PaintCard(img, {0.85f, 0.45f, 0.2f, 1});
        // A price tag with its hole.
        img.FillPolygon({{50, 90}, {120, 90}, {160, 140}, {120, 190}, {50, 190}}, kGoldLight);
        // The hole sits at the height of the tag's tip, 35 pixels to its left.
        img.FillCircle({125, 140}, 10, Darker(kGold, 0.6f));
        // A slanted line with a dot on either side forms a percent sign.
        img.FillLine({70, 170}, {105, 110}, 8, kRed);
        img.FillCircle({72, 115}, 8, kRed);
        img.FillCircle({103, 168}, 8, kRed);
        break;
    case Kind::Trophy:
        // Two consecutive numbers share a grade: 14 and 15 both give 7. A name without a number
        // gives 2 / 2 = 1, and PaintTrophy clamps the result to 1 to 10.
        PaintTrophy(img, c, 60, TrailingNumber(path, 2) / 2);
        break;
    case Kind::Medal:
        // The main page's Rank button has no number in its name, so it falls back to 1 and shows
        // the gold medal; numbers above 3 show bronze.
        PaintMedal(img, c, 60, std::clamp(TrailingNumber(path, 1), 1, 3));
        break;
    case Kind::Avatar:
        // The player's choice of drawn avatars; the older pictures of a person show the first one.
        PaintAvatar(img, c, 60, StartsWith(path, "Images/Avatar/") ? TrailingNumber(path, 0) : 0);
        break;
    case Kind::Park:
        PaintPark(img, c, 60);
        break;
    case Kind::Runway:
        PaintRoad(img, c, 60);
        break;
    case Kind::Clock:
        // Names with "_More" show eight o'clock and the others three, so the larger time prop can
        // be told apart.
        PaintClock(img, c, 60, Contains(path, "_More") ? 8.0f : 3.0f);
        break;
    case Kind::GiftBox:
        PaintGift(img, c, 60);
        break;
    case Kind::Multiplier:
        PaintMultiplier(img, c, 60);
        break;
    case Kind::MergeAll:
        PaintMergeAll(img, c, 60);
        break;
    case Kind::Banknote:
        PaintBanknote(img, c, 60);
        break;
    case Kind::ShopBag:
        PaintShopBag(img, c, 60);
        break;
    case Kind::Checklist:
        PaintChecklist(img, c, 60);
        break;
    case Kind::Wheel:
        PaintWheel(img, c, 60);
        break;
    case Kind::Envelope:
        PaintEnvelope(img, c, 60);
        break;
    case Kind::WheelDisc:
        // Radius 63 on a 128 pixel canvas nearly fills it, and the disc is centred on the image,
        // so it turns in place when rotated about its middle.
        PaintWheelDisc(img, c, 63);
        break;
    case Kind::WheelGlow:
        PaintWheelGlow(img, c, 63);
        break;
    case Kind::WheelPointer:
        PaintWheelPointer(img, c, 60);
        break;
    case Kind::Finger:
        PaintPointingHand(img, c, 58, false);
        break;
    case Kind::Hand:
        PaintPointingHand(img, c, 58, true);
        break;
    case Kind::Ring:
        // A band 12 pixels wide with nothing drawn inside it, so whatever lies under the ring's
        // middle stays visible.
        img.FillRing(c, 62, 50, kWhite);
        break;
    }
    return img;
}
