#include "game/core/LanguageManager.h"

#include "engine/core/World.h"

namespace Com::Orvane::Core {

LanguageManager& LanguageManager::Instance()
{
    return engine::World::Current().Get<LanguageManager>();
}

} // namespace Com::Orvane::Core
