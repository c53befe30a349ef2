#pragma once
// Where the shortened display finds the unit suffix of each power of 1000 (row k of the coin unit
// table is the suffix of 1000^k). The table is wired in by whoever loads it: SetProvider with a
// function that answers the row's suffix, or null when the table has no such row. Until then
// every row is missing. Lives in the current world, as the table does.
#include <cstdint>
#include <functional>
#include <string>

namespace Com::Orvane::Core::Utils {

class CoinUnitSource
{
  public:
    using Provider = std::function<const std::string*(int64_t index)>;

    // The source of the current world; null when no world is current.
    static CoinUnitSource* Current();

    void SetProvider(Provider provider) { m_provider = std::move(provider); }
    // The provider every new world's source starts with (the game's unit table registers itself).
    static void SetDefaultProvider(Provider provider);
    CoinUnitSource();
    bool HasProvider() const { return static_cast<bool>(m_provider); }
    // The suffix of 1000^index, or null when there is no such row.
    const std::string* Suffix(int64_t index) const { return m_provider ? m_provider(index) : nullptr; }

  private:
    Provider m_provider;
};

} // namespace Com::Orvane::Core::Utils
