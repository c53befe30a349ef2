// The window tests start as the app does: every type and console command registered first.
#include "app/console/ConsoleCommands.h"
#include "game/boot/GameTypes.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    RegisterGameTypes();
    lapmerge::RegisterConsoleCommands();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
