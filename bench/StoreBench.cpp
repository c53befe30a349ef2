// The save's frame commit: a frame's writes kept pending and written in one transaction.
//   BM_FrameCommit/N: N keys changed in a frame, then the end of the frame
//   BM_FrameWithoutChanges: the end of a frame that changed nothing (most frames)
#include "engine/storage/SqliteStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

struct BenchSave
{
    std::filesystem::path dir;
    std::unique_ptr<engine::SqliteStore> store;
    BenchSave()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lapmerge-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        store = engine::SqliteStore::Open((dir / "save.db").string());
        // A save of a played game: a few hundred keys.
        for (int k = 0; k < 300; ++k)
        {
            store->SetString("key" + std::to_string(k), std::string(40, 'v'));
        }
        store->EndFrame();
    }
    ~BenchSave()
    {
        store.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_FrameCommit(benchmark::State& state)
{
    BenchSave save;
    int frame = 0;
    for (auto _ : state)
    {
        ++frame;
        for (int k = 0; k < state.range(0); ++k)
        {
            save.store->SetInt("key" + std::to_string(k), frame);
        }
        save.store->EndFrame();
    }
}
BENCHMARK(BM_FrameCommit)->Arg(1)->Arg(10)->Arg(100);

void BM_FrameWithoutChanges(benchmark::State& state)
{
    BenchSave save;
    for (auto _ : state)
    {
        save.store->EndFrame();
    }
}
BENCHMARK(BM_FrameWithoutChanges);

} // namespace
