#include "UiTestViews.h"

#include "engine/scene/GameObject.h"

namespace Com::Orvane::Scripts::Module::Sample {

void SampleView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    if (auto* n = context.Find(fields.value("closeButton", std::string())))
    {
        closeButton = n->GetComponent<Core::OVButton>();
    }
    if (auto* n = context.Find(fields.value("title", std::string())))
    {
        title = n->GetComponent<Core::OVText>();
    }
}

LAPMERGE_REGISTER_VIEW(AView)
LAPMERGE_REGISTER_VIEW(BView)
LAPMERGE_REGISTER_VIEW(CView)
LAPMERGE_REGISTER_VIEW(DView)
LAPMERGE_REGISTER_VIEW(EView)
LAPMERGE_REGISTER_VIEW(SampleView)

} // namespace Com::Orvane::Scripts::Module::Sample
