// The hotkeys, the help overlay they share with the window, and the console command "key NAME".
#include "app/console/Hotkeys.h"

#include "app/console/BackKey.h"
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageManager.h"
#include "game/modules/guide/GuideModel.h"
#include "game/modules/mainpage/MainPageConsole.h"
#include "game/modules/mainpage/MainPageModel.h"
#include "game/ui/LayerManager.h"
#include "game/ui/UiConsole.h"

#include <cctype>

namespace lapmerge {
namespace {

using namespace Com::Orvane::Core;
using Com::Orvane::Scripts::Module::MainPage::MainPageConsole;
using Com::Orvane::Scripts::Module::MainPage::MainPageModel;

// HelpNode finds the overlay by this name, so creation and lookup must share it.
constexpr const char* kHelpName = "HotkeyHelp";
// The help's lines, by key of the language tables.
constexpr const char* kHelpLines[] = {"help_buy",        "help_merge", "help_speed", "help_full_screen",
                                      "help_screenshot", "help_back",  "help_help"};

std::string HelpText()
{
    std::string text;
    for (const char* key : kHelpLines)
    {
        text += (text.empty() ? "" : "\n") + LanguageManager::Instance().Text(key);
    }
    return text;
}

// The help covers the board and every window: the top shown layer (the hidden one is off screen).
engine::GameObject* HelpLayer()
{
    return LayerManager::Instance().GetLayerNode(LayerEnum::Mask);
}

engine::GameObject* HelpNode()
{
    engine::GameObject* top = HelpLayer();
    return top ? top->FindChild(kHelpName) : nullptr;
}

engine::GameObject* MakeHelp()
{
    engine::GameObject* top = HelpLayer();
    if (!top)
    {
        return nullptr;
    }
    auto* help = engine::GameObject::Create(kHelpName, top);
    auto* rt = engine::ui::RectTransform::Of(help);
    rt->anchorMin = {0.5f, 0.5f};
    rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {560.0f, 420.0f};
    auto* bg = help->AddComponent<engine::ui::Image>();
    bg->color = {0.05f, 0.07f, 0.12f, 0.9f};
    auto* label = engine::GameObject::Create("Text", help);
    auto* lrt = engine::ui::RectTransform::Of(label);
    lrt->anchorMin = {0.0f, 0.0f};
    lrt->anchorMax = {1.0f, 1.0f};
    lrt->sizeDelta = {-48.0f, -48.0f};
    auto* text = label->AddComponent<engine::ui::Text>();
    text->fontSize = 30;
    text->color = {1.0f, 1.0f, 1.0f, 1.0f};
    text->alignment = engine::ui::TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    text->SetText(HelpText());
    return help;
}

// A tap on a main page button, as the player's finger would make it.
HotkeyResult ClickMain(const std::string& button, const std::string& did)
{
    std::string path, error;
    // The click is tried only once the name has resolved to a path. Whichever of the two fails
    // supplies the error.
    if (!MainPageConsole::ButtonPath(button, path, error) || !UiConsole::Click(path, &error))
    {
        return {{}, error};
    }
    return {did, {}};
}

// A key is a press of its button: where a guide's mask covers the button, the key does nothing
// either (B and S press theirs through the mask; M calls the rule and asks here).
bool CoveredByGuide(const char* path)
{
    if (!Com::Orvane::Scripts::Module::Guide::GuideModel::IsGuide())
    {
        return false;
    }
    engine::GameObject* node = engine::GameObject::Find(path);
    if (!node || !node->ActiveInHierarchy())
    {
        return true;
    }
    engine::GameObject* hit =
        engine::ui::EventSystem::Current().Raycast(engine::ui::EventSystem::ScreenCenter(node));
    return !hit || (hit != node && !hit->IsChildOf(node));
}

HotkeyResult MergeAll()
{
    if (CoveredByGuide("MainWindow/BackGround/MainPageView/m_MergeAllButton"))
    {
        return {{}, "the guide on screen covers Merge all: do what it points at first"};
    }
    std::string error;
    int merges = MainPageModel::Instance().MergeAll(error, false);
    if (merges == 0)
    {
        return {{}, error};
    }
    return {"merged " + std::to_string(merges) + (merges == 1 ? " pair" : " pairs"), {}};
}

std::string Key(GameRun& run, const std::vector<std::string>& a, nlohmann::json& out)
{
    if (a.size() != 1 || a[0].empty())
    {
        return "usage: key B | M | S | Escape | F1 | ? | Backspace | Enter | a letter (into the text box "
               "typed in)";
    }
    {
        // Keys a text box takes while it has the keyboard, as the window hands them on.
        engine::World::Scope scope(run.World());
        auto& es = engine::ui::EventSystem::Current();
        std::string lower = a[0];
        for (char& c : lower)
        {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (lower == "backspace" || lower == "enter" || lower == "return")
        {
            if (!es.Selected())
            {
                return "no text box has the keyboard (type into one first)";
            }
            lower == "backspace" ? es.KeyBackspace() : es.KeySubmit();
            out["did"] = lower == "backspace" ? "erased a character" : "entered";
            return {};
        }
        if (a[0].size() == 1 && es.Selected() && std::isprint(static_cast<unsigned char>(a[0][0])))
        {
            es.TextInput(a[0]);
            out["did"] = "typed " + a[0];
            return {};
        }
    }
    HotkeyResult result = PressHotkey(run.World(), a[0]);
    if (!result.error.empty())
    {
        return result.error;
    }
    out["did"] = result.did;
    return {};
}

} // namespace

bool IsHotkeyHelpShown(engine::World& world)
{
    engine::World::Scope scope(world);
    engine::GameObject* help = HelpNode();
    return help && help->ActiveSelf();
}

bool CloseHotkeyHelp(engine::World& world)
{
    engine::World::Scope scope(world);
    engine::GameObject* help = HelpNode();
    if (!help || !help->ActiveSelf())
    {
        return false;
    }
    // The overlay is hidden, not destroyed, so the next showing reuses the node. The result tells
    // callers whether this press was used up by closing it.
    help->SetActive(false);
    return true;
}

// The order of the checks is the rule here: help and Escape come before the text box test, so they
// work while the player types, and the letter keys come after it. CloseHotkeyHelp opens a second
// scope on the same world inside this one.
HotkeyResult PressHotkey(engine::World& world, const std::string& key)
{
    engine::World::Scope scope(world);
    std::string name = key;
    for (char& c : name)
    {
        // Upper-casing lets "b" and "Escape" match the names below. The unsigned char cast is
        // needed because toupper is undefined for negative values other than EOF.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (name == "F1" || name == "?")
    {
        // F1 is a toggle: if something was closed, the press is done. Otherwise the overlay is
        // found, or built on first use, and shown.
        if (CloseHotkeyHelp(world))
        {
            return {"help hidden", {}};
        }
        engine::GameObject* help = HelpNode();
        help = help ? help : MakeHelp();
        if (!help)
        {
            return {{}, "the help cannot be shown before the game has loaded"};
        }
        help->SetActive(true);
        // Moves the reused node behind no sibling, even those added to the layer since it was last
        // shown.
        help->SetAsLastSibling();
        return {"help shown", {}};
    }
    if (name == "ESCAPE")
    {
        // One press closes one thing. With the help open over a window, the first Escape hides the
        // help and the second closes the window.
        if (CloseHotkeyHelp(world))
        {
            return {"help hidden", {}};
        }
        std::string closed = CloseTopmostView(world);
        return closed.empty() ? HotkeyResult{{}, "no window to close"} : HotkeyResult{"closed " + closed, {}};
    }
    // Letters go to a text box being typed into, never to the game.
    if (engine::ui::EventSystem::Current().Selected())
    {
        return {{}, "a text box has the keyboard"};
    }
    // The help covers the board; a game key first puts it away.
    CloseHotkeyHelp(world);
    if (name == "B")
    {
        // A greyed button is still pressed (the player hears why), but the key bought nothing.
        bool enabled = MainPageConsole::BuyEnabled();
        // The enabled state is read before the click because buying spends coins. Read afterwards,
        // a purchase that used up the coins could grey the button and be reported as nothing
        // bought.
        HotkeyResult result = ClickMain("buy", "bought");
        if (result.error.empty() && !enabled)
        {
            return {{}, "nothing bought: the buy button is greyed (too few coins)"};
        }
        return result;
    }
    if (name == "M")
    {
        return MergeAll();
    }
    if (name == "S")
    {
        return ClickMain("SpeedButton", "speed-up opened");
    }
    // The message repeats the key as the caller typed it, not the upper-cased copy.
    return {{}, "no hotkey " + key + " (B, M, S, Escape, F1 or ?)"};
}

void RegisterHotkeyCommands()
{
    Console::Register("key", Key);
}

} // namespace lapmerge
