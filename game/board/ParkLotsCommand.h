#pragma once
// Builds the apron: the root "PartLot" and the slots of the player level, and adds slots as the
// player level rises.
#include "game/core/Controller.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

class ParkItem;
namespace engine {
class GameObject;
}

class ParkLotsCommand : public Com::Orvane::Core::ControllerCommand
{
  public:
    static constexpr const char* SlotTemplate = "Prefab/Common/TarmacItem";

    void Execute(Com::Orvane::Core::IMessage& message) override;
    void OnParkLotsPoint();
    void RoleLevelHandler(int level);

    // The slot positions of a player level (lowered to the last row); false when the row is missing.
    static bool SlotPositions(int level, std::vector<glm::vec3>& out);
    static engine::GameObject* Root();

  private:
    ParkItem* CreateSlot(uint32_t id, const glm::vec3& position);
};
