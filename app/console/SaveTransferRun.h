#pragma once
// `lapmerge save export FILE` and `lapmerge save import FILE`: a save carried as text to another
// machine. Both answer an exit code and tell the player on standard output or error.
#include "game/persistence/SaveClipboard.h"

#include <string>

namespace lapmerge {

// The version of what the game keeps in its save (the game's own, shared with the settings page's
// import through the clipboard).
constexpr int kGameSaveVersion = Com::Orvane::Core::SaveClipboard::GameSaveVersion;

// FILE "-" is standard output.
int ExportSave(const std::string& savePath, const std::string& file);
// FILE "-" is standard input. Nothing changes unless the text is whole, of this format and not from a
// newer game; the current save is backed up before it is replaced.
int ImportSave(const std::string& savePath, const std::string& file);

} // namespace lapmerge
