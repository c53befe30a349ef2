/*
 * Keeps weak handles to toggles that exclude one another, and switches the others off when one
 * reports that it went on.
 */
#include "engine/ui/ToggleGroup.h"
#include <nlohmann/json.hpp>

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

void ToggleGroup::RegisterToggle(Toggle* toggle)
{
    for (auto& t : m_toggles)
    {
        if (t.Get() == toggle)
        {
            return;
        }
    }
    m_toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle)
{
    // Also sweeps out handles whose toggle is gone; until then Count() still includes them.
    m_toggles.erase(std::remove_if(m_toggles.begin(), m_toggles.end(),
                                   [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; }),
                    m_toggles.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle)
{
    // Walks a copy, because SetIsOn notifies listeners, and one that registers or unregisters a
    // toggle would invalidate iterators into m_toggles.
    auto snapshot = m_toggles;
    for (auto& t : snapshot)
    {
        if (t && t.Get() != toggle && t->IsOn())
        {
            t->SetIsOn(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

} // namespace engine::ui
