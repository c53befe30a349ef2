/*
 * Builds a looping strip from a list of data objects and moves it each frame. SetItemList clears
 * the previous build, clones one node per object into the strip, measures it, then lets
 * BuildCopies line up the clones of the strip under a shared holder and StartMoving set the first
 * leg. Update moves only that holder, between startPos and endPos. The widths must be known before
 * the copies are made, since both their number and their places come from them.
 */
#include "game/ui/InfiniteScrollArea.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiClone.h"
#include "game/ui/InfiniteScrollItem.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Com::Orvane::Core {

namespace {
float Sign(float v)
{
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}
} // namespace

void InfiniteScrollArea::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    itemWidth = fields.value("itemWidth", itemWidth);
    itemDistance = fields.value("itemDistance", itemDistance);
    moveType = static_cast<MoveType>(fields.value("moveType", static_cast<int>(moveType)));
    moveSpeed = fields.value("moveSpeed", moveSpeed);
    if (auto it = fields.find("content"); it != fields.end() && it->is_string())
    {
        content = context.Find(it->get<std::string>());
    }
    if (auto it = fields.find("templete"); it != fields.end() && it->is_string())
    {
        itemTemplate = context.Find(it->get<std::string>());
    }
}

// The results follow list order, not left to right: the first item sits at or beside the centre
// and later ones go further out. With a step of 100, three items get 0, -100, 100 and four get
// -50, 50, -150, 150.
std::vector<float> InfiniteScrollArea::Positions(int count, float itemWidth, float itemDistance)
{
    float w = itemWidth + itemDistance;
    std::vector<float> out;
    // A negative count would turn into a huge size when converted, so it reserves nothing.
    out.reserve(count > 0 ? count : 0);
    // Centre outwards, alternating left and right, so the strip stays centred for any count.
    for (int i = 1; i <= count; ++i)
    {
        if (count % 2 == 1)
        {
            float x = static_cast<float>(i / 2) * w;
            out.push_back(i % 2 == 0 ? -x : x);
        }
        else
        {
            float x = (static_cast<float>((i + 1) / 2) - 0.5f) * w;
            out.push_back(i % 2 == 1 ? -x : x);
        }
    }
    return out;
}

// Counts the clones only, without the strip itself. Together they must cover the area plus one
// strip width, because the holder slides that far before it jumps back. For an area of 750 and a
// strip of 300 the result is 3, giving four strips of 1200 in total, more than the 1050 needed; a
// strip at least as wide as the area needs one clone.
int InfiniteScrollArea::CopyCount(float totalWidth, float contentWidth)
{
    if (totalWidth <= contentWidth)
    {
        return 1;
    }
    // contentWidth > 0 here: the callers build no copies of an empty strip.
    int n = static_cast<int>(std::ceil(totalWidth / contentWidth));
    if (n < 2)
    {
        n = 2;
    }
    // Float rounding of the division must not leave the strips one short of the area.
    while (static_cast<float>(n) * contentWidth < totalWidth)
    {
        ++n;
    }
    return n;
}

void InfiniteScrollArea::Initialize()
{
    initialized = true;
    rect = engine::ui::RectTransform::Of(&GetGameObject());
    engine::GameObject* strip = content.Get();
    if (!strip)
    {
        return;
    }
    auto* rt = engine::ui::RectTransform::Of(strip);
    rectContent = rt;
    rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.5f);
    rt->anchoredPosition = glm::vec2(0.0f);
    // With both anchors at one point, sizeDelta is the full size rather than a difference from the
    // parent's.
    rt->sizeDelta = rect->Size();
    // glm::quat takes w first, so this is the identity rotation.
    strip->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    strip->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void InfiniteScrollArea::ClearBuilt()
{
    for (auto& item : items)
    {
        if (InfiniteScrollItem* i = item.Get())
        {
            i->GetGameObject().SetActive(false);
            engine::GameObject::Destroy(&i->GetGameObject());
        }
    }
    items.clear();
    m_itemSlots.clear();
    // The strip itself stays; only its copies go.
    for (size_t k = 1; k < contentPool.size(); ++k)
    {
        if (engine::GameObject* copy = contentPool[k].Get())
        {
            copy->SetActive(false);
            engine::GameObject::Destroy(copy);
        }
    }
    contentPool.clear();
    m_moving = false;
}

void InfiniteScrollArea::PlaceItem(engine::GameObject* node, float x)
{
    auto* rt = engine::ui::RectTransform::Of(node);
    rt->SetAnchoredPosition3D({x, 0.0f, rt->anchoredZ});
    node->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void InfiniteScrollArea::SetItemList(std::vector<std::any> list)
{
    engine::GameObject* tmpl = itemTemplate.Get();
    if (!list.empty() && tmpl && !content)
    {
        throw std::invalid_argument("content 不能为空！");
    }
    if (!initialized)
    {
        Initialize();
    }
    if (tmpl)
    {
        tmpl->SetActive(false);
    }
    // A new list replaces the old one: a strip that kept the previous items would show both.
    ClearBuilt();
    itemList = std::move(list);
    positions.clear();
    contentWidth = 0.0f;
    // An empty list ends here with the old build gone and m_moving already false, so Update stays
    // idle.
    if (itemList.empty())
    {
        return;
    }
    int count = static_cast<int>(itemList.size());
    positions = Positions(count, itemWidth, itemDistance);
    engine::GameObject* strip = content.Get();
    if (tmpl && strip)
    {
        for (size_t i = 0; i < itemList.size(); ++i)
        {
            engine::GameObject* node = engine::ui::CloneTree(tmpl, strip);
            PlaceItem(node, positions[i]);
            auto* item = node->GetComponent<InfiniteScrollItem>();
            if (item)
            {
                item->SetData(itemList[i]);
                items.emplace_back(item);
                // The strip may hold children that are not items, so the real child index is
                // stored beside the data index instead of assuming the two are equal.
                m_itemSlots.emplace_back(node->SiblingIndex(), i);
            }
            node->SetActive(true);
        }
    }
    // Every item brings its gap, the last one too, so the spacing across the seam matches the
    // spacing inside: four items of 100 with a gap of 20 make 480.
    contentWidth = (itemWidth + itemDistance) * static_cast<float>(count);
    totalWidth = rect ? rect->Size().x : 0.0f;
    if (rectContent)
    {
        rectContent->SetSizeWithCurrentAnchors(0, contentWidth);
    }
    BuildCopies();
    StartMoving();
}

void InfiniteScrollArea::BuildCopies()
{
    engine::GameObject* strip = content.Get();
    if (!strip || contentWidth <= 0.0f)
    {
        return;
    }
    // The holder is made once and reused for later lists; only the strip's clones are rebuilt.
    if (!contentPoolRect)
    {
        engine::GameObject* holder = engine::GameObject::Create("contentPool", &GetGameObject());
        auto* hrt = engine::ui::RectTransform::Of(holder);
        hrt->anchorMin = hrt->anchorMax = hrt->pivot = glm::vec2(0.5f);
        hrt->sizeDelta = rect ? rect->Size() : glm::vec2(0.0f);
        hrt->SetAnchoredPosition3D(glm::vec3(0.0f));
        holder->GetTransform().SetLocalScale(glm::vec3(1.0f));
        contentPoolRect = hrt;
    }
    engine::GameObject* holder = &contentPoolRect->GetGameObject();
    strip->SetParent(holder);
    contentPool.emplace_back(strip);
    int n = CopyCount(totalWidth, contentWidth);
    for (int k = 1; k <= n; ++k)
    {
        engine::GameObject* copy = engine::ui::CloneTree(strip, holder);
        // Cloning copies what the items show but not what an item keeps for itself.
        for (auto [child, data] : m_itemSlots)
        {
            // Relies on the clone keeping the strip's child order, as the index was taken from the
            // strip.
            engine::GameObject* node = copy->Child(static_cast<size_t>(child));
            if (auto* item = node ? node->GetComponent<InfiniteScrollItem>() : nullptr)
            {
                item->SetData(itemList[data]);
            }
        }
        contentPool.emplace_back(copy);
    }
    for (size_t k = 0; k < contentPool.size(); ++k)
    {
        // Puts the outer edge of the first strip on the edge of the area and the rest one width
        // apart. For an area of 750 and strips of 300 the centres are -225, 75, 375 and 675, so
        // the first strip starts at -375. Moving right uses the mirrored places, leaving the spare
        // strips on the left.
        float offset = (static_cast<float>(k) + 0.5f) * contentWidth - totalWidth / 2.0f;
        auto* rt = engine::ui::RectTransform::Of(contentPool[k].Get());
        rt->anchoredPosition = {moveType == MoveType::ToLeft ? offset : -offset, 0.0f};
    }
}

void InfiniteScrollArea::StartMoving()
{
    if (!contentPoolRect || contentWidth <= 0.0f)
    {
        return;
    }
    // A new strip starts from its rest place whatever the previous one had reached.
    contentPoolRect->anchoredPosition.x = 0.0f;
    // One strip width is the distance at which the next copy stands exactly where the strip began,
    // which makes the jump back invisible.
    float end = moveType == MoveType::ToLeft ? -contentWidth : contentWidth;
    ExecuteMove(0.0f, end);
}

void InfiniteScrollArea::ExecuteMove(float start, float end)
{
    startPos = start;
    endPos = end;
    engine::ui::RectTransform* holder = contentPoolRect.Get();
    if (!holder)
    {
        m_moving = false;
        return;
    }
    // Measured from where the holder is now, which need not be the start; it is 0 if the holder
    // already stands at the end, and Update handles that case.
    m_direction = Sign(endPos - holder->anchoredPosition.x);
    m_moving = true;
}

void InfiniteScrollArea::ResetToStart()
{
    if (engine::ui::RectTransform* holder = contentPoolRect.Get())
    {
        holder->anchoredPosition.x = startPos;
        if (m_moving)
        {
            // The first leg may have approached the end from the other side, so the direction is
            // worked out again from the start.
            m_direction = Sign(endPos - startPos);
        }
    }
}

void InfiniteScrollArea::Update()
{
    engine::ui::RectTransform* holder = contentPoolRect.Get();
    if (!m_moving || !holder || moveSpeed <= 0.0f)
    {
        return;
    }
    float step = moveSpeed * GetGameObject().GetWorld().GetTime().deltaTime;
    float& x = holder->anchoredPosition.x;
    // The holder was already at the end, so this frame only jumps to the start. If start and end
    // are equal the direction stays 0 and the holder rests there.
    if (m_direction == 0.0f)
    {
        x = startPos;
        m_direction = Sign(endPos - startPos);
        return;
    }
    x += m_direction * step;
    // Multiplying by the direction makes this negative before the end and positive beyond it,
    // whichever way the strip moves.
    float past = (x - endPos) * m_direction;
    if (past < 0.0f)
    {
        return;
    }
    // Arrived: jump back and carry the rest of the step into the next leg, so the speed stays even.
    float span = std::fabs(endPos - startPos);
    m_direction = Sign(endPos - startPos);
    x = startPos;
    if (span > 0.0f)
    {
        // With a leg from 0 to -300, a holder at -295 and a step of 12, x reaches -307, 7 too far,
        // and becomes -7. The remainder keeps a step longer than the whole leg inside the leg.
        x += m_direction * std::fmod(past, span);
    }
}

} // namespace Com::Orvane::Core
