// The rename rule: 1 to 16 characters of letters, digits, underscores and inner spaces of any
// script, with the white space around the name dropped.
#include "game/modules/informationpage/EditNameView.h"

#include <gtest/gtest.h>

using Com::Orvane::Scripts::Module::InformationPage::EditNameView;

namespace {

TEST(EditNameRule, AcceptsLettersAndDigitsOfAnyScriptUpTo16Characters)
{
    struct Case
    {
        const char* input;
        const char* stored; // nullptr: "Format error"
    };
    const Case cases[] = {
        {"abcdefghijklmnop", "abcdefghijklmnop"},
        {"abcdefghijklmnopq", nullptr},
        {"  Ada Swift  ", "Ada Swift"},
        {"\tAda  Swift\n", "Ada  Swift"},
        {"Ada-Swift", nullptr},
        {"Ada\xF0\x9F\x98\x80", nullptr}, // an emoji
        {"王小明", "王小明"},
        // Characters, not bytes: 16 Chinese characters are 48 bytes.
        {"一二三四五六七八九十一二三四五六", "一二三四五六七八九十一二三四五六"},
        {"一二三四五六七八九十一二三四五六七", nullptr},
        {"Zoë_99", "Zoë_99"},
        {"", nullptr},
        {"    ", nullptr},
        {"Ada\xFF", nullptr}, // not UTF-8
        {"'; DROP TABLE--", nullptr},
    };
    for (const auto& c : cases)
    {
        auto name = EditNameView::CheckName(c.input);
        if (c.stored)
        {
            ASSERT_TRUE(name.has_value()) << c.input;
            EXPECT_EQ(*name, c.stored) << c.input;
        }
        else
        {
            EXPECT_FALSE(name.has_value()) << c.input << " became " << name.value_or("");
        }
    }
    EXPECT_EQ(EditNameView::Trim("  a b  "), "a b");
    EXPECT_EQ(EditNameView::Trim("   "), "");
}

} // namespace
