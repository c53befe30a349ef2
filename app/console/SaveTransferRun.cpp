/*
 * Carries a save out of its store as text and back in again. Export opens the store, has
 * SaveTransfer turn it into text and sends that to standard output or through a temporary file to
 * its target. Import runs the other way: it reads a bounded amount of input and parses all of it
 * before the store is even opened, so a bad text cannot touch the save. Failures in both
 * directions end in Refuse, which prints to standard error and yields exit code 6; success yields
 * 0.
 */
#include "app/console/SaveTransferRun.h"

#include "engine/storage/SaveTransfer.h"
#include "engine/storage/SqliteStore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace lapmerge {
namespace {

namespace fs = std::filesystem;

int Refuse(const std::string& text)
{
    std::fprintf(stderr, "lapmerge: %s\n", text.c_str());
    return 6;
}

// Written beside the target and renamed over it, so a failed write leaves no half file.
bool WriteWhole(const std::string& file, const std::string& text)
{
    std::string part = file + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        // Text may sit in the stream's buffer until here, so a full disk may show only after the
        // flush. The test has to follow it.
        out.flush();
        if (!out)
        {
            std::error_code ec;
            fs::remove(part, ec);
            return false;
        }
    }
    std::error_code ec;
    // The part file lies in the same folder, hence normally on the same file system, where a
    // rename replaces the target in one step. The stream is already closed by the end of the block
    // above, which some platforms require.
    fs::rename(part, file, ec);
    if (ec)
    {
        fs::remove(part, ec);
        return false;
    }
    return true;
}

} // namespace

int ExportSave(const std::string& savePath, const std::string& file)
{
    std::error_code ec;
    // With an error code, exists answers false instead of throwing, so a path that cannot be
    // examined is refused here too.
    if (!fs::exists(savePath, ec))
    {
        return Refuse("there is no save at " + savePath + " to export");
    }
    auto store = engine::SqliteStore::Open(savePath);
    if (!store->OpenError().empty())
    {
        return Refuse(store->OpenError());
    }
    if (auto notice = store->OpeningNotice(); !notice.empty())
    {
        // Goes to standard error because standard output may be carrying the export itself.
        std::fprintf(stderr, "lapmerge: %s\n", notice.c_str());
    }
    std::string text = engine::SaveTransfer::Export(*store, kGameSaveVersion);
    if (file == "-")
    {
        std::cout << text << std::flush;
        return std::cout ? 0 : Refuse("cannot write the export to standard output");
    }
    if (!WriteWhole(file, text))
    {
        return Refuse("cannot write the export to " + file);
    }
    std::printf("lapmerge: exported %zu entries of %s to %s\n", store->Values().size(), savePath.c_str(),
                file.c_str());
    return 0;
}

namespace {

// No export of a save comes near this; a larger input (a device, a wrong file) is refused unread.
constexpr size_t kMaxImportBytes = size_t(16) << 20;

// Reads at most kMaxImportBytes of in into text; false when there is more, or when reading fails.
bool ReadLimited(std::istream& in, std::string& text)
{
    char chunk[65536];
    // A read that comes up short fails but still reports its bytes in gcount, so the second
    // condition saves the tail. For 70000 bytes the first pass takes 65536, the second fails with
    // 4464 and appends them, and the third gets 0 and ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
    {
        text.append(chunk, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxImportBytes)
        {
            return false;
        }
    }
    // Tells the end of the input from a read error, which also ends the loop.
    return in.eof();
}

} // namespace

int ImportSave(const std::string& savePath, const std::string& file)
{
    std::string text;
    std::string limit = " (an exported save is at most " + std::to_string(kMaxImportBytes >> 20) + " MiB)";
    if (file == "-")
    {
        if (!ReadLimited(std::cin, text))
        {
            return Refuse("standard input is not an exported save" + limit + "; the save is unchanged");
        }
    }
    else
    {
        std::error_code ec;
        // Some systems open a directory as a stream and fail only on reading it, so it is caught
        // here to give a clearer message.
        if (fs::is_directory(file, ec))
        {
            return Refuse(file + " is a directory, not an exported save; the save is unchanged");
        }
        std::ifstream in(file, std::ios::binary);
        if (!in)
        {
            return Refuse("cannot read " + file + "; the save is unchanged");
        }
        if (!ReadLimited(in, text))
        {
            return Refuse("cannot import " + file + ": it is not an exported save" + limit +
                          "; the save is unchanged");
        }
    }
    std::string error;
    auto rows = engine::SaveTransfer::Import(text, kGameSaveVersion, error);
    if (!rows)
    {
        return Refuse("cannot import " + file + ": " + error + "; the save is unchanged");
    }
    auto store = engine::SqliteStore::Open(savePath);
    if (!store->OpenError().empty())
    {
        return Refuse(store->OpenError() + "; nothing was imported");
    }
    std::string backup, why;
    if (!engine::SaveTransfer::WriteInto(*store, *rows, backup, why))
    {
        return Refuse(why);
    }
    // The joined backup text is a temporary that lives until the end of this whole statement, so
    // its c_str() is still valid while printf runs.
    std::printf("lapmerge: imported %zu entries into %s%s\n", rows->size(), savePath.c_str(),
                backup.empty() ? "" : (" (the previous save is kept as " + backup + ")").c_str());
    return 0;
}

} // namespace lapmerge
