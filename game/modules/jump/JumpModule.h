#pragma once
// Registers the jump prompt.
void RegisterJumpModule();
