#pragma once
// The language manager of a game whose texts are written in its modules: it holds no texts.
#include <cstdint>
#include <string>

namespace Com::Orvane::Core {

class LanguageManager
{
  public:
    static LanguageManager& Instance();
    void InitLan(const std::string& /*lanPath*/) {}
    std::string Lan(uint32_t /*strID*/) const { return {}; }
};

} // namespace Com::Orvane::Core
