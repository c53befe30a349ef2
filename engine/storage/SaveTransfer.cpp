/*
 * Carries a save as five lines of text: title, format, game version, checksum, and the rows as one
 * line of JSON. Export writes them from a store's map; Import reads them in the same order, checks
 * each before trusting the next, and returns either the complete rows or a reason. Import touches
 * no store. Replacing a save is left to WriteInto, which backs up, clears, fills and commits in
 * that order.
 */
#include "engine/storage/SaveTransfer.h"

#include "engine/storage/SqliteStore.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <sstream>

namespace engine {
namespace {

// Import compares this exactly, so changing it makes it refuse texts exported before.
constexpr const char* kTitle = "LapMerge save";

// Lookup table for the reflected CRC-32: entry n is byte n after eight shift steps, one per bit.
// Byte 128 shifts down to 1 in seven steps, and the eighth makes entry 128 equal 0xEDB88320.
std::array<uint32_t, 256> CrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n)
    {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
        {
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

std::string Hex(uint32_t value)
{
    // Eight digits and the terminator. Import compares checksums as text, so the zero padding and
    // lower case matter: 0x1a is "0000001a".
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// The value after "name " on a header line, or nothing.
std::optional<std::string> Field(std::istream& in, const std::string& name)
{
    // A line is consumed whether or not its name matches, so callers must ask for the fields in
    // the order Export writes them.
    std::string line;
    if (!std::getline(in, line))
    {
        return std::nullopt;
    }
    // Accepts text whose line ends became CR LF on the way.
    if (!line.empty() && line.back() == '\r')
    {
        line.pop_back();
    }
    if (line.compare(0, name.size() + 1, name + " ") != 0)
    {
        return std::nullopt;
    }
    return line.substr(name.size() + 1);
}

std::optional<long> Number(const std::optional<std::string>& text)
{
    // Nine digits at most keep the value within a 32-bit long, so stol cannot throw; signs and
    // spaces are refused. A missing field passes through as nothing, which lets callers wrap Field
    // directly.
    if (!text || text->empty() || text->size() > 9 ||
        text->find_first_not_of("0123456789") != std::string::npos)
    {
        return std::nullopt;
    }
    return std::stol(*text);
}

} // namespace

uint32_t SaveTransfer::Checksum(const std::string& bytes)
{
    static const auto table = CrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes)
    {
        // The low byte of c picks the table entry while the rest moves down by eight bits. With no
        // bytes the two inversions cancel and the result is 0.
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

std::string SaveTransfer::Export(const MemoryStore& store, int gameVersion)
{
    // One row per key: [key, type, value], in key order so the same save gives the same text.
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& [key, stored] : store.Values())
    {
        const MemoryStore::Value* value = &stored;
        if (const int* i = std::get_if<int>(value))
        {
            rows.push_back({key, static_cast<int>(KeyValueStore::Type::Int), *i});
        }
        else if (const float* f = std::get_if<float>(value))
        {
            rows.push_back({key, static_cast<int>(KeyValueStore::Type::Float), *f});
        }
        else
        {
            rows.push_back(
                {key, static_cast<int>(KeyValueStore::Type::String), std::get<std::string>(*value)});
        }
    }
    // The indent of -1 keeps the rows on one line, as Import reads them with a single getline;
    // line breaks inside strings are escaped. Bytes that are not valid UTF-8 are replaced, where
    // the default would throw, and the checksum is taken after that.
    std::string body = rows.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return std::string(kTitle) + "\nformat " + std::to_string(kFormat) + "\ngame " +
           std::to_string(gameVersion) + "\nchecksum " + Hex(Checksum(body)) + "\n" + body + "\n";
}

std::optional<SaveTransfer::Rows> SaveTransfer::Import(const std::string& text, int gameVersion,
                                                       std::string& error)
{
    std::istringstream in(text);
    std::string title;
    std::getline(in, title);
    if (!title.empty() && title.back() == '\r')
    {
        title.pop_back();
    }
    if (title != kTitle)
    {
        error = "this is not an exported LapMerge save";
        return std::nullopt;
    }
    auto format = Number(Field(in, "format"));
    if (!format)
    {
        error = "the exported save is damaged: its format line is missing";
        return std::nullopt;
    }
    if (*format != kFormat)
    {
        error = "the exported save is of format " + std::to_string(*format) + "; this game reads format " +
                std::to_string(kFormat);
        return std::nullopt;
    }
    auto game = Number(Field(in, "game"));
    auto checksum = Field(in, "checksum");
    if (!game || !checksum)
    {
        error = "the exported save is damaged: its header is incomplete";
        return std::nullopt;
    }
    // Only a newer game is refused: with gameVersion 5, a text from game 7 stops here and one from
    // game 3 goes on.
    if (*game > gameVersion)
    {
        error = "the exported save comes from a newer version of the game (" + std::to_string(*game) +
                ", this one is " + std::to_string(gameVersion) + "); update the game first";
        return std::nullopt;
    }
    std::string body;
    std::getline(in, body);
    if (!body.empty() && body.back() == '\r')
    {
        body.pop_back();
    }
    // Taken over the row line without its line end, just as Export computes it.
    if (Hex(Checksum(body)) != *checksum)
    {
        error = "the exported save is damaged: its checksum does not match";
        return std::nullopt;
    }
    // With exceptions off, bad JSON comes back as a discarded value, which is not an array and so
    // fails the next test.
    auto rows = nlohmann::json::parse(body, nullptr, false);
    if (!rows.is_array())
    {
        error = "the exported save is damaged: its rows do not read";
        return std::nullopt;
    }
    // Filled locally and returned only when every row has passed, so a bad row never leaves the
    // caller with half a save. When a key occurs twice, the later row wins.
    Rows result;
    for (const auto& row : rows)
    {
        // The size is tested before the elements are indexed.
        if (!row.is_array() || row.size() != 3 || !row[0].is_string() || !row[1].is_number_integer())
        {
            error = "the exported save is damaged: a row does not read";
            return std::nullopt;
        }
        std::string key = row[0].get<std::string>();
        switch (static_cast<KeyValueStore::Type>(row[1].get<int>()))
        {
        case KeyValueStore::Type::Int:
            if (!row[2].is_number_integer())
            {
                error = "the exported save is damaged: " + key + " is not a whole number";
                return std::nullopt;
            }
            result[key] = row[2].get<int>();
            break;
        case KeyValueStore::Type::Float:
            // Whole numbers pass too: a 2 in a Float row is stored as 2.0f.
            if (!row[2].is_number())
            {
                error = "the exported save is damaged: " + key + " is not a number";
                return std::nullopt;
            }
            result[key] = row[2].get<float>();
            break;
        case KeyValueStore::Type::String:
            if (!row[2].is_string())
            {
                error = "the exported save is damaged: " + key + " is not a text";
                return std::nullopt;
            }
            result[key] = row[2].get<std::string>();
            break;
        default:
            error = "the exported save is damaged: " + key + " has an unknown type";
            return std::nullopt;
        }
    }
    return result;
}

bool SaveTransfer::WriteInto(SqliteStore& save, const Rows& rows, std::string& backup, std::string& error)
{
    backup.clear();
    // Asks for writes still pending to go out before the backup is taken.
    save.Flush();
    if (!save.Values().empty())
    {
        // Must come before DeleteAll: on failure the function returns with the current rows still
        // in place.
        if (!save.BackupNow())
        {
            error = "cannot back up the current save first; nothing was imported";
            return false;
        }
        auto backups = SqliteStore::Backups(save.Path());
        backup = backups.empty() ? std::string() : backups.front();
    }
    // No Flush between this and the last set, so the clearing and the new rows are handed over
    // together.
    save.DeleteAll();
    for (const auto& [key, value] : rows)
    {
        if (const int* i = std::get_if<int>(&value))
        {
            save.SetInt(key, *i);
        }
        else if (const float* f = std::get_if<float>(&value))
        {
            save.SetFloat(key, *f);
        }
        else
        {
            save.SetString(key, std::get<std::string>(value));
        }
    }
    save.Flush();
    // Flush returns nothing, so changes still pending after it are the sign that the write failed.
    if (save.PendingChanges() != 0)
    {
        // The failed commit was rolled back: the file still holds the save as it was.
        error = "the import could not be written (" + save.SaveNotice() + "); the save is unchanged";
        // Drops the imported rows so that a later Flush does not write them after failure was
        // reported. The notice is read before this call, while the failure still stands.
        save.DiscardPending();
        return false;
    }
    return true;
}

} // namespace engine
