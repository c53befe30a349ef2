#pragma once
// The profile's player page: avatar, level, name and rename, ranking place, the two equipment
// levels and the incomes, following the player model while it is loaded.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/config/CfgEquipmentInfomain.h"
#include "game/numbers/AlphasInt.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::InformationPage {

class InsidePlayerInfoPageView : public engine::Component
{
  public:
    const char* TypeName() const override { return "InsidePlayerInfoPageView"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void OnDestroy() override;

    // Fills every display and follows the player model; Unload stops following.
    void Load();
    void Unload();

    // "5" for 0.05: the equipment's share in percent, without trailing zeros.
    static std::string Percent(float share);

    engine::Ref<engine::ui::Image> playerImage;
    engine::Ref<Core::OVText> playerLevelText, playerNameText, rankingText, incomePerSec, incomeTotal;
    engine::Ref<Core::OVButton> editNameButton, achievementButton, statsButton;
    engine::Ref<Core::OVButton> equipItem_1, equipItem_2;
    engine::Ref<engine::ui::Image> equipItemImage_1, equipItemImage_2;
    engine::Ref<Core::OVText> equipText_1, equipLevelText_1, equipText_2, equipLevelText_2;
    std::vector<std::shared_ptr<CfgEquipmentInfomain>> equipData;

  private:
    void OnName(const std::string& name);
    void OnRank(int rank);
    void OnRunway(int level);
    void OnDiscount(int level);
    void OnHistoryGold(const Core::Utils::AlphasInt& gold);
    void OnProfit(double profit);
    void ShowEquip(int level, int rowOffset, int type, const char* image, int imageOffset, const char* text,
                   engine::ui::Image* icon, Core::OVText* label, Core::OVText* levelLabel);

    // The place's size as the template gives it, before a long place is fitted smaller.
    int m_rankingFontSize = 0;
};

} // namespace Com::Orvane::Scripts::Module::InformationPage
