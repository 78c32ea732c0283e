#include "tests/support/ProjectAssets.h"

namespace testing_support {

namespace fs = std::filesystem;

ProjectAssets::ProjectAssets(const std::string& fixtures) {
    Merge(SourceDir() / "assets", SourceDir() / fixtures, temp_.path(), "");
}

// Links every entry of both folders into `out`; a folder both have is merged the same way.
void ProjectAssets::Merge(const fs::path& project, const fs::path& fixture, const fs::path& out,
                          const std::string& shown) {
    for (const auto& entry : fs::directory_iterator(project)) {
        fs::path name = entry.path().filename();
        fs::path own = fixture / name;
        if (!fs::exists(own)) {
            fs::create_symlink(entry.path(), out / name);
        } else if (entry.is_directory() && fs::is_directory(own)) {
            fs::create_directory(out / name);
            Merge(entry.path(), own, out / name, shown + name.string() + "/");
        } else {  // the project's own file is the one played
            clashes_.push_back(shown + name.string());
            fs::create_symlink(entry.path(), out / name);
        }
    }
    for (const auto& entry : fs::directory_iterator(fixture))
        if (!fs::exists(out / entry.path().filename()) && !fs::exists(project / entry.path().filename()))
            fs::create_symlink(entry.path(), out / entry.path().filename());
}

}  // namespace testing_support
