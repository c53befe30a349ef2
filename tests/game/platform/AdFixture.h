#pragma once
// A fresh world with the ad manager on its start-up object, a host activity of the test's choosing
// and the answers of the handlers as they come.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/core/OVDebug.h"
#include "game/platform/IHostActivity.h"
#include "game/platform/MobileAdManager.h"

#include <functional>
#include <memory>
#include <vector>

struct AdFixture
{
    engine::World world;
    // The game's log lines are silent unless opened; these tests read them.
    struct OpenLog
    {
        OpenLog() { Com::Orvane::Core::OVDebug::SetCloseDebug(false); }
        ~OpenLog() { Com::Orvane::Core::OVDebug::SetCloseDebug(true); }
    } openLog;
    engine::LogCapture log;
    Com::Orvane::Core::MobileAdManager* manager = nullptr;
    std::vector<bool> answers;

    explicit AdFixture(std::shared_ptr<Com::Orvane::Core::IHostActivity> host)
    {
        Com::Orvane::Core::IHostActivity::Install(std::move(host));
        manager =
            engine::GameObject::Create("SystemBootStrap")->AddComponent<Com::Orvane::Core::MobileAdManager>();
    }

    std::function<void(bool)> Record()
    {
        return [this](bool flag) { answers.push_back(flag); };
    }
    void Advance(double seconds) { world.Advance(seconds); }
    int Logged(std::string_view text) const
    {
        int n = 0;
        for (const auto& line : log.Lines())
        {
            n += line.text.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};
