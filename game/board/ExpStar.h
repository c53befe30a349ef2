#pragma once
// Experience stars that fly from a merge to the level bar. Stars are pooled per world under the
// hidden root "ExpStarsPool" (kept across scene loads) and reused.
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

    const char* TypeName() const override { return "ExpStar"; }
    bool WantsUpdate() const override { return false; }

    // Launches num stars from startPos to targetPos, disLunchTime apart.
    static void Go(glm::vec3 startPos, glm::vec3 targetPos, int num);
    static ExpStar* GetExpStar();
    static void PutBack(ExpStar* star);
    static int ExpToNum(int exp);
    // The screen point of trans seen by fromCamera, back in the world through toCamera at depth 0.
    static glm::vec3 GetWordVector3(engine::Camera* fromCamera, engine::Camera* toCamera,
                                    const engine::Transform& trans);
    static std::vector<engine::Ref<ExpStar>>& expStars();
    static engine::GameObject* expStarsPool();

    void Launch(glm::vec3 start, glm::vec3 target);

    float speed = 1.0f;
    engine::Ref<engine::GameObject> star;
    engine::Ref<engine::Trail> tail;
    glm::vec3 startPos{0.0f};
    glm::vec3 targetPos{0.0f};
};
