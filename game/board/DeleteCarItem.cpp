/*
 * Tracks the finger against two circles around a fixed screen point and writes the result to
 * BoardModel::isEnter, which the drop rule reads. The gesture listeners exist between OnEnable and
 * OnDisable. Near the point the icon pulses as a hint; over it the pulse stops, and a release
 * there replays a burst effect.
 */
#include "game/board/DeleteCarItem.h"

#include "engine/input/Gestures.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tweens.h"
#include "game/board/BoardModel.h"
#include "game/board/OVEffect.h"

#include <algorithm>
#include <nlohmann/json.hpp>

void DeleteCarItem::Deserialize(const nlohmann::json& f, const engine::TemplateContext& context)
{
    Component::Deserialize(f, context);
    if (auto it = f.find("center"); it != f.end() && it->is_array() && it->size() == 2)
    {
        center = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    delDistance = f.value("delDistance", delDistance);
    tipSpeed = f.value("tipSpeed", tipSpeed);
}

void DeleteCarItem::OnEnable()
{
    auto& world = GetGameObject().GetWorld();
    if (!m_shownOnce)
    {
        m_shownOnce = true;
        // A fifth of the shorter screen side, so the hint ring scales with the device: 1080 x 1920
        // gives 216 pixels.
        tipDistance = static_cast<float>(std::min(world.ScreenWidth(), world.ScreenHeight()) / 5);
        engine::GameObject* parent = GetGameObject().FindChild("Effect");
        if (auto* e = OVEffect::CreateOVEffect("Effect_Delete", parent ? parent : &GetGameObject()))
        {
            e->SetActive(false);
            e->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            e->GetTransform().SetLocalScale(glm::vec3(1.0f));
            e->SetLayerRecursively(engine::Layers::UI);
            effect = e;
        }
    }
    auto& gestures = world.Get<engine::Gestures>();
    gestures.onTouchDown.Add(engine::Listen(this, &DeleteCarItem::CheckDistance));
    gestures.onDrag.Add(engine::Listen(this, &DeleteCarItem::CheckDistance));
    gestures.onTouchUp.Add(engine::Listen(this, &DeleteCarItem::TouchUp));
}

void DeleteCarItem::OnDisable()
{
    auto& gestures = GetGameObject().GetWorld().Get<engine::Gestures>();
    // Each Remove repeats the object and method pair given to Add. A listener left behind would
    // let a hidden bin go on writing isEnter.
    gestures.onTouchDown.Remove(engine::Listen(this, &DeleteCarItem::CheckDistance));
    gestures.onDrag.Remove(engine::Listen(this, &DeleteCarItem::CheckDistance));
    gestures.onTouchUp.Remove(engine::Listen(this, &DeleteCarItem::TouchUp));
    StopTip();
}

void DeleteCarItem::CheckDistance(const engine::Gesture& g)
{
    float d = glm::distance(g.position, center);
    auto& model = BoardModel::Instance();
    // The inner circle is tested first because it lies within the hint ring. With delDistance 100
    // and tipDistance 216, a finger 150 pixels away pulses the icon, and one 80 away counts as
    // entered.
    if (d <= delDistance)
    {
        model.isEnter = true;
        StopTip();
    }
    else if (d <= tipDistance)
    {
        model.isEnter = false;
        PlayTip();
    }
    else
    {
        model.isEnter = false;
        StopTip();
    }
}

void DeleteCarItem::TouchUp(const engine::Gesture& g)
{
    StopTip();
    auto& model = BoardModel::Instance();
    // The release point is measured afresh, so isEnter matches where the finger lifted even if no
    // drag was reported there.
    if (glm::distance(g.position, center) <= delDistance)
    {
        model.isEnter = true;
        if (effect)
        {
            effect->SetActive(false);
            effect->SetActive(true);
        }
    }
    else
    {
        model.isEnter = false;
    }
}

void DeleteCarItem::PlayTip()
{
    // Drags repeat this call while the finger stays in the ring; without the guard each one would
    // start another tween.
    if (m_tipPlaying)
    {
        return;
    }
    m_tipPlaying = true;
    if (icon)
    {
        icon->GetTransform().SetLocalScale(glm::vec3(1.0f));
        tipAnim = GetGameObject().GetWorld().Get<engine::Tweens>().Scale(icon.Get(), 0.7f, tipSpeed);
        // The pulse has no end of its own, so it runs until StopTip kills it.
        tipAnim->SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void DeleteCarItem::StopTip()
{
    if (!m_tipPlaying)
    {
        return;
    }
    m_tipPlaying = false;
    if (tipAnim)
    {
        tipAnim->Kill();
        tipAnim.reset();
    }
    if (icon)
    {
        // A killed tween can leave the icon partly shrunk, so full size is put back.
        icon->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
}
