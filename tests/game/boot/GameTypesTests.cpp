// Nothing registers itself any more: a module that forgets its line in the register list leaves
// its types unknown, and templates naming them would build without them.
#include "engine/resources/ComponentRegistry.h"
#include "game/boot/GameTypes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

// The walk descends into each value of an object or array, not just into known child keys, so
// component lists are found at any depth. Entries without a string "type" are passed over, and the
// set keeps one copy of a name however many templates use it.
void CollectComponentTypes(const nlohmann::json& node, std::set<std::string>& out)
{
    if (node.is_object())
    {
        if (auto it = node.find("components"); it != node.end() && it->is_array())
        {
            for (const auto& c : *it)
            {
                if (c.is_object() && c.contains("type") && c["type"].is_string())
                {
                    out.insert(c["type"].get<std::string>());
                }
            }
        }
        for (const auto& [key, value] : node.items())
        {
            CollectComponentTypes(value, out);
        }
    }
    else if (node.is_array())
    {
        for (const auto& value : node)
        {
            CollectComponentTypes(value, out);
        }
    }
}

TEST(GameTypes, EveryComponentAShippedTemplateNamesIsRegistered)
{
    RegisterGameTypes(); // a second call changes nothing
    std::set<std::string> types;
    size_t templates = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LAPMERGE_DEFAULT_RESOURCES))
    {
        if (entry.path().extension() != ".json")
        {
            continue;
        }
        std::ifstream in(entry.path());
        // Exceptions are off here, so broken JSON comes back as a discarded value and the
        // assertion below can name the file at fault.
        auto json = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << entry.path();
        CollectComponentTypes(json, types);
        ++templates;
    }
    // These floors keep the test from passing with nothing checked, as it would if the directory
    // held no templates or the walk gathered no names.
    ASSERT_GT(templates, 10u);
    ASSERT_GT(types.size(), 20u);
    for (const auto& type : types)
    {
        EXPECT_TRUE(engine::ComponentRegistry::Has(type)) << type << " is not registered";
    }
}

} // namespace
