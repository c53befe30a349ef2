/*
 * Keeps pools of coin and diamond pieces, lets them fall on request, and runs a timed full-screen
 * effect. Ensure finds or builds the controller; InitPools then binds it to DropItemDefinition,
 * sets up gravity and ground, and fills the pools, which live in the definition. Drop takes idle
 * pieces out of a pool and launches them one after another. The full-screen part is separate:
 * InitFullScreenDrop makes the effect hidden, ExecuteFullScreenDrop shows or prolongs it, and a
 * repeating check hides it again.
 */
#include "game/modules/dropitem/DropItemsController.h"

#include "engine/core/World.h"
#include "engine/effects/ParticleScaler.h"
#include "engine/physics/Physics.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "game/core/CommonObjects.h"
#include "game/core/OVDebug.h"
#include "game/core/TimeUtils.h"
#include "game/modules/dropitem/DropItemDefinition.h"
#include "game/modules/dropitem/DropItemInfo.h"
#include "game/modules/dropitem/DropItemsTarget.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::DropItem {

namespace {
constexpr const char* kRootName = "DropItemsBody";
constexpr float kFirstDropDelay = 0.1f;
constexpr float kOverlayScale = 48.0f;
constexpr float kOverlayHeight = 320.0f;

DropItemType TypeOfKey(const std::string& key)
{
    return key == "Diamonds" ? DropItemType::Diamonds : DropItemType::Coins;
}
} // namespace

void DropItemsController::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    Component::Deserialize(fields, context);
    saveArea = context.FindField(fields, "saveArea");
    startArea = context.FindField(fields, "startArea");
    for (const char* key : {"Coins", "Diamonds"})
    {
        if (auto it = fields.find("targets"); it != fields.end() && it->contains(key))
        {
            if (auto* n = context.Find((*it)[key].get<std::string>()))
            {
                targets[TypeOfKey(key)] = n->GetComponent<DropItemsTarget>();
            }
        }
        if (auto it = fields.find("pieces"); it != fields.end() && it->contains(key))
        {
            pieceTemplates[TypeOfKey(key)] = (*it)[key].get<std::string>();
        }
    }
    // Passing the present value as the default keeps it when the template leaves the field out.
    gravity = fields.value("gravity", gravity);
    // groundY is left as it was without a number; while it is unset, InitPools adds no ground.
    if (auto it = fields.find("groundY"); it != fields.end() && it->is_number())
    {
        groundY = it->get<float>();
    }
    dropDisTime = fields.value("dropDisTime", dropDisTime);
    fullScreenDropTime = fields.value("fullScreenDropTime", fullScreenDropTime);
}

DropItemsController* DropItemsController::Find()
{
    auto& scene = engine::World::Current().GetScene();
    auto* root = scene.FindRoot(kRootName);
    return root ? root->GetComponent<DropItemsController>() : nullptr;
}

DropItemsController* DropItemsController::Ensure()
{
    if (auto* c = Find())
    {
        return c;
    }
    auto* root = engine::World::Current().GetResources().Instantiate(TemplatePath);
    auto* c = root ? root->GetComponent<DropItemsController>() : nullptr;
    if (!c)
    {
        Core::OVDebug::Error(std::string("DROPITEMS: template ") + TemplatePath +
                             " has no DropItemsController");
        return nullptr;
    }
    // Find looks for this name, so without it the next Ensure would build a second controller.
    root->SetName(kRootName);
    root->SetDontDestroyOnLoad();
    return c;
}

void DropItemsController::Start()
{
    InitPools();
}

void DropItemsController::InitPools()
{
    auto& def = DropItemDefinition::Instance();
    // The definition can outlive this controller, so both functions hold a checked reference and
    // do nothing once it is gone.
    def.FullScreenDrop = [self = engine::Ref<DropItemsController>(this)] {
        if (self)
        {
            self->ExecuteFullScreenDrop();
        }
    };
    def.dropFunc = [self = engine::Ref<DropItemsController>(this)](DropItemType type, int num) {
        if (self)
        {
            self->Drop(type, num);
        }
    };
    // The functions above are bound again on each call; what follows is done once per controller.
    if (m_pooled)
    {
        return;
    }
    m_pooled = true;
    auto& world = GetGameObject().GetWorld();
    auto& physics = world.Get<engine::Physics>();
    // A positive gravity pulls down. It is set for the world's physics as a whole, not just for
    // the pieces.
    physics.SetGravity({0.0f, -gravity, 0.0f});
    // The pieces bounce on the board; a ground the scene already has stays as it is.
    if (groundY && !physics.GroundPlane())
    {
        physics.SetGroundPlane(*groundY);
    }
    for (const auto& [type, path] : pieceTemplates)
    {
        std::string name = DropItemTypeName(type);
        auto& pool = def.readyItems[name];
        // A pool that already has pieces is kept rather than filled twice.
        if (!pool.empty())
        {
            continue;
        }
        engine::GameObject* parent = saveArea ? saveArea.Get() : &GetGameObject();
        // The size is known only from a finished piece, so the loop has no bound of its own. A
        // maxDropNum of 25 gives pieces _0 to _24; 0 or less still gives one.
        for (int i = 0;; ++i)
        {
            auto* piece = world.GetResources().Instantiate(path, parent);
            auto* info = piece ? piece->GetComponent<DropItemInfo>() : nullptr;
            if (!info)
            {
                Core::OVDebug::Error("DROPITEMS: piece template " + path + " has no DropItemInfo");
                break;
            }
            piece->SetName(name + "_" + std::to_string(i));
            piece->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            piece->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            piece->SetActive(false);
            info->itemType = type;
            info->startArea = startArea;
            if (auto it = targets.find(type); it != targets.end())
            {
                info->recoveryArea = it->second;
            }
            pool.emplace_back(info);
            if (i + 1 >= info->maxDropNum)
            {
                break;
            }
        }
    }
}

void DropItemsController::Drop(DropItemType itemType, int num)
{
    InitPools();
    auto& def = DropItemDefinition::Instance();
    auto it = def.readyItems.find(DropItemTypeName(itemType));
    if (it == def.readyItems.end())
    {
        Core::OVDebug::Error("预制体" + DropItemTypeName(itemType) + "未初始化,无法发射");
        return;
    }
    auto& pool = it->second;
    // Pieces already raining stay out of the pool until they are home: a drop takes what is idle.
    std::erase_if(pool, [](const engine::Ref<DropItemInfo>& p) { return !p; });
    // With 40 asked for and 25 idle, 25 fall and the other 15 are not made up later. A num of zero
    // or less launches nothing.
    int count = std::min(static_cast<int>(pool.size()), num);
    for (int i = 0; i < count; ++i)
    {
        engine::Ref<DropItemInfo> piece = pool.back();
        pool.pop_back();
        // The first piece starts after 0.1 seconds and the rest follow dropDisTime apart: at 0.05
        // the third starts after 0.2.
        piece->Launch(dropDisTime * static_cast<float>(i) + kFirstDropDelay);
    }
}

void DropItemsController::InitFullScreenDrop()
{
    if (fullScreenDrop)
    {
        return;
    }
    auto* page = Core::CommonObjects::GetMainPageView();
    auto* fx = GetGameObject().GetWorld().GetResources().Instantiate(FullScreenEffect, page);
    if (!fx)
    {
        return;
    }
    fx->SetName("FullScreenDrop");
    // The effect is made in scene units; over the page it is drawn in canvas units, so it is blown
    // up to rain over the whole screen from above the middle.
    fx->GetTransform().SetLocalPosition({0.0f, kOverlayHeight, 0.0f});
    if (auto* scaler = fx->GetComponent<engine::ParticleScaler>())
    {
        scaler->SetScale(kOverlayScale);
    }
    // Keeps the overlay from catching presses meant for the page below.
    for (auto* g : fx->GetComponentsInChildren<engine::ui::Graphic>(true))
    {
        g->raycastTarget = false;
    }
    fx->SetActive(false);
    fullScreenDrop = fx;
}

void DropItemsController::ExecuteFullScreenDrop()
{
    int64_t now = Core::Utils::TimeUtils::Now().ticks;
    // While the effect runs, the time is added to the old end, otherwise it counts from now. With
    // a fullScreenDropTime of 3, a second call one second in moves the end to 6 seconds after the
    // start.
    endFunnDropTime = (fullScreenDropping ? endFunnDropTime : now) + OneSecond * fullScreenDropTime;
    if (fullScreenDrop && !fullScreenDropping)
    {
        fullScreenDropping = true;
        fullScreenDrop->SetActive(true);
        m_check = InvokeRepeating([this] { CheckFullScreenDrop(); }, 1.0f, 1.0f);
    }
}

void DropItemsController::CheckFullScreenDrop()
{
    // Looked at once a second, so the effect can run up to about a second past its end.
    if (Core::Utils::TimeUtils::Now().ticks < endFunnDropTime)
    {
        return;
    }
    if (fullScreenDrop)
    {
        fullScreenDrop->SetActive(false);
    }
    fullScreenDropping = false;
    // Without this the old check would go on repeating beside the one the next start adds.
    CancelInvoke(m_check);
}

} // namespace Com::Orvane::Scripts::Module::DropItem
