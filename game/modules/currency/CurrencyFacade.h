#pragma once
// The currency module's facade. It registers no commands and is not started: the main page opens
// the two windows.
#include "game/core/Facade.h"

namespace Com::Orvane::Scripts::Module::Currency {

class CurrencyFacade : public Core::Facade
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Currency.CurrencyFacade";
    static CurrencyFacade& Instance();
    CurrencyFacade() { Construct(); }
};

} // namespace Com::Orvane::Scripts::Module::Currency
