/*
 * Registers JumpView as a view type, the type that JumpModel names when it opens the prompt.
 */
#include "game/modules/jump/JumpModule.h"

#include "game/modules/jump/JumpView.h"
#include "game/ui/ViewType.h"

void RegisterJumpModule()
{
    Com::Orvane::Core::RegisterView<Com::Orvane::Scripts::Module::Jump::JumpView>();
}
