// What a save costs the frame it happens in, and what a load costs: the pot and the tally
// read the save file on every frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "game/progress/SaveFile.h"
#include "game/progress/SaveFileFormat.h"

namespace {

namespace fs = std::filesystem;

const game::GameData kRecord{2, 3, 1, 45000, 4, 1, 2, 12};

// A folder of its own for one benchmark, removed afterwards.
struct BenchFolder {
    explicit BenchFolder(const char* name)
        : path(fs::temp_directory_path() / ("fruitrun-bench-" + std::to_string(::getpid()) + "-" + name)) {
        fs::create_directories(path);
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

void BM_SaveGame(benchmark::State& state) {
    BenchFolder folder("save");
    engine::Log log;
    log.SetEcho(false);
    const fs::path file = folder.path / "save.sgd";
    game::GameData data = kRecord;
    for (auto _ : state) {
        ++data.score;
        if (!game::WriteSaveFile(file, data, log)) state.SkipWithError("the save file could not be written");
    }
    state.SetItemsProcessed(state.iterations());
}
// A save waits for the disk (the file and its folder are flushed), so wall time is what counts.
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LoadGame(benchmark::State& state) {
    BenchFolder folder("load");
    engine::Log log;
    log.SetEcho(false);
    const fs::path file = folder.path / "save.sgd";
    game::WriteSaveFile(file, kRecord, log);
    for (auto _ : state) {
        game::SaveFileContents contents = game::ReadSaveFile(file, log);
        if (!contents.record) state.SkipWithError("the save file could not be read");
        benchmark::DoNotOptimize(contents);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

void BM_DecodeGameData(benchmark::State& state) {
    const std::vector<uint8_t> bytes = game::EncodeGameData(kRecord);
    for (auto _ : state) {
        std::optional<game::GameData> data = game::DecodeGameData(bytes, nullptr);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeGameData)->Unit(benchmark::kMicrosecond);

void BM_EncodeGameData(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<uint8_t> bytes = game::EncodeGameData(kRecord);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_EncodeGameData)->Unit(benchmark::kMicrosecond);

}  // namespace
