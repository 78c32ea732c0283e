// fruitrun: the game's entry point. Headless runs drive frames of exactly 1/60 s without a
// window or sound; the windowed game runs the real frame loop.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/CommandLine.h"
#include "app/FrameTrace.h"
#include "app/GameWindow.h"
#include "app/InputRecorder.h"
#include "app/InputScript.h"
#include "app/InstallPaths.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/data/ClassList.h"
#include "engine/data/LevelGuide.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Modules.h"
#include "engine/runtime/PlatformModule.h"
#include "game/Register.h"
#include "game/level/LevelCheck.h"
#include "game/records/Records.h"

namespace {

using Clock = std::chrono::steady_clock;

// When main began: the start of the program as far as the game can tell.
Clock::time_point gStart;

double MsSinceStart() {
    return std::chrono::duration<double, std::milli>(Clock::now() - gStart).count();
}

// Milestones on the way to the first frame, for --timing.
double gEngineReady = 0, gWindowReady = 0, gSceneReady = 0;

std::string FirstScene(engine::Engine& engine) {
    const auto& project = engine.project();
    if (auto it = project.find("firstScene"); it != project.end() && it->is_string())
        return it->get<std::string>();
    return "Entry";
}

bool IsSceneFile(const std::string& scene) {
    return std::filesystem::path(scene).extension() == ".json" || scene.find('/') != std::string::npos;
}

// Loads the scene asked for (or the project's first); 0 when it runs, else the exit code.
int StartScene(engine::Engine& engine, const app::CommandLine& cl) {
    std::string scene = cl.scene.empty() ? FirstScene(engine) : cl.scene;
    if (IsSceneFile(scene)) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(scene, ec)) {
            std::fprintf(stderr, "fruitrun: no scene file %s\n", scene.c_str());
            return 2;
        }
        return engine.LoadSceneFile(scene) ? 0 : 1;
    }
    if (!engine.HasScene(scene)) {
        std::fprintf(stderr, "unknown scene \"%s\"; the scenes are:", scene.c_str());
        for (const auto& name : engine.SceneNames()) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    return engine.LoadScene(scene) ? 0 : 1;
}

// Draws the frame the run ended on with the software rasteriser (no window needed), each
// logical pixel as `scale` × `scale` pixels.
int WriteScreenshot(engine::Engine& engine, const std::string& file, int scale = 1) {
    auto* rs = engine.scene().System<engine::RenderSystem>();
    if (!rs) {
        std::fprintf(stderr, "fruitrun: no renderer installed; cannot write %s\n", file.c_str());
        return 1;
    }
    engine::SoftwareRasterizer raster;
    raster.Render(rs->drawList());
    std::string error;
    if (!raster.SavePng(file, error, scale)) {
        std::fprintf(stderr, "fruitrun: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// The logical screen's height, for turning top-left pixel positions into the input's.
float ScreenHeight(engine::Engine& engine) {
    auto* rs = engine.scene().System<engine::RenderSystem>();
    return rs ? float(rs->screenHeight()) : 270.0f;
}

engine::InputDevice* Device(engine::Engine& engine) {
    auto* input = engine.scene().System<engine::Input>();
    return input ? &input->device() : nullptr;
}

// The files of a scripted or recorded run, opened before the first frame.
struct RunFiles {
    std::optional<app::InputScript> script;
    app::FrameTrace trace;
    app::InputRecorder recorder;
    bool tracing = false, recording = false;

    // 0 when everything could be opened, else the exit code (the message is printed).
    int Open(const app::CommandLine& cl) {
        std::string error;
        if (!cl.input.empty()) {
            script = app::InputScript::Load(cl.input, error);
            if (!script) {
                std::fprintf(stderr, "fruitrun: %s\n", error.c_str());
                return 2;
            }
        }
        if (!cl.trace.empty()) {
            if (!trace.Open(cl.trace, error)) {
                std::fprintf(stderr, "fruitrun: %s\n", error.c_str());
                return 2;
            }
            tracing = true;
        }
        if (!cl.record.empty()) {
            if (!recorder.Open(cl.record, cl.scene, error)) {
                std::fprintf(stderr, "fruitrun: %s\n", error.c_str());
                return 2;
            }
            recording = true;
        }
        return 0;
    }
    void Before(engine::Engine& engine, int frame) {
        engine::InputDevice* device = Device(engine);
        if (!device) return;
        if (script) script->Apply(frame, *device, ScreenHeight(engine));
        if (recording) recorder.Record(frame, *device, ScreenHeight(engine));
    }
    void After(engine::Engine& engine, int frame) {
        if (tracing) trace.Write(frame, engine);
    }
    // 0, or 1 when a file could not be written whole.
    int Close() {
        int rc = 0;
        std::string error;
        if (!trace.Close(error)) {
            std::fprintf(stderr, "fruitrun: %s\n", error.c_str());
            rc = 1;
        }
        if (!recorder.Close(error)) {
            std::fprintf(stderr, "fruitrun: %s\n", error.c_str());
            rc = 1;
        }
        return rc;
    }
};

int RunHeadless(engine::Engine& engine, const app::CommandLine& cl, RunFiles& files) {
    std::vector<std::pair<int, engine::Key>> presses;
    for (const auto& press : cl.presses) {
        engine::Key key = engine::KeyFromName(press.key);
        if (key == engine::Key::None) {
            std::fprintf(stderr, "fruitrun: --press: no key named \"%s\"\n", press.key.c_str());
            return 2;
        }
        presses.emplace_back(press.frame, key);
    }
    // The window the run pretends to fill gives the logical screen, as a real window would.
    int scale = 1;
    auto* rs = engine.scene().System<engine::RenderSystem>();
    if (rs && cl.windowWidth > 0) {
        engine::RenderConfig::Screen screen = rs->config().ScreenFor(cl.windowWidth, cl.windowHeight);
        rs->SetScreenSize(screen.width, screen.height);
        scale = screen.scale;
    }
    // Nobody sees a headless frame: only the one a screenshot writes, the last, is drawn.
    // With --until-scene the last frame is not known beforehand, so each one is drawn.
    const bool drawEach = !cl.screenshot.empty() && !cl.untilScene.empty();
    if (rs) rs->SetDrawing(drawEach);
    if (int rc = StartScene(engine, cl)) return rc;
    int frames = cl.frames < 0 ? 60 : cl.frames;
    const Clock::time_point loopStart = Clock::now();
    const std::clock_t cpuStart = std::clock();
    int run = 0;
    for (int frame = 0; frame < frames && !engine.quitRequested(); ++frame, ++run) {
        if (rs && !cl.screenshot.empty() && frame == frames - 1) rs->SetDrawing(true);
        files.Before(engine, frame);
        // --press counts frames from 1.
        for (const auto& [at, key] : presses)
            if (at == frame + 1)
                if (engine::InputDevice* device = Device(engine)) device->Tap(key);
        engine.Frame(engine::Engine::kHeadlessFrame);
        files.After(engine, frame);
        if (frame == 0 && cl.timing)
            std::printf("fruitrun: first frame %.1f ms after start (headless)\n", MsSinceStart());
        if (!cl.untilScene.empty() && engine.activeSceneName() == cl.untilScene) {
            ++run;
            break;
        }
    }
    if (cl.timing && run > 0) {
        // Processor time as well as the clock's: on a machine shared with other work the
        // clock also counts the time the run waited for its core.
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - loopStart).count();
        double cpu = double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC;
        std::printf(
            "fruitrun: %d frames in %.1f ms, %.1f ms of processor time: %.0f frames a second of "
            "processor time (headless)\n",
            run, ms, cpu, cpu > 0 ? run * 1000.0 / cpu : 0.0);
    }
    int rc = files.Close();
    if (!cl.screenshot.empty() && WriteScreenshot(engine, cl.screenshot, scale) != 0) rc = 1;
    return rc;
}

int RunWindow(engine::Engine& engine, const app::CommandLine& cl, RunFiles& files) {
    std::string error;
    auto window = app::GameWindow::Open(engine, error);
    gWindowReady = MsSinceStart();
    if (!window) {
        std::fprintf(stderr,
                     "fruitrun: %s; to run without one: fruitrun --headless --scene NAME --frames N\n",
                     error.c_str());
        return 1;
    }
    if (int rc = StartScene(engine, cl)) return rc;
    gSceneReady = MsSinceStart();
    app::GameWindow::FrameHooks hooks;
    hooks.before = [&](int frame) { files.Before(engine, frame); };
    hooks.after = [&](int frame) { files.After(engine, frame); };
    // Recording and replaying step game time as headless runs do, so the two agree.
    hooks.fixedFrames = files.recording || files.script.has_value();
    // Sound and gamepads are set up just after the first picture is on the screen: the
    // title shows at once, and a click a few milliseconds in is all that could be missed.
    hooks.afterFirstFrame = [&] {
        double shown = MsSinceStart();
        if (auto* audio = engine.scene().System<engine::AudioSystem>()) audio->backend().Open();
        window->StartGamepads();
        if (cl.timing)
            std::printf(
                "fruitrun: first frame %.1f ms after start (engine ready %.1f, window %.1f, scene %.1f); "
                "sound and gamepads ready at %.1f ms; renderer \"%s\"\n",
                shown, gEngineReady, gWindowReady, gSceneReady, MsSinceStart(),
                window->rendererName().c_str());
    };
    int rc = window->Run(cl.frames, hooks);
    if (cl.frameStats) std::printf("fruitrun: %s\n", window->FrameStats().c_str());
    if (int closed = files.Close(); rc == 0) rc = closed;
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
    std::filesystem::path assets = app::AssetsOrComplain(cl, argv0);
    if (assets.empty()) return 1;
    engine::Engine engine({assets, {}, false});
    if (!InstallAll(engine, engine::Backend::Headless)) return 1;
    if (cl.listClasses == "json")
        std::printf("%s\n", engine::ClassListJson(engine.registry(), engine.layers()).dump(2).c_str());
    else
        std::printf("%s", engine::ClassListMarkdown(engine.registry(), engine.layers()).c_str());
    return 0;
}

// Checks one level without running it: every problem on its own line, then a summary.
int CheckLevel(const app::CommandLine& cl) {
    std::filesystem::path file = cl.checkLevel;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        std::printf("%s: cannot be opened\n", file.string().c_str());
        return game::LevelCheck::kUnreadable;
    }
    std::filesystem::path assets =
        cl.assetsDir.empty() ? game::AssetsFolderOf(file) : std::filesystem::path(cl.assetsDir);
    if (assets.empty()) {
        std::printf("%s: lies in no assets folder (none above it holds project.json)\n",
                    file.string().c_str());
        return game::LevelCheck::kUnreadable;
    }
    // Messages name files as the designer wrote them: a file given relative to where the check
    // runs is named so.
    if (std::filesystem::path rel = std::filesystem::relative(assets, ec);
        file.is_relative() && !ec && !rel.empty())
        assets = rel;
    engine::Engine engine({assets, {}, false});
    if (!InstallAll(engine, engine::Backend::Headless)) return game::LevelCheck::kUnreadable;
    game::LevelCheck check = game::CheckLevel(engine, file);
    for (const auto& p : check.problems) std::printf("%s\n", p.c_str());
    if (check.result == game::LevelCheck::kClean)
        std::printf("%s: no problems\n", file.string().c_str());
    else if (check.result == game::LevelCheck::kProblems)
        std::printf("%s: %zu problem%s\n", file.string().c_str(), check.problems.size(),
                    check.problems.size() == 1 ? "" : "s");
    return check.result;
}

}  // namespace

// --records: the records of the data folder as JSON on standard output (the records.json
// format, docs/records.md); nothing on the disk changes, not even for a damaged file.
int PrintRecords(const app::CommandLine& cl) {
    std::filesystem::path dataDir =
        cl.dataDir.empty() ? app::UserDataFolder() : std::filesystem::path(cl.dataDir);
    std::filesystem::path file = dataDir / "records.json";
    std::string error;
    std::optional<game::Records> records = game::ReadRecordsFile(file, error);
    if (!records) {
        std::fprintf(stderr, "fruitrun: records file %s is damaged: %s\n", file.string().c_str(),
                     error.c_str());
        return 1;
    }
    std::printf("%s", game::EncodeRecords(*records).c_str());
    return 0;
}

int main(int argc, char** argv) {
    gStart = Clock::now();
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
    if (cl->version) {
        std::printf("fruitrun %s\n", FRUITRUN_VERSION);
        return 0;
    }
    if (!cl->listClasses.empty()) return ListClasses(*cl, argv[0]);
    if (!cl->checkLevel.empty()) return CheckLevel(*cl);
    if (cl->records) return PrintRecords(*cl);
    if (cl->levelGuide) {
        std::filesystem::path assets = app::AssetsOrComplain(*cl, argv[0]);
        if (assets.empty()) return 1;
        engine::Engine engine({assets, {}, false});
        if (!InstallAll(engine, engine::Backend::Headless)) return 1;
        std::printf("%s", engine::LevelGuideTables(engine.registry(), engine.templates()).c_str());
        return 0;
    }
    if (!cl->headless && !app::GameWindow::DisplayPossible(error)) {
        std::fprintf(stderr,
                     "fruitrun: %s; to run without one: fruitrun --headless --scene NAME --frames N\n",
                     error.c_str());
        return 1;
    }
    // A malformed input script is refused before anything starts.
    RunFiles files;
    if (int rc = files.Open(*cl)) return rc;
    std::filesystem::path dataDir = cl->dataDir;
    if (dataDir.empty()) dataDir = app::UserDataFolder();
    if (dataDir.empty() || !engine::EnsureFolder(dataDir)) {
        std::fprintf(stderr, "fruitrun: no app data folder (%s); use --data-dir DIR\n",
                     dataDir.string().c_str());
        return 1;
    }
    std::filesystem::path assets = app::AssetsOrComplain(*cl, argv[0]);
    if (assets.empty()) return 1;
    engine::Engine engine({assets, dataDir, true});
    if (!InstallAll(engine, cl->headless ? engine::Backend::Headless : engine::Backend::Window)) return 1;
    engine::AdsMode ads = engine::AdsMode::Offline;
    if (engine::ParseAdsMode(cl->ads, ads) && ads == engine::AdsMode::Simulated)
        engine::UseSimulatedAds(engine, cl->adReward);
    gEngineReady = MsSinceStart();
    return cl->headless ? RunHeadless(engine, *cl, files) : RunWindow(engine, *cl, files);
}
