/*
 * Checks how amounts are shortened for display: with a unit suffix, with one comma, or in
 * scientific or engineering notation. SwitchUnits cuts the digits and adds the suffix, SwitchNum
 * then places the comma, and ShowAmount gives the finished text in the chosen notation. Suffixes
 * come from the CoinUnitSource of the current engine::World, so a World must exist before a
 * provider is set. The fixture supplies a small table of its own; the last tests cover a missing
 * table and the wired-in one.
 */
#include "game/numbers/AlphasInt.h"
#include "game/numbers/MeasureUtils.h"

#include "engine/core/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/config/CoinUnitsProvider.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using Com::Orvane::Core::Utils::AlphasInt;
using Com::Orvane::Core::Utils::CoinUnitSource;
using Com::Orvane::Core::Utils::MeasureUtils;

namespace {

// A unit table of our own: rows 0 to 4, with a multi-byte suffix to check that commas count
// characters, not bytes.
class MeasureUtilsTest : public ::testing::Test
{
  protected:
    MeasureUtilsTest()
    {
        // Members are built before this body runs, so the world is already current. The lambda
        // hands out pointers into m_rows, which must therefore not be resized while a test uses
        // them; a null pointer means there is no such row.
        CoinUnitSource::Current()->SetProvider([this](int64_t index) -> const std::string* {
            return index >= 0 && index < static_cast<int64_t>(m_rows.size())
                       ? &m_rows[static_cast<size_t>(index)]
                       : nullptr;
        });
    }

    engine::World m_world;
    std::vector<std::string> m_rows = {"", "K", "M", "aa", "万"};
};

TEST_F(MeasureUtilsTest, ShortenedDisplay)
{
    struct Case
    {
        std::string amount;
        const char* switched;
        const char* shown;
        const char* units;
        int64_t withoutUnits;
    };
    // Amounts of up to six digits stay whole. Longer ones lose groups of three digits until four
    // to six remain, and the number of groups dropped is the row in the table: 98765432100 loses
    // two groups, leaving 98765 and row 2, "M". Nineteen digits would need row 5, which does not
    // exist.
    const Case cases[] = {
        {"0", "0", "0", "", 0},
        {"999", "999", "999", "", 999},
        {"1000", "1000", "1,000", "", 1000},
        {"999999", "999999", "999,999", "", 999999},
        {"123456", "123456", "123,456", "", 123456},
        {"1234567", "1234K", "1,234K", "K", 1234},
        {"123456789", "123456K", "123,456K", "K", 123456},
        {"98765432100", "98765M", "98,765M", "M", 98765},
        {"1234567890123", "1234aa", "1,234aa", "aa", 1234},
        {"1234567890123456", "1234万", "1,234万", "万", 1234},
        // Beyond the table: the whole amount rather than a short one without its unit.
        {"1234567890123456789", "1234567890123456789", "1234567890123456,789", "", 1234},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MeasureUtils::SwitchUnits(c.amount), c.switched) << c.amount;
        EXPECT_EQ(MeasureUtils::SwitchNum(MeasureUtils::SwitchUnits(c.amount)), c.shown) << c.amount;
        EXPECT_EQ(MeasureUtils::Units(c.amount), c.units) << c.amount;
        EXPECT_EQ(MeasureUtils::WithOutUnits(c.amount), c.withoutUnits) << c.amount;
    }
    EXPECT_EQ(MeasureUtils::SwitchUnits(int64_t{1234567}), "1234K");
    EXPECT_EQ(MeasureUtils::SwitchUnits(AlphasInt("98765432100").Body()), "98765M");
}

TEST_F(MeasureUtilsTest, TheChosenNotationShowsEveryAmount)
{
    struct Case
    {
        std::string amount;
        const char* units;
        const char* scientific;
        const char* engineering;
    };
    // Both exponent forms keep three significant digits and cut the rest: -98765432100 gives
    // -9.87e10, not -9.88e10. Engineering uses exponents divisible by three, hence -98.7e9.
    // Amounts of six digits or fewer look the same in each notation.
    const Case cases[] = {
        {"999999", "999,999", "999,999", "999,999"},
        {"1234567", "1,234K", "1.23e6", "1.23e6"},
        {"12345678", "12,345K", "1.23e7", "12.3e6"},
        {"123456789", "123,456K", "1.23e8", "123e6"},
        {"1000000000000000000000000000000000000000000000", "1000000000000000000000000000000000000000000,000",
         "1.00e45", "1.00e45"},
        {"-98765432100", "-98,765M", "-9.87e10", "-98.7e9"},
    };
    for (const Case& c : cases)
    {
        // Only the first pass sees the default with nothing chosen yet; later passes depend on the
        // reset to Units at the end of the loop.
        EXPECT_EQ(MeasureUtils::ShowAmount(c.amount), c.units) << "units are the default: " << c.amount;
        MeasureUtils::SetNotation(MeasureUtils::Notation::Scientific);
        EXPECT_EQ(MeasureUtils::ShowAmount(c.amount), c.scientific) << c.amount;
        MeasureUtils::SetNotation(MeasureUtils::Notation::Engineering);
        EXPECT_EQ(MeasureUtils::ShowAmount(c.amount), c.engineering) << c.amount;
        MeasureUtils::SetNotation(MeasureUtils::Notation::Units);
    }
    // A stored value the game never wrote reads as unit suffixes.
    m_world.Store().SetInt(MeasureUtils::NotationKey, 7);
    EXPECT_EQ(MeasureUtils::CurrentNotation(), MeasureUtils::Notation::Units);
}

TEST_F(MeasureUtilsTest, SwitchNumPlacesOneComma)
{
    struct Case
    {
        const char* text;
        const char* shown;
    };
    // The comma goes before the last three of the leading digits, and only if there are more than
    // three. Neither sign nor suffix counts as a digit: "-123" stays as it is, and "12万" gets no
    // comma although the suffix takes three bytes in UTF-8.
    const Case cases[] = {
        {"", ""},           {"12", "12"},          {"123", "123"},        {"1234", "1,234"},
        {"12K", "12K"},     {"1234K", "1,234K"},   {"1234aa", "1,234aa"}, {"12万", "12万"},
        {"123万", "123万"}, {"1234万", "1,234万"}, {"-123", "-123"},      {"-1234", "-1,234"},
        {"1aa", "1aa"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MeasureUtils::SwitchNum(c.text), c.shown) << c.text;
    }
}

TEST_F(MeasureUtilsTest, GetNum)
{
    // The first argument is a power of ten: 1.5 * 10^3 is 1500. Fractions are cut toward zero.
    EXPECT_EQ(MeasureUtils::GetNum(3, 1.5), 1500);
    EXPECT_EQ(MeasureUtils::GetNum(0, -2.9), -2);
    // 10^30 does not fit in int64_t, and converting such a double directly is undefined in C++, so
    // the result must be clamped to the limit on its side.
    EXPECT_EQ(MeasureUtils::GetNum(30, 1), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(MeasureUtils::GetNum(30, -1), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(MeasureUtils::GetNum(2, std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(MeasureUtils::WithOutUnits("12x"), 0);
}

TEST(MeasureUtils, WithoutATableAmountsStayWhole)
{
    engine::World world;
    CoinUnitSource::Current()->SetProvider(nullptr);
    EXPECT_FALSE(CoinUnitSource::Current()->HasProvider());
    // Without a table the amount is not shortened, and SwitchNum still places just one comma, so
    // the millions get none.
    EXPECT_EQ(MeasureUtils::SwitchNum(MeasureUtils::SwitchUnits("1234567")), "1234,567");
    EXPECT_EQ(MeasureUtils::Units("1234567"), "");
    EXPECT_EQ(MeasureUtils::SwitchUnits("1234567", nullptr), "1234567");
}

TEST(MeasureUtils, TheWorldsUnitTableIsWiredIn)
{
    engine::World world;
    EXPECT_FALSE(CoinUnitSource::Current()->HasProvider()) << "a bare world has no unit table";
    UseCoinUnitTable(world);
    EXPECT_EQ(MeasureUtils::SwitchNum(MeasureUtils::SwitchUnits("1234567")), "1,234K");
    {
        // Another world has a source of its own.
        engine::World other;
        EXPECT_FALSE(CoinUnitSource::Current()->HasProvider());
    }
    // The inner world is gone, so the first one must be current again with its table intact. Ten
    // digits lose two groups, which selects "M".
    EXPECT_EQ(MeasureUtils::Units("1234567890"), "M");
}

} // namespace
