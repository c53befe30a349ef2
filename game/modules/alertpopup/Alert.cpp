#include "game/modules/alertpopup/Alert.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/modules/alertpopup/AlertView.h"
#include "game/ui/BasicViewManager.h"
#include "game/ui/ViewEvent.h"

namespace Com::Orvane::Scripts::Module::AlertPopup {

namespace {

// Texts kept for the console between two reads; a run without a console never reads them.
constexpr size_t kShownKept = 64;

// One code point of UTF-8 at text[i], advancing i; a broken byte reads as itself.
uint32_t NextCodePoint(const std::string& text, size_t& i)
{
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    uint32_t c = byte(i);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra >= text.size())
    {
        ++i;
        return c;
    }
    uint32_t cp = c & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k)
    {
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// White space as the blank-text pattern "^\s*$" knows it, the Unicode spaces included.
bool IsSpace(uint32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool IsBlank(const std::string& text)
{
    for (size_t i = 0; i < text.size();)
    {
        if (!IsSpace(NextCodePoint(text, i)))
        {
            return false;
        }
    }
    return true;
}

Core::ViewType AlertViewType()
{
    return Core::ViewType::Of<AlertView>();
}

} // namespace

Alert::State& Alert::Get()
{
    return engine::World::Current().Get<State>();
}

void Alert::Show(const std::string& text)
{
    Show(text, true);
}

void Alert::Show(const std::string& text, bool block)
{
    if (block)
    {
        Clear();
        Push(text);
        CloseLastAlert();
        OpenNextAlert();
        return;
    }
    Push(text);
    if (!Get().isOpen)
    {
        OpenNextAlert();
    }
}

void Alert::Push(const std::string& text)
{
    Get().messages.push_back(text);
}

std::optional<std::string> Alert::Pop()
{
    auto& messages = Get().messages;
    if (messages.empty())
    {
        return std::nullopt;
    }
    std::string first = std::move(messages.front());
    messages.pop_front();
    return first;
}

void Alert::Clear()
{
    Get().messages.clear();
}

void Alert::CloseLastAlert()
{
    // Cleared first: the view tells a close of its own (isOpen still set) from this one.
    Get().isOpen = false;
    Core::EventBus::GetDispatcher().DispatchEvent(Core::ViewEvent(Core::ViewEvent::CLOSE, AlertViewType()));
}

bool Alert::ViewClosedElsewhere()
{
    auto& state = Get();
    bool elsewhere = state.isOpen;
    state.isOpen = false;
    return elsewhere;
}

void Alert::OpenNextAlert()
{
    // A blank text is dropped; the texts queued behind it still get their turn, as nothing else
    // would ever show them.
    std::optional<std::string> text;
    while ((text = Pop()) && IsBlank(*text))
    {
    }
    if (!text)
    {
        return;
    }
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::OPEN, AlertViewType(), Core::LayerEnum::Tip));
    auto* manager = Core::BasicViewManager::Instance();
    auto* view = manager ? manager->FindView(AlertView::FullName) : nullptr;
    if (!view || !view->IsActive)
    {
        // Without its view (no view manager yet, or a missing template) the alert cannot show; it
        // must not hold back the ones after it either.
        Core::OVDebug::Warning("ALERT: the alert view could not open for \"" + *text + "\"");
        return;
    }
    auto& state = Get();
    state.onTextInputFunc(*text);
    Core::OVDebug::Log(*text);
    state.isOpen = true;
    state.shown.push_back(*text);
    if (state.shown.size() > kShownKept)
    {
        state.shown.erase(state.shown.begin());
    }
}

bool Alert::IsOpen()
{
    return Get().isOpen;
}

const std::deque<std::string>& Alert::Messages()
{
    return Get().messages;
}

void Alert::SetOnTextInputFunc(engine::Listener<const std::string&> callback)
{
    Get().onTextInputFunc = std::move(callback);
}

std::vector<std::string> Alert::TakeShownTexts()
{
    std::vector<std::string> out;
    out.swap(Get().shown);
    return out;
}

} // namespace Com::Orvane::Scripts::Module::AlertPopup
