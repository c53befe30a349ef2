#pragma once
// Registers the diamond and exchange windows, the diamond pack cell and the facade.
void RegisterCurrencyModule();
