// Popups on windows of every shape: each panel stays inside the window and every button of it stays
// clear of the advertisement banner's strip at the bottom.
#include "app/console/GameRun.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/EventDispatcher.h"
#include "game/ui/PanelFit.h"
#include "game/ui/ViewEvent.h"
#include "tests/app/console/ConsoleScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Com::Orvane::Core::PanelFit;

// The strip the desktop banner takes at the bottom of the canvas.
constexpr float kBanner = 44.0f;

TEST(PanelFit, ShrinksAndLiftsOnlyWhatDoesNotFit)
{
    PanelFit popup;
    PanelFit page;
    page.margin = 0.0f;
    page.padBottom = 44.0f;
    struct Case
    {
        const char* what;
        const PanelFit& rule;
        glm::vec2 parent, size;
        float y;
        float scale, lift;
    };
    const Case cases[] = {
        {"fits a portrait canvas as drawn", popup, {720, 1280}, {600, 760}, 0, 1.0f, 0.0f},
        // (720 - 44 - 32) / 760; its foot then sits 16 over the strip, half the strip up.
        {"shrinks into a landscape canvas", popup, {1280, 720}, {600, 760}, 0, 644.0f / 760.0f, 22.0f},
        {"narrow canvas: the width decides", popup, {500, 1280}, {640, 900}, 0, 468.0f / 640.0f, 0.0f},
        // 1080 fits the height, but its foot at 100 - 120 = -20 lies under the strip: lifted by 80.
        {"lifted off the strip without shrinking", popup, {720, 1280}, {640, 1080}, -120, 1.0f, 80.0f},
        {"a page fills a portrait canvas", page, {720, 1280}, {720, 1280}, 0, 1.0f, 0.0f},
        // Its empty foot may lie over the strip: (720 - 44) / (1280 - 44), then up until the foot's
        // top edge meets the strip: 44 - (360 - 640 x scale) - 44 x scale.
        {"a page becomes a column", page, {1280, 720}, {720, 1280}, 0, 676.0f / 1236.0f, 9.9676f},
        {"no size, no change", popup, {1280, 720}, {0, 0}, 0, 1.0f, 0.0f},
    };
    for (const auto& c : cases)
    {
        PanelFit::Fit fit = PanelFit::FitFor(c.parent, c.size, c.y, c.rule);
        EXPECT_NEAR(fit.scale, c.scale, 1e-4) << c.what;
        EXPECT_NEAR(fit.lift, c.lift, 1e-3) << c.what;
    }
}

lapmerge::RunOptions Options()
{
    return consoletest::FixedStart(7);
}

// Popups that open without data, by their full names.
const char* const kPopups[] = {
    "Com.Orvane.Scripts.Module.Offline.OfflineView",
    "Com.Orvane.Scripts.Module.SpeedUp.SpeedUpView",
    "Com.Orvane.Scripts.Module.Rank.RankView",
    "Com.Orvane.Scripts.Module.Task.TaskView",
    "Com.Orvane.Scripts.Module.Turntable.TurntableView",
    "Com.Orvane.Scripts.Module.Shop.ShopView",
    "Com.Orvane.Scripts.Module.TimeProp.TimePropView",
    "Com.Orvane.Scripts.Module.Gain.GainView",
    "Com.Orvane.Scripts.Module.Currency.CurrencyView",
    "Com.Orvane.Scripts.Module.Currency.DiamondView",
    "Com.Orvane.Scripts.Module.InfomationPage.InfomationPageView",
};

std::string ShortName(const std::string& full)
{
    return full.substr(full.rfind('.') + 1);
}

TEST(PopupFit, EveryPopupFitsTheWindowAndKeepsItsButtonsOffTheBanner)
{
    for (glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(450, 800), glm::ivec2(720, 1280)})
    {
        lapmerge::GameRun run{Options()};
        consoletest::Play(run, PAST_THE_GUIDE "set RoleUnlockHero 30\nadvance 1\n");
        engine::World::Scope scope(run.World());
        run.World().SetScreenSize(screen.x, screen.y);
        std::string where = std::to_string(screen.x) + "x" + std::to_string(screen.y) + ": ";
        for (const char* full : kPopups)
        {
            using namespace Com::Orvane::Core;
            EventBus::GetDispatcher().DispatchEvent(
                ViewEvent(ViewEvent::OPEN, ViewType{full}, LayerEnum::Top));
            run.Advance(0.1);
            std::string name = ShortName(full);
            engine::GameObject* panel = engine::GameObject::Find("MainWindow/Top/" + name + "/Panel");
            ASSERT_NE(panel, nullptr) << where << name;
            auto* canvasRect = engine::ui::RectTransform::Of(engine::GameObject::Find("MainWindow"));
            glm::vec2 canvas = canvasRect->Size();
            engine::ui::Rect r = engine::ui::RectTransform::Of(panel)->WorldRect();
            EXPECT_GE(r.min.x, -0.5f) << where << name;
            EXPECT_LE(r.max.x, canvas.x + 0.5f) << where << name;
            EXPECT_GE(r.min.y, -0.5f) << where << name;
            EXPECT_LE(r.max.y, canvas.y + 0.5f) << where << name;
            for (auto* button : panel->GetComponentsInChildren<engine::ui::Button>())
            {
                // Rows of a scrolled list are clipped to it; the list itself is inside the panel.
                if (button->GetGameObject().GetComponentInParent<engine::ui::ScrollRect>())
                {
                    continue;
                }
                engine::ui::Rect b = engine::ui::RectTransform::Of(&button->GetGameObject())->WorldRect();
                EXPECT_GE(b.min.y, kBanner - 0.5f) << where << name << " " << button->GetGameObject().Path();
                EXPECT_LE(b.max.y, canvas.y + 0.5f) << where << name << " " << button->GetGameObject().Path();
            }
            EventBus::GetDispatcher().DispatchEvent(ViewEvent(ViewEvent::CLOSE, ViewType{full}));
            run.Advance(0.1);
        }
    }
}

} // namespace
