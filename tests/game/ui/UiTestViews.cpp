/*
 * Binds the sample view's widgets from its template and registers the test views with the view
 * framework.
 */
#include "UiTestViews.h"
#include "TestTypes.h"

#include "engine/scene/GameObject.h"

namespace Com::Orvane::Scripts::Module::Sample {

void SampleView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    // A lookup that finds no node leaves the reference unchanged, so callers must check a widget
    // before they use it.
    if (auto* n = context.Find(fields.value("closeButton", std::string())))
    {
        closeButton = n->GetComponent<Core::OVButton>();
    }
    if (auto* n = context.Find(fields.value("title", std::string())))
    {
        title = n->GetComponent<Core::OVText>();
    }
}

} // namespace Com::Orvane::Scripts::Module::Sample

void RegisterUiTestViews()
{
    using namespace Com::Orvane::Scripts::Module::Sample;
    using Com::Orvane::Core::RegisterView;
    RegisterView<AView>();
    RegisterView<BView>();
    RegisterView<CView>();
    RegisterView<DView>();
    RegisterView<EView>();
    RegisterView<SampleView>();
}
