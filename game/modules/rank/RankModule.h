/*
 * Declares the one call that registers the leaderboard module.
 */
#pragma once

void RegisterRankModule();
