/*
 * Moves the whole save out to the clipboard as text and back in again. Export flushes the store
 * and writes its text at once. Import only parses and checks; the write itself waits in a callback
 * given to the relaunch, which runs on the store passed to it and returns the message with the
 * outcome.
 */
#include "game/persistence/SaveClipboard.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/SaveTransfer.h"
#include "engine/storage/SqliteStore.h"
#include "game/core/LanguageManager.h"

#include <filesystem>

namespace Com::Orvane::Core {

namespace {

std::string T(const char* key)
{
    return LanguageManager::Instance().Text(key);
}

// The reasons are the export format's own, as `lapmerge save import` gives them.
std::string Refused(const std::string& why)
{
    return T("save_import_refused") + " " + why + "; " + T("save_unchanged");
}

} // namespace

SaveClipboard::Result SaveClipboard::Export()
{
    auto& world = engine::World::Current();
    auto* save = dynamic_cast<engine::MemoryStore*>(&world.Store());
    if (!save)
    {
        return {false, T("save_export_none")};
    }
    // The frame's writes are in the text too.
    save->Flush();
    world.SetClipboardText(engine::SaveTransfer::Export(*save, GameSaveVersion));
    return {true, T("save_exported") + " (" + std::to_string(save->Values().size()) + ")"};
}

SaveClipboard::Result SaveClipboard::Import()
{
    auto& world = engine::World::Current();
    std::string text = world.ReadClipboardText();
    std::string error;
    // Parsing comes before the store check, so a bad text is refused with its own reason and
    // nothing has been touched yet.
    auto rows = engine::SaveTransfer::Import(text, GameSaveVersion, error);
    if (!rows)
    {
        return {false, Refused(error)};
    }
    if (!dynamic_cast<engine::SqliteStore*>(&world.Store()))
    {
        return {false, Refused("this game has no save file")};
    }
    // Taken before the rows are moved into the callback, since their size is not dependable
    // afterwards.
    size_t count = rows->size();
    world.RequestRelaunch([rows = std::move(*rows), count](engine::KeyValueStore& store) -> std::string {
        // The store handed in is not the one checked above, so its type is tested again.
        auto* save = dynamic_cast<engine::SqliteStore*>(&store);
        std::string backup, why;
        if (!save || !engine::SaveTransfer::WriteInto(*save, rows, backup, why))
        {
            // Without a SQLite store WriteInto is skipped and `why` stays empty, hence the fixed
            // reason.
            std::string refusal = T("save_import_refused") + " " + (save ? why : std::string("no save file"));
            engine::Log::Warningf("SAVE: {}", refusal);
            return refusal;
        }
        engine::Log::Infof("SAVE: imported {} entries from the clipboard{}", count,
                           backup.empty() ? "" : " (the previous save is kept as " + backup + ")");
        // The player sees just the file name, while the log has the full path; an empty path
        // leaves the note out.
        std::string kept = std::filesystem::path(backup).filename().string();
        return T("save_imported") + " (" + std::to_string(count) + ")" +
               (kept.empty() ? std::string() : "; " + T("save_previous_kept") + " " + kept);
    });
    // Success here means the import was accepted, not yet written.
    return {true, T("save_importing")};
}

} // namespace Com::Orvane::Core
