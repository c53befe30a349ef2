#include "board/ExpStar.h"

#include "board/OVEffect.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/effects/Trail.h"
#include "engine/routine/Timers.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace {
struct ExpStarState
{
    ExpStarState() { stars.reserve(5); }
    std::vector<engine::Ref<ExpStar>> stars;
    engine::Ref<engine::GameObject> pool;
};
ExpStarState& State()
{
    return engine::World::Current().Get<ExpStarState>();
}
} // namespace

std::vector<engine::Ref<ExpStar>>& ExpStar::expStars()
{
    return State().stars;
}

engine::GameObject* ExpStar::expStarsPool()
{
    auto& s = State();
    if (!s.pool)
    {
        engine::GameObject* root = engine::GameObject::Create("ExpStarsPool");
        root->SetDontDestroyOnLoad();
        root->SetActive(false);
        s.pool = root;
    }
    return s.pool.Get();
}

int ExpStar::ExpToNum(int exp)
{
    if (exp >= 1 && exp <= 4)
    {
        return 1;
    }
    if (exp >= 5 && exp <= 9)
    {
        return 2;
    }
    if (exp >= 10 && exp <= 19)
    {
        return 3;
    }
    if (exp >= 20 && exp <= 29)
    {
        return 4;
    }
    return 5;
}

glm::vec3 ExpStar::GetWordVector3(engine::Camera* fromCamera, engine::Camera* toCamera,
                                  const engine::Transform& trans)
{
    if (!fromCamera || !toCamera)
    {
        return trans.Position();
    }
    glm::vec3 screen = fromCamera->WorldToScreenPoint(trans.Position());
    screen.z = 0.0f;
    return toCamera->ScreenToWorldPoint(screen);
}

void ExpStar::PutBack(ExpStar* s)
{
    if (!s)
    {
        return;
    }
    auto& list = State().stars;
    std::erase_if(list, [](const engine::Ref<ExpStar>& r) { return !r; });
    if (std::find(list.begin(), list.end(), s) != list.end())
    {
        return;
    }
    if (s->star)
    {
        s->star->SetActive(false);
    }
    s->GetGameObject().SetParent(expStarsPool());
    list.emplace_back(s);
}

ExpStar* ExpStar::GetExpStar()
{
    auto& list = State().stars;
    std::erase_if(list, [](const engine::Ref<ExpStar>& r) { return !r; });
    if (list.empty())
    {
        engine::GameObject* go = OVEffect::CreateOVEffect("Effect-jinyan", expStarsPool());
        if (!go)
        {
            return nullptr;
        }
        go->SetName("ExpStar");
        auto* s = go->GetComponent<ExpStar>();
        if (!s)
        {
            s = go->AddComponent<ExpStar>();
        }
        s->star = go->FindChild("Particle-star");
        engine::GameObject* trail = go->FindChild("Trail");
        s->tail = trail ? trail->GetComponent<engine::Trail>() : nullptr;
        PutBack(s);
    }
    ExpStar* s = list.back().Get();
    list.pop_back();
    s->GetGameObject().SetParent(nullptr);
    return s;
}

void ExpStar::Go(glm::vec3 startPos, glm::vec3 targetPos, int num)
{
    engine::GameObject* pool = expStarsPool();
    auto& timers = engine::World::Current().GetTimers();
    for (int i = 0; i < num; ++i)
    {
        ExpStar* s = GetExpStar();
        if (!s)
        {
            return;
        }
        engine::Ref<ExpStar> ref(s);
        // Owned by the pool root: it lives for the whole run, and a star destroyed meanwhile is skipped.
        timers.Invoke(
            pool,
            [ref, startPos, targetPos] {
                if (ref)
                {
                    ref->Launch(startPos, targetPos);
                }
            },
            disLunchTime * static_cast<float>(i));
    }
}

void ExpStar::Launch(glm::vec3 start, glm::vec3 target)
{
    auto& world = GetGameObject().GetWorld();
    startPos = start;
    GetTransform().SetPosition(start);
    if (tail)
    {
        tail->Clear();
    }
    if (star)
    {
        star->SetActive(true);
    }
    auto& rnd = world.GetRandom();
    target.x += rnd.Range(-8.0f, 8.0f);
    target.y += rnd.Range(-5.0f, 5.0f);
    targetPos = target;
    auto& tweens = world.Get<engine::Tweens>();
    engine::Ref<ExpStar> self(this);
    tweens.Move(&GetGameObject(), target, speed)->SetEase(engine::Ease::InSine).OnComplete([self] {
        if (self)
        {
            PutBack(self.Get());
        }
    });
    int r = rnd.Range(0, 100);
    engine::Ease ease =
        r <= 32 ? engine::Ease::InOutQuad : (r <= 65 ? engine::Ease::OutCubic : engine::Ease::OutSine);
    tweens.MoveX(&GetGameObject(), target.x, speed)->SetEase(ease);
}
