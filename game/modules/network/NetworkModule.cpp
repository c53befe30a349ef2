/*
 * Ties the name "NetworkPanelView" to its C++ type, so a template can ask for the component by
 * name.
 */
#include "game/modules/network/NetworkModule.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/modules/network/NetworkPanelView.h"

void RegisterNetworkModule()
{
    engine::ComponentRegistry::Register<Com::Orvane::Scripts::Module::Network::NetworkPanelView>(
        "NetworkPanelView");
}
