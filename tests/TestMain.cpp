// The tests start as the app does: every type and console command registered before any world.
#include "TestTypes.h"
#include "app/console/ConsoleCommands.h"
#include "game/boot/GameTypes.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    RegisterGameTypes();
    lapmerge::RegisterConsoleCommands();
    RegisterResourcesTestTypes();
    RegisterGridTestTypes();
    RegisterInfiniteScrollTestTypes();
    RegisterUiTestViews();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
