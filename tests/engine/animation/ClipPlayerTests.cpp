/*
 * Checks keyframe clips in two ways: as curves sampled directly at a given time, and as a
 * ClipPlayer moving a real node through world frames. The wheel template supplies a looping sway,
 * a one-shot spin and a blink, and the Wheel helper builds a new world around it for a test.
 * Results are read back from the node's transform, RectTransform and Image, so the tests also show
 * how clip values combine with the template's own.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <glm/gtc/quaternion.hpp>

using namespace engine;

namespace {

// A wheel that sways at rest and spins five eased turns when opened, as a popup's template holds it.
const char* kWheel = R"({ "name": "wheel", "components": [
    { "type": "RectTransform", "anchoredPosition": [0, 130], "sizeDelta": [420, 420] },
    { "type": "Image", "color": [1, 1, 1, 0.8] },
    { "type": "ClipPlayer", "clip": "stand", "clips": [
        { "name": "stand", "length": 2, "tracks": { "rotation": [[0, 0], [0.5, 4], [1.5, -4], [2, 0]] } },
        { "name": "open", "length": 3, "wrap": "Once",
          "tracks": { "rotation": [[0, 0], [3, -1800, "out"]], "scale": [[0, 1], [0.5, 1.1, "in"], [3, 1]] } },
        { "name": "blink", "length": 1, "tracks": { "alpha": [[0, 1], [0.5, 0, "step"], [1, 0]], "y": [[0, 0], [1, 10]] } }
    ] } ] })";

float TurnDegrees(const GameObject* node)
{
    // Valid for a turn purely about z, where z and w are the sine and cosine of half the angle.
    // The result lies within ±360 degrees, and q and -q, though the same rotation, read a whole
    // turn apart.
    glm::quat q = node->GetTransform().LocalRotation();
    return glm::degrees(2.0f * std::atan2(q.z, q.w));
}

// The node and player are plain pointers to objects living in the world, so they must not outlive
// it. A failed instantiation leaves player null, which is why tests assert it before use.
struct Wheel
{
    World world;
    GameObject* node = nullptr;
    ClipPlayer* player = nullptr;
    Wheel()
    {
        world.GetResources().AddText("Prefab/Test/Wheel", kWheel);
        node = world.GetResources().Instantiate("Prefab/Test/Wheel");
        player = node ? node->GetComponent<ClipPlayer>() : nullptr;
    }
};

} // namespace

TEST(ClipPlayer, CurvesSampleWithTheirEasesAndWrap)
{
    Wheel w;
    ASSERT_NE(w.player, nullptr);
    const KeyframeClip* stand = w.player->GetClip("stand");
    const KeyframeClip* open = w.player->GetClip("open");
    const KeyframeClip* blink = w.player->GetClip("blink");
    ASSERT_TRUE(stand && open && blink);
    struct Case
    {
        const KeyframeClip* clip;
        ClipProperty property;
        float time, value;
    };
    // An ease belongs to the key that a segment ends on. Open's rotation at 1.5 s is halfway, and
    // cubic out gives 1 - 0.5^3 = 0.875 of -1800, or -1575. Its scale at 0.25 s is halfway to 1.1,
    // and quadratic in gives 0.25 of the 0.1 rise, or 1.025. Stand loops every 2 s, so 2.5 s
    // samples as 0.5 s.
    for (const Case& c : {
             Case{stand, ClipProperty::Rotation, 0.25f, 2.0f}, // linear
             Case{stand, ClipProperty::Rotation, 1.0f, 0.0f},
             Case{stand, ClipProperty::Rotation, 2.5f, 4.0f},                      // a loop wraps
             Case{stand, ClipProperty::Scale, 1.0f, 1.0f},                         // no track: at rest
             Case{open, ClipProperty::Rotation, 1.5f, -1800.0f * (1.0f - 0.125f)}, // cubic out
             Case{open, ClipProperty::Rotation, 9.0f, -1800.0f},                   // once holds the end
             Case{open, ClipProperty::Scale, 0.25f, 1.025f},                       // quadratic in
             Case{blink, ClipProperty::Alpha, 0.49f, 1.0f},                        // a step holds
             Case{blink, ClipProperty::Alpha, 0.5f, 0.0f},
         })
    {
        EXPECT_NEAR(c.clip->Sample(c.property, c.time), c.value, 0.01f) << c.clip->name << " at " << c.time;
    }
}

TEST(ClipPlayer, DefaultClipMovesTheNodeAndStopPutsItBack)
{
    Wheel w;
    ASSERT_NE(w.player, nullptr);
    EXPECT_TRUE(w.player->IsPlaying("stand")); // the default clip starts with the node
    w.world.Advance(0.5, 0.02f);
    EXPECT_NEAR(TurnDegrees(w.node), 4.0f, 0.2f);
    // A property no clip moves is the game's: a position set meanwhile stays.
    ui::RectTransform::Of(w.node)->anchoredPosition.x = 50;
    w.world.Advance(0.25, 0.02f);
    EXPECT_FLOAT_EQ(ui::RectTransform::Of(w.node)->anchoredPosition.x, 50);

    ASSERT_TRUE(w.player->Play("blink"));
    // At 0.6 s blink is past its step key, so alpha is 0, while its y track gives 6. That is an
    // offset on the template's 130, hence 136.
    w.world.Advance(0.6, 0.02f);
    EXPECT_FLOAT_EQ(w.node->GetComponent<ui::Image>()->color.a, 0.0f);
    EXPECT_NEAR(ui::RectTransform::Of(w.node)->anchoredPosition.y, 136, 0.5);
    w.player->Stop();
    EXPECT_FLOAT_EQ(w.node->GetComponent<ui::Image>()->color.a, 0.8f);
    EXPECT_FLOAT_EQ(ui::RectTransform::Of(w.node)->anchoredPosition.y, 130);
    EXPECT_NEAR(TurnDegrees(w.node), 0.0f, 0.01f);
    EXPECT_FALSE(w.player->Play("missing"));
}

TEST(ClipPlayer, CrossFadeOutOfASpinDoesNotWindBack)
{
    Wheel w;
    ASSERT_NE(w.player, nullptr);
    ASSERT_TRUE(w.player->CrossFade("open", 0.3f));
    // 0.15 s is not a whole number of 0.02 s frames; seven or eight frames give a weight of 0.47
    // or 0.53, both within the tolerance.
    w.world.Advance(0.15, 0.02f);
    EXPECT_NEAR(w.player->Weight("open"), 0.5f, 0.05f);
    EXPECT_NEAR(w.player->Weight("stand"), 0.5f, 0.05f);
    w.world.Advance(0.2, 0.02f);
    EXPECT_FLOAT_EQ(w.player->Weight("open"), 1.0f);
    EXPECT_FALSE(w.player->IsPlaying("stand")); // faded out and dropped
    w.world.Advance(3.0, 0.02f);
    // Five whole turns done: fading to the sway stays near rest all the way.
    ASSERT_TRUE(w.player->CrossFade("stand", 0.1f));
    // Blending the raw angles from -1800 to 0 would swing the wheel through its turns again, so
    // the angle is checked after each single frame. Eight frames make 0.16 s, which outlasts the
    // 0.1 s fade, and the limit of 5 leaves room for the sway's own 4 degrees.
    for (int i = 0; i < 8; ++i)
    {
        w.world.Step(0.02f);
        ASSERT_LT(std::fabs(TurnDegrees(w.node)), 5.0f) << "frame " << i;
    }
    EXPECT_FALSE(w.player->IsPlaying("open"));
    EXPECT_FLOAT_EQ(w.player->Weight("stand"), 1.0f);
}

TEST(ClipPlayer, BadClipDataIsRefusedWithoutTheRest)
{
    // In order: no name, an unknown property, keys going back in time, an unknown ease, and tracks
    // that are not an object.
    for (const char* bad :
         {R"({"length": 1})", R"({"name": "a", "tracks": {"colour": [[0, 1]]}})",
          R"({"name": "a", "tracks": {"x": [[1, 0], [0, 1]]}})",
          R"({"name": "a", "tracks": {"x": [[0, 0], [1, 1, "bounce"]]}})", R"({"name": "a", "tracks": [1]})"})
    {
        EXPECT_FALSE(KeyframeClip::FromJson(nlohmann::json::parse(bad))) << bad;
    }
    // A name alone is enough; length and tracks may be left out.
    EXPECT_TRUE(KeyframeClip::FromJson(nlohmann::json::parse(R"({"name": "empty"})")));
}
