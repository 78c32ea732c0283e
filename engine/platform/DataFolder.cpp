#include "engine/platform/DataFolder.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

namespace {

// Both names are one file: a move that stopped between its link and its unlink.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace

DataFolderMove MoveOldDataFolder(const std::filesystem::path& old, const std::filesystem::path& folder) {
    DataFolderMove result;
    std::error_code ec;
    if (!std::filesystem::is_directory(old, ec)) return result;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(old, ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    for (const auto& from : files) {
        std::filesystem::path to = folder / from.filename();
        // link() refuses a name that exists, so a file already in the data folder is never
        // replaced; the old one goes only once the new name holds it.
        if (::link(from.c_str(), to.c_str()) != 0) {
            int error = errno;
            if (error == EEXIST && SameFile(from, to)) {
                ::unlink(from.c_str());
                result.moved.push_back(from.string() + " -> " + to.string());
            } else if (error == EEXIST) {
                result.left.push_back(from.string() + " stays: " + to.string() + " already exists");
            } else {
                result.left.push_back(from.string() + " stays: cannot move it to " + to.string() + " (" +
                                      std::strerror(error) + ")");
            }
            continue;
        }
        ::unlink(from.c_str());
        result.moved.push_back(from.string() + " -> " + to.string());
    }
    if (result.left.empty() && std::filesystem::is_empty(old, ec)) std::filesystem::remove(old, ec);
    return result;
}

}  // namespace engine
