/*
 * Registers Mask as a component; its members are defined in the header.
 */
#include "engine/ui/Mask.h"
#include <nlohmann/json.hpp>

#include "engine/resources/ComponentRegistry.h"

namespace engine::ui {

LAPMERGE_REGISTER_COMPONENT(Mask)

} // namespace engine::ui
