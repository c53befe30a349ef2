#include "game/modules/mainpage/MainPageLayout.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraFraming.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CommonObjects.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVText.h"
#include "game/ui/TextFit.h"

#include <algorithm>
#include <cmath>

namespace Com::Orvane::Scripts::Module::MainPage {

namespace {

constexpr float kMargin = 12.0f;
constexpr float kButton = 120.0f;
// A feature button and the gap under it, as the columns' layout groups stack them.
constexpr float kItemPitch = 140.0f;
// Less room than this hides the player's name from the top bar (the profile shows it whole).
constexpr float kNameRoom = 60.0f;
// The coin digits' box and size as the template gives them, at the counter's full width.
constexpr float kCoinDigitsWidth = 184.0f;
constexpr float kCoinDigitsFont = 34.0f;

MainPageLayout::Box At(float x, float y, float w, float h)
{
    return {{x, y}, {x + w, y + h}};
}

// A box of the given aspect, as large as fits in `room`, centred in it.
MainPageLayout::Box Fit(const MainPageLayout::Box& room, float aspect)
{
    glm::vec2 size = room.Size();
    glm::vec2 fit =
        size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y) : glm::vec2(size.x, size.x / aspect);
    glm::vec2 min = room.min + (size - fit) * 0.5f;
    return {min, min + fit};
}

void Place(engine::GameObject* go, const MainPageLayout::Box& box)
{
    if (!go)
    {
        return;
    }
    auto* rect = engine::ui::RectTransform::Of(go);
    // Pivoted in the middle, so a button's press punch shrinks it about its centre.
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = (box.min + box.max) * 0.5f;
    rect->sizeDelta = box.Size();
}

size_t ShownIn(engine::GameObject* grid)
{
    size_t shown = 0;
    for (size_t i = 0; grid && i < grid->ChildCount(); ++i)
    {
        shown += grid->Child(i)->ActiveSelf() ? 1 : 0;
    }
    return shown;
}

// A column of feature buttons: shrunk as a whole when more buttons stand in it than its height holds.
void PlaceColumn(engine::GameObject* grid, const MainPageLayout::Box& box)
{
    if (!grid)
    {
        return;
    }
    size_t shown = ShownIn(grid);
    float need = static_cast<float>(shown) * kItemPitch;
    float scale = need > box.Size().y && need > 0.0f ? box.Size().y / need : 1.0f;
    // A column squeezed to nothing (a window too short for it) keeps a size it can divide by.
    scale = std::max(scale, 0.05f);
    auto* rect = engine::ui::RectTransform::Of(grid);
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    // Stacked from the top of the column down.
    rect->pivot = {0.0f, 1.0f};
    rect->anchoredPosition = {box.min.x, box.max.y};
    rect->sizeDelta = box.Size() / scale;
    grid->GetTransform().SetLocalScale({scale, scale, 1.0f});
}

void Frame(engine::GameObject* cameraGo, const MainPageLayout::Box& box, glm::vec2 canvas)
{
    auto* framing = cameraGo ? cameraGo->GetComponent<engine::CameraFraming>() : nullptr;
    if (!framing)
    {
        return;
    }
    framing->screenRect = {box.min.x / canvas.x, box.min.y / canvas.y, box.Size().x / canvas.x,
                           box.Size().y / canvas.y};
    framing->Apply();
}

} // namespace

MainPageLayout::Areas MainPageLayout::Compute(glm::vec2 canvas, bool mergeAll)
{
    Areas a;
    const float w = canvas.x, h = canvas.y;
    a.topBar = At(0, h - TopBarHeight, w, TopBarHeight);
    // Narrower than its 290 where a narrow portrait window leaves less between the shop and SELL.
    const float buyWidth = w > h ? 290.0f : std::clamp(w - 2 * (24 + kButton + kMargin), 160.0f, 290.0f);
    a.buy = At(w * 0.5f - buyWidth * 0.5f, 24, buyWidth, 156);
    const float boardTop = h - TopBarHeight - kMargin;
    const float columnsLeft = 24 + ColumnWidth + kMargin;
    Box board{{columnsLeft, BottomBand + kMargin}, {w - columnsLeft, boardTop}};
    float columnTop = boardTop;
    float columnFoot = 0.0f;
    if (w > h)
    {
        // Landscape: the shop and SELL flank the buy button, the columns run the window's whole
        // height beside the board, and the apron stands at the right of the lap.
        a.shop = At(a.buy.min.x - kMargin - kButton, 40, kButton, kButton);
        a.sell = At(a.buy.max.x + kMargin, 40, kButton, kButton);
        a.speed = At(24, 24, kButton, kButton);
        a.bigCoin = At(w - 24 - kButton, 24, kButton, kButton);
        columnFoot = 24 + kButton + kMargin;
        float apronWidth = std::min(board.Size().y * ApronAspect * 1.15f, board.Size().x * 0.45f);
        a.apron = Fit({{board.max.x - apronWidth, board.min.y}, board.max}, ApronAspect);
        a.track = Fit({board.min, {a.apron.min.x - kMargin, board.max.y}}, TrackAspect);
    }
    else
    {
        // Portrait: the shop, the buy button and SELL along the bottom, the lap across the top of
        // the board as wide as the window allows; the columns stand beside the apron below it, or
        // beside the whole board when the window is wide enough for both.
        a.shop = At(24, 40, kButton, kButton);
        a.sell = At(w - 24 - kButton, 40, kButton, kButton);
        a.speed = At(24, BottomBand, kButton, kButton);
        a.bigCoin = At(w - 24 - kButton, BottomBand, kButton, kButton);
        columnFoot = BottomBand + kButton + kMargin;
        float trackHeight = std::min((w - 2 * kMargin) / TrackAspect, 0.34f * (boardTop - BottomBand));
        bool beside = trackHeight * TrackAspect <= w - 2 * columnsLeft;
        float trackLeft = beside ? columnsLeft : kMargin;
        a.track = Fit({{trackLeft, boardTop - trackHeight}, {w - trackLeft, boardTop}}, TrackAspect);
        if (!beside)
        {
            columnTop = a.track.min.y - kMargin;
        }
        a.apron = Fit({board.min, {board.max.x, a.track.min.y - kMargin}}, ApronAspect);
    }
    // Each column: its round button at the foot, the feature buttons above it.
    float taskFoot = columnFoot;
    if (mergeAll)
    {
        a.mergeAll = At(24, columnFoot, kButton, kButton);
        taskFoot += kButton + kMargin;
    }
    a.taskColumn = {{24 - 4, taskFoot}, {24 + ColumnWidth - 4, std::max(columnTop, taskFoot)}};
    a.actionColumn = {{w - 24 - ColumnWidth + 4, columnFoot}, {w - 24 + 4, columnTop}};

    // The top bar: the portrait at the left, the name beside it up to the coin counter.
    // The name gets what the coin counter leaves between the portrait and the diamonds.
    const float nameLeft = 140.0f, diamondsLeft = w - 16.0f - 176.0f - kMargin;
    float room = diamondsLeft - nameLeft;
    a.coinsWidth = std::clamp(room * 0.6f, 190.0f, 250.0f);
    a.coinsLeft =
        std::min(std::max(w * 0.5f - a.coinsWidth * 0.5f, nameLeft + 140.0f), diamondsLeft - a.coinsWidth);
    a.nameWidth = a.coinsLeft - nameLeft - 10.0f;
    return a;
}

void MainPageLayout::ShowName(Core::OVText* text, const std::string& name)
{
    if (text)
    {
        text->SetText(Core::TextFit::Cut(*text, name));
    }
}

void MainPageLayout::LateUpdate()
{
    auto* canvas = GetGameObject().GetComponentInParent<engine::ui::Canvas>();
    if (!canvas)
    {
        return;
    }
    // Laid out again when the window changes shape or a feature button comes or goes.
    glm::vec2 size = canvas->CanvasSize();
    if (!m_taskGrid || !m_actionGrid)
    {
        m_taskGrid = GetGameObject().FindChild("m_TaskGrid");
        m_actionGrid = GetGameObject().FindChild("m_ActionGrid");
    }
    size_t shown = ShownIn(m_taskGrid.Get()) + ShownIn(m_actionGrid.Get());
    auto* mergeAll = GetGameObject().FindChild("m_MergeAllButton");
    bool mergeAllShown = mergeAll && mergeAll->ActiveSelf();
    if (size != m_laidOutFor || shown != m_shownFeatures || mergeAllShown != m_mergeAllShown)
    {
        Apply();
    }
}

void MainPageLayout::Apply()
{
    auto* canvas = GetGameObject().GetComponentInParent<engine::ui::Canvas>();
    if (!canvas)
    {
        return;
    }
    glm::vec2 size = canvas->CanvasSize();
    if (size.x <= 0 || size.y <= 0)
    {
        return;
    }
    m_laidOutFor = size;
    engine::GameObject& page = GetGameObject();
    auto* mergeAll = page.FindChild("m_MergeAllButton");
    m_mergeAllShown = mergeAll && mergeAll->ActiveSelf();
    Areas a = Compute(size, m_mergeAllShown);
    m_shownFeatures = ShownIn(page.FindChild("m_TaskGrid")) + ShownIn(page.FindChild("m_ActionGrid"));
    Place(page.FindChild("m_BuyButton"), a.buy);
    Place(page.FindChild("m_ShopButton"), a.shop);
    Place(page.FindChild("m_Delete"), a.sell);
    Place(page.FindChild("m_SpeedButton"), a.speed);
    Place(page.FindChild("m_BigCoin"), a.bigCoin);
    if (m_mergeAllShown)
    {
        Place(mergeAll, a.mergeAll);
    }
    PlaceColumn(page.FindChild("m_TaskGrid"), a.taskColumn);
    PlaceColumn(page.FindChild("m_ActionGrid"), a.actionColumn);
    if (auto* name = page.FindChild("TopBar/m_RoleName"))
    {
        engine::ui::RectTransform::Of(name)->sizeDelta.x = a.nameWidth;
        name->SetActive(a.nameWidth >= kNameRoom);
        ShowName(name->GetComponent<Core::OVText>(), Player::PlayerInfoModel::Instance().RoleName());
    }
    for (const char* path : {"TopBar/Coins", "TopBar/m_SecGain"})
    {
        if (auto* go = page.FindChild(path))
        {
            auto* rect = engine::ui::RectTransform::Of(go);
            rect->anchorMin = rect->anchorMax = {0.0f, 1.0f};
            rect->pivot = {0.0f, 1.0f};
            rect->anchoredPosition.x = a.coinsLeft;
            rect->sizeDelta.x = a.coinsWidth;
        }
    }
    // The digits keep to the counter's plate, right of its coin icon, smaller on a narrow plate.
    if (auto* digits = page.FindChild("TopBar/Coins/m_CoinText"))
    {
        float width = a.coinsWidth - 66.0f;
        engine::ui::RectTransform::Of(digits)->sizeDelta.x = width;
        if (auto* text = digits->GetComponent<Core::OVText>())
        {
            text->fontSize =
                static_cast<int>(std::round(kCoinDigitsFont * std::min(1.0f, width / kCoinDigitsWidth)));
        }
    }
    Frame(Core::CommonObjects::RoadCamera(), a.track, size);
    if (auto* main = engine::Camera::Main())
    {
        Frame(&main->GetGameObject(), a.apron, size);
    }
}

} // namespace Com::Orvane::Scripts::Module::MainPage
