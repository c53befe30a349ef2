#include "game/core/DontDestroyOnLoad.h"

#include "engine/scene/GameObject.h"

namespace Com::Orvane::Core {

void DontDestroyOnLoad::Start()
{
    // Only whole trees survive a load: mark the root this object belongs to.
    engine::GameObject* root = &GetGameObject();
    while (root->Parent())
    {
        root = root->Parent();
    }
    root->SetDontDestroyOnLoad(true);
}

} // namespace Com::Orvane::Core
