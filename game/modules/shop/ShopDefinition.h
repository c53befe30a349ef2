#pragma once
// What other screens ask of the open shop: which tab to show (1 the vehicles, else the equipment).
#include <functional>

namespace Com::Orvane::Scripts::Module::Shop {

class ShopDefinition
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Shop.ShopDefinition";
    static ShopDefinition& Instance();

    void BindPageLocationFunc(std::function<void(int)> callback) { pageLocationFunc = std::move(callback); }

    std::function<void(int)> pageLocationFunc;
};

} // namespace Com::Orvane::Scripts::Module::Shop
