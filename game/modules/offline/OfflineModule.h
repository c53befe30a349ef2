/*
 * Declares the one call that registers the offline module.
 */
#pragma once

void RegisterOfflineModule();
