// Feeds arbitrary bytes to the scene and template readers, with a real headless engine whose
// assets are the small project in fuzz/fixtures (layers, a sprite sheet, a sound, an
// animation and templates, one nesting another), so that names of layers, assets, templates
// and object paths all resolve for real. A refused file must say why, naming the file; an
// accepted one is made into objects (the scene populated, the template instantiated) and
// two frames run over them, so that physics steps once and every phase sees them.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneInternals.h"
#include "engine/data/ObjectDesc.h"
#include "engine/data/SceneFile.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/runtime/Engine.h"
#include "fuzz/FuzzHarness.h"
#include "game/Register.h"

namespace {

const bool kShow = fuzz::Showing();

void Show(const char* what, bool read, const std::string& error) {
    if (kShow) std::fprintf(stderr, "%s: %s\n", what, read ? "accepted" : error.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = fuzz::FuzzEngine("scene");
    nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    engine::SceneFile reader(engine.registry(), engine.layers(), engine.assets(), engine.templates());

    const std::string sceneFile = "fuzz/scenes/Input.json";
    engine::SceneDesc scene;
    scene.name = "Input";
    std::string error;
    bool sceneRead = reader.ReadSceneJson(doc, sceneFile, scene, error);
    Show("scene", sceneRead, error);
    if (!sceneRead && !fuzz::NamesFile(error, sceneFile)) std::abort();  // every refusal says why, and where

    const std::string templateFile = "fuzz/templates/Input.json";
    engine::Template tpl;
    tpl.name = "Input";
    error.clear();
    bool templateRead = reader.ReadTemplateJson(doc, templateFile, tpl, error);
    Show("template", templateRead, error);
    if (!templateRead && !fuzz::NamesFile(error, templateFile)) std::abort();
    tpl.ready = true;

    if (sceneRead) {
        engine::SceneInternals::Load(engine.scene(), scene.name, scene);
        engine.RunFrames(2);
    }
    if (templateRead) {
        engine.scene().Instantiate(tpl, {1, 2, 0});
        engine.RunFrames(2);
    }

    fuzz::ShowLog(engine);

    // Back to an empty world for the next input.
    engine::SceneInternals::Clear(engine.scene());
    engine.RunFrames(1);
    engine.log().Clear();
    game::ResetSharedState();
    return 0;
}
