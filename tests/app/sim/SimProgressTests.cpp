/*
 * Checks the simulator's progress line by letting it write to a temporary file and comparing the
 * bytes. The first test pins the line's wording, so the second can build its expected text from
 * the same function and test only overwriting, skipped updates and clearing. Each progress object
 * goes out of scope before its file is read, because the final clearing is written when it is
 * destroyed.
 */
#include "app/sim/SimProgress.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Written(std::FILE* f)
{
    std::fflush(f);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;)
    {
        text += static_cast<char>(c);
    }
    return text;
}

} // namespace

TEST(SimProgress, TheLineNamesTheDayTheRowsAndThePlayersStillRunning)
{
    // Minute 3600 divided by 1440 minutes a day is 2.50.
    EXPECT_EQ("lapmerge-sim: game day 2.50 of 60, 10800 rows, 2 of 3 players running",
              lapmerge::SimProgress::Line(3600, 60.0, 10800, 2, 3));
}

TEST(SimProgress, ALineIsWrittenOverTheLastAndClearedAtTheEnd)
{
    std::FILE* f = std::tmpfile();
    ASSERT_NE(nullptr, f);
    {
        lapmerge::SimProgress progress(f, 60.0, true);
        ASSERT_TRUE(progress.Shown());
        progress.Update(1440, 123456, 3, 3);
        // Within the same quarter second and no player ended: not written again.
        progress.Update(1500, 123500, 3, 3);
        // A player ended: written at once, the longer line's tail blanked.
        progress.Update(1500, 9, 2, 3);
    }
    std::string line1 = lapmerge::SimProgress::Line(1440, 60.0, 123456, 3, 3);
    std::string line2 = lapmerge::SimProgress::Line(1500, 60.0, 9, 2, 3);
    // Going from 123456 rows to 9 shortens the line by five characters, so five spaces cover the
    // old tail.
    std::string pad(line1.size() - line2.size(), ' ');
    EXPECT_EQ("\r" + line1 + "\r" + line2 + pad + "\r" + std::string(line2.size(), ' ') + "\r", Written(f));
    std::fclose(f);
}

TEST(SimProgress, NothingIsWrittenWhereNoTerminalWatches)
{
    std::FILE* f = std::tmpfile();
    ASSERT_NE(nullptr, f);
    {
        // Without the third argument, a plain file does not count as a terminal.
        lapmerge::SimProgress progress(f, 1.0);
        EXPECT_FALSE(progress.Shown());
        progress.Update(10, 10, 1, 1);
    }
    EXPECT_EQ("", Written(f));
    std::fclose(f);
}
