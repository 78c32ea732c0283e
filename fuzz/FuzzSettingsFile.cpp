// Feeds arbitrary bytes to the stored-settings reader as the settings file. Besides never
// crashing, a damaged file must be reported in the log with its path, and a file it accepts
// must come back unchanged after a change is written: every value read from it reads the
// same from the rewritten file, which a fresh reader accepts without complaint.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own; in memory where the machine has /dev/shm, since every
// Flush syncs the file to the disk.
const fs::path& Folder() {
    static const fs::path folder = [] {
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path f = base / ("fruitrun-fuzz-settings-" + std::to_string(getpid()));
        fs::create_directories(f);
        static const fs::path kept = f;  // outlives the handler below
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(kept, ignored);
        });
        return f;
    }();
    return folder;
}

// FRUITRUN_FUZZ_SHOW=1 tells, for each input, what the reader logged.
const bool kShow = std::getenv("FRUITRUN_FUZZ_SHOW") != nullptr;

void Show(const engine::Log& log) {
    if (!kShow) return;
    if (log.Lines().empty()) std::fprintf(stderr, "accepted\n");
    for (const auto& line : log.Lines()) std::fprintf(stderr, "log: %s\n", line.text.c_str());
}

bool HasErrorNaming(const engine::Log& log, const std::string& path) {
    for (const auto& line : log.Lines())
        if (line.level == engine::Log::Level::Error && line.text.find(path) != std::string::npos) return true;
    return false;
}

bool HasError(const engine::Log& log) {
    for (const auto& line : log.Lines())
        if (line.level == engine::Log::Level::Error) return true;
    return false;
}

struct Reading {
    std::string key;
    bool has;
    int32_t i;
    float f;
    std::string text;
};

Reading Read(const engine::Settings& settings, const std::string& key) {
    return {key, settings.HasKey(key), settings.GetInt(key), settings.GetFloat(key), settings.GetString(key)};
}

bool Same(const Reading& a, const Reading& b) {
    // Bitwise for floats: the file must give back exactly the value it held.
    return a.has == b.has && a.i == b.i && std::memcmp(&a.f, &b.f, sizeof a.f) == 0 && a.text == b.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path file = Folder() / "settings.json";
    std::error_code ec;
    fs::remove(file, ec);
    fs::remove(fs::path(file.string() + ".bad"), ec);
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }

    // The keys to read: the game's own and every key the file names, whatever its table.
    std::vector<std::string> keys = {"buttonDefault", "jumpPosX", "sliderValue", ""};
    nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_object())
        for (auto& [kind, table] : doc.items())
            if (table.is_object())
                for (auto& [key, value] : table.items()) keys.push_back(key);

    std::vector<Reading> before;
    {
        engine::Log log;
        log.SetEcho(false);
        engine::Settings settings(file, log);
        Show(log);
        if (HasError(log)) {
            // Refused: said once with the file's path; the settings start empty.
            if (!HasErrorNaming(log, file.string())) std::abort();
            for (const auto& key : keys)
                if (settings.HasKey(key)) std::abort();
        }
        for (const auto& key : keys) before.push_back(Read(settings, key));
        settings.SetInt("fuzzWritten", 7);
        settings.Flush();
        if (settings.dirty()) std::abort();
    }

    engine::Log log;
    log.SetEcho(false);
    engine::Settings again(file, log);
    if (HasError(log)) std::abort();  // what the reader wrote, it must read back
    if (again.GetInt("fuzzWritten") != 7) std::abort();
    for (const auto& r : before)
        if (r.key != "fuzzWritten" && !Same(r, Read(again, r.key))) std::abort();
    return 0;
}
