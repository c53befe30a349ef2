/*
 * Makes tweens and drives them once per frame. Each factory builds a Tweener from two closures,
 * one reading the start value when the tween first moves and one showing a share of the way, which
 * meet only through values held by shared pointers. Add then puts it in m_tweens, or in m_added
 * while Update is walking the list. Update ends tweens whose target is gone, advances the others
 * in list order, sweeps out ended ones and sequence members, and only then takes in m_added. The
 * kill and query methods look through both lists, since a tween made during the walk waits in the
 * second.
 */
#include "engine/tween/Tweens.h"
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void Tweens::Init(const TweenSettings& settings)
{
    m_settings = settings;
    if (m_settings.recycleAllByDefault)
    {
        // Logged directly instead of through Warn, whose default ErrorsOnly setting would swallow
        // it. The flag is then cleared so that Settings() reports what is really in force.
        Log::Warning("TWEEN: recycling is not supported; tweens are never recycled");
        m_settings.recycleAllByDefault = false;
    }
}

void Tweens::Warn(const std::string& text) const
{
    if (m_settings.logBehaviour != TweenLogBehaviour::ErrorsOnly)
    {
        Log::Warning(text);
    }
}

TweenPtr Tweens::Add(TweenPtr tween)
{
    // Members of the running frame's list are not touched while it is walked.
    (m_updating ? m_added : m_tweens).push_back(tween);
    return tween;
}

TweenPtr Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration, const Object* target)
{
    // Shared by both closures: the first stores the start value, the second reads it on every
    // step. From 2 to 10, a share of 0.25 sets 2 + 8 * 0.25 = 4. Without a getter the tween starts
    // from 0.
    auto start = std::make_shared<float>(0.0f);
    auto t = std::make_shared<Tweener>(
        duration, [getter, start] { *start = getter ? getter() : 0.0f; },
        [setter, start, end](float k) {
            if (setter)
            {
                setter(*start + (end - *start) * k);
            }
        });
    t->SetTarget(target);
    return Add(t);
}

namespace {

// Common base of the position and scale shortcuts. endOf works out the end from the start value
// just read, so a single-axis move can keep the other two components. The object is held by Ref
// and looked up on each call, so both closures do nothing once it is gone. The tween is returned
// unregistered; callers pass it to Add.
TweenPtr Vec3Tween(GameObject* go, float duration, std::function<glm::vec3(Transform&)> get,
                   std::function<void(Transform&, glm::vec3)> set, std::function<glm::vec3(glm::vec3)> endOf)
{
    auto start = std::make_shared<glm::vec3>(0.0f);
    auto end = std::make_shared<glm::vec3>(0.0f);
    Ref<GameObject> ref(go);
    auto t = std::make_shared<Tweener>(
        duration,
        [ref, start, end, get, endOf] {
            if (GameObject* o = ref.Get())
            {
                *start = get(o->GetTransform());
                *end = endOf(*start);
            }
        },
        [ref, start, end, set](float k) {
            if (GameObject* o = ref.Get())
            {
                set(o->GetTransform(), *start + (*end - *start) * k);
            }
        });
    t->SetTarget(go);
    return t;
}

} // namespace

TweenPtr Tweens::Move(GameObject* go, glm::vec3 end, float duration)
{
    return Add(Vec3Tween(
        go, duration, [](Transform& t) { return t.Position(); },
        [](Transform& t, glm::vec3 v) { t.SetPosition(v); }, [end](glm::vec3) { return end; }));
}

TweenPtr Tweens::MoveX(GameObject* go, float x, float duration)
{
    // Only x changes; y and z follow whatever else moves them.
    return Add(Vec3Tween(
        go, duration, [](Transform& t) { return t.Position(); },
        [](Transform& t, glm::vec3 v) {
            glm::vec3 p = t.Position();
            t.SetPosition({v.x, p.y, p.z});
        },
        [x](glm::vec3 s) { return glm::vec3(x, s.y, s.z); }));
}

TweenPtr Tweens::MoveY(GameObject* go, float y, float duration)
{
    return Add(Vec3Tween(
        go, duration, [](Transform& t) { return t.Position(); },
        [](Transform& t, glm::vec3 v) {
            // The position is read afresh on each step and only y replaced, so a MoveX running on
            // the same object keeps its progress.
            glm::vec3 p = t.Position();
            t.SetPosition({p.x, v.y, p.z});
        },
        [y](glm::vec3 s) { return glm::vec3(s.x, y, s.z); }));
}

TweenPtr Tweens::LocalMove(GameObject* go, glm::vec3 end, float duration)
{
    return Add(Vec3Tween(
        go, duration, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); }, [end](glm::vec3) { return end; }));
}

TweenPtr Tweens::LocalMoveX(GameObject* go, float x, float duration)
{
    return Add(Vec3Tween(
        go, duration, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, glm::vec3 v) {
            glm::vec3 p = t.LocalPosition();
            t.SetLocalPosition({v.x, p.y, p.z});
        },
        [x](glm::vec3 s) { return glm::vec3(x, s.y, s.z); }));
}

TweenPtr Tweens::Scale(GameObject* go, glm::vec3 end, float duration)
{
    return Add(Vec3Tween(
        go, duration, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, glm::vec3 v) { t.SetLocalScale(v); }, [end](glm::vec3) { return end; }));
}

TweenPtr Tweens::LocalRotate(GameObject* go, glm::vec3 endEuler, float duration)
{
    // Holds the identity rotation until the tween starts. The end is converted once, here, and
    // does not depend on the start.
    auto start = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
    glm::quat end = Transform::FromEuler(endEuler);
    Ref<GameObject> ref(go);
    auto t = std::make_shared<Tweener>(
        duration,
        [ref, start] {
            if (GameObject* o = ref.Get())
            {
                *start = o->GetTransform().LocalRotation();
            }
        },
        [ref, start, end](float k) {
            if (GameObject* o = ref.Get())
            {
                // slerp takes the nearer way between two rotations: from 350 to 10 degrees it
                // turns 20 degrees, not 340. A full turn therefore cannot be made with one such
                // tween, as its end is the same rotation as its start.
                o->GetTransform().SetLocalRotation(glm::slerp(*start, end, k));
            }
        });
    t->SetTarget(go);
    return Add(t);
}

TweenPtr Tweens::ShakeScale(GameObject* go, float duration, float strength, int vibrato, float randomness)
{
    struct Shake
    {
        glm::vec3 start{1.0f};
        std::vector<glm::vec3> points; // offsets from start; the last one is zero
    };
    auto shake = std::make_shared<Shake>();
    Ref<GameObject> ref(go);
    // One segment per shake, at least one: a vibrato of 10 over 0.5 seconds gives 5 segments,
    // hence 6 points. A single segment runs from zero to zero and shows no shake.
    int segments = std::max(1, static_cast<int>(std::lround(vibrato * duration)));
    auto t = std::make_shared<Tweener>(
        duration,
        [ref, shake, segments, strength, randomness] {
            GameObject* o = ref.Get();
            if (!o)
            {
                return;
            }
            shake->start = o->GetTransform().LocalScale();
            // Starts the path at zero offset, so the first step leaves from the current scale
            // without a jump.
            shake->points.assign(1, glm::vec3(0.0f));
            // The whole path is drawn here, when the tween starts: three calls for the first
            // direction, then four per point. Changing their number or order changes what later
            // users of this generator get.
            Random& rnd = o->GetWorld().GetEffectsRandom();
            // The small added vector keeps three zero draws from normalizing a vector of no
            // length.
            glm::vec3 dir = glm::normalize(
                glm::vec3(rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f)) +
                glm::vec3(1e-3f));
            for (int i = 0; i < segments - 1; ++i)
            {
                // The reach fades linearly: with 5 segments and strength 1 the four inner points
                // lie 1, 0.8, 0.6 and 0.4 from the start scale.
                float s = strength * (1.0f - static_cast<float>(i) / static_cast<float>(segments));
                // Each shake swings back across, turned by up to `randomness` degrees.
                float angle = glm::radians(rnd.Range(-randomness, randomness));
                glm::vec3 axis = glm::normalize(
                    glm::vec3(rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f)) +
                    glm::vec3(1e-3f));
                dir = glm::normalize(glm::angleAxis(angle, axis) * -dir);
                shake->points.push_back(dir * s);
            }
            shake->points.push_back(glm::vec3(0.0f));
        },
        [ref, shake](float k) {
            GameObject* o = ref.Get();
            // Fewer than two points means the path has not been built; size() - 2 below would then
            // wrap around.
            if (!o || shake->points.size() < 2)
            {
                return;
            }
            // Maps the share onto the path: with 6 points, 0.5 gives x = 2.5, halfway between
            // points 2 and 3. At 1 the index is held at 4 with f = 1, which lands on the closing
            // zero offset and so on the start scale.
            float x = std::clamp(k, 0.0f, 1.0f) * static_cast<float>(shake->points.size() - 1);
            size_t i = std::min(static_cast<size_t>(x), shake->points.size() - 2);
            float f = x - static_cast<float>(i);
            glm::vec3 off = shake->points[i] + (shake->points[i + 1] - shake->points[i]) * f;
            o->GetTransform().SetLocalScale(shake->start + off);
        });
    // Replaces the default OutQuad, which would squeeze the early shakes together; linear time
    // gives each segment an equal length.
    t->SetEase(Ease::Linear);
    t->SetTarget(go);
    return Add(t);
}

TweenPtr Tweens::DelayedCall(float delay, std::function<void()> fn, const Object* target)
{
    // A tween of no length that shows nothing: the delay is the wait and completion makes the
    // call. If the target is destroyed first, fn does not run.
    auto t = std::make_shared<Tweener>(0.0f, nullptr, [](float) {});
    t->SetDelay(delay).SetTarget(target).OnComplete(std::move(fn));
    return Add(t);
}

SequencePtr Tweens::Sequence()
{
    // Qualified because inside this class the plain name means this method.
    auto s = std::make_shared<engine::Sequence>();
    Add(s);
    return s;
}

int Tweens::Kill(const Object* target, bool complete)
{
    int n = 0;
    for (auto* list : {&m_tweens, &m_added})
    {
        // Walks a copy, because a completion callback may make new tweens and grow the list being
        // walked. Ended tweens stay listed until Update sweeps them, hence the IsActive test.
        for (auto& t : std::vector<TweenPtr>(*list))
        {
            if (t->IsActive() && t->IsTarget(target))
            {
                t->Kill(complete);
                ++n;
            }
        }
    }
    return n;
}

int Tweens::KillAll(bool complete)
{
    int n = 0;
    for (auto* list : {&m_tweens, &m_added})
    {
        for (auto& t : std::vector<TweenPtr>(*list))
        {
            if (t->IsActive())
            {
                t->Kill(complete);
                ++n;
            }
        }
    }
    return n;
}

size_t Tweens::ActiveCount() const
{
    size_t n = 0;
    for (auto* list : {&m_tweens, &m_added})
    {
        // A tween given to a sequence stays in the list until the next sweep, so members are
        // filtered out here.
        n += static_cast<size_t>(std::count_if(
            list->begin(), list->end(), [](const TweenPtr& t) { return t->IsActive() && !t->InSequence(); }));
    }
    return n;
}

bool Tweens::IsTweening(const Object* target) const
{
    for (auto* list : {&m_tweens, &m_added})
    {
        for (const auto& t : *list)
        {
            // Paused tweens count too, as active means only not ended.
            if (t->IsActive() && t->IsTarget(target))
            {
                return true;
            }
        }
    }
    return false;
}

double Tweens::NextEnd() const
{
    double next = std::numeric_limits<double>::infinity();
    for (const auto& t : m_tweens)
    {
        if (!t->IsPlaying() || t->InSequence() || t->IsDisplayOnly())
        {
            continue;
        }
        // A tween takes its start values when its delay is over.
        if (t->Position() < t->Delay())
        {
            next = std::min(next, t->Delay() - t->Position());
        }
        // Only a tween that calls back (or a sequence, whose members may) is heard as it ends: any
        // other one shows at each frame's end just where frame-by-frame play would show it.
        double full = t->FullDuration();
        // A negative full duration marks an endless tween, which has no end to wait for.
        if (full >= 0.0 && (t->HasCallbacks() || dynamic_cast<const engine::Sequence*>(t.get())))
        {
            next = std::min(next, std::max(0.0, full - t->Position()));
        }
    }
    return next;
}

void Tweens::Update()
{
    const Time& time = World::Current().GetTime();
    // Clears the flag on every way out. With safe mode off an exception leaves this function, and
    // a flag left set would send later tweens to m_added outside the walk.
    struct Updating
    {
        bool& flag;
        explicit Updating(bool& f) : flag(f) { flag = true; }
        ~Updating() { flag = false; }
    };
    {
        Updating updating(m_updating);
        // The length stays fixed during the walk, since Add diverts new tweens to the other list.
        size_t n = m_tweens.size();
        for (size_t i = 0; i < n; ++i)
        {
            TweenPtr t = m_tweens[i];
            // A sequence member is run by its sequence.
            if (!t->IsActive() || t->InSequence())
            {
                continue;
            }
            // Checked before advancing, so that a setter or callback does not run against a
            // destroyed target.
            if (t->TargetLost())
            {
                t->MarkKilled();
                Warn("TWEEN: target destroyed; its tween ended");
                continue;
            }
            double dt = t->IsIndependentUpdate() ? time.unscaledDeltaTime : time.deltaTime;
            if (!m_settings.useSafeMode)
            {
                t->Advance(dt);
                continue;
            }
            try
            {
                t->Advance(dt);
            }
            catch (const std::exception& e)
            {
                Log::Errorf("TWEEN: a tween failed and was ended: {}", e.what());
                // Ended so that it does not fail again on each frame; the walk goes on with the
                // next tween.
                t->MarkKilled();
            }
            catch (...)
            {
                Log::Error("TWEEN: a tween failed and was ended");
                t->MarkKilled();
            }
        }
    }
    // Sweeping waits until the walk is over, as erasing would shift the indexes. The new tweens
    // then go behind the older ones, which keeps the order of making.
    std::erase_if(m_tweens, [](const TweenPtr& t) { return !t->IsActive() || t->InSequence(); });
    for (auto& t : m_added)
    {
        m_tweens.push_back(std::move(t));
    }
    m_added.clear();
}

} // namespace engine
