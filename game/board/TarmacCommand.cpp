#include "game/board/TarmacCommand.h"

#include "game/board/BoardLayers.h"

LAPMERGE_REGISTER_COMMAND(TarmacCommand)

void TarmacCommand::Execute(Com::Orvane::Core::IMessage& /*message*/)
{
    BoardLayers::Register();
}
