#pragma once
// Registered with the board commands; the origin marker needs no start-up work.
#include "game/core/Controller.h"

class OriginCommand : public Com::Orvane::Core::ControllerCommand
{
  public:
    void Execute(Com::Orvane::Core::IMessage& /*message*/) override {}
};
