/*
 * Declares the function that registers the unlock module's parts.
 */
#pragma once
void RegisterUnlockHeroModule();
