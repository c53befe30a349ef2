/*
 * Declares the one call that registers the speed-up view and facade.
 */
#pragma once

void RegisterSpeedUpModule();
