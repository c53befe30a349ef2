// The "save" field of state: how the save was opened, whether saving works, and what waits to be written.
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "engine/storage/SqliteStore.h"

namespace lapmerge {
namespace {

const char* OpeningName(engine::SqliteStore::Opening opening)
{
    using O = engine::SqliteStore::Opening;
    switch (opening)
    {
    case O::Opened:
        return "opened";
    case O::Created:
        return "created";
    case O::Recovered:
        return "recovered";
    case O::Restored:
        return "restored";
    case O::Unwritable:
        return "unwritable";
    case O::Failed:
        // Failed shares the final return with any value outside the enum, so an unknown outcome
        // reads as "failed".
        break;
    }
    return "failed";
}

void SaveState(GameRun& run, nlohmann::json& state)
{
    auto& save = run.Save();
    nlohmann::json s = {{"opened", OpeningName(save.HowOpened())},
                        {"notice", save.SaveNotice()},
                        {"pending", save.PendingChanges()}};
    // These two keys exist only after a recovery, and restoredFrom only when there is such a path.
    // Whoever reads the state must test for the key, not for an empty value.
    if (save.WasRecovered())
    {
        s["setAside"] = save.SetAsidePath();
        s["recoveredRows"] = save.RecoveredRows();
    }
    if (!save.RestoredFrom().empty())
    {
        s["restoredFrom"] = save.RestoredFrom();
    }
    // Only the number of backups is given. They are looked up from the save's path each time the
    // state is asked for.
    s["backups"] = engine::SqliteStore::Backups(save.Path()).size();
    state["save"] = s;
}

} // namespace

void RegisterSaveCommands()
{
    Console::AddStateField("save", SaveState);
}

} // namespace lapmerge
