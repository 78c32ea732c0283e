#include "app/InstallPaths.h"

#include <SDL.h>

#include <cstdio>

#include "engine/platform/DataFolder.h"

namespace app {

namespace {

// The folder the running program lies in (SDL asks the system, so a program started through
// PATH or a link is found where it really is).
std::filesystem::path ProgramFolder(const char* argv0) {
    std::filesystem::path folder;
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    } else {
        std::error_code ec;
        folder = std::filesystem::weakly_canonical(argv0, ec).parent_path();
    }
    return folder;
}

bool HoldsProject(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "project.json", ec);
}

}  // namespace

std::filesystem::path FindAssets(const app::CommandLine& cl, const char* argv0) {
    if (!cl.assetsDir.empty()) return cl.assetsDir;
    std::filesystem::path program = ProgramFolder(argv0);
    std::filesystem::path installed = (program / FRUITRUN_ASSETS_FROM_PROGRAM).lexically_normal();
    if (HoldsProject(installed)) return installed;
    std::filesystem::path build = std::filesystem::path(FRUITRUN_BUILD_DIR).lexically_normal();
    std::filesystem::path rel = program.lexically_normal().lexically_relative(build);
    if (!rel.empty() && *rel.begin() != "..") return std::filesystem::path(FRUITRUN_SOURCE_DIR) / "assets";
    for (std::filesystem::path dir = program; !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (HoldsProject(dir / "assets")) return dir / "assets";
    return {};
}

// The assets folder found, or a message and an empty path.
std::filesystem::path AssetsOrComplain(const app::CommandLine& cl, const char* argv0) {
    std::filesystem::path assets = FindAssets(cl, argv0);
    if (assets.empty())
        std::fprintf(stderr,
                     "fruitrun: the game's data is not installed beside the program (%s); use --assets "
                     "DIR\n",
                     (ProgramFolder(argv0) / FRUITRUN_ASSETS_FROM_PROGRAM).lexically_normal().c_str());
    else if (!HoldsProject(assets))
        std::fprintf(stderr, "fruitrun: %s holds no project.json; is it the game's assets folder?\n",
                     assets.c_str());
    return assets;
}

// The data folder of this version, ~/.local/share/fruitrun/, takes over the files of the one
// earlier versions used, ~/.local/share/fruitrun/fruitrun/, on the first start that finds it.
std::filesystem::path UserDataFolder() {
    std::filesystem::path folder = engine::PreferenceFolder("", "fruitrun");
    if (folder.empty()) return folder;
    engine::DataFolderMove move = engine::MoveOldDataFolder(folder / "fruitrun", folder);
    for (const auto& line : move.moved) std::printf("fruitrun: moved %s\n", line.c_str());
    for (const auto& line : move.left) std::fprintf(stderr, "fruitrun: %s\n", line.c_str());
    return folder;
}

}  // namespace app
