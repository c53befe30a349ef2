#pragma once
// Checks the shipped tables as the game relies on them: every table parses without an error line,
// and the cross-references and invariants between tables hold (levels named by drops, tasks,
// buffs, unlocks and guides exist; weights and ranges are complete; the apron of every level is
// laid out; the unit table covers every amount; diamond milestones come in threes). Every table
// must hold each column its record reads (a missing one reads as 0 or empty without a word).
#include <string>
#include <vector>

class IConfigManager;

class TableValidator
{
  public:
    struct Violation
    {
        std::string table;
        int row = -1; // 0-based record index, -1 for the whole table
        std::string column;
        std::string message;
        std::string Text() const;
    };

    // Loads every table through the catalogue of the current world (loading what is not loaded).
    std::vector<Violation> Run();

  private:
    void Add(const std::string& table, int row, const std::string& column, const std::string& message);
    void CheckLoading();
    void CheckColumns(const std::string& table, const IConfigManager& manager);
    void CheckHeroes();
    void CheckDrops();
    void CheckPlayerLevels();
    void CheckUnits();
    void CheckGuidesAndUnlocks();
    void CheckTasks();
    void CheckRangesAndRewards();
    void CheckBoosts();
    // Every numeric column within the values its rules can play.
    void CheckDomains();
    // Every text column within what it may hold: one line of shown text, or a resource name.
    void CheckTextDomains();
    bool HeroExists(int level);

    std::vector<Violation> m_out;
};
