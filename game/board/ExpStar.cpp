/*
 * Sends pooled star effects along tweened paths and reports their start and arrival. A flight
 * begins in Go, which takes each star from the pool at once and launches it later by timer; when
 * its tween completes, PutBack returns it to the pool and the arrival delegate runs. The pool, the
 * holder, the in-flight list and both delegates sit in one state object of the current world, so
 * all static methods share them. References there can die with their objects, so the lists are
 * purged before they are searched or counted.
 */
#include "board/ExpStar.h"

#include "board/OVEffect.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/effects/Trail.h"
#include "engine/routine/Timers.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CommonObjects.h"
#include "game/ui/LayerManager.h"

#include <algorithm>

namespace {
struct ExpStarState
{
    ExpStarState() { stars.reserve(5); }
    std::vector<engine::Ref<ExpStar>> stars;
    engine::Ref<engine::GameObject> pool;
    engine::Ref<engine::GameObject> sky;
    // Stars on their way; one destroyed meanwhile no longer counts.
    std::vector<engine::Ref<ExpStar>> flying;
    engine::Delegate<int> launched;
    engine::Delegate<> arrived;
};

ExpStarState& State()
{
    return engine::World::Current().Get<ExpStarState>();
}
// The holder the stars fly under: the main window's layer, its bottom-left corner as origin.
engine::GameObject* Sky()
{
    auto& s = State();
    // The reference turns null when the holder is destroyed with its layer, and the next call then
    // builds a new one.
    if (!s.sky)
    {
        auto* layer = Com::Orvane::Core::LayerManager::Instance().GetLayerNode(
            Com::Orvane::Core::LayerEnum::MainWindow);
        if (!layer)
        {
            return nullptr;
        }
        engine::GameObject* sky = engine::GameObject::Create("ExpStars", layer);
        auto* rect = engine::ui::RectTransform::Of(sky);
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->pivot = {0.0f, 0.0f};
        rect->sizeDelta = {0.0f, 0.0f};
        rect->anchoredPosition = {0.0f, 0.0f};
        s.sky = sky;
    }
    return s.sky.Get();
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
        // The root stays inactive, so whatever is parented to it is hidden and idle.
        root->SetActive(false);
        s.pool = root;
    }
    return s.pool.Get();
}

// Maps experience to a star count by bands: 7 gives 2, 25 gives 4, and 30 or more gives 5.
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

void ExpStar::PutBack(ExpStar* s)
{
    if (!s)
    {
        return;
    }
    auto& list = State().stars;
    std::erase_if(list, [](const engine::Ref<ExpStar>& r) { return !r; });
    // A star already in the pool is left alone; listed twice, it could be handed out to two
    // flights at once.
    if (std::find(list.begin(), list.end(), s) != list.end())
    {
        return;
    }
    // A newly created star also comes through here before its first flight. Its flag is still
    // false, so there is no in-flight entry to remove.
    if (s->m_out)
    {
        s->m_out = false;
        std::erase_if(State().flying, [s](const engine::Ref<ExpStar>& r) { return !r || r.Get() == s; });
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
        engine::GameObject* go = OVEffect::CreateOVEffect("Effect-jinyan", expStarsPool(), StarScale);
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
        // A new star is pooled first, so fresh and reused stars leave by the same path below.
        PutBack(s);
    }
    ExpStar* s = list.back().Get();
    list.pop_back();
    s->GetGameObject().SetParent(Sky());
    s->GetTransform().SetLocalScale(glm::vec3(1.0f));
    s->m_out = true;
    // Counted from here, so InFlight includes stars that still wait for their launch timer.
    State().flying.emplace_back(s);
    return s;
}

int ExpStar::InFlight()
{
    auto& flying = State().flying;
    std::erase_if(flying, [](const engine::Ref<ExpStar>& r) { return !r; });
    return static_cast<int>(flying.size());
}

engine::Delegate<int>& ExpStar::Launched()
{
    return State().launched;
}

engine::Delegate<>& ExpStar::Arrived()
{
    return State().arrived;
}

bool ExpStar::FlyToLevelBar(const engine::GameObject& from, int mergeExp)
{
    engine::GameObject* bar = Com::Orvane::Core::CommonObjects::LevelBar();
    auto* canvas = bar ? bar->GetComponentInParent<engine::ui::Canvas>() : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    if (!canvas || !camera || !bar->ActiveInHierarchy() || !Sky())
    {
        return false;
    }
    // The vehicle's screen point (pixels, y up) in canvas units, and the bar's middle.
    glm::vec3 screen = camera->WorldToScreenPoint(from.GetTransform().Position());
    // Screen pixels divided by the canvas scale give canvas units: pixel 540 at scale 1.5 becomes
    // 360.
    glm::vec2 start = glm::vec2(screen) / canvas->ScaleFactor();
    glm::vec2 target = engine::ui::RectTransform::Of(bar)->WorldRect().Center();
    Go({start, 0.0f}, {target, 0.0f}, ExpToNum(mergeExp));
    return true;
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
        // The timer keeps a reference instead of the raw pointer because the star can be destroyed
        // during the delay. Three stars start at 0, 0.2 and 0.4 seconds.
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
    if (num > 0)
    {
        // Raised once with the whole number, before the delayed stars have set off.
        State().launched(num);
    }
}

void ExpStar::Launch(glm::vec3 start, glm::vec3 target)
{
    auto& world = GetGameObject().GetWorld();
    startPos = start;
    GetTransform().SetLocalPosition(start);
    if (tail)
    {
        // Cleared after the jump to the start, or the trail would draw a streak from the star's
        // previous place.
        tail->Clear();
    }
    if (star)
    {
        star->SetActive(true);
    }
    auto& rnd = world.GetRandom();
    // A small random offset spreads the landing points, so the stars of one flight don't all end
    // on the same spot.
    target.x += rnd.Range(-8.0f, 8.0f);
    target.y += rnd.Range(-5.0f, 5.0f);
    targetPos = target;
    auto& tweens = world.Get<engine::Tweens>();
    engine::Ref<ExpStar> self(this);
    tweens.LocalMove(&GetGameObject(), target, speed)->SetEase(engine::Ease::InSine).OnComplete([self] {
        if (self)
        {
            // Back in the pool before the delegate runs, so a listener that asks InFlight no
            // longer counts this star.
            PutBack(self.Get());
            State().arrived();
        }
    });
    // The draw splits into three nearly equal parts, one for each ease.
    int r = rnd.Range(0, 100);
    engine::Ease ease =
        r <= 32 ? engine::Ease::InOutQuad : (r <= 65 ? engine::Ease::OutCubic : engine::Ease::OutSine);
    // This second tween drives x with its own ease, which bends the path. Both tweens share the
    // same end x and the same speed value, so they agree on where and when the star stops.
    tweens.LocalMoveX(&GetGameObject(), target.x, speed)->SetEase(ease);
}
