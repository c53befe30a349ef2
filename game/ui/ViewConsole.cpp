#include "game/ui/ViewConsole.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/BasicView.h"
#include "game/ui/InfiniteScrollArea.h"
#include "game/ui/InfiniteScrollItem.h"
#include "game/ui/LayerManager.h"
#include "game/ui/OVGridDataList.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/OVGridRender.h"
#include "game/ui/UiConsole.h"

#include <algorithm>
#include <cstdlib>

namespace Com::Orvane::Core {

namespace {

constexpr size_t kMaxRows = 50;

// Empty parts are kept: "Shop//x" gives "Shop", "" and "x", and an empty text gives one empty
// part. The `<=` in the loop lets a trailing slash yield a last empty part, so "Shop/" has two
// parts and Resolve can refuse it.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size())
    {
        size_t slash = text.find('/', start);
        parts.push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
        {
            break;
        }
        start = slash + 1;
    }
    return parts;
}

// Six digits at most, so the later atoi cannot overflow an int. "12" passes; "", "-1" and
// "1234567" do not.
bool IsIndex(const std::string& s)
{
    return !s.empty() && s.size() < 7 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The grid's shown rows, top to bottom (sibling order).
std::vector<OVGridRender*> Rows(OVGridLayout& grid)
{
    std::vector<OVGridRender*> rows;
    for (auto* r : grid.ItemRenders())
    {
        if (r && r->GetGameObject().ActiveInHierarchy())
        {
            rows.push_back(r);
        }
    }
    // Row numbers follow what is on screen, so the order in which the grid stores its renders must
    // not matter.
    std::sort(rows.begin(), rows.end(), [](OVGridRender* a, OVGridRender* b) {
        return a->GetGameObject().SiblingIndex() < b->GetGameObject().SiblingIndex();
    });
    return rows;
}

// The cell showing data row `row` of a list; a looping list whose cells show other rows is scrolled
// there first (the row at the top, or the list at its end), as a player's finger would.
engine::GameObject* RowCell(OVGridLayout& grid, const OVGridDataList& list, int row)
{
    if (row < 0 || row >= list.Count())
    {
        return nullptr;
    }
    GridItem wanted = list.Get(row);
    auto find = [&]() -> engine::GameObject* {
        for (auto* r : Rows(grid))
        {
            if (r->m_renderData == wanted)
            {
                return &r->GetGameObject();
            }
        }
        return nullptr;
    };
    if (auto* cell = find())
    {
        return cell;
    }
    // Twice: the first pass gives the content its length and cells, the second places the content
    // by that length, as the frames after a scroll would.
    for (int pass = 0; pass < 2; ++pass)
    {
        grid.ResetScrollPosition(row);
        grid.RunPendingRebuild();
        for (auto* layout : grid.GetGameObject().GetComponentsInChildren<engine::ui::LayoutGroup>())
        {
            layout->Rebuild();
        }
    }
    return find();
}

// Every shown text of a node and its children, joined by " | ".
std::string Texts(engine::GameObject* node, bool includeHidden = false)
{
    std::string out;
    for (auto* t : node->GetComponentsInChildren<engine::ui::Text>(includeHidden))
    {
        if (t->text().empty())
        {
            continue;
        }
        out += (out.empty() ? "" : " | ") + t->text();
    }
    return out;
}

engine::ui::Selectable* SelectableOf(engine::GameObject* node)
{
    return node->GetComponent<engine::ui::Selectable>();
}

} // namespace

std::string ViewConsole::UiPath(const engine::GameObject* node)
{
    std::string path = node->Path();
    static const std::string root = "MainWindow/";
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    // "MainWindow/A/B" becomes "A/B"; a path outside the main window comes back whole.
    return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
}

namespace {

// The open views, the topmost layer first, as one walk of the layers found them: the bot asks
// about open views several times a look, and between two looks they seldom change. The walk is
// made again whenever anything on the scene was activated, deactivated, added or moved (the
// scene's active serial); a view destroyed since is skipped.
struct OpenViews
{
    uint64_t serial = 0;
    std::vector<engine::Ref<BasicView>> views;
};

const std::vector<engine::Ref<BasicView>>& CurrentOpenViews()
{
    engine::World& world = engine::World::Current();
    auto& open = world.Get<OpenViews>();
    uint64_t serial = world.GetScene().ActiveSerial();
    if (open.serial == serial)
    {
        return open.views;
    }
    open.serial = serial;
    open.views.clear();
    // The layers are looked up once, and a hidden layer's views are not looked at one by one.
    const LayerManager& layers = LayerManager::Instance();
    for (int i = LayerCount - 1; i >= 0; --i)
    {
        auto layer = static_cast<LayerEnum>(i);
        for (auto* node : {layers.GetLayerNode(layer), layers.GetBgLayerNode(layer)})
        {
            if (!node || node->ChildCount() == 0 || !node->ActiveInHierarchy())
            {
                continue;
            }
            for (size_t k = 0; k < node->ChildCount(); ++k)
            {
                engine::GameObject* child = node->Child(k);
                if (!child->ActiveInHierarchy())
                {
                    continue;
                }
                if (auto* view = child->GetComponent<BasicView>())
                {
                    open.views.emplace_back(view);
                }
            }
        }
    }
    return open.views;
}

// Calls visit on each open view, the topmost layer first, until it answers true; that view is
// answered.
template <typename Visit> BasicView* VisitOpenViews(Visit&& visit)
{
    for (const auto& ref : CurrentOpenViews())
    {
        BasicView* view = ref.Get();
        if (view && view->GetGameObject().ActiveInHierarchy() && visit(view))
        {
            return view;
        }
    }
    return nullptr;
}

} // namespace

BasicView* ViewConsole::FindOpenView(const std::string& name)
{
    // No string made: the bot asks for open views several times a look.
    return VisitOpenViews(
        [&name](BasicView* view) { return ViewType::ShortNameOf(view->ViewFullName()) == name; });
}

std::vector<std::string> ViewConsole::OpenViewNames()
{
    std::vector<std::string> names;
    VisitOpenViews([&names](BasicView* view) {
        names.emplace_back(ViewType::ShortNameOf(view->ViewFullName()));
        return false;
    });
    return names;
}

engine::GameObject* ViewConsole::Resolve(const std::string& address, std::string& error)
{
    auto parts = Split(address);
    if (parts.size() < 2 || parts[0].empty() || parts[1].empty())
    {
        error = "expected view:VIEW/FIELD, got view:" + address;
        return nullptr;
    }
    BasicView* view = FindOpenView(parts[0]);
    if (!view)
    {
        error = "view " + parts[0] + " is not open";
        return nullptr;
    }
    // A list field's entries are "field/i"; try the longer name first.
    engine::GameObject* node = nullptr;
    size_t used = 2;
    for (const auto& [field, ref] : view->BoundFields())
    {
        if (parts.size() > 2 && field == parts[1] + "/" + parts[2])
        {
            node = ref.Get();
            used = 3;
            break;
        }
        if (field == parts[1])
        {
            node = ref.Get();
        }
    }
    if (!node)
    {
        error = "view " + parts[0] + " has no field " + parts[1];
        return nullptr;
    }
    for (size_t i = used; i < parts.size(); ++i)
    {
        auto* grid = node->GetComponent<OVGridLayout>();
        if (grid && IsIndex(parts[i]))
        {
            size_t row = static_cast<size_t>(std::atoi(parts[i].c_str()));
            if (auto list = grid->DataList())
            {
                node = RowCell(*grid, *list, static_cast<int>(row));
                if (!node)
                {
                    error = "list " + parts[1] + " of " + parts[0] + " holds " +
                            std::to_string(list->Count()) + " rows, no row " + parts[i];
                    return nullptr;
                }
                continue;
            }
            auto rows = Rows(*grid);
            if (row >= rows.size())
            {
                error = "list " + parts[1] + " of " + parts[0] + " shows " + std::to_string(rows.size()) +
                        " rows, no row " + parts[i];
                return nullptr;
            }
            node = &rows[row]->GetGameObject();
            continue;
        }
        engine::GameObject* child = node->FindChild(parts[i]);
        if (!child)
        {
            error = "no " + parts[i] + " under " + parts[0] + "/" + parts[1];
            return nullptr;
        }
        node = child;
    }
    return node;
}

bool ViewConsole::Click(const std::string& address, std::string& error)
{
    engine::GameObject* node = Resolve(address, error);
    if (!node)
    {
        return false;
    }
    if (!node->ActiveInHierarchy())
    {
        error = address + " is hidden";
        return false;
    }
    // A node without a Selectable is let through, since a plain node has no interactable state to
    // check.
    if (auto* s = SelectableOf(node); s && !s->IsInteractable())
    {
        error = address + " is not interactable";
        return false;
    }
    return UiConsole::ClickNode(node, UiPath(node), &error);
}

bool ViewConsole::Type(const std::string& address, const std::string& text, std::string& error)
{
    engine::GameObject* node = Resolve(address, error);
    if (!node)
    {
        return false;
    }
    // Unlike Click, no shown or interactable check is made here; UiConsole::Type looks the path up
    // again and does both.
    return UiConsole::Type(UiPath(node), text, &error);
}

nlohmann::json ViewConsole::Inspect(const std::string& name, std::string& error)
{
    BasicView* view = FindOpenView(name);
    if (!view)
    {
        error = "view " + name + " is not open";
        return nullptr;
    }
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& [field, ref] : view->BoundFields())
    {
        engine::GameObject* node = ref.Get();
        if (!node)
        {
            continue;
        }
        nlohmann::json f;
        f["active"] = node->ActiveInHierarchy();
        std::string kind = "node";
        if (auto* grid = node->GetComponent<OVGridLayout>())
        {
            kind = "list";
            nlohmann::json rows = nlohmann::json::array();
            for (auto* r : Rows(*grid))
            {
                if (rows.size() >= kMaxRows)
                {
                    break;
                }
                rows.push_back(Texts(&r->GetGameObject()));
            }
            f["rows"] = rows;
        }
        else if (auto* strip = node->GetComponent<InfiniteScrollArea>())
        {
            // The strip's own items in data order; its copies repeat them.
            kind = "list";
            nlohmann::json rows = nlohmann::json::array();
            for (const auto& item : strip->items)
            {
                if (item && rows.size() < kMaxRows)
                {
                    rows.push_back(Texts(&item->GetGameObject()));
                }
            }
            f["rows"] = rows;
        }
        else if (auto* toggle = node->GetComponent<engine::ui::Toggle>())
        {
            kind = "toggle";
            f["toggle"] = toggle->IsOn();
        }
        else if (auto* slider = node->GetComponent<engine::ui::Slider>())
        {
            kind = "slider";
            f["slider"] = slider->Value();
        }
        else if (auto* input = node->GetComponent<engine::ui::InputField>())
        {
            kind = "input";
            f["text"] = input->text();
        }
        else if (SelectableOf(node))
        {
            kind = "button";
        }
        else if (node->GetComponent<engine::ui::Text>())
        {
            kind = "text";
        }
        else if (node->GetComponent<engine::ui::Image>())
        {
            kind = "image";
        }
        f["kind"] = kind;
        if (auto* s = SelectableOf(node))
        {
            f["interactable"] = s->IsInteractable();
        }
        if (!f.contains("text") && kind != "list" && kind != "slider")
        {
            // A hidden element's text is what it holds (its "active" says it is not shown); a shown
            // one's is what shows.
            std::string text = Texts(node, !node->ActiveInHierarchy());
            if (!text.empty() || kind == "text")
            {
                f["text"] = text;
            }
        }
        if (auto* img = node->GetComponent<engine::ui::Image>(); img && !img->sprite.empty())
        {
            f["sprite"] = img->sprite;
        }
        fields[field] = f;
    }
    return {{"view", name}, {"fields", fields}};
}

} // namespace Com::Orvane::Core
