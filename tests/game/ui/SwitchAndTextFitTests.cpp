// The settings page's switch widget and texts cut to their box.
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/OVSwitch.h"
#include "game/ui/TextFit.h"

#include <gtest/gtest.h>

using namespace Com::Orvane::Core;

// The knob sits right and the track takes the on colour while on, left and the off colour while off,
// also when the state was set without callbacks (a view showing what the save holds).
TEST(OVSwitch, TheKnobIsRightAndTheTrackColouredWhileOn)
{
    engine::World world;
    engine::World::Scope scope(world);
    auto* node = engine::GameObject::Create("Switch");
    engine::ui::RectTransform::Of(node)->sizeDelta = {112.0f, 56.0f};
    auto* track = node->AddComponent<engine::ui::Image>();
    auto* toggle = node->AddComponent<engine::ui::Toggle>();
    auto* knob = engine::GameObject::Create("Knob");
    knob->SetParent(node);
    // At x = 28 the 48 wide knob reaches to 52 in a track whose half width is 56, leaving a margin
    // of 4, the same as above and below it.
    engine::ui::RectTransform::Of(knob)->sizeDelta = {48.0f, 48.0f};
    auto* sw = node->AddComponent<OVSwitch>();
    sw->knob = engine::Ref<engine::GameObject>(knob);
    sw->track = engine::Ref<engine::ui::Image>(track);

    struct Case
    {
        bool on;
        float x;
        glm::vec4 colour;
    };
    for (const Case& c :
         {Case{true, 28.0f, sw->onColor}, Case{false, -28.0f, sw->offColor}, Case{true, 28.0f, sw->onColor}})
    {
        // The callbacks stay silent, so the switch has to pick up the new state in the frame that
        // follows, and the checks wait for it. The third case goes back to on, so both directions
        // are covered.
        toggle->SetIsOn(c.on, false);
        world.Advance(1.0 / 60);
        EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(knob)->anchoredPosition.x, c.x) << c.on;
        EXPECT_EQ(track->color, c.colour) << c.on;
    }
}

TEST(TextFit, ALineTooLongForItsBoxEndsInAnEllipsisAndAShortOneStays)
{
    engine::World world;
    engine::World::Scope scope(world);
    auto* node = engine::GameObject::Create("Title");
    engine::ui::RectTransform::Of(node)->sizeDelta = {200.0f, 40.0f};
    auto* text = node->AddComponent<engine::ui::Text>();
    text->fontSize = 24;

    EXPECT_EQ(TextFit::Cut(*text, "Hello"), "Hello");
    for (const std::string& line : {std::string("A very long mail title that cannot fit on one row at all"),
                                    std::string("一封标题非常非常长的邮件，一行根本放不下它的全部文字")})
    {
        std::string cut = TextFit::Cut(*text, line);
        // Guards the substr calls below: with fewer than 3 bytes, size() - 3 would wrap round to a
        // huge position.
        ASSERT_GT(cut.size(), 3u);
        EXPECT_EQ(cut.substr(cut.size() - 3), TextFit::Ellipsis) << cut;
        // rfind with position 0 can match only at the start, so this is a starts-with test.
        EXPECT_EQ(line.rfind(cut.substr(0, cut.size() - 3), 0), 0u) << "the start is kept: " << cut;
        text->SetText(cut);
        EXPECT_LE(text->Layout(0.0f).width, 200.0f) << cut;
        // Counted in bytes: 3 for the ellipsis and more than 3 of text, so over one character even
        // in the Chinese line, where each takes 3.
        EXPECT_GT(cut.size(), 6u) << "more than the ellipsis is left";
    }
    // Each line is cut by itself: the first stays whole with its line break, 6 bytes, and the
    // second gets the ellipsis.
    TextFit::SetLines(*text, {"Short", "A very long mail text that cannot fit on one row at all"});
    EXPECT_EQ(text->text().substr(0, 6), "Short\n");
    EXPECT_EQ(text->text().substr(text->text().size() - 3), TextFit::Ellipsis);
}
