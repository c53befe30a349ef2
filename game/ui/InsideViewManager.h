#pragma once
// Opens views from their templates onto the layers, keeps the set of open layers, lends preview
// cameras to views with 3D models and hides opposition views below the deepest open one.
#include "game/ui/BasicViewManager.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Com::Orvane::Core {

class InsideViewManager : public BasicViewManager
{
  public:
    void OpenView(ViewEvent& e) override;
    BasicView* CreateView(const ViewType& type, LayerEnum layer) override;
    BasicView* CreateView(const ViewType& type, engine::GameObject* parent) override;
    void SetCamera(BasicView* view);

    static void ResetRect(BasicView* view);
    static LayerEnum CurrLayer();
    static void SetCurrLayer(LayerEnum layer);
    static void RemoveLayer(LayerEnum layer);
    // The open-layer set, ascending.
    static const std::vector<LayerEnum>& LayerList();

  private:
    BasicView* ViewOf(engine::GameObject* instance, const ViewType& type);
};

} // namespace Com::Orvane::Core
