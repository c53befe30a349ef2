#pragma once
// Experience stars that fly from a merge to the level bar. Stars are pooled per world under the
// hidden root "ExpStarsPool" (kept across scene loads) and reused. They fly over the interface, in
// canvas units from its bottom-left corner, under a holder of the main window's layer (over the
// main page, under the windows opened on it); without an interface they fly in the world.
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Camera;
class GameObject;
class Trail;
class Transform;
} // namespace engine

class ExpStar : public engine::Component
{
  public:
    static constexpr float disLunchTime = 0.2f;
    // The star effect is made for the board; on the interface it is drawn this many times larger.
    static constexpr float StarScale = 30.0f;

    const char* TypeName() const override { return "ExpStar"; }
    bool WantsUpdate() const override { return false; }

    // Launches num stars from startPos to targetPos, disLunchTime apart.
    static void Go(glm::vec3 startPos, glm::vec3 targetPos, int num);
    static ExpStar* GetExpStar();
    static void PutBack(ExpStar* star);
    static int ExpToNum(int exp);
    static std::vector<engine::Ref<ExpStar>>& expStars();
    static engine::GameObject* expStarsPool();
    // Launches the stars of a merge of `mergeExp` experience from a board object to the main page's
    // level bar; false (nothing flies) without a camera, a bar or an interface to fly over.
    static bool FlyToLevelBar(const engine::GameObject& from, int mergeExp);
    // Stars taken out of the pool and not yet back.
    static int InFlight();
    // Run with the number of stars when a flight starts, and when a star arrives.
    static engine::Delegate<int>& Launched();
    static engine::Delegate<>& Arrived();

    void Launch(glm::vec3 start, glm::vec3 target);

    float speed = 1.0f;
    engine::Ref<engine::GameObject> star;
    engine::Ref<engine::Trail> tail;
    glm::vec3 startPos{0.0f};
    glm::vec3 targetPos{0.0f};
    // Taken out of the pool, on its way.
    bool m_out = false;
};
