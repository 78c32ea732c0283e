#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

class Scene;
class Registry;
class Settings;
class TemplateLibrary;
struct SceneDesc;

/// The running engine: the services (log, time, registry, assets, stored settings, layers),
/// the active scene and the frame loop. Every frame runs the phases in one fixed order, the
/// same in the app and in headless tests.
class Engine {
public:
    struct Options {
        /// Folder with project.json, scenes/ and templates/.
        std::filesystem::path assetsDir;
        /// The app's private data folder (stored settings, save file).
        std::filesystem::path dataDir;
        bool echoLog = true;
    };
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& log() { return log_; }
    Time& time() { return time_; }
    Registry& registry() { return *registry_; }
    AssetStore& assets() { return assets_; }
    LayerTable& layers() { return layers_; }
    Settings& settings() { return *settings_; }
    TemplateLibrary& templates() { return *templates_; }
    Scene& scene() { return *scene_; }
    const std::filesystem::path& assetsDir() const { return options_.assetsDir; }
    const std::filesystem::path& dataDir() const { return options_.dataDir; }
    /// The whole of assets/project.json (engine modules read their own sections).
    const nlohmann::json& project() const { return *project_; }

    /// Runs `installer` on the scene at once, so a module adds its systems (the scene lives as
    /// long as the engine: a scene load clears it and fills it anew).
    void AddSystemInstaller(const std::function<void(Scene&)>& installer);

    // --- Scenes. ---
    /// Switches to the scene now: the old scene's objects and routines go, the new scene's
    /// objects are all made, then woken; they start in the next Start phase. A broken or
    /// unknown scene is refused (logged, false) and the old scene stays.
    bool LoadScene(const std::string& name);
    /// Like LoadScene, for a scene file anywhere (a tester's own scene, using the project's
    /// templates and assets); the scene is named after the file without its extension.
    bool LoadSceneFile(const std::filesystem::path& file);
    /// Asks for a switch at the end of this frame; the new scene starts in the next frame.
    void LoadSceneAsync(const std::string& name);
    /// Reads and checks a scene file without loading it.
    bool ReadScene(const std::string& name, SceneDesc& out, std::string& error);
    /// The old scene's objects go, the new ones of a checked description are made and woken,
    /// at once and without a frame: nothing starts (the level checker looks at what a level
    /// makes this way).
    void ReplaceScene(const std::string& name, const SceneDesc& desc);
    /// Destroys every object of the scene now.
    void ClearScene();
    bool HasScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;
    const std::string& activeSceneName() const;
    const std::string& pendingScene() const { return pendingScene_; }
    /// The last scene LoadScene refused and why (empty names when none was).
    struct Refusal {
        std::string scene;
        std::string error;
    };
    const Refusal& lastRefusal() const { return lastRefusal_; }

    // --- Frame. ---
    /// Runs one frame of `seconds` of real time through every phase.
    void Frame(float seconds);
    /// Headless driver: `count` frames of exactly 1/60 s.
    void RunFrames(int count);
    static constexpr float kHeadlessFrame = 1.0f / 60.0f;

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    void ReadProject();
    /// Says once what is wrong with project.json, when a scene has problems it may explain.
    void NameProjectProblem();
    Options options_;
    Log log_;
    Time time_;
    AssetStore assets_;
    LayerTable layers_;
    std::unique_ptr<nlohmann::json> project_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<TemplateLibrary> templates_;
    std::unique_ptr<Scene> scene_;
    double fixedAccumulator_ = 0;
    std::string pendingScene_;
    bool quitRequested_ = false;
    Refusal lastRefusal_;
    std::string projectProblem_;
    bool projectNamed_ = false;
};

}  // namespace engine
