/*
 * Declares the call that makes the network panel's component known by name.
 */
#pragma once

void RegisterNetworkModule();
