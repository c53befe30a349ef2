// The shortened display of amounts takes its unit suffixes from the coin unit table: row k is the
// suffix of 1000^k.
#include "game/config/DBConfigManager.h"
#include "game/numbers/CoinUnitSource.h"

namespace {

const bool kCoinUnitsWired = [] {
    Com::Orvane::Core::Utils::CoinUnitSource::SetDefaultProvider([](int64_t index) -> const std::string* {
        const auto& list = DBConfigManager::Instance().cfgCoinUnitsMgr().list;
        if (index < 0 || static_cast<size_t>(index) >= list.size())
        {
            return nullptr;
        }
        return &list[static_cast<size_t>(index)]->metering;
    });
    return true;
}();

} // namespace
