#pragma once
// A horizontal strip of items that scrolls endlessly: the items sit centred in a strip, the strip
// and enough copies of it to cover the area sit side by side under a moving holder, and the holder
// slides by one strip width and jumps back, so the seam never shows.
#include "engine/scene/Component.h"

#include <any>
#include <vector>

namespace engine::ui {
class RectTransform;
}

namespace Com::Orvane::Core {

class InfiniteScrollItem;

enum class MoveType
{
    ToLeft = 0,
    ToRight = 1
};

class InfiniteScrollArea : public engine::Component
{
  public:
    const char* TypeName() const override { return "InfiniteScrollArea"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void Update() override;

    const std::vector<std::any>& ItemList() const { return itemList; }
    // Replaces the items (and the strip copies) with one per data object and starts moving. Throws
    // std::invalid_argument when there are items to place but no strip, before changing anything.
    void SetItemList(std::vector<std::any> list);
    // Moves from the holder's current x to `end`, then over and over from `start` to `end`.
    void ExecuteMove(float start, float end);
    void ResetToStart();

    // The x of each item in the strip for `count` items, centred on the strip.
    static std::vector<float> Positions(int count, float itemWidth, float itemDistance);
    // Copies of the strip needed besides it so that the strips cover `totalWidth`.
    static int CopyCount(float totalWidth, float contentWidth);

    float itemWidth = 100.0f;
    float itemDistance = 0.0f;
    MoveType moveType = MoveType::ToLeft;
    float moveSpeed = 100.0f;
    float totalWidth = 0.0f;
    float contentWidth = 0.0f;
    engine::Ref<engine::ui::RectTransform> rect;
    engine::Ref<engine::ui::RectTransform> rectContent;
    bool initialized = false;
    engine::Ref<engine::GameObject> content;
    // The strip first, then its copies.
    std::vector<engine::Ref<engine::GameObject>> contentPool;
    engine::Ref<engine::ui::RectTransform> contentPoolRect;
    engine::Ref<engine::GameObject> itemTemplate;
    std::vector<engine::Ref<InfiniteScrollItem>> items;
    std::vector<std::any> itemList;
    std::vector<float> positions;
    float startPos = 0.0f;
    float endPos = 0.0f;

  private:
    void Initialize();
    void ClearBuilt();
    void PlaceItem(engine::GameObject* node, float x);
    void BuildCopies();
    void StartMoving();

    bool m_moving = false;
    // Direction (-1, 0, +1) of the current leg towards endPos.
    float m_direction = 0.0f;
    // Items of the strip, by child index, for giving the copies the same data.
    std::vector<std::pair<int, size_t>> m_itemSlots;
};

} // namespace Com::Orvane::Core
