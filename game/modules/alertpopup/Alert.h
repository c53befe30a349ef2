#pragma once
// The alert queue: one-line messages for the player, shown one at a time by AlertView on the Tip
// layer for two seconds each. The usual call, Show(text), replaces whatever alert is showing;
// Show(text, false) waits its turn behind the one showing.
//
//     AlertPopup::Alert::Show("The track is full");
//
// The queue belongs to the current world, as every other game singleton does.
#include "engine/core/Delegate.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Com::Orvane::Scripts::Module::AlertPopup {

class Alert
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.AlertPopup.Alert";

    // Show(text, true).
    static void Show(const std::string& text);
    // With block: the queue is emptied, the showing alert closes and text shows at once.
    // Without: text is queued and shows now only if no alert is showing.
    static void Show(const std::string& text, bool block);
    static void Push(const std::string& text);
    // The first queued text; none when the queue is empty.
    static std::optional<std::string> Pop();
    static void Clear();
    static void CloseLastAlert();
    // Shows the first queued text that is not blank (blank ones are dropped).
    static void OpenNextAlert();

    static bool IsOpen();
    // The alert view went away; true when that was not Alert's doing (the back key closes the
    // topmost view, for one), so the queue can carry on.
    static bool ViewClosedElsewhere();
    static const std::deque<std::string>& Messages();
    // The open alert view binds here to receive the text it shows.
    static void SetOnTextInputFunc(engine::Listener<const std::string&> callback);
    // The texts shown since the last call, oldest first (the automation console reads them).
    static std::vector<std::string> TakeShownTexts();

    // The queue's state in the world.
    struct State
    {
        std::deque<std::string> messages;
        bool isOpen = false;
        engine::Listener<const std::string&> onTextInputFunc;
        std::vector<std::string> shown;
    };

  private:
    static State& Get();
};

} // namespace Com::Orvane::Scripts::Module::AlertPopup
