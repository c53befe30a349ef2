// The tutorial's screen in the window's pixels at five shapes, from narrow portrait to wide
// landscape: the dimming covers the whole window but the highlighted spot, and the dialogue, with
// its coach inside, stays on the screen.
#include "WindowFixture.h"
#include "app/console/GameRun.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/console/ConsoleScript.h"

#include <algorithm>
#include <string>

namespace {

using consoletest::Play;

// Compares each frame drawn with the guide's mask on against the same frame with it off, so the
// checks rest on ratios of brightness, not on the colours of the art below.
class GuideWindowTests : public WindowFixture
{
  protected:
    struct Shape
    {
        int w, h;
    };
    static constexpr Shape kShapes[] = {{450, 800}, {300, 900}, {390, 844}, {1000, 450}, {1280, 720}};

    // A sum of three channels, not an average: a limit of 0.15 on it means 0.05 per channel.
    static float Brightness(glm::vec3 c) { return c.r + c.g + c.b; }

    // A canvas rectangle in the capture's pixels (rows from the top).
    static void ToPixels(const engine::ui::Canvas& canvas, const engine::ui::Rect& r, int height,
                         glm::ivec2& min, glm::ivec2& max)
    {
        // Canvas y grows upwards and image rows grow downwards, so the rectangle's top edge,
        // max.y, gives the smallest row. With s = 0.5 and height 800, y from 200 to 600 becomes
        // rows 500 to 700.
        float s = canvas.ScaleFactor();
        min = {int(r.min.x * s), height - int(r.max.y * s)};
        max = {int(r.max.x * s), height - int(r.min.y * s)};
    }

    // The picture with the guide's layer on, and the same frame with it off.
    std::pair<engine::render::Image, engine::render::Image> Shots(engine::World& world,
                                                                  engine::GameObject* mask)
    {
        auto with = Draw(world);
        // The run is not advanced between the two draws, which leaves the mask as the intended
        // difference. It must be switched on again, since the next shape and the click into step 2
        // use the same view.
        mask->SetActive(false);
        auto without = Draw(world);
        mask->SetActive(true);
        return {std::move(with), std::move(without)};
    }
};

} // namespace

TEST_F(GuideWindowTests, TheMaskHoleAndDialogueFollowTheWindowAtEveryShape)
{
    lapmerge::RunOptions options;
    // A fixed clock, offset and seed keep the run repeatable.
    options.clockLocalTicks = *engine::Clock::Parse("2026-12-22 08:00:00");
    options.utcOffsetSeconds = 0;
    options.seed = 4;
    lapmerge::GameRun run(options);
    engine::World& world = run.World();
    // Play gives one reply per script line, so index 1 is the answer to "state".
    auto guide = Play(run, "advance 3\nstate\n").at(1)["guide"];
    ASSERT_EQ(guide["step"], 1) << guide.dump();
    engine::World::Scope scope(world);
    auto* view = engine::GameObject::Find("MainWindow/Menu/GuideView");
    ASSERT_TRUE(view);
    auto* mask = view->FindChild("m_Guide");
    auto* dialogue = mask ? mask->FindChild("m_Dialogue") : nullptr;
    auto* coach = dialogue ? dialogue->FindChild("Coach") : nullptr;
    auto* canvas = view->GetComponentInParent<engine::ui::Canvas>();
    ASSERT_TRUE(mask && dialogue && coach && canvas);

    for (int step : {1, 2})
    {
        if (step == 2)
        {
            // Step 1 ends at the last shape, 1280 x 720. Window and world go back to portrait
            // together, and the script advances before its click so that the layout can follow.
            OpenWindow(450, 800);
            world.SetScreenSize(450, 800);
            ASSERT_TRUE(
                Play(run, "advance 0.2\nclick view:GuideView/m_DialogueBtn\nadvance 1\n").at(1)["ok"]);
            ASSERT_EQ(Play(run, "state\n").at(0)["guide"]["step"], 2);
        }
        for (Shape shape : kShapes)
        {
            std::string name =
                "step" + std::to_string(step) + "-" + std::to_string(shape.w) + "x" + std::to_string(shape.h);
            SCOPED_TRACE(name);
            OpenWindow(shape.w, shape.h);
            // A skip raised inside OpenWindow only leaves that helper, so the test has to return
            // by itself.
            if (IsSkipped())
            {
                return;
            }
            // Uses the fixture's width and height, the same values that the pixel sums below rely
            // on.
            world.SetScreenSize(width, height);
            run.Advance(0.3);
            auto [with, without] = Shots(world, mask);
            ASSERT_TRUE(backend::Screenshot::WritePng(with, ::testing::TempDir() + "guide-" + name + ".png"));

            glm::ivec2 dMin, dMax;
            ToPixels(*canvas, engine::ui::RectTransform::Of(dialogue)->WorldRect(), height, dMin, dMax);
            glm::ivec2 hMin{0}, hMax{0};
            if (step == 2)
            {
                auto* buy = engine::GameObject::Find("MainWindow/BackGround/MainPageView/m_BuyButton");
                ASSERT_TRUE(buy);
                ToPixels(*canvas, engine::ui::RectTransform::Of(buy)->WorldRect(), height, hMin, hMax);
                // The middle half of the button on each axis, which keeps its edges out of the
                // mean: 120 x 40 pixels gives r = (30, 10), a 60 x 20 patch. The floor of 2 keeps
                // the patch from being empty on a tiny button.
                glm::ivec2 c = (hMin + hMax) / 2, r = glm::max((hMax - hMin) / 4, glm::ivec2(2));
                EXPECT_GT(Brightness(Mean(with, c - r, c + r)),
                          0.85f * Brightness(Mean(without, c - r, c + r)))
                    << "the highlighted buy button is dimmed";
                // Two boxes are clear of each other once one lies wholly to one side; touching
                // edges count as clear.
                EXPECT_TRUE(dMax.x <= hMin.x || dMin.x >= hMax.x || dMax.y <= hMin.y || dMin.y >= hMax.y)
                    << "the words cover the button they point at";
            }
            // Every cell of a 6 x 6 grid clear of the dialogue and the hole is dimmed.
            for (int gy = 0; gy < 6; ++gy)
            {
                for (int gx = 0; gx < 6; ++gx)
                {
                    // Multiplying before dividing makes neighbouring cells share their borders and
                    // the last one end at the window's edge: at width 1000, cell 1 spans 166 to
                    // 333.
                    glm::ivec2 min{width * gx / 6, height * gy / 6},
                        max{width * (gx + 1) / 6, height * (gy + 1) / 6};
                    auto apart = [&](glm::ivec2 a, glm::ivec2 b) {
                        return max.x <= a.x || min.x >= b.x || max.y <= a.y || min.y >= b.y;
                    };
                    // The hole gets 8 pixels of margin. It counts in step 2 only, because in step
                    // 1 its box is still zero and the margin would wrongly exclude the top left
                    // cell.
                    if (!apart(dMin, dMax) || (step == 2 && !apart(hMin - 8, hMax + 8)))
                    {
                        continue;
                    }
                    float lit = Brightness(Mean(without, min, max));
                    if (lit < 0.15f)
                    {
                        continue; // too dark to tell
                    }
                    EXPECT_LT(Brightness(Mean(with, min, max)), 0.7f * lit)
                        << "cell " << gx << "," << gy << " is not dimmed";
                }
            }
            if (step == 1)
            {
                // The dialogue and its coach inside the window, the coach inside the dialogue; the
                // panel's edges show in the pixels, so it is not cut off.
                EXPECT_GE(dMin.x, 0);
                EXPECT_LE(dMax.x, width);
                EXPECT_GE(dMin.y, 0);
                EXPECT_LE(dMax.y, height);
                glm::ivec2 cMin, cMax;
                ToPixels(*canvas, engine::ui::RectTransform::Of(coach)->WorldRect(), height, cMin, cMax);
                EXPECT_TRUE(cMin.x >= dMin.x && cMin.y >= dMin.y && cMax.x <= dMax.x && cMax.y <= dMax.y)
                    << "the coach sticks out of the dialogue";
                // Samples the middle row, 4 to 8 pixels inside the left edge and 6 to 2 pixels
                // outside it.
                int row = (dMin.y + dMax.y) / 2;
                glm::vec3 plate = Mean(with, {dMin.x + 4, row}, {dMin.x + 8, row + 2});
                glm::vec3 outside =
                    Mean(with, {std::max(0, dMin.x - 6), row}, {std::max(2, dMin.x - 2), row + 2});
                EXPECT_GT(plate.b, plate.g) << "no dialogue panel at its left edge";
                // Nearer the window's edge the outer sample is clamped and may fall on the panel
                // itself, so the comparison would mean nothing.
                if (dMin.x >= 6)
                {
                    EXPECT_GT(glm::length(plate - outside), 0.05f) << "the panel's left edge does not show";
                }
            }
        }
    }
    run.Quit();
}
