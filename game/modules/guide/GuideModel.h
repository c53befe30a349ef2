#pragma once
// The tutorial's shared state and its queries over the apron.
#include <utility>
#include <vector>

class CarParkController;
namespace engine {
class GameObject;
}

namespace Com::Orvane::Scripts::Module::Guide {

class GuideModel
{
  public:
    static constexpr int FirstGuide = 10000;
    static constexpr int DroneGuide = 10002;
    // The first guide is over for good once this step is asked for.
    static constexpr int FirstGuideLastStep = 13;

    static GuideModel& Instance();

    // A guide step is on screen.
    static bool IsGuide();
    static void SetIsGuide(bool v);
    // A drag step runs (apron taps are ignored meanwhile).
    static bool isDrag();
    static void SetIsDrag(bool v);

    // The vehicles of the first `count` occupied slots, in slot order.
    static std::vector<CarParkController*> LeisureHero(int count);
    // The first vehicle, in slot order, out on the track.
    static CarParkController* BusyHero();
    // The fixed hooks of the first guide: the drag source and target of steps 6, 8, 12 and 13, the box
    // of step 11; step 9 gives a free level-2 vehicle in a box. Nothing for other steps.
    static std::pair<engine::GameObject*, engine::GameObject*> SpecialStep(int guideID, int step);
    // The closed tutorial box standing on the apron, if any.
    static engine::GameObject* TutorialBox();

  private:
    bool m_isGuide = false;
};

} // namespace Com::Orvane::Scripts::Module::Guide
