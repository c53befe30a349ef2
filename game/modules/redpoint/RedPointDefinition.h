#pragma once
// Named red points: the badges on the main page's buttons ("ShopButton", "TaskButton",
// "EmailButton", "TurntableButton"). A module switches a badge by its button's name at any time;
// when the badge does not exist yet, the state waits and the badge starts with it once it registers.
//
//     RedPoint::RedPointDefinition::Instance().SetRedPointActive("TaskButton", true, "New!");
#include "engine/core/Object.h"

#include <map>
#include <string>

namespace Com::Orvane::Scripts::Module::RedPoint {

class RedPointView;

class RedPointDefinition
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.RedPoint.RedPointDefinition";
    static RedPointDefinition& Instance();

    // A state that waits for its badge.
    struct WaitActive
    {
        bool activeState = false;
        std::string desc;
    };

    // Shows or hides the badge `name` with the text desc, or keeps that for when it registers
    // (replacing an earlier waiting state).
    void SetRedPointActive(const std::string& name, bool active, const std::string& desc);
    // Registers badge under name (replacing another); applies and drops the waiting state, if any,
    // and answers whether the badge starts shown.
    bool AddRedPoint(const std::string& name, RedPointView* badge);
    void RemoveRedPoint(const std::string& name);
    // Unregisters name only while it still means this badge (a replaced badge leaves its successor).
    void RemoveRedPoint(const std::string& name, const RedPointView* badge);

    RedPointView* Find(const std::string& name) const;
    const std::map<std::string, engine::Ref<RedPointView>>& RedPoints() const { return redPoints; }
    const std::map<std::string, WaitActive>& ActiveState() const { return activeState; }

  private:
    std::map<std::string, engine::Ref<RedPointView>> redPoints;
    std::map<std::string, WaitActive> activeState;
};

} // namespace Com::Orvane::Scripts::Module::RedPoint
