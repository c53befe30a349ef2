#pragma once
// The engine's component types, by the names templates give them. Called once at start (the
// game's register list calls it first), before any template is instantiated.
namespace engine {

void RegisterEngineTypes();

} // namespace engine
