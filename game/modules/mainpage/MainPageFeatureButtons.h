#pragma once
// The main page's feature buttons: one per unlocked feature in the two side columns (with a red
// dot, and the ranking place on the rank button), and the big coin, shop and speed buttons that
// show once their level is reached.
#include <vector>

class CfgSystemUnlock;

namespace engine {
class GameObject;
}

namespace Com::Orvane::Scripts::Module::MainPage {

class MainPageItem;
class MainPageView;

class MainPageFeatureButtons
{
  public:
    explicit MainPageFeatureButtons(MainPageView& page) : m_page(page) {}

    void OnCreateList();
    // Adds the buttons of every unlocked level that are not shown yet.
    void AddUnlockedButtons();
    // The rank button's counter follows the ranking place (the day's place or the server's).
    void OnRank(int rank);

    // The ids of the buttons shown in the columns.
    std::vector<int> ButtonList;

  private:
    void ActionItem(const CfgSystemUnlock& row, engine::GameObject* grid, engine::GameObject* templ);
    void OnUnlockActive(const CfgSystemUnlock& row);
    static void ShowRank(MainPageItem& item, int rank);

    MainPageView& m_page;
};

} // namespace Com::Orvane::Scripts::Module::MainPage
