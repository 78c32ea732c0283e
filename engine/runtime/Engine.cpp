/*
 * Drives the game from start to finish: it reads the project file, owns the services and the
 * single Scene, swaps that scene's contents on a load and runs each frame's phases in a fixed
 * order. The constructor builds the services in the order they depend on one another and hands
 * them to the scene. The load functions read a complete SceneDesc before ReplaceScene touches what
 * is running, so a refused scene leaves the old one as it was. Delayed loads wait in pendingScene_
 * until the end of Frame.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/TextFile.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/platform/Settings.h"

namespace engine {

// More fixed steps than this in one frame would only fall further behind (a debugger stop,
// a slow device); the rest of the time is dropped.
static constexpr int kMaxFixedStepsPerFrame = 8;

// The order of the body matters: ReadProject fills the layer table before templates and scene are
// handed it, and Settings must exist before the scene receives a reference to it.
Engine::Engine(Options options)
    : options_(std::move(options)),
      project_(std::make_unique<nlohmann::json>(nlohmann::json::object())),
      registry_(std::make_unique<Registry>()) {
    log_.SetEcho(options_.echoLog);
    ReadProject();
    std::filesystem::path settingsFile;
    // With no dataDir the path stays empty, and Settings is built on an empty path instead of a
    // stray settings.json in the working folder.
    if (!options_.dataDir.empty()) settingsFile = options_.dataDir / "settings.json";
    settings_ = std::make_unique<Settings>(settingsFile, log_);
    templates_ =
        std::make_unique<TemplateLibrary>(options_.assetsDir / "templates", *registry_, layers_, assets_);
    scene_ = std::make_unique<Scene>(SceneServices{*this, time_, log_, *settings_, layers_});
}

Engine::~Engine() {
    // The scene goes first, while settings and log still exist, so anything its teardown stores is
    // covered by the forced flush that follows.
    scene_.reset();
    if (settings_) settings_->Flush(true);
}

// A missing file is only remembered in projectProblem_, while an unreadable or malformed one is
// logged at once and marked as named, so NameProjectProblem won't repeat it. In these cases the
// engine carries on with the default layers.
void Engine::ReadProject() {
    std::filesystem::path file = options_.assetsDir / "project.json";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        // Said only if a scene then fails on it (a folder of test scenes needs none).
        projectProblem_ = file.string() + " is missing";
        return;
    }
    std::string text, why;
    if (!ReadTextFile(file, text, why)) {
        log_.Error(why + "; using the default layers");
        projectProblem_ = why;
        projectNamed_ = true;
        return;
    }
    // The false argument turns parse exceptions off: bad JSON comes back as a discarded value,
    // tested on the next line.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log_.Error(file.string() + ": not a JSON object; using the default layers");
        projectProblem_ = file.string() + ": not a JSON object";
        projectNamed_ = true;
        return;
    }
    *project_ = doc;
    if (auto layers = doc.find("layers"); layers != doc.end()) {
        if (!layers->is_array() || layers->size() > size_t(LayerTable::kMaxLayers)) {
            log_.Error(file.string() + ": \"layers\" must be a list of at most 32 names");
        } else {
            // A layer's number is its place in the list. An entry that isn't a string is skipped
            // but still uses up its number: ["A", null, "B"] names layers 0 and 2 and leaves layer
            // 1 alone.
            for (size_t i = 0; i < layers->size(); ++i)
                if ((*layers)[i].is_string()) layers_.SetLayer(int(i), (*layers)[i].get<std::string>());
        }
    }
    // "ignoreCollisions": [["Player", "PlayerOnly"], ...] lists the layer pairs that never touch.
    if (auto pairs = doc.find("ignoreCollisions"); pairs != doc.end() && pairs->is_array()) {
        for (const auto& p : *pairs) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string()) {
                log_.Error(file.string() + ": \"ignoreCollisions\" entries are pairs of layer names");
                continue;
            }
            // Names are looked up after "layers" has been applied, so pairs can use the project's
            // own names. A negative index means the name is unknown; that pair is logged and the
            // rest still count.
            int a = layers_.NameToLayer(p[0].get<std::string>()),
                b = layers_.NameToLayer(p[1].get<std::string>());
            if (a < 0 || b < 0)
                log_.Error(file.string() + ": \"ignoreCollisions\" names an unknown layer in " + p.dump());
            else
                layers_.SetCollides(a, b, false);
        }
    }
}

// The installer is run once and not stored, so whatever it captures by reference needs to live
// only for this call, unless the systems it adds keep it.
void Engine::AddSystemInstaller(const std::function<void(Scene&)>& installer) {
    installer(*scene_);
}

bool Engine::HasScene(const std::string& name) const {
    // Names with a slash or ".." are refused before a path is built, so "../x" and "sub/level"
    // both count as no scene.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(options_.assetsDir / "scenes" / (name + ".json"), ec);
}

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code overload a missing folder gives an empty list instead of an exception.
    // Directory order is unspecified, hence the sort below.
    for (const auto& entry : std::filesystem::directory_iterator(options_.assetsDir / "scenes", ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::string& Engine::activeSceneName() const {
    return scene_->name();
}

bool Engine::ReadScene(const std::string& name, SceneDesc& out, std::string& error) {
    if (!HasScene(name)) {
        error = "no scene \"" + name + "\" in " + (options_.assetsDir / "scenes").string();
        return false;
    }
    SceneFile reader(*registry_, layers_, assets_, *templates_);
    return reader.ReadScene(options_.assetsDir / "scenes" / (name + ".json"), name, out, error);
}

bool Engine::LoadScene(const std::string& name) {
    SceneDesc desc;
    std::string error;
    if (!ReadScene(name, desc, error)) {
        NameProjectProblem();
        log_.Error("scene \"" + name + "\" refused: " + error);
        // Stays set after a later successful load, so it tells of the last refusal and not of the
        // current state.
        lastRefusal_ = {name, error};
        return false;
    }
    if (!desc.warnings.empty()) NameProjectProblem();
    // A scene with thousands of faults (every object on a layer the project lacks) says the
    // first ones and how many more: the cause is among the first.
    constexpr size_t kWarningLines = 20;
    // With 25 warnings, 20 are logged here and the line below reports 5 more.
    for (size_t i = 0; i < desc.warnings.size() && i < kWarningLines; ++i) log_.Error(desc.warnings[i]);
    if (desc.warnings.size() > kWarningLines)
        log_.Error("scene \"" + name + "\": " + std::to_string(desc.warnings.size() - kWarningLines) +
                   " more problems like these");
    ReplaceScene(name, desc);
    log_.Info("scene \"" + name + "\" loaded");
    return true;
}

void Engine::NameProjectProblem() {
    if (projectProblem_.empty() || projectNamed_) return;
    projectNamed_ = true;
    log_.Error(projectProblem_ +
               ": scenes get only the default layers, so names of other layers are unknown");
}

bool Engine::LoadSceneFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        log_.Error("scene file " + file.string() + " refused: no such file");
        return false;
    }
    std::string name = file.stem().string();
    SceneDesc desc;
    std::string error;
    SceneFile reader(*registry_, layers_, assets_, *templates_);
    if (!reader.ReadScene(file, name, desc, error)) {
        log_.Error("scene file " + file.string() + " refused: " + error);
        return false;
    }
    ReplaceScene(name, desc);
    log_.Info("scene \"" + name + "\" loaded from " + file.string());
    return true;
}

void Engine::ReplaceScene(const std::string& name, const SceneDesc& desc) {
    // A scene change is where writes the disk refused are tried again.
    settings_->Flush(true);
    scene_->Clear();
    // The systems outlive the scene's contents, so this is their chance to drop what belonged to
    // the old objects. It runs after Clear and before Populate, and the name is set before the new
    // objects wake.
    for (auto& s : scene_->systems()) s->OnSceneLoad();
    scene_->SetName(name);
    scene_->Populate(desc);
}

void Engine::ClearScene() {
    scene_->Clear();
}

// An empty pendingScene_ means no request, so asking for an empty name does nothing.
void Engine::LoadSceneAsync(const std::string& name) {
    // The first request of a frame wins, as a second load would only undo the first.
    if (pendingScene_.empty()) pendingScene_ = name;
}

void Engine::Frame(float seconds) {
    Scene& scene = *scene_;
    time_.frameCount++;
    time_.unscaledDeltaTime = seconds;
    time_.unscaledTime += seconds;
    // A hold from outside (an advert on the screen) stops game time as a time scale of 0 would.
    const float scale = time_.outsideHolds > 0 ? 0.0f : time_.timeScale;
    time_.deltaTime = seconds * scale;
    time_.time += time_.deltaTime;

    for (auto& s : scene.systems()) s->OnInput();
    for (auto& s : scene.systems()) s->OnUi();

    if (scale > 0) {
        fixedAccumulator_ += time_.deltaTime;
        int steps = 0;
        // The small tolerance keeps rounding in the float-to-double sums from putting off a step
        // that is due. With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01
        // over to the next frame.
        while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime) {
            fixedAccumulator_ -= time_.fixedDeltaTime;
            // Eight steps run; the ninth trips this test before any system sees it, and the
            // backlog is cleared.
            if (++steps > kMaxFixedStepsPerFrame) {
                fixedAccumulator_ = 0;
                break;
            }
            // What was made since the last step (by a button, an Update, a contact handler)
            // starts first: nothing meets a contact before its Start.
            scene.RunStart();
            for (auto& s : scene.systems()) s->OnFixedStep(time_.fixedDeltaTime);
        }
    }

    // Needed even after the loop: it starts what the last fixed step made, and on frames without a
    // fixed step it is the only Start phase before Update.
    scene.RunStart();
    scene.RunUpdate();
    scene.RunRoutines();
    scene.RunLateUpdate();
    for (auto& s : scene.systems()) s->OnLate();
    for (auto& s : scene.systems()) s->OnRender();

    scene.RunEndOfFrame();
    for (auto& s : scene.systems()) s->OnEndOfFrame();
    settings_->Flush();
    if (!pendingScene_.empty()) {
        // The request is taken out before loading, so a LoadSceneAsync call made while the new
        // scene wakes is kept for the end of the next frame.
        std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        LoadScene(next);
    }
}

// Quit is checked between frames, so a frame that asks for it still runs to its end.
void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) Frame(kHeadlessFrame);
}

}  // namespace engine
