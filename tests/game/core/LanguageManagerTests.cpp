#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/LanguageManager.h"

#include <gtest/gtest.h>

using Com::Orvane::Core::LanguageManager;

// The shipped tables, chosen by locale: Chinese for "zh", English for every other locale; a key
// the chosen table lacks falls back to English, and an unknown key shows as itself.
TEST(LanguageManagerTests, LocaleChoosesTheTableAndMissingKeysFallBack)
{
    struct Case
    {
        const char* locale;
        const char* language;
        const char* perSecond;
    };
    for (const Case& c : {Case{"zh_CN.UTF-8", "zh", "/秒"}, Case{"zh_TW", "zh", "/秒"},
                          Case{"en_GB.UTF-8", "en", "/s"}, Case{"fr_FR", "en", "/s"}, Case{"C", "en", "/s"}})
    {
        engine::World world;
        engine::World::Scope scope(world);
        world.GetResources().SetRoot(LAPMERGE_DEFAULT_RESOURCES);
        auto& lan = LanguageManager::Instance();
        lan.SetLocale(c.locale);
        lan.InitLan("");
        EXPECT_EQ(lan.Language(), c.language) << c.locale;
        EXPECT_EQ(lan.Text("per_second"), c.perSecond) << c.locale;
        EXPECT_EQ(lan.Text("no_such_text"), "no_such_text") << c.locale;
        EXPECT_EQ(lan.Lan(12345), "") << c.locale;
    }

    // A Chinese table without a row shows the English text for it.
    engine::World world;
    engine::World::Scope scope(world);
    world.GetResources().SetRoot(LAPMERGE_DEFAULT_RESOURCES);
    world.GetResources().AddText("Language/zh", "key\ttext\nshop\t商店\n");
    auto& lan = LanguageManager::Instance();
    lan.SetLocale("zh_CN");
    lan.InitLan("");
    EXPECT_EQ(lan.Text("shop"), "商店");
    EXPECT_EQ(lan.Text("sell"), "SELL");
}

// The player's choice is kept in the save and wins over the locale; a value that is not a language
// is refused when chosen and ignored when read back.
TEST(LanguageManagerTests, TheSavedChoiceWinsOverTheLocale)
{
    engine::World world;
    engine::World::Scope scope(world);
    world.GetResources().SetRoot(LAPMERGE_DEFAULT_RESOURCES);
    auto& lan = LanguageManager::Instance();
    lan.InitLan("");
    EXPECT_EQ(lan.Language(), "en") << "no locale given: English, whatever the machine's";

    lan.SetLocale("en_US.UTF-8");
    EXPECT_TRUE(lan.SetLanguage("zh"));
    EXPECT_EQ(lan.Text("per_second"), "/秒");
    EXPECT_EQ(world.Store().GetString(LanguageManager::LanguageKey), "zh");
    lan.InitLan("");
    EXPECT_EQ(lan.Language(), "zh");

    EXPECT_FALSE(lan.SetLanguage("fr"));
    EXPECT_EQ(lan.Language(), "zh");
    world.Store().SetString(LanguageManager::LanguageKey, "klingon");
    lan.SetLocale("zh_TW");
    lan.InitLan("");
    EXPECT_EQ(lan.Language(), "zh") << "a damaged value reads as no choice: the locale decides";
}
