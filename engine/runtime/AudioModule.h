#pragma once
#include "engine/runtime/Modules.h"

namespace engine {

class Engine;

/// Sound: the AudioClip loader (assets/sounds/NAME.wav or NAME.ogg), the AudioSource
/// component with its fields and callable methods (Play, Stop), and an AudioSystem in every
/// scene, on the sound card (Window) or on a headless record (Headless).
void InstallAudio(Engine& engine, Backend backend);

}  // namespace engine
