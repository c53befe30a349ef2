/*
 * Writes formatted amounts into texts and keeps for each one the raw amount, its affixes and the
 * string it ended up showing. That last string is how Redraw knows whether a text still belongs to
 * its amount.
 */
#include "game/ui/AmountText.h"

#include "engine/core/World.h"
#include "game/ui/OVText.h"

namespace Com::Orvane::Core {

using Utils::MeasureUtils;

AmountText& AmountText::Instance()
{
    return engine::World::Current().Get<AmountText>();
}

void AmountText::Show(OVText* text, const std::string& amount, const std::string& prefix,
                      const std::string& suffix)
{
    if (!text)
    {
        return;
    }
    std::string shown = prefix + MeasureUtils::ShowAmount(amount) + suffix;
    text->SetText(shown);
    // Set through the text's translator, so remember what it really shows.
    Instance().m_entries[text] = Entry{engine::Ref<OVText>(text), amount, prefix, suffix, text->text()};
}

void AmountText::SetNotation(MeasureUtils::Notation notation)
{
    // Compared before the setter runs, since afterwards the two would be equal.
    bool changed = notation != MeasureUtils::CurrentNotation();
    MeasureUtils::SetNotation(notation);
    if (changed)
    {
        Instance().Redraw();
    }
}

int AmountText::Redraw()
{
    int changed = 0;
    for (auto it = m_entries.begin(); it != m_entries.end();)
    {
        Entry& e = it->second;
        OVText* text = e.text.Get();
        if (!text)
        {
            // erase already returns the next entry, so this path must skip the ++it below.
            it = m_entries.erase(it);
            continue;
        }
        if (text->text() == e.shown)
        {
            text->SetText(e.prefix + MeasureUtils::ShowAmount(e.amount) + e.suffix);
            // Counted before e.shown is overwritten, or no change would be seen.
            changed += text->text() != e.shown ? 1 : 0;
            e.shown = text->text();
        }
        ++it;
    }
    return changed;
}

} // namespace Com::Orvane::Core
