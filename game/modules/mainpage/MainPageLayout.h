#pragma once
// Lays the main page out for the window's shape, from tall portrait to wide landscape: the top bar
// across the top, the buy button between the shop and SELL along the bottom, a column of feature
// buttons down each side, and the board (the lap and the apron) in the room left between them, so
// that no two of these ever cover each other. The two board cameras are framed into the board's
// part of the screen. Laid out again whenever the canvas changes size.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <glm/glm.hpp>
#include <string>

namespace Com::Orvane::Core {
class OVText;
}

namespace Com::Orvane::Scripts::Module::MainPage {

class MainPageLayout : public engine::Component
{
  public:
    // A rectangle in canvas units from the bottom left.
    struct Box
    {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 Size() const { return max - min; }
        bool Overlaps(const Box& o) const
        {
            return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
        }
    };
    struct Areas
    {
        Box topBar, buy, shop, sell, speed, bigCoin, mergeAll, taskColumn, actionColumn, track, apron;
        // Where the player's name may run before the coin counter begins.
        float nameWidth = 0.0f;
        float coinsLeft = 0.0f;
        float coinsWidth = 0.0f;
    };

    static constexpr float TopBarHeight = 186.0f;
    static constexpr float BottomBand = 200.0f;
    static constexpr float ColumnWidth = 128.0f;
    // The lap's and the apron's world boxes (width over height), as their cameras frame them.
    static constexpr float TrackAspect = 345.0f / 93.0f;
    static constexpr float ApronAspect = 15.5f / 17.5f;

    // With mergeAll the merge-all button stands above the speed button and the left column starts
    // above it.
    static Areas Compute(glm::vec2 canvasSize, bool mergeAll = false);

    const char* TypeName() const override { return "MainPageLayout"; }
    void LateUpdate() override;

    // Lays out now for the canvas's current size.
    void Apply();
    // The player's name in the top bar, cut with an ellipsis to the room the layout gives it (and
    // cut again whenever that room changes).
    static void ShowName(Core::OVText* text, const std::string& name);

  private:
    glm::vec2 m_laidOutFor{0.0f};
    size_t m_shownFeatures = 0;
    bool m_mergeAllShown = false;
    engine::Ref<engine::GameObject> m_taskGrid, m_actionGrid;
};

} // namespace Com::Orvane::Scripts::Module::MainPage
