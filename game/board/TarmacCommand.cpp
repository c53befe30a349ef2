/*
 * Passes straight on to BoardLayers::Register; the message is not read.
 */
#include "game/board/TarmacCommand.h"

#include "game/board/BoardLayers.h"

void TarmacCommand::Execute(Com::Orvane::Core::IMessage& /*message*/)
{
    BoardLayers::Register();
}
