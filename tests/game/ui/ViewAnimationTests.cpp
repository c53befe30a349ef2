/*
 * Steps a world through short stretches of time and checks what moved: a view's slide and fade,
 * then tweens on an image, a group and a slider. Part-way through, only bounds or a tolerance can
 * be asked for; past the end the values must be exact. The audio test uses no time: it changes the
 * key-value store and asks the sound switches what they make of it.
 */
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "game/persistence/GameDataManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/BasicView.h"

#include <gtest/gtest.h>

using namespace Com::Orvane::Core;

namespace {
class SlideView : public ViewOf<SlideView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Sample.SlideView";
};
} // namespace

TEST(ViewAnimation, SlidesInFromTheEdgeKeepingTheParentsDepthAndFadesIn)
{
    engine::World world;
    auto* layer = engine::GameObject::Create("Menu");
    engine::ui::RectTransform::Of(layer)->anchoredZ = -8000;
    auto* node = engine::GameObject::Create("SlideView", layer);
    auto* rt = engine::ui::RectTransform::Of(node);
    auto* view = node->AddComponent<SlideView>();
    view->ViewAnimation(ViewMoveEnum::BottomTo);
    // BottomTo starts 1280 below and at the layer's depth of -8000; the slide then brings both y
    // and z to 0.
    EXPECT_EQ(rt->AnchoredPosition3D(), glm::vec3(0, -1280, -8000));
    // The test adds no CanvasGroup itself; the fade needs one, so the view has to provide it.
    auto* group = node->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0.0f);
    // Half-way it is on its way, not at the end.
    world.Advance(0.15);
    EXPECT_LT(rt->anchoredPosition.y, -1.0f);
    EXPECT_GT(rt->anchoredPosition.y, -1280.0f);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    world.Advance(0.6);
    EXPECT_EQ(rt->AnchoredPosition3D(), glm::vec3(0.0f));
    EXPECT_EQ(group->alpha, 1.0f);

    // Opened again while sliding: the new slide replaces the old one.
    view->ViewAnimation(ViewMoveEnum::RightTo);
    EXPECT_EQ(rt->anchoredPosition, glm::vec2(720, 0));
    world.Advance(0.1);
    // Comes 0.1 s into a slide of 0.3 s, so the first one is still running. The ActiveCount of 0
    // further down shows that neither was left behind.
    view->ViewAnimation(ViewMoveEnum::LeftTo);
    world.Advance(0.6);
    EXPECT_EQ(rt->AnchoredPosition3D(), glm::vec3(0.0f));
    EXPECT_EQ(world.Get<engine::Tweens>().ActiveCount(), 0u);

    // None stays in place and only fades.
    rt->anchoredPosition = {5, 6};
    view->ViewAnimation(ViewMoveEnum::None);
    world.Advance(0.6);
    EXPECT_EQ(rt->anchoredPosition, glm::vec2(5, 6));
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST(UiTweens, ImageAlphaGroupAlphaAndSliderValue)
{
    engine::World world;
    auto* node = engine::GameObject::Create("Node");
    auto* image = node->AddComponent<engine::ui::Image>();
    auto* group = node->AddComponent<engine::ui::CanvasGroup>();
    auto* slider = node->AddComponent<engine::ui::Slider>();
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    std::vector<float> values;
    slider->onValueChanged.Add(engine::Listener<float>([&](float v) { values.push_back(v); }));
    using engine::ui::UiTweens;
    UiTweens::Fade(image, 0.0f, 0.5f)->SetEase(engine::Ease::Linear);
    UiTweens::Fade(group, 0.25f, 0.5f)->SetEase(engine::Ease::Linear);
    UiTweens::Value(slider, 1.0f, 0.5f)->SetEase(engine::Ease::Linear);
    world.Advance(0.25, 0.05f);
    // With linear easing half the time is half the way: alpha 1 to 0 gives 0.5, and 1 to 0.25
    // gives 0.625. A step of 0.05 is a tenth of the run, so the tolerances allow for one step
    // early or late: 0.1 for image and slider, 0.075 for the group.
    EXPECT_NEAR(image->color.a, 0.5f, 0.11f);
    EXPECT_EQ(glm::vec3(image->color), glm::vec3(0.2f, 0.4f, 0.6f));
    EXPECT_NEAR(group->alpha, 0.625f, 0.08f);
    EXPECT_NEAR(slider->Value(), 0.5f, 0.11f);
    world.Advance(0.5, 0.05f);
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(slider->Value(), 1.0f);
    EXPECT_GT(values.size(), 3u);

    // Destroying the target ends its tween quietly.
    auto* other = engine::GameObject::Create("Other");
    auto* img = other->AddComponent<engine::ui::Image>();
    auto t = UiTweens::Fade(img, 0.0f, 1.0f);
    world.Advance(0.1);
    engine::GameObject::Destroy(other);
    world.Advance(1.0);
    EXPECT_FALSE(t->IsActive());
}

TEST(AudioManager, SoundSwitchesUseTheSavesTruthEncoding)
{
    engine::World world;
    auto& audio = AudioManager::Instance();
    struct Case
    {
        const char* stored; // nullptr: never written
        bool on;
    };
    // The unset case must come first, since the cases share one store and nothing removes a value
    // once written. Only "False" and "false" switch off here; garbage counts as on.
    for (const Case& c : {Case{nullptr, true}, Case{"True", true}, Case{"False", false}, Case{"false", false},
                          Case{"garbage", true}})
    {
        if (c.stored)
        {
            world.Store().SetString("musiceffecton", c.stored);
            world.Store().SetString("backgroundmusicon", c.stored);
        }
        // The first call returns a function, the second asks it for the state.
        EXPECT_EQ(AudioManager::MusicEffectOn()(), c.on) << (c.stored ? c.stored : "unset");
        EXPECT_EQ(AudioManager::BackgroundMusicOn()(), c.on) << (c.stored ? c.stored : "unset");
    }
    // What the settings write is what the switches read.
    GameDataManager::SetBool("musiceffecton", false);
    GameDataManager::SetBool("backgroundmusicon", true);
    // The two keys work apart: with effects off ClickSound gives null, while BGSound, played as
    // "BGM", still starts.
    EXPECT_EQ(audio.Play("ClickSound"), nullptr);
    EXPECT_NE(audio.Play("BGSound", 1.0f, true, "BGM"), nullptr);
}
