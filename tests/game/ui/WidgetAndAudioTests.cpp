/*
 * Checks the game's buttons, toggles, text, screen fitting and sounds on scene nodes built in
 * code. Each test makes its own engine::World before it creates nodes or plays sounds, and expects
 * its counts to start from nothing. Settings such as the volumes go through the world's store,
 * where the audio code finds them. Clips reach their end because the test advances the world's
 * clock, not by waiting.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/persistence/GameDataManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/CanvasSetting.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/OVTextSpace.h"
#include "game/ui/OVToggle.h"
#include "game/ui/ResizeFullScreen.h"
#include "game/ui/SizeAndLayer.h"

#include <gtest/gtest.h>

using namespace Com::Orvane::Core;

TEST(OVButton, DisabledLookIsGreyAndEnablingRestoresTheOriginalColour)
{
    engine::World world;
    auto* node = engine::GameObject::Create("Button");
    auto* image = node->AddComponent<engine::ui::Image>();
    image->color = {0.1f, 0.5f, 0.9f, 1.0f};
    // The button is added while the node is inactive and the image already has its colour, so the
    // colour to remember is in place before the button becomes active.
    node->SetActive(false);
    auto* button = node->AddComponent<OVButton>();
    node->SetActive(true);
    button->SetEnable(false);
    EXPECT_EQ(image->color, OVButton::_disableColor);
    EXPECT_FALSE(button->Interactable());
    button->SetEnable(true);
    EXPECT_EQ(image->color, glm::vec4(0.1f, 0.5f, 0.9f, 1.0f));
    // Callbacks run guide first, then the view's, then the one with a parameter.
    std::string order;
    button->SetOnClickFunc([&] { order += "c"; });
    button->SetOnGuideClickFunc([&] { order += "g"; });
    // The parameter must be stored as exactly the type the callback casts to: a plain "p" would
    // put a const char* in the std::any and the cast would throw.
    button->SetParamCallFunc([&](std::any p) { order += std::any_cast<std::string>(p); }, std::string("p"));
    button->Click();
    EXPECT_EQ(order, "gcp");
    button->SetEnable(false);
    button->Click();
    EXPECT_EQ(order, "gcp");
}

TEST(AudioManager, SwitchesSourcesAndLoops)
{
    engine::World world;
    auto& audio = AudioManager::Instance();
    // Effects off, music on.
    world.Store().SetString("musiceffecton", "False");
    EXPECT_EQ(audio.Play("ClickSound"), nullptr);
    // The effects switch does not hold back music. The last argument names the group that
    // StopGroup stops further down.
    engine::AudioSource* bgm = audio.Play("BGSound", 1.0f, true, "BGM");
    ASSERT_NE(bgm, nullptr);
    EXPECT_TRUE(bgm->IsPlaying());
    world.Store().SetString("musiceffecton", "True");

    // Two quick clicks take two sources; both come back when the clip ends; a third reuses one.
    engine::AudioSource* a = audio.Play("ClickSound");
    engine::AudioSource* b = audio.Play("ClickSound");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(audio.IdleCount("ClickSound"), 0u);
    float length = a->clip->Length();
    // The extra tenth of a second keeps the check clear of the clip's exact end.
    world.Advance(length + 0.1);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(audio.IdleCount("ClickSound"), 2u);
    engine::AudioSource* c = audio.Play("ClickSound");
    EXPECT_TRUE(c == a || c == b);

    // A looping sound is never returned by itself.
    world.Advance(bgm->clip->Length() * 2.5);
    // Two and a half more lengths carry the music past at least two ends of its clip.
    EXPECT_TRUE(bgm->IsPlaying());
    EXPECT_EQ(audio.IdleCount("BGSound"), 0u);
    audio.StopGroup("BGM");
    EXPECT_EQ(audio.IdleCount("BGSound"), 1u);

    // The capture has to exist before the failing call to see its message.
    engine::LogCapture log;
    EXPECT_EQ(audio.Play("NoSuchClip"), nullptr);
    EXPECT_TRUE(log.Contains("Audio/NoSuchClip"));
}

TEST(AudioManager, ThePlayersVolumesScaleMusicAndEffects)
{
    engine::World world;
    auto& audio = AudioManager::Instance();
    // Stored before Play, so the source starts out scaled without ApplyVolumes: 0.8 * 0.5 = 0.4.
    GameDataManager::SetFloat(AudioManager::MusicVolumeKey, 0.5f);
    engine::AudioSource* bgm = audio.Play("BGSound", 0.8f, true, "BGM");
    engine::AudioSource* click = audio.Play("ClickSound");
    ASSERT_NE(bgm, nullptr);
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(bgm->volume, 0.4f);
    EXPECT_FLOAT_EQ(click->volume, 1.0f) << "effects stay at full until set";

    // A change reaches what is already playing, from the volume each was asked for.
    GameDataManager::SetFloat(AudioManager::MusicVolumeKey, 0.0f);
    GameDataManager::SetFloat(AudioManager::EffectsVolumeKey, 0.25f);
    // The music becomes 0.8 * 0 = 0 and the click 1.0 * 0.25 = 0.25. Scaling the current volume
    // instead would leave muted music stuck at 0.
    audio.ApplyVolumes();
    EXPECT_FLOAT_EQ(bgm->volume, 0.0f);
    EXPECT_FLOAT_EQ(click->volume, 0.25f);
    // Damaged or out-of-range values read as full or clamp.
    world.Store().SetString(AudioManager::MusicVolumeKey, "loud");
    GameDataManager::SetFloat(AudioManager::EffectsVolumeKey, 7.0f);
    EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(AudioManager::EffectsVolume(), 1.0f);
}

TEST(OVToggle, SwitchingOffPlaysNoClickSound)
{
    engine::World world;
    auto* node = engine::GameObject::Create("Toggle");
    auto* toggle = node->AddComponent<OVToggle>();
    std::vector<bool> seen;
    toggle->SetParamCallFunc([&](std::any, bool on) { seen.push_back(on); }, {});
    toggle->SetIsOn(true);
    EXPECT_EQ(AudioManager::Instance().GetGroup("Default").size(), 1u);
    auto* played = AudioManager::Instance().GetGroup("Default")[0];
    // The first click has to end here, or it could not be told from one started by switching off.
    world.Advance(1.0);
    EXPECT_FALSE(played->IsPlaying());
    toggle->SetIsOn(false);
    EXPECT_FALSE(played->IsPlaying());
    EXPECT_EQ(AudioManager::Instance().IdleCount("ClickSound"), 1u);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(OVText, ParserAutoLayoutAndLetterSpacing)
{
    engine::World world;
    auto* canvas = engine::GameObject::Create("MainWindow");
    canvas->AddComponent<engine::ui::Canvas>();
    auto* node = engine::GameObject::Create("Label", canvas);
    engine::ui::RectTransform::Of(node);
    auto* text = node->AddComponent<OVText>();
    text->isAutoLayout = true;
    text->isWidthVariable = true;
    text->widthSpace = 10;
    text->heightSpace = 4;
    OVText::RegisterTextParser([](const std::string& s) { return "[" + s + "]"; });
    text->SetText("金币 100");
    EXPECT_EQ(text->text(), "[金币 100]");
    glm::vec2 size = engine::ui::RectTransform::Of(node)->Size();
    EXPECT_FLOAT_EQ(size.x, text->PreferredWidth() + 10);
    EXPECT_FLOAT_EQ(size.y, text->PreferredHeight() + 4);
    // The cap applies before widthSpace is added, so a label wider than 20 gives 20 + 10 = 30.
    text->maxWidth = 20;
    text->SetText("a long label");
    EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(node)->Size().x, 30);

    // Without wrapping, glyph 3 stays on the first line, where its x can be compared.
    text->wrap = false;
    auto* spacing = node->AddComponent<OVTextSpace>();
    spacing->_textSpacing = 2;
    auto plain = text->Layout(0).glyphs;
    auto spread = text->LayoutInRect().glyphs;
    ASSERT_EQ(plain.size(), spread.size());
    // The first glyph's shift is taken out because the two layouts may start at different x
    // positions. Three gaps come before glyph 3, so 3 * 2 = 6 remains.
    float dx0 = spread[0].position.x - plain[0].position.x;
    EXPECT_FLOAT_EQ(spread[3].position.x - plain[3].position.x - dx0, 6.0f);
}

TEST(ScreenFitting, CanvasMatchResizeAndChildScale)
{
    // The match is proportional to width over height; 1024 / 1366 is about 0.749634, which cancels
    // the divisor and leaves one half.
    EXPECT_FLOAT_EQ(CanvasSetting::MatchFor(1024, 1366), 0.5f * (1024.0f / 1366.0f) / 0.74963397f);
    EXPECT_NEAR(CanvasSetting::MatchFor(1024, 1366), 0.5f, 1e-6f);
    struct Case
    {
        ResizeFullScreen::FitType mode;
        glm::vec2 expected;
    };
    // The picture is twice as wide as high. FitWidth keeps that shape with a height of 1080 * 256
    // / 512 = 540, FitHeight with a width of 1920 * 512 / 256 = 3840, and FullScreen gives it up
    // to fill both sides.
    for (const Case& c : {Case{ResizeFullScreen::FitType::FitWidth, {1080, 540}},
                          Case{ResizeFullScreen::FitType::FitHeight, {3840, 1920}},
                          Case{ResizeFullScreen::FitType::FullScreen, {1080, 1920}}})
    {
        EXPECT_EQ(ResizeFullScreen::SizeFor(c.mode, {1080, 1920}, {512, 256}), c.expected);
    }
    engine::World world;
    auto* root = engine::GameObject::Create("Root");
    // Differs from the scale given to the children, so a change to root itself would show.
    root->GetTransform().SetLocalScale(glm::vec3(3.0f));
    auto* child = engine::GameObject::Create("Child", root);
    auto* grandchild = engine::GameObject::Create("Grandchild", child);
    SizeAndLayer::SetChildrenScale(root, glm::vec3(0.5f));
    EXPECT_EQ(root->GetTransform().LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(grandchild->GetTransform().LocalScale(), glm::vec3(0.5f));
    SizeAndLayer::SetTransformLayer(root, "UI");
    EXPECT_EQ(grandchild->Layer(), 5);
}
