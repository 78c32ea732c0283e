// Feeds arbitrary bytes to the scene and template readers, with a real headless engine whose
// assets are the small project in fuzz/fixtures (layers, a sprite sheet, a sound, an
// animation and templates, one nesting another), so that names of layers, assets, templates
// and object paths all resolve for real. A refused file must say why, naming the file; an
// accepted one is made into objects (the scene populated, the template instantiated) and
// two frames run over them, so that physics steps once and every phase sees them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneInternals.h"
#include "engine/data/ObjectDesc.h"
#include "engine/data/SceneFile.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"
#include "game/Register.h"

namespace {

namespace fs = std::filesystem;

engine::Engine& TheEngine() {
    // Made once and never destroyed: reading the fixture templates and assets once keeps
    // each run about the input alone.
    static engine::Engine* engine = [] {
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path data = base / ("fruitrun-fuzz-scene-" + std::to_string(getpid()));
        fs::create_directories(data);
        static const fs::path folder = data;  // outlives the handler below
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

// FRUITRUN_FUZZ_SHOW=1 tells, for each input, what the readers said and what the engine
// logged: the way to see why a seed or a crashing input is refused.
const bool kShow = std::getenv("FRUITRUN_FUZZ_SHOW") != nullptr;

void Show(const char* what, bool read, const std::string& error) {
    if (kShow) std::fprintf(stderr, "%s: %s\n", what, read ? "accepted" : error.c_str());
}

bool NamesFile(const std::string& error, const std::string& file) {
    return !error.empty() && error.compare(0, file.size(), file) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = TheEngine();
    nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    engine::SceneFile reader(engine.registry(), engine.layers(), engine.assets(), engine.templates());

    const std::string sceneFile = "fuzz/scenes/Input.json";
    engine::SceneDesc scene;
    scene.name = "Input";
    std::string error;
    bool sceneRead = reader.ReadSceneJson(doc, sceneFile, scene, error);
    Show("scene", sceneRead, error);
    if (!sceneRead && !NamesFile(error, sceneFile)) std::abort();  // every refusal says why, and where

    const std::string templateFile = "fuzz/templates/Input.json";
    engine::Template tpl;
    tpl.name = "Input";
    error.clear();
    bool templateRead = reader.ReadTemplateJson(doc, templateFile, tpl, error);
    Show("template", templateRead, error);
    if (!templateRead && !NamesFile(error, templateFile)) std::abort();
    tpl.ready = true;

    if (sceneRead) {
        engine::SceneInternals::Load(engine.scene(), scene.name, scene);
        engine.RunFrames(2);
    }
    if (templateRead) {
        engine.scene().Instantiate(tpl, {1, 2, 0});
        engine.RunFrames(2);
    }

    if (kShow)
        for (const auto& line : engine.log().Lines()) std::fprintf(stderr, "  log: %s\n", line.text.c_str());

    // Back to an empty world for the next input.
    engine::SceneInternals::Clear(engine.scene());
    engine.RunFrames(1);
    engine.log().Clear();
    game::ResetSharedState();
    return 0;
}
