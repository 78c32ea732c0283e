#pragma once
// What the fuzzers that drive a whole headless engine share: the engine over the fixture
// project in fuzz/fixtures, the check that a message names its file, and the optional report
// of what each input did.
#include <string>

#include "engine/runtime/Engine.h"

namespace fuzz {

/// The headless engine with the game registered, its assets the fixture project and its data
/// folder a fresh temporary one named after `name` (removed at exit). Made once and never
/// destroyed: reading the fixture templates and assets once keeps each run about the input.
engine::Engine& FuzzEngine(const std::string& name);

/// FRUITRUN_FUZZ_SHOW=1 tells, for each input, what the readers said and what the engine
/// logged: the way to see why a seed or a crashing input is refused.
bool Showing();

/// Whether a message starts with the file's name (every refusal says where).
bool NamesFile(const std::string& text, const std::string& file);

/// When showing, writes every line the engine logged to standard error.
void ShowLog(engine::Engine& engine);

}  // namespace fuzz
