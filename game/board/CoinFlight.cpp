/*
 * Sends a handful of coin images from a screen point to the gold counter. Fly creates them on the
 * counter's canvas, each with its own start and delay, and from then on Update moves each coin by
 * its age and destroys it on arrival.
 */
#include "game/board/CoinFlight.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CommonObjects.h"

#include <algorithm>
#include <cmath>

bool CoinFlight::Fly(glm::vec2 fromScreen)
{
    engine::GameObject* counter = Com::Orvane::Core::CommonObjects::CoinsTextArea();
    engine::ui::Canvas* canvas = counter ? counter->GetComponentInParent<engine::ui::Canvas>() : nullptr;
    if (!canvas)
    {
        return false;
    }
    engine::GameObject& layer = canvas->GetGameObject();
    // Screen pixels become canvas units: x = 600 at a scale factor of 2 is 300.
    glm::vec2 from = fromScreen / canvas->ScaleFactor();
    engine::ui::Rect target = engine::ui::RectTransform::Of(counter)->WorldRect();
    // The coin icon sits at the counter's left end.
    glm::vec2 to{target.min.x + 10.0f, target.Center().y};
    for (int i = 0; i < Coins; ++i)
    {
        auto* go = engine::GameObject::Create("FlyingCoin", &layer);
        auto* rect = engine::ui::RectTransform::Of(go);
        // Anchored to the bottom left corner, so anchoredPosition can take the converted point
        // directly.
        rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
        rect->sizeDelta = {44.0f, 44.0f};
        rect->anchoredPosition = from;
        auto* image = go->AddComponent<engine::ui::Image>();
        image->sprite = "Images/Common/gold_24";
        image->raycastTarget = false;
        // Stays hidden until its delay has passed; Update switches it on.
        image->SetEnabled(false);
        auto* flight = go->AddComponent<CoinFlight>();
        // Spread a little around the start, so the coins leave as a small handful.
        float a = static_cast<float>(i) * 2.4f;
        flight->from = from + glm::vec2(std::cos(a), std::sin(a)) * 18.0f;
        flight->to = to;
        // Coins leave 0.05 s apart: the sixth starts at 0.25 s and lands at 0.85 s.
        flight->delay = 0.05f * static_cast<float>(i);
    }
    return true;
}

void CoinFlight::Update()
{
    age += GetGameObject().GetWorld().GetTime().deltaTime;
    // Clamped, so a waiting coin stays at its start and a late frame can't carry it past the
    // counter.
    float t = std::clamp((age - delay) / Seconds, 0.0f, 1.0f);
    if (auto* image = GetGameObject().GetComponent<engine::ui::Image>())
    {
        image->SetEnabled(age >= delay);
    }
    // Eased in, along an arc that bulges up and to the side of the straight way.
    float eased = t * t * (3.0f - 2.0f * t);
    glm::vec2 way = to - from;
    glm::vec2 side{-way.y, way.x};
    // side is as long as the way and at right angles to it. The factor is 0 at both ends and 0.25
    // halfway, so a way of 400 units bulges by 100.
    glm::vec2 p = from + way * eased + side * (0.25f * 4.0f * eased * (1.0f - eased));
    engine::ui::RectTransform::Of(&GetGameObject())->anchoredPosition = p;
    if (t >= 1.0f)
    {
        engine::GameObject::Destroy(&GetGameObject());
    }
}
