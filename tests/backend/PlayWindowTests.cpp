// What a player must see in the window, checked in the pixels: overlays and notices on a layer that
// is drawn on the screen.
#include "WindowFixture.h"
#include "app/console/GameRun.h"
#include "app/console/Hotkeys.h"
#include "engine/storage/SqliteStore.h"

namespace {

class PlayWindowTests : public WindowFixture
{
  protected:
    static lapmerge::RunOptions NoGuide()
    {
        lapmerge::RunOptions options;
        options.skipFirstGuide = true;
        return options;
    }
};

} // namespace

// F1's help and a save notice show over the board: the help's dark panel in the middle of the
// window, the notice's red strip along its top.
TEST_F(PlayWindowTests, HelpOverlayAndSaveNoticeShowOnTheScreen)
{
    lapmerge::GameRun run(NoGuide());
    engine::World& world = run.World();
    engine::World::Scope scope(world);
    run.Advance(3.0);
    const glm::ivec2 middleMin(width / 2 - 100, height / 2 - 40), middleMax(width / 2 + 100, height / 2 + 40);
    const glm::ivec2 stripMin(40, 6), stripMax(width - 40, 36);
    auto before = Draw(world);

    ASSERT_EQ(lapmerge::PressHotkey(world, "F1").did, "help shown");
    run.Save().SetOpeningNotice("Restored from the backup of 2027-01-03 21:00");
    run.Advance(0.1);
    auto shown = Draw(world);
    ASSERT_TRUE(backend::Screenshot::WritePng(shown, ::testing::TempDir() + "help-and-notice.png"));

    glm::vec3 middle = Mean(shown, middleMin, middleMax);
    EXPECT_GT(glm::length(middle - Mean(before, middleMin, middleMax)), 0.1f) << "the help changed nothing";
    EXPECT_LT(std::max({middle.r, middle.g, middle.b}), 0.35f) << "no dark help panel in the middle";
    glm::vec3 strip = Mean(shown, stripMin, stripMax);
    EXPECT_GT(strip.r, 0.35f) << "no red notice strip at the top";
    EXPECT_LT(strip.g, 0.25f) << "no red notice strip at the top";

    ASSERT_EQ(lapmerge::PressHotkey(world, "F1").did, "help hidden");
    run.Advance(0.1);
    auto hidden = Draw(world);
    EXPECT_LT(glm::length(Mean(hidden, middleMin, middleMax) - Mean(before, middleMin, middleMax)), 0.05f)
        << "the help stays after F1 again";
    run.Quit();
}
