/*
 * Builds one headless engine per process on the first call and returns that same engine
 * afterwards, so a name passed on later calls changes nothing. The data folder sits in memory
 * where /dev/shm exists, and the process id in its name keeps fuzzers running side by side apart.
 */
#include "fuzz/FuzzHarness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/runtime/Modules.h"
#include "game/Register.h"

namespace fuzz {

namespace fs = std::filesystem;

engine::Engine& FuzzEngine(const std::string& name) {
    static engine::Engine* engine = [&name] {
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path data = base / ("fruitrun-fuzz-" + name + "-" + std::to_string(getpid()));
        fs::create_directories(data);
        static const fs::path folder = data;  // outlives the handler below
        // atexit takes a plain function pointer, so the lambda can capture nothing and reaches the
        // path through the static.
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        });
        auto* e = new engine::Engine(engine::Engine::Options{FRUITRUN_FUZZ_ASSETS, data, false});
        engine::InstallEngineModules(*e, engine::Backend::Headless);
        game::RegisterGame(*e);
        return e;
    }();
    return *engine;
}

bool Showing() {
    static const bool show = std::getenv("FRUITRUN_FUZZ_SHOW") != nullptr;
    return show;
}

bool NamesFile(const std::string& text, const std::string& file) {
    // compare clips the range to the text's length, so a text shorter than the name just compares
    // unequal.
    return !text.empty() && text.compare(0, file.size(), file) == 0;
}

void ShowLog(engine::Engine& engine) {
    if (!Showing()) return;
    for (const auto& line : engine.log().Lines()) std::fprintf(stderr, "  log: %s\n", line.text.c_str());
}

}  // namespace fuzz
