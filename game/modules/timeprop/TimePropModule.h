/*
 * Declares the one call that registers the time prop module.
 */
#pragma once

void RegisterTimePropModule();
