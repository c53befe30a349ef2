#pragma once
// The steps of the loading sequence, each synchronous; the loading routine calls them in order.
#include <string>

namespace Com::Orvane::Core {

class LoadingModel
{
  public:
    static LoadingModel& Instance();

    void InitLanguage();
    void InitView();
    void InitViewList();
    void InitTemplates();
    void InitMainScene();
    // True for a save on which nothing was bought, merged or earned yet.
    static bool IsNewSave();

    // Preloads one view's template into the pool under its path, so that its first opening finds it.
    void LoadView(const std::string& viewClassName);
};

} // namespace Com::Orvane::Core
