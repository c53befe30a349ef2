// libFuzzer target: any bytes as a table text and as a binary table must load without a crash,
// leak or hang, through the tab file and through every record manager.
#include "engine/core/World.h"
#include "game/config/DBConfigManager.h"
#include "game/config/TabFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    TabFile tab("fuzz", input);
    while (tab.Next())
    {
        for (int i = -1; i <= static_cast<int>(tab.Title().size()); ++i)
        {
            tab.Get<int32_t>(i);
            tab.Get<uint32_t>(i);
            tab.Get<float>(i);
            tab.GetDouble(i);
        }
    }
    // One manager of each kind, made once: the catalogue loads the shipped tables on first request.
    static const std::vector<std::unique_ptr<IConfigManager>> kinds = [] {
        std::vector<std::unique_ptr<IConfigManager>> out;
        engine::World world;
        engine::World::Scope scope(world);
        for (EDBConfig_Item id : DBConfigManager::AllTables())
        {
            out.push_back(DBConfigManager::Instance().GetConfigById(id)->NewEmpty());
        }
        return out;
    }();
    for (const auto& kind : kinds)
    {
        auto text = kind->NewEmpty();
        text->Init(input, "fuzz");
        std::string bytes;
        text->ToBinary(bytes);
        auto binary = kind->NewEmpty();
        binary->InitBinaryBytes(input, "fuzz");
        auto again = kind->NewEmpty();
        again->InitBinaryBytes(bytes, "fuzz");
    }
    return 0;
}
