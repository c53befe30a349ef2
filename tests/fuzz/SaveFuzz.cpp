// The save fuzzer: a valid save, cut short, with bytes flipped, or with hostile values written into
// its rows, must open and play without an abort, a hang or a sanitizer report. Runs in ctest for a
// bounded number of cases (and a time budget); the seed makes a failing case repeatable.
//   lapmerge_save_fuzz [--boots N] [--opens N] [--seed S] [--budget SECONDS]
#include "app/console/Console.h"
#include "app/console/ConsoleCommands.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteStore.h"
#include "game/boot/GameTypes.h"
#include "tests/app/console/ConsoleScript.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads in binary so that the bytes stay exact. A file that cannot be opened gives an empty
// string, which main takes as a failure to make the valid save.
std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Empties the whole directory that holds the save, not just the file, so that side files, locks
// and set-aside copies from one case cannot affect the next. The path must therefore lie in a
// directory of its own; main gives the valid save and the case separate ones.
void RemoveSave(const fs::path& p)
{
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(p.parent_path(), ec))
    {
        fs::remove_all(entry.path(), ec);
    }
}

lapmerge::RunOptions Options(const fs::path& save)
{
    lapmerge::RunOptions o;
    o.savePath = save.string();
    // A fixed clock, time offset and game seed keep runs alike, so that the mutation is what
    // differs between cases.
    o.clockLocalTicks = *engine::Clock::Parse("2026-12-22 08:00:00");
    o.utcOffsetSeconds = 0;
    o.seed = 11;
    return o;
}

// Values a tampering player would try, in every storage class.
const char* const kHostile[] = {
    "1e9",
    "-1e9",
    "1e308",
    "'abc'",
    "NULL",
    "X'FFFE41'",
    "'-5'",
    "'1,1'",
    "'999,7'",
    "'50,1'",
    "0",
    "-1",
    "2147483647",
    "-2147483648",
    "9223372036854775807",
    "'nan'",
    "'inf'",
    "''",
    "'{'",
    "'[1,2'",
    "'{\"1\":true}'",
    "'9999-12-31 23:59:59'",
    "'0001-01-01 00:00:00'",
    "randomblob(64)",
    "zeroblob(100000)",
    "'"
    "1e400"
    "'",
};

// Builds 1 to 12 random edits as one SQL string. The hostile values are spliced in as SQL
// expressions, which is why the text ones carry their own quotes. keys must not be empty, since
// its size is used as a divisor.
std::string TamperSql(std::mt19937_64& rng, const std::vector<std::string>& keys)
{
    std::string sql;
    int edits = 1 + static_cast<int>(rng() % 12);
    for (int i = 0; i < edits; ++i)
    {
        const std::string& key = keys[rng() % keys.size()];
        std::string value = kHostile[rng() % std::size(kHostile)];
        int type = 1 + static_cast<int>(rng() % 4);
        switch (rng() % 5)
        {
        case 0:
            sql += "UPDATE prefs SET value = " + value + " WHERE key = '" + key + "';";
            break;
        case 1:
            sql += "UPDATE prefs SET type = " + std::to_string(type) + ", value = " + value +
                   " WHERE key = '" + key + "';";
            break;
        case 2:
            sql += "INSERT INTO prefs(key, type, value) VALUES(NULL, " + std::to_string(type) + ", " + value +
                   ");";
            break;
        case 3:
            sql += "DELETE FROM prefs WHERE key = '" + key + "';";
            break;
        default:
            // Writes a slot from 1 to 40 whether or not the valid save has it, so the game also
            // meets slots that it never stored itself.
            sql += "REPLACE INTO prefs(key, type, value) VALUES('role_heroinfo" +
                   std::to_string(1 + rng() % 40) + "', 3, " + value + ");";
        }
    }
    return sql;
}

std::vector<std::string> KeysOf(const fs::path& save)
{
    auto store = engine::SqliteStore::Open(save.string());
    return store->Keys();
}

enum class Mutation
{
    Truncate,
    FlipBytes,
    TamperValues
};

// Makes the damaged save at target from the valid bytes; false when the tamper could not be applied.
bool Mutate(Mutation m, std::mt19937_64& rng, const std::string& valid, const std::vector<std::string>& keys,
            const fs::path& target)
{
    RemoveSave(target);
    std::string bytes = valid;
    switch (m)
    {
    case Mutation::Truncate:
        // The added 1 allows every length from 0 to the full size, so an empty file and an uncut
        // one can both come up.
        bytes.resize(rng() % (bytes.size() + 1));
        WriteAll(target, bytes);
        return true;
    case Mutation::FlipBytes: {
        int flips = 1 + static_cast<int>(rng() % 32);
        for (int i = 0; i < flips; ++i)
        {
            // The mask runs from 1 to 255 and is never 0, so each flip changes its byte, although
            // a later flip on the same byte may undo it. bytes must not be empty; main checks that
            // beforehand.
            bytes[rng() % bytes.size()] ^= static_cast<char>(1 + rng() % 255);
        }
        WriteAll(target, bytes);
        return true;
    }
    case Mutation::TamperValues: {
        WriteAll(target, bytes);
        sqlite3* db = nullptr;
        bool ok = sqlite3_open(target.c_str(), &db) == SQLITE_OK &&
                  sqlite3_exec(db, TamperSql(rng, keys).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        // Closed on both outcomes, because SQLite usually hands back a handle even when opening
        // fails, and closing a null one does nothing.
        sqlite3_close(db);
        return ok;
    }
    }
    return false;
}

// Opens the save and plays on it through the console; every answer must be one JSON object.
bool Play(const fs::path& save, std::string& why)
{
    lapmerge::GameRun run(Options(save));
    if (!run.SaveError().empty())
    {
        return true; // refused with a message: a sound outcome
    }
    const char* script = "advance 5\nstate\nclock +3600\nadvance 3\ntap slot:1\nstate\nrestart\nadvance 2\n"
                         "state\nquit\n";
    try
    {
        auto answers = consoletest::Play(run, script);
        // The script has ten lines and each must give one answer, so a command that went silent or
        // answered twice shows up in the count.
        if (answers.size() != 10)
        {
            why = "expected 10 answers, got " + std::to_string(answers.size());
            return false;
        }
        for (const auto& a : answers)
        {
            // Only state has to succeed. Other commands, such as the tap on slot 1, may rightly be
            // refused on a damaged save.
            if (a.value("cmd", "") == "state" && !a.value("ok", false))
            {
                // A tampered save can bring invalid UTF-8 into an answer, and the default dump
                // would throw on it; replace keeps the report printable.
                why = "state failed: " + a.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                return false;
            }
        }
    }
    catch (const std::exception& e)
    {
        why = std::string("an answer is not JSON: ") + e.what();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int boots = 24, opens = 300;
    uint64_t seed = 1;
    double budget = 150;
    // Arguments are read in pairs. A last flag without a value is ignored, and an unknown flag is
    // skipped along with its value.
    for (int i = 1; i + 1 < argc; i += 2)
    {
        std::string flag = argv[i];
        if (flag == "--boots")
            boots = std::atoi(argv[i + 1]);
        else if (flag == "--opens")
            opens = std::atoi(argv[i + 1]);
        else if (flag == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (flag == "--budget")
            budget = std::atof(argv[i + 1]);
    }
    // As the app starts: every type and console command registered before any world.
    RegisterGameTypes();
    lapmerge::RegisterConsoleCommands();
    std::string pattern = (fs::temp_directory_path() / "lapmerge-savefuzz-XXXXXX").string();
    fs::path dir = mkdtemp(pattern.data());
    fs::path validPath = dir / "valid" / "save.db";
    fs::path casePath = dir / "case" / "save.db";
    fs::create_directories(validPath.parent_path());
    fs::create_directories(casePath.parent_path());
    engine::LogCapture quiet;
    {
        // The block ends the run, and with it the run's use of the save, before the bytes are
        // read.
        lapmerge::GameRun run(Options(validPath));
        consoletest::Play(run, "advance 20\nbuy 1\nbuy 1\nadvance 10\ntap slot:1\nadvance 10\nquit\n");
    }
    const std::string valid = ReadAll(validPath);
    // Read after the bytes were copied, so nothing that opening the store does to the file can
    // reach the copy used for the cases.
    const std::vector<std::string> keys = KeysOf(validPath);
    if (valid.empty() || keys.empty())
    {
        std::fprintf(stderr, "savefuzz: could not make the valid save\n");
        return 1;
    }
    // Both loops draw from this one generator, so repeating a game case takes the same seed and
    // the same number of store cases before it.
    std::mt19937_64 rng(seed);
    auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    int failures = 0, opened = 0, played = 0;
    // Many cheap cases through the store alone, then fewer through the whole game.
    for (int i = 0; i < opens && elapsed() < budget / 3; ++i, ++opened)
    {
        auto m = static_cast<Mutation>(rng() % 3);
        if (!Mutate(m, rng, valid, keys, casePath))
        {
            continue;
        }
        auto store = engine::SqliteStore::Open(casePath.string());
        // The results are not looked at: this loop fails only by crashing, hanging or a sanitizer
        // report. Each key is read as both types, and the write afterwards sends a commit through
        // the damaged file too.
        for (const auto& k : store->Keys())
        {
            store->GetString(k, "");
            store->GetInt(k, 0);
        }
        store->SetInt("fuzz", i);
        store->EndFrame();
    }
    for (int i = 0; i < boots && elapsed() < budget; ++i, ++played)
    {
        // Takes the mutations in turn rather than at random, so even a few game cases cover all
        // three: the default 24 give eight of each.
        auto m = static_cast<Mutation>(i % 3);
        if (!Mutate(m, rng, valid, keys, casePath))
        {
            continue;
        }
        std::string why;
        if (!Play(casePath, why))
        {
            ++failures;
            std::fprintf(stderr, "savefuzz: case %d (seed %llu, mutation %d): %s\n", i,
                         static_cast<unsigned long long>(seed), static_cast<int>(m), why.c_str());
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    std::printf("savefuzz: %d store cases, %d game cases, %d failure(s) in %.1f s\n", opened, played,
                failures, elapsed());
    // ctest judges the run by this exit code, and only failed game cases count towards it.
    return failures == 0 ? 0 : 1;
}
