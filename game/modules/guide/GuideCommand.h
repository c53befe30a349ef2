#pragma once
// Runs the tutorial: START_UP keeps a guide's steps and shows step 1 (for the first guide, the step
// where the player left it), NEXT shows a step; a step the guide does not have ends it.
#include "game/core/Controller.h"
#include "game/modules/guide/GuideEvent.h"

#include <vector>

class CfgGuideHelp;

namespace Com::Orvane::Scripts::Module::Guide {

class GuideCommand : public Core::ControllerCommand
{
  public:
    // Save key of the first guide's first unfinished step, so a relaunch takes it up there.
    static constexpr const char* FirstGuideStepKey = "guide_first_step";

    static GuideCommand* Running();
    // Takes a running guide off the screen without marking the first guide over (runs about the
    // board, not the tutorial).
    static void HideGuides();

    void Execute(Core::IMessage& message) override;
    void SystemUnlockHandler(GuideEvent& e);
    // Shows `step` of the kept guide; 1 when a step was shown.
    int InitGuide(int step);

    const std::vector<const CfgGuideHelp*>& GuideData() const { return m_GuideData; }
    // The row on screen, or none.
    const CfgGuideHelp* Current() const { return m_current; }
    // The guide running now, 0 when none.
    int GuideId() const;

  private:
    std::vector<const CfgGuideHelp*> m_GuideData;
    const CfgGuideHelp* m_current = nullptr;
    std::vector<std::vector<const CfgGuideHelp*>> m_pending;
};

} // namespace Com::Orvane::Scripts::Module::Guide
