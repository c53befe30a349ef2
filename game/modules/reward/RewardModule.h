/*
 * Declares the call that registers the reward module's views and component.
 */
#pragma once

void RegisterRewardModule();
