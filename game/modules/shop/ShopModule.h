#pragma once
// Registers the shop's view, cell and facade.
void RegisterShopModule();
