#pragma once
// Where the shortened display finds the unit suffix of each power of 1000 (row k of the coin unit
// table is the suffix of 1000^k). A service of the current world, as the table is: whoever sets up
// the world wires the table in with SetProvider, a function that answers the row's suffix, or null
// when the table has no such row. Until then every row is missing.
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
    bool HasProvider() const { return static_cast<bool>(m_provider); }
    // The suffix of 1000^index, or null when there is no such row.
    const std::string* Suffix(int64_t index) const { return m_provider ? m_provider(index) : nullptr; }

  private:
    Provider m_provider;
};

} // namespace Com::Orvane::Core::Utils
