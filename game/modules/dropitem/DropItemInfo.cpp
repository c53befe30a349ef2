/*
 * Takes one piece through a timed chain: Launch waits, Show places it, Fall pushes it, FlyHome
 * tweens it to its target, and Home hides it and returns it to the shared pool. Each step
 * schedules the next through Invoke or the move tween's completion, so no per-frame update is
 * needed. Launch raises the definition's inFlight and Home lowers it, so the two must stay paired.
 * The caller takes the piece out of readyItems before Launch, because Home appends it without
 * looking for a duplicate.
 */
#include "game/modules/dropitem/DropItemInfo.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/modules/dropitem/DropItemDefinition.h"
#include "game/modules/dropitem/DropItemsTarget.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::DropItem {

void DropItemInfo::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    Component::Deserialize(fields, context);
    itemType = static_cast<DropItemType>(fields.value("itemType", static_cast<int>(itemType)));
    maxDropNum = fields.value("maxDropNum", maxDropNum);
    dropForce = fields.value("dropForce", dropForce);
    endSize = fields.value("endSize", endSize);
    recoveryWaitTime = fields.value("recoveryWaitTime", recoveryWaitTime);
    recoveryTime = fields.value("recoveryTime", recoveryTime);
    startDropTime = fields.value("startDropTime", startDropTime);
}

void DropItemInfo::Launch(float delay)
{
    m_busy = true;
    // Counted from here, not from Show, so a piece still waiting out its delay is already in
    // flight.
    ++DropItemDefinition::Instance().inFlight;
    Invoke([this] { Show(); }, delay);
}

void DropItemInfo::StopTweens()
{
    for (auto* t : {&m_scale, &m_move})
    {
        if (*t)
        {
            (*t)->Kill();
            t->reset();
        }
    }
}

// Off leaves the body kinematic and the collider disabled, so the simulation doesn't compete with
// the tween for the position.
void DropItemInfo::Physics(bool on)
{
    if (auto* body = GetGameObject().GetComponent<engine::Rigidbody>())
    {
        body->SetUseGravity(on);
        body->SetKinematic(!on);
    }
    if (auto* collider = GetGameObject().GetComponent<engine::Collider>())
    {
        collider->SetEnabled(on);
    }
}

void DropItemInfo::Show()
{
    auto& go = GetGameObject();
    auto& world = go.GetWorld();
    auto& rnd = world.GetRandom();
    StopTweens();
    auto& tr = go.GetTransform();
    // Zero means not recorded yet. Only the first showing may read the template's scale, as a
    // flight leaves the piece at startScale * endSize.
    if (startScale == glm::vec3(0.0f))
    {
        startScale = tr.LocalScale();
    }
    tr.SetLocalScale(startScale);
    glm::vec3 at = startArea ? startArea->GetTransform().Position() : tr.Position();
    // Whole units from -2 to 1 on x and z spread the pieces over the board.
    at += glm::vec3(static_cast<float>(rnd.Range(-2, 2)), 0.0f, static_cast<float>(rnd.Range(-2, 2)));
    tr.SetPosition(at);
    tr.SetLocalEulerAngles({rnd.Range(0.0f, 360.0f), rnd.Range(0.0f, 360.0f), rnd.Range(0.0f, 360.0f)});
    go.SetActive(true);
    // Held until it is pushed.
    if (auto* body = go.GetComponent<engine::Rigidbody>())
    {
        body->SetUseGravity(true);
        body->SetKinematic(true);
    }
    Invoke([this] { Fall(); }, startDropTime);
}

void DropItemInfo::Fall()
{
    auto& rnd = GetGameObject().GetWorld().GetRandom();
    Physics(true);
    // y is never above 0, so the push goes down or sideways. Normalising makes dropForce the whole
    // strength, and the length test keeps out a near-zero vector.
    glm::vec3 dir{rnd.Range(-0.6f, 0.6f), -rnd.Range(0.0f, 1.0f), rnd.Range(-0.6f, 0.6f)};
    if (auto* body = GetGameObject().GetComponent<engine::Rigidbody>(); body && glm::length(dir) >= 0.00001f)
    {
        body->AddForce(glm::normalize(dir) * dropForce, engine::ForceMode::Impulse);
    }
    // With the default times and a 0.1 s delay, a piece is home after about 0.1 + 0 + 3 + 0.1 =
    // 3.2 s.
    Invoke([this] { FlyHome(); }, recoveryWaitTime);
}

void DropItemInfo::FlyHome()
{
    Physics(false);
    auto& tw = GetGameObject().GetWorld().Get<engine::Tweens>();
    // Without a target the piece scales where it lies and still reaches Home, which puts it back
    // in the pool.
    glm::vec3 target = recoveryArea ? recoveryArea->Target() : GetGameObject().GetTransform().Position();
    m_scale = tw.Scale(&GetGameObject(), startScale * endSize, recoveryTime);
    m_scale->SetEase(engine::Ease::InSine);
    m_move = tw.Move(&GetGameObject(), target, recoveryTime);
    m_move->SetEase(engine::Ease::InSine).OnComplete([this, target] {
        GetGameObject().GetTransform().SetPosition(target);
        Home();
    });
}

void DropItemInfo::Home()
{
    GetGameObject().SetActive(false);
    m_busy = false;
    auto& def = DropItemDefinition::Instance();
    --def.inFlight;
    def.readyItems[DropItemTypeName(itemType)].emplace_back(this);
}

} // namespace Com::Orvane::Scripts::Module::DropItem
