// Every screen at a tall (450 x 800) and a wide (1280 x 720) window, in each language, and at the
// narrowest (300 x 900) and flattest (1000 x 450) shapes in English: no text runs outside its box,
// and no button covers another. The layout is computed headless with the font the
// window draws with, so what passes here is what the window shows.
#include "app/console/Console.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/app/console/ConsoleScript.h"
#include "tests/app/console/ScreenTour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A glyph's ascent and descent may pass a tight box by a little; a line more may not.
constexpr float kHeightSlack = 0.3f;

std::string Where(const engine::GameObject& node)
{
    return node.Path();
}

// Texts wider or taller than their rectangle, as "path: text".
std::vector<std::string> Overflowing(engine::GameObject& root)
{
    std::vector<std::string> found;
    for (auto* t : root.GetComponentsInChildren<engine::ui::Text>())
    {
        if (!t->IsActiveAndEnabled() || t->text().empty())
        {
            continue;
        }
        auto* rt = engine::ui::RectTransform::Of(&t->GetGameObject());
        glm::vec2 box = rt->Size();
        engine::ui::TextLayout layout = t->Layout(t->wrap ? box.x : 0.0f);
        bool wide = layout.width > box.x + 1.0f;
        bool tall = layout.height > box.y + kHeightSlack * static_cast<float>(t->fontSize);
        if (wide || tall)
        {
            found.push_back(Where(t->GetGameObject()) + ": \"" + t->text() + "\" needs " +
                            std::to_string(static_cast<int>(layout.width)) + "x" +
                            std::to_string(static_cast<int>(layout.height)) + " in " +
                            std::to_string(static_cast<int>(box.x)) + "x" +
                            std::to_string(static_cast<int>(box.y)));
        }
    }
    return found;
}

// The window a node belongs to: the child of its layer (MainWindow/LAYER/VIEW). A window over
// another covers it by design; only the buttons of one window must keep clear of each other.
const engine::GameObject* WindowOf(const engine::GameObject& node)
{
    const engine::GameObject* n = &node;
    while (n->Parent() && n->Parent()->Parent() && n->Parent()->Parent()->Parent())
    {
        n = n->Parent();
    }
    return n;
}

bool InList(const engine::GameObject& node)
{
    return node.GetComponentInParent<engine::ui::ScrollRect>() != nullptr;
}

// Pairs of buttons of one window, neither inside the other nor in a scrolled list, whose rectangles
// overlap.
std::vector<std::string> CoveringButtons(engine::GameObject& root)
{
    std::vector<engine::GameObject*> buttons;
    for (auto* b : root.GetComponentsInChildren<engine::ui::Button>())
    {
        if (b->IsActiveAndEnabled() && !InList(b->GetGameObject()))
        {
            buttons.push_back(&b->GetGameObject());
        }
    }
    std::vector<std::string> found;
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        for (size_t j = i + 1; j < buttons.size(); ++j)
        {
            auto* a = buttons[i];
            auto* b = buttons[j];
            if (a->IsChildOf(b) || b->IsChildOf(a) || WindowOf(*a) != WindowOf(*b))
            {
                continue;
            }
            engine::ui::Rect ra = engine::ui::RectTransform::Of(a)->WorldRect();
            engine::ui::Rect rb = engine::ui::RectTransform::Of(b)->WorldRect();
            // A shared edge is no cover: only an overlap of more than a point counts.
            float ox = std::min(ra.max.x, rb.max.x) - std::max(ra.min.x, rb.min.x);
            float oy = std::min(ra.max.y, rb.max.y) - std::max(ra.min.y, rb.min.y);
            if (ox > 1.0f && oy > 1.0f)
            {
                found.push_back(Where(*a) + " and " + Where(*b));
            }
        }
    }
    return found;
}

TEST(ScreenLayout, NoTextRunsOutOfItsBoxAndNoButtonCoversAnotherAtEveryWindowShape)
{
    for (glm::ivec2 screen :
         {glm::ivec2(450, 800), glm::ivec2(1280, 720), glm::ivec2(300, 900), glm::ivec2(1000, 450)})
    {
        const bool bothLanguages = screen.x == 1280 || screen.x == 450;
        for (const char* language : {"en", "zh"})
        {
            if (!bothLanguages && std::string(language) != "en")
            {
                continue;
            }
            auto options = consoletest::FixedStart(7);
            options.locale = language;
            lapmerge::GameRun run(options);
            {
                engine::World::Scope scope(run.World());
                run.World().SetScreenSize(screen.x, screen.y);
            }
            consoletest::Play(run, screentour::kTourSetUp);
            {
                engine::World::Scope scope(run.World());
                glm::vec2 canvas =
                    engine::ui::RectTransform::Of(engine::GameObject::Find("MainWindow"))->Size();
                ASSERT_EQ(canvas.x > canvas.y, screen.x > screen.y) << "the canvas takes the window's shape";
            }
            std::string shape = std::to_string(screen.x) + "x" + std::to_string(screen.y) + " " + language;
            for (const auto& s : screentour::kTour)
            {
                for (const auto& answer : consoletest::Play(run, std::string(s.open) + "advance 0.1\n"))
                {
                    EXPECT_TRUE(answer.value("ok", false))
                        << shape << ", " << s.name << ": " << answer.dump();
                }
                {
                    engine::World::Scope scope(run.World());
                    auto* root = engine::GameObject::Find("MainWindow");
                    ASSERT_NE(root, nullptr);
                    for (const auto& text : Overflowing(*root))
                    {
                        ADD_FAILURE() << shape << ", " << s.name << ": " << text;
                    }
                    for (const auto& pair : CoveringButtons(*root))
                    {
                        ADD_FAILURE() << shape << ", " << s.name << ": " << pair << " overlap";
                    }
                }
                consoletest::Play(run, screentour::kTourClose);
            }
        }
    }
}

} // namespace
