#pragma once
// The first board command: it names the board's layers before any board template is built.
#include "game/core/Controller.h"

class TarmacCommand : public Com::Orvane::Core::ControllerCommand
{
  public:
    void Execute(Com::Orvane::Core::IMessage& message) override;
};
