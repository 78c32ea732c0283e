/*
 * Sets up sound for an engine: picks the output, teaches the asset store to load clips, describes
 * the audio source component to the registry, and gives scenes an audio system. The clip loader
 * and the scene systems share one output, so clips are prepared by the same backend that the
 * scenes are given.
 */
#include "engine/runtime/AudioModule.h"

#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipFile.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/audio/MixerAudio.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

// Tries the .wav first, then the .ogg, and returns the first file that exists once it is read and
// prepared. A .wav that exists but fails to load ends the search with null; the .ogg is not tried
// in its place.
std::unique_ptr<AudioClip> LoadClip(const std::filesystem::path& folder, AudioBackend& backend,
                                    const std::string& name, std::string& error) {
    if (!AssetStore::SafeName(name) || name.find('\\') != std::string::npos) {
        error = "\"" + AssetStore::Shown(name) + "\" is not a sound name";
        return nullptr;
    }
    // With an error code, a failed file check counts as not found instead of throwing.
    std::error_code ec;
    for (const char* extension : {".wav", ".ogg"}) {
        // Appending the extension keeps dots in the name: "step.1" becomes "step.1.wav".
        std::filesystem::path file = folder / (name + extension);
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        auto clip = std::make_unique<AudioClip>();
        clip->name = name;
        if (!ClipFile::Read(file, *clip, error) || !backend.Prepare(*clip, error)) return nullptr;
        return clip;
    }
    error = "no sound \"" + name + "\" (" + (folder / name).string() + ".wav or .ogg)";
    return nullptr;
}

}  // namespace

void InstallAudio(Engine& engine, Backend backend) {
    std::shared_ptr<AudioBackend> output;
    if (backend == Backend::Window)
        output = std::make_shared<MixerAudio>(engine.log(),
                                              /*openNow=*/false);  // the app opens it after its first frame
    else
        output = std::make_shared<HeadlessAudio>();

    std::filesystem::path folder = engine.assetsDir() / "sounds";
    // Both captures are copies, because the loader outlives this function; the shared pointer
    // keeps the output alive for as long as the loader or an installer holds it.
    engine.assets().RegisterLoader<AudioClip>([folder, output](const std::string& name, std::string& error) {
        return LoadClip(folder, *output, name, error);
    });

    engine.registry()
        .Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip, "the sound Play starts; null plays nothing")
        .Field("loop", &AudioSource::loop, "Play repeats the clip until stopped")
        .Field("volume", &AudioSource::volume, "loudness, 0 to 1")
        .Field("playOnEnable", &AudioSource::playOnEnable,
               "starts the clip each time the source is switched on (also when its scene loads)")
        .Field("music", &AudioSource::music, "music: the music gain applies, else the effects gain")
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);

    // Runs per scene: each gets its own AudioSystem over the shared output.
    engine.AddSystemInstaller(
        [output](Scene& scene) { scene.AddSystem(std::make_unique<AudioSystem>(scene, output)); });
}

}  // namespace engine
