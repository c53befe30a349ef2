/*
 * Shows the bought and the upgraded vehicle side by side and settles which one is delivered. The
 * cards come in through the hook that OnInit sets on JumpDefinition. Each button that settles the
 * prompt calls Deliver first and Close after it, and OnClose calls Deliver(false) once more for a
 * prompt that goes away without a choice. The two delivery hooks in JumpDefinition are the shared
 * state, and emptying them is what keeps a purchase from being delivered twice.
 */
#include "game/modules/jump/JumpView.h"
#include "game/core/LanguageManager.h"

#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ETimer.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/jump/JumpDefinition.h"
#include "game/platform/MobileAdManager.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

namespace Com::Orvane::Scripts::Module::Jump {

void JumpView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    costButton = engine::FieldComponent<Core::OVButton>(context, fields, "costButton");
    freeButton = engine::FieldComponent<Core::OVButton>(context, fields, "freeButton");
    closeButton = engine::FieldComponent<Core::OVButton>(context, fields, "closeButton");
    upVehicleImage = engine::FieldComponent<engine::ui::Image>(context, fields, "upVehicleImage");
    downVehicleImage = engine::FieldComponent<engine::ui::Image>(context, fields, "downVehicleImage");
    upVehicleLevelText = engine::FieldComponent<Core::OVText>(context, fields, "upVehicleLevelText");
    upVehicleText = engine::FieldComponent<Core::OVText>(context, fields, "upVehicleText");
    downVehicleLevelText = engine::FieldComponent<Core::OVText>(context, fields, "downVehicleLevelText");
    downVehicleText = engine::FieldComponent<Core::OVText>(context, fields, "downVehicleText");
}

void JumpView::OnInit()
{
    if (auto* b = costButton.Get())
    {
        b->SetOnClickFunc([this] { OnCostClick(); });
    }
    if (auto* b = freeButton.Get())
    {
        b->SetOnClickFunc([this] { OnFreeClick(); });
    }
    if (auto* b = closeButton.Get())
    {
        b->SetOnClickFunc([this] { OnCloseClick(); });
    }
    // The hook captures this view, so it is valid only while the view is; OnClose clears it.
    JumpDefinition::Instance().SetJumpViewFunc =
        [this](const Hero::VehicleShowInfo& up, const Hero::VehicleShowInfo& down) { SetCards(up, down); };
}

void JumpView::OnClose()
{
    // However the prompt goes away, a paid purchase is delivered.
    Deliver(false);
    // Cleared so that no later offer calls into a closed view.
    JumpDefinition::Instance().SetJumpViewFunc = nullptr;
}

void JumpView::SetCards(const Hero::VehicleShowInfo& up, const Hero::VehicleShowInfo& down)
{
    upCard = up;
    downCard = down;
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->ShowBanner();
    }
    auto card = [](engine::ui::Image* image, Core::OVText* name, Core::OVText* level,
                   const Hero::VehicleShowInfo& info) {
        if (image)
        {
            image->sprite = info.imgSrc;
        }
        if (name)
        {
            name->SetText(Core::LanguageManager::Instance().TableText(info.name));
        }
        if (level)
        {
            level->SetText(Core::LanguageManager::Instance().Text("level_prefix", "Lv.") +
                           std::to_string(info.level));
        }
    };
    card(upVehicleImage.Get(), upVehicleText.Get(), upVehicleLevelText.Get(), up);
    card(downVehicleImage.Get(), downVehicleText.Get(), downVehicleLevelText.Get(), down);
}

void JumpView::Deliver(bool upgrade)
{
    auto& def = JumpDefinition::Instance();
    // Moved out and cleared before the call, so that code run by the hook can neither trigger the
    // same delivery again nor have newly set hooks wiped afterwards. Both are cleared whichever is
    // taken: after an accepted upgrade, the Deliver(false) in OnClose finds nothing to run.
    auto run = upgrade ? std::move(def.ExecuteAcceptJumpFunc) : std::move(def.ExecuteCloseJumpFunc);
    // A moved-from std::function is not guaranteed to be empty, hence the explicit nullptr.
    def.ExecuteAcceptJumpFunc = nullptr;
    def.ExecuteCloseJumpFunc = nullptr;
    if (run)
    {
        run();
    }
}

void JumpView::OnCostClick()
{
    auto& player = Player::PlayerInfoModel::Instance();
    if (player.RoleDiamond() < DiamondPrice)
    {
        // The prompt stays open with both hooks in place, so the player can still choose the free
        // upgrade or close it.
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_no_diamonds"));
        return;
    }
    player.SetRoleDiamond(player.RoleDiamond() - DiamondPrice);
    Deliver(true);
    Close();
}

void JumpView::OnFreeClick()
{
    // The upgrade is delivered before the video, whose result callback is empty, so it does not
    // depend on how the video ends.
    Deliver(true);
    Close();
    // The delayed call captures nothing, because the view may be gone by then; it asks for the ad
    // manager again when it runs.
    Core::ETimer::Invoke(
        [] {
            if (auto* ads = Core::MobileAdManager::Instance())
            {
                ads->ShowRewardAd([](bool) {});
            }
        },
        VideoDelay);
}

void JumpView::OnCloseClick()
{
    Deliver(false);
    Close();
}

void JumpView::Close()
{
    // Takes down the banner that SetCards put up, before the CLOSE event is sent.
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->HideBanner();
    }
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<JumpView>()));
}

} // namespace Com::Orvane::Scripts::Module::Jump
