#pragma once
// UTF-8 checks for text that comes from outside (a save, the console): the JSON writer and the
// font both need valid UTF-8.
#include <string>

namespace engine {

bool IsValidUtf8(const std::string& text);
// Replaces every byte that does not start a valid sequence by U+FFFD. True when it changed the text.
bool RepairUtf8(std::string& text);

} // namespace engine
