/*
 * Loads, copies and updates the entries shown on the main page. Deserialize resolves the paths in
 * the template's fields to references below the entry's own node, and CopyTo carries those
 * references over to a clone through Mapped. After that SetNum, HideNum and OnRest change what an
 * entry shows, each passing quietly over parts the template did not supply.
 */
#include "game/modules/mainpage/MainPageItem.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"

namespace Com::Orvane::Scripts::Module::MainPage {

namespace {
// Paths are relative to the entry itself, wherever the entry sits in its page's template.
template <typename T>
engine::Ref<T> FindRef(const nlohmann::json& fields, const char* key, engine::GameObject& self)
{
    std::string path = fields.value(key, std::string());
    // An absent key, an empty path and a path that leads nowhere all give an empty reference,
    // which is why the methods below test each one before use.
    if (path.empty())
    {
        return {};
    }
    engine::GameObject* n = self.FindChild(path);
    if (!n)
    {
        return {};
    }
    // A node is not a component of itself, so a reference to a GameObject takes the node found and
    // the others look for the component on it.
    if constexpr (std::is_same_v<T, engine::GameObject>)
    {
        return engine::Ref<T>(n);
    }
    else
    {
        return engine::Ref<T>(n->GetComponent<T>());
    }
}

// Translates a reference into the original's tree to its counterpart in the clone. Copied as it
// stands, it would make the clone write its texts and icons into the original.
template <typename T> engine::Ref<T> Mapped(const engine::Ref<T>& r, const engine::ui::CloneMap& map)
{
    if constexpr (std::is_same_v<T, engine::GameObject>)
    {
        return engine::Ref<T>(r ? map.Map(r.Get()) : nullptr);
    }
    else
    {
        return engine::Ref<T>(map.MapComponent(r.Get()));
    }
}
} // namespace

void MainPageItem::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& /*context*/)
{
    m_ID = fields.value("m_ID", m_ID);
    m_ItemName = fields.value("m_ItemName", m_ItemName);
    m_Image = FindRef<engine::ui::Image>(fields, "m_Image", GetGameObject());
    m_SystemName = FindRef<Core::OVText>(fields, "m_SystemName", GetGameObject());
    m_RedPoint = FindRef<engine::GameObject>(fields, "m_RedPoint", GetGameObject());
    num = FindRef<engine::GameObject>(fields, "num", GetGameObject());
    button = FindRef<Core::OVButton>(fields, "button", GetGameObject());
    // A template that names no button, or one that cannot be found, falls back to the button on
    // the entry's own node.
    if (!button)
    {
        button = GetGameObject().GetComponent<Core::OVButton>();
    }
}

void MainPageItem::CopyTo(engine::Component& copy, const engine::ui::CloneMap& map) const
{
    // The cast is unchecked, so copy must be a MainPageItem.
    auto& d = static_cast<MainPageItem&>(copy);
    d.m_ID = m_ID;
    d.m_ItemName = m_ItemName;
    d.m_Image = Mapped(m_Image, map);
    d.m_SystemName = Mapped(m_SystemName, map);
    d.m_RedPoint = Mapped(m_RedPoint, map);
    d.num = Mapped(num, map);
    d.button = Mapped(button, map);
}

void MainPageItem::SetNum(const std::string& value)
{
    engine::GameObject* n = num.Get();
    if (!n)
    {
        return;
    }
    // Undoes an earlier HideNum, so a counter can be hidden and set again in turn.
    n->SetActive(true);
    if (auto* t = n->GetComponentInChildren<Core::OVText>(true))
    {
        t->SetText(value);
    }
}

void MainPageItem::HideNum()
{
    if (engine::GameObject* n = num.Get())
    {
        // The old text stays in the hidden node; Num reads empty because it checks the active flag
        // first.
        n->SetActive(false);
    }
}

std::string MainPageItem::Num() const
{
    engine::GameObject* n = num.Get();
    if (!n || !n->ActiveSelf())
    {
        return {};
    }
    auto* t = n->GetComponentInChildren<Core::OVText>(true);
    return t ? t->text() : std::string();
}

void BuffItem::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& /*context*/)
{
    buffID = fields.value("buffID", buffID);
    img = FindRef<engine::ui::Image>(fields, "img", GetGameObject());
    txt = FindRef<Core::OVText>(fields, "txt", GetGameObject());
}

void BuffItem::CopyTo(engine::Component& copy, const engine::ui::CloneMap& map) const
{
    // As with MainPageItem, the copy must be of this same type.
    auto& d = static_cast<BuffItem&>(copy);
    d.buffID = buffID;
    d.img = Mapped(img, map);
    d.txt = Mapped(txt, map);
}

void BuffItem::OnRest(const std::string& Num, const std::string& imgPath)
{
    if (auto* t = txt.Get())
    {
        t->SetText(Num);
    }
    // An empty path keeps the icon the badge already has, so the caption can be refreshed on its
    // own.
    if (!imgPath.empty())
    {
        if (auto* i = img.Get())
        {
            i->sprite = imgPath;
        }
    }
}

} // namespace Com::Orvane::Scripts::Module::MainPage
