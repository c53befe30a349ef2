#pragma once
// The shortened display of amounts takes its unit suffixes from the coin unit table of the same
// world (row k is the suffix of 1000^k). Start-up wires it into the game's world.
namespace engine {
class World;
}

void UseCoinUnitTable(engine::World& world);
