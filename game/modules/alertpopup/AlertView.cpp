/*
 * Shows one alert text, slides its panel up and times its closing. OnInit binds the text listener
 * and resets the timer and position, then Alert passes the text in and FixedUpdate runs the slide
 * and the countdown. When time runs out the view asks Alert to close it and open the next text; a
 * close from elsewhere is caught in OnClose, so the queue still moves on.
 */
#include "game/modules/alertpopup/AlertView.h"

#include "engine/core/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/ui/OVText.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::AlertPopup {

namespace {

// The slide takes this long from posYMin to posYMax.
constexpr float kSlideSeconds = 0.2f;

} // namespace

void AlertView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    auto node = [&](const char* key) { return context.Find(fields.value(key, std::string())); };
    if (auto* n = node("alertText"))
    {
        alertText = n->GetComponent<Core::OVText>();
    }
    if (auto* n = node("content"))
    {
        content = engine::ui::RectTransform::Of(n);
    }
    if (auto it = fields.find("sizeItems"); it != fields.end() && it->is_array())
    {
        sizeItems.clear();
        for (const auto& path : *it)
        {
            if (auto* n = path.is_string() ? context.Find(path.get<std::string>()) : nullptr)
            {
                sizeItems.emplace_back(engine::ui::RectTransform::Of(n));
            }
        }
    }
    // A key absent from the template leaves the member's present value in place.
    posYMin = fields.value("posYMin", posYMin);
    posYMax = fields.value("posYMax", posYMax);
    showTime = fields.value("showTime", showTime);
    sidePadding = fields.value("sidePadding", sidePadding);
    upDownPadding = fields.value("upDownPadding", upDownPadding);
}

void AlertView::OnInit()
{
    // Alert sends the text right after its OPEN event, so the listener has to be bound by then.
    Alert::SetOnTextInputFunc(engine::Listen(this, &AlertView::OnTextInput));
    currTime = showTime;
    posY = posYMin;
    MoveContent();
}

void AlertView::OnClose()
{
    // True only while Alert still marks itself open; CloseLastAlert clears that mark before
    // closing, so the timer's own close doesn't schedule a second opening.
    if (Alert::ViewClosedElsewhere())
    {
        // Closed from outside, as its timer would have: the next queued text follows, but not from
        // inside this deactivation, and not over an alert shown in the meantime.
        Invoke(
            [] {
                if (!Alert::IsOpen())
                {
                    Alert::OpenNextAlert();
                }
            },
            0.0f);
    }
}

void AlertView::OnTextInput(const std::string& text)
{
    if (!alertText)
    {
        return;
    }
    alertText->SetText(text);
    // Padding goes on both sides: a text 300 wide with sidePadding 200 gives 700. In the height
    // the font size is doubled too: (40 + 30) * 2 = 140.
    int width = static_cast<int>(alertText->PreferredWidth() + 2.0f * sidePadding);
    int height = static_cast<int>((upDownPadding + static_cast<float>(alertText->fontSize)) * 2.0f);
    for (const auto& rect : sizeItems)
    {
        if (rect)
        {
            rect->SetSizeWithCurrentAnchors(0, static_cast<float>(width));
            rect->SetSizeWithCurrentAnchors(1, static_cast<float>(height));
        }
    }
}

void AlertView::FixedUpdate()
{
    float dt = GetGameObject().GetWorld().GetTime().fixedDeltaTime;
    currTime -= dt;
    if (currTime <= 0.0f)
    {
        // Close comes before open, or the CLOSE event would hit the alert just opened. The step
        // ends here, so the slide below doesn't move a panel that was closed or restarted.
        Alert::CloseLastAlert();
        Alert::OpenNextAlert();
        return;
    }
    // From 250 to 330 in 0.2 s is 400 units a second, so a 0.02 s step moves 8 units.
    if (posY < posYMax)
    {
        // Stops on posYMax rather than one step past it, so every alert ends at the same height.
        posY = std::min(posY + dt / kSlideSeconds * (posYMax - posYMin), posYMax);
        MoveContent();
    }
}

void AlertView::MoveContent()
{
    if (content)
    {
        content->anchoredPosition = {0.0f, posY};
    }
}

} // namespace Com::Orvane::Scripts::Module::AlertPopup
