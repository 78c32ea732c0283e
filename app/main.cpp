// fruitrun: the game's entry point. Headless runs drive frames of exactly 1/60 s without a
// window or sound; the windowed game runs the real frame loop.
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameWindow.h"
#include "engine/core/Scene.h"
#include "engine/data/ClassList.h"
#include "engine/data/Registry.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"
#include "game/Register.h"

namespace {

std::filesystem::path FindAssets(const app::CommandLine& cl, const char* argv0) {
    if (!cl.assetsDir.empty()) return cl.assetsDir;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::weakly_canonical(argv0, ec);
    // Installed next to the program, or run from the build tree of the sources.
    for (std::filesystem::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
        if (std::filesystem::is_regular_file(dir / "assets" / "project.json", ec)) return dir / "assets";
    }
    return std::filesystem::path(FRUITRUN_SOURCE_DIR) / "assets";
}

std::string FirstScene(engine::Engine& engine) {
    const auto& project = engine.project();
    if (auto it = project.find("firstScene"); it != project.end() && it->is_string())
        return it->get<std::string>();
    return "Entry";
}

// Loads the scene asked for (or the project's first); 0 when it runs, else the exit code.
int StartScene(engine::Engine& engine, const app::CommandLine& cl) {
    std::string scene = cl.scene.empty() ? FirstScene(engine) : cl.scene;
    if (!engine.HasScene(scene)) {
        std::fprintf(stderr, "unknown scene \"%s\"; the scenes are:", scene.c_str());
        for (const auto& name : engine.SceneNames()) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    return engine.LoadScene(scene) ? 0 : 1;
}

// Draws the frame the run ended on with the software rasteriser (no window needed).
int WriteScreenshot(engine::Engine& engine, const std::string& file) {
    auto* rs = engine.scene().System<engine::RenderSystem>();
    if (!rs) {
        std::fprintf(stderr, "fruitrun: no renderer installed; cannot write %s\n", file.c_str());
        return 1;
    }
    engine::SoftwareRasterizer raster;
    raster.Render(rs->drawList());
    std::string error;
    if (!raster.SavePng(file, error)) {
        std::fprintf(stderr, "fruitrun: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int RunHeadless(engine::Engine& engine, const app::CommandLine& cl) {
    if (int rc = StartScene(engine, cl)) return rc;
    engine.RunFrames(cl.frames < 0 ? 60 : cl.frames);
    return cl.screenshot.empty() ? 0 : WriteScreenshot(engine, cl.screenshot);
}

int RunWindow(engine::Engine& engine, const app::CommandLine& cl) {
    std::string error;
    auto window = app::GameWindow::Open(engine, error);
    if (!window) {
        std::fprintf(stderr,
                     "fruitrun: %s; to run without one: fruitrun --headless --scene NAME --frames N\n",
                     error.c_str());
        return 1;
    }
    if (int rc = StartScene(engine, cl)) return rc;
    int rc = window->Run(cl.frames);
    if (rc == 0 && !cl.screenshot.empty()) rc = WriteScreenshot(engine, cl.screenshot);
    return rc;
}

// Installs every engine module and the game's classes. A registration that would lose fields
// stops the program here, before any scene, with the reason.
bool InstallAll(engine::Engine& engine, engine::Backend backend) {
    try {
        engine::InstallEngineModules(engine, backend);
        game::RegisterGame(engine);
    } catch (const engine::RegistrationError& e) {
        std::fprintf(stderr, "fruitrun: %s\n", e.what());
        return false;
    }
    auto problems = engine.registry().Problems();
    for (const auto& p : problems) std::fprintf(stderr, "fruitrun: %s\n", p.c_str());
    return problems.empty();
}

// Prints every component class with its fields, as docs/classes.md holds them.
int ListClasses(const app::CommandLine& cl, const char* argv0) {
    engine::Engine engine({FindAssets(cl, argv0), {}, false});
    if (!InstallAll(engine, engine::Backend::Headless)) return 1;
    if (cl.listClasses == "json")
        std::printf("%s\n", engine::ClassListJson(engine.registry(), engine.layers()).dump(2).c_str());
    else
        std::printf("%s", engine::ClassListMarkdown(engine.registry(), engine.layers()).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = app::ParseCommandLine(argc, argv, error);
    if (!cl) {
        std::fprintf(stderr, "fruitrun: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (cl->help) {
        std::printf("%s", app::Usage());
        return 0;
    }
    if (!cl->listClasses.empty()) return ListClasses(*cl, argv[0]);
    if (!cl->headless && !app::GameWindow::DisplayPossible(error)) {
        std::fprintf(stderr,
                     "fruitrun: %s; to run without one: fruitrun --headless --scene NAME --frames N\n",
                     error.c_str());
        return 1;
    }
    std::filesystem::path dataDir = cl->dataDir;
    if (dataDir.empty()) dataDir = engine::PreferenceFolder("fruitrun", "fruitrun");
    if (dataDir.empty() || !engine::EnsureFolder(dataDir)) {
        std::fprintf(stderr, "fruitrun: no app data folder (%s); use --data-dir DIR\n",
                     dataDir.string().c_str());
        return 1;
    }
    engine::Engine engine({FindAssets(*cl, argv[0]), dataDir, true});
    if (!InstallAll(engine, cl->headless ? engine::Backend::Headless : engine::Backend::Window)) return 1;
    return cl->headless ? RunHeadless(engine, *cl) : RunWindow(engine, *cl);
}
