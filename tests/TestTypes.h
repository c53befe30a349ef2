#pragma once
// Types that only tests create by name, each registered by its own test file; the tests' main
// registers them after the game's.
void RegisterResourcesTestTypes();
void RegisterGridTestTypes();
void RegisterInfiniteScrollTestTypes();
void RegisterUiTestViews();
