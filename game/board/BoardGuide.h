#pragma once
// What the board asks of the tutorial, in one place.
class BoardGuide
{
  public:
    // The first guide is still running (new players).
    static bool IsFirstGuideRunning();
    // The guide's drag step runs: taps on vehicles are ignored meanwhile. The guide module does not
    // exist yet, so no drag step ever runs.
    static bool IsDragStep();
};
