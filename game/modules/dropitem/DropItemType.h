#pragma once
#include <string>

namespace Com::Orvane::Scripts::Module::DropItem {

enum class DropItemType : int
{
    Coins = 0,
    Diamonds = 1
};

// "Coins" or "Diamonds": the pool key and the prefix of the pieces' names.
inline std::string DropItemTypeName(DropItemType type)
{
    return type == DropItemType::Diamonds ? "Diamonds" : "Coins";
}

} // namespace Com::Orvane::Scripts::Module::DropItem
