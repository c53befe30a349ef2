#pragma once
// A save as text a player can carry to another machine (a file, the clipboard). The text names its
// format and the game that wrote it and carries a checksum of its rows, so that a damaged, foreign
// or newer text is refused whole before anything is changed.
#include "engine/storage/MemoryStore.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

class SqliteStore;

class SaveTransfer
{
  public:
    static constexpr int kFormat = 1;
    using Rows = std::map<std::string, MemoryStore::Value>;

    // Every key of the store, written by a game whose saves are of gameVersion.
    static std::string Export(const MemoryStore& store, int gameVersion);
    // The rows of an exported text, or nothing with the reason in error (the text is damaged, of
    // another format, or from a game newer than gameVersion).
    static std::optional<Rows> Import(const std::string& text, int gameVersion, std::string& error);

    // Puts imported rows in place of everything the save holds, after a backup of it (none for an
    // empty save; backup names it). False with the reason when the backup or the write fails: the
    // file then still holds the save as it was.
    static bool WriteInto(SqliteStore& save, const Rows& rows, std::string& backup, std::string& error);

    static uint32_t Checksum(const std::string& bytes);
};

} // namespace engine
