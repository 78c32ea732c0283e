/*
 * Finds SDL's per-user folder and creates folders on demand, reporting failure as an empty path or
 * false.
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>

namespace engine {

std::filesystem::path PreferenceFolder(const std::string& organisation, const std::string& app) {
    char* raw = SDL_GetPrefPath(organisation.c_str(), app.c_str());
    if (!raw) return {};
    std::filesystem::path folder(raw);
    SDL_free(raw);
    return folder;
}

bool EnsureFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // create_directories also returns false for a folder that already exists, so the answer comes
    // from here.
    return std::filesystem::is_directory(folder, ec);
}

}  // namespace engine
