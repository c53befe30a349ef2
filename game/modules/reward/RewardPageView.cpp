#include "game/modules/reward/RewardPageView.h"
#include "game/modules/reward/OwedReward.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/reward/RewardPageDefinition.h"
#include "game/modules/reward/RewardPageModel.h"
#include "game/ui/AudioManager.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

namespace Com::Orvane::Scripts::Module::Reward {

namespace {
constexpr int kIconWidth = 500;
}

void RewardPageView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    rewardIcon = engine::FieldComponent<engine::ui::Image>(context, fields, "rewardIcon");
    rewardText = engine::FieldComponent<Core::OVText>(context, fields, "rewardText");
    rewardButton = engine::FieldComponent<Core::OVButton>(context, fields, "rewardButton");
}

void RewardPageView::OnInit()
{
    model = &RewardPageModel::Instance();
    if (auto* b = rewardButton.Get())
    {
        b->SetOnClickFunc([this] { OnRewardClick(); });
    }
    // The function is stored outside the view, so it holds a Ref and tests it before use instead
    // of capturing a bare this.
    RewardPageDefinition::Instance().setRewardTargetFunc =
        [self = engine::Ref<RewardPageView>(this)](RewardType type, int num, int imageType,
                                                   std::function<void()> callback) {
            if (self)
            {
                self->SetRewardTarget(type, num, imageType, std::move(callback));
            }
        };
    // Clears what an earlier opening left, so a page with no target set yet starts from a Default
    // reward and no callback.
    addClickFunc = nullptr;
    rewardInfo = RewardInfo(RewardType::Default, 1);
}

void RewardPageView::OnClose()
{
    // A closed page takes no more targets.
    RewardPageDefinition::Instance().setRewardTargetFunc = nullptr;
}

void RewardPageView::FitIcon(engine::ui::Image* image, const std::string& path, int width)
{
    if (!image)
    {
        return;
    }
    image->sprite = path;
    // An empty path skips the sprite lookup and ends up with height 0.
    glm::ivec2 size = path.empty() ? glm::ivec2(0) : engine::render::SpriteLibrary::Size(path);
    // Multiplying first keeps the ratio in integers: a 200 by 150 sprite at width 500 gives 500 *
    // 150 / 200 = 375, while 150 / 200 first would give 0.
    int height = size.x == 0 ? 0 : width * size.y / size.x;
    auto* rt = engine::ui::RectTransform::Of(&image->GetGameObject());
    // Axis 0 is the width, axis 1 the height.
    rt->SetSizeWithCurrentAnchors(0, static_cast<float>(width));
    rt->SetSizeWithCurrentAnchors(1, static_cast<float>(height));
}

void RewardPageView::SetRewardTarget(RewardType type, int num, int imageType, std::function<void()> callback)
{
    rewardInfo = (model ? *model : RewardPageModel::Instance()).GetRewardInfo(type, num, imageType);
    // A prize already paid for (no follow-up marks it taken) is owed until the button grants it; one
    // whose callback marks its source (a task) stays offered there instead.
    if (!callback)
    {
        OwedReward::Owe(type, num);
    }
    FitIcon(rewardIcon.Get(), rewardInfo.imgSrc, kIconWidth);
    if (auto* t = rewardText.Get())
    {
        t->SetText(rewardInfo.text);
    }
    addClickFunc = std::move(callback);
}

void RewardPageView::OnRewardClick()
{
    // Taken first: the reward or the callback may open the page again and bind a new target.
    RewardInfo info = rewardInfo;
    auto callback = std::move(addClickFunc);
    addClickFunc = nullptr;
    // Cleared in the frame of the grant: the store commits both together.
    OwedReward::Taken();
    if (info.rewardFunc)
    {
        info.rewardFunc(info);
    }
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<RewardPageView>()));
    if (callback)
    {
        callback();
    }
    Core::AudioManager::Instance().Play("GetReward");
}

} // namespace Com::Orvane::Scripts::Module::Reward
