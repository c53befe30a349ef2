/*
 * Drives the FPSM component frame by frame and watches its two labels. Meter builds a small scene
 * in its own world, and Shown steps that world while noting the frames on which the rate was
 * written. The tests fix the interval between updates, the independence from time scale and the
 * clearing of the memory label.
 */
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/FPSM.h"

#include <gtest/gtest.h>

#include <vector>

using Com::Orvane::Core::FPSM;

namespace {
struct Meter
{
    // Must stay the first member, since the constructor creates its nodes in this world.
    engine::World world;
    engine::ui::Text* fps = nullptr;
    engine::ui::Text* memory = nullptr;
    FPSM* meter = nullptr;

    Meter()
    {
        auto* node = engine::GameObject::Create("FPS");
        fps = engine::GameObject::Create("F", node)->AddComponent<engine::ui::Text>();
        memory = engine::GameObject::Create("M", node)->AddComponent<engine::ui::Text>();
        meter = node->AddComponent<FPSM>();
        meter->F_label = fps;
        meter->M_label = memory;
    }

    // Frames (1-based) on which the rate label was written, over `frames` frames of dt.
    std::vector<int> Shown(int frames, float dt, std::vector<std::string>* texts = nullptr)
    {
        std::vector<int> at;
        for (int i = 1; i <= frames; ++i)
        {
            world.Step(dt);
            if (!fps->text().empty())
            {
                at.push_back(i);
                if (texts)
                {
                    texts->push_back(fps->text());
                }
                // Emptying the label after each hit turns it into a flag: text found after a later
                // step was written in that step, even if it reads the same.
                fps->SetText("");
            }
        }
        return at;
    }
};
} // namespace

TEST(FPSM, SteadyFiftyFramesShowOncePerSecond)
{
    Meter m;
    std::vector<std::string> texts;
    // 250 frames of 0.02 s are 5 s, so five updates are due, 50 frames apart.
    std::vector<int> at = m.Shown(250, 0.02f, &texts);
    ASSERT_EQ(at.size(), 5u);
    for (size_t k = 1; k < at.size(); ++k)
    {
        EXPECT_EQ(at[k] - at[k - 1], 50) << "update " << k;
    }
    for (const auto& t : texts)
    {
        EXPECT_EQ(t, "50.00FPS");
    }
}

TEST(FPSM, RateIgnoresTimeScaleAndPausedFrames)
{
    Meter m;
    // At half speed each frame counts 0.5 / 0.01 = 50 per second of real frames.
    m.world.GetTime().timeScale = 0.5f;
    std::vector<std::string> texts;
    m.Shown(400, 0.02f, &texts);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "50.00FPS");
    // A stopped clock shows nothing rather than a division by zero.
    m.world.GetTime().timeScale = 0.0f;
    texts.clear();
    m.Shown(200, 0.02f, &texts);
    EXPECT_TRUE(texts.empty());
}

TEST(FPSM, MemoryLabelIsClearedEveryTwoSeconds)
{
    Meter m;
    m.memory->SetText("stale");
    m.world.Advance(1.9, 0.02f);
    EXPECT_EQ(m.memory->text(), "stale");
    // 1.9 s was short of the two-second mark; 2.1 s is past it. The 2.0 s below lead to 4.1 s,
    // past the next one.
    m.world.Advance(0.2, 0.02f);
    EXPECT_EQ(m.memory->text(), "");
    m.memory->SetText("stale");
    m.world.Advance(2.0, 0.02f);
    EXPECT_EQ(m.memory->text(), "");
}
