#pragma once
// The tutorial: START_UP begins a guide with its steps, NEXT shows one step.
#include "game/core/Event.h"

#include <vector>

class CfgGuideHelp;

namespace Com::Orvane::Scripts::Module::Guide {

LAPMERGE_EVENT(GuideEvent, "Com.Orvane.Scripts.Module.Guide.GuideEvent",
               LAPMERGE_EVENT_TYPE(START_UP, START_UP, CLIENT) LAPMERGE_EVENT_TYPE(NEXT, ADD, CLIENT)
               // The steps of the guide that starts (START_UP).
               std::vector<const CfgGuideHelp*>
                   Data;
               // The step to show (NEXT).
               int Step = 0;
               // The guide a NEXT is for; 0 for the one on screen. A NEXT for another guide (one
               // still waiting behind it) is not the running guide's.
               int GuideId = 0;);

} // namespace Com::Orvane::Scripts::Module::Guide
