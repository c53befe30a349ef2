#pragma once
// One row of the mail list: the title, a line break and the text, a mark while the mail is unread
// and a parcel while it holds an attachment.
#include "engine/core/Object.h"
#include "game/ui/OVGridRender.h"

namespace Com::Orvane::Core {
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Email {

class EmailViewRenderItem : public Core::OVGridRender
{
  public:
    const char* TypeName() const override { return "EmailViewRenderItem"; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void OnSetData(const Core::GridItem& data) override;

    engine::Ref<Core::OVText> contentText;
    engine::Ref<engine::GameObject> unreadMark;
    engine::Ref<engine::GameObject> attachmentMark;
};

} // namespace Com::Orvane::Scripts::Module::Email
