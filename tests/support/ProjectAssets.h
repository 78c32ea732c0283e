#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestEnv.h"

namespace testing_support {

/// The project's own assets with a fixture folder's scenes and test-only files beside them, in
/// a temporary folder of links (nothing is copied). A fixture thus plays the real templates,
/// animations, sheets and sounds, and cannot drift from them: a fixture file named like one of
/// the project's is refused (listed in `clashes`, and the project's file played instead), so
/// it never holds a second copy.
class ProjectAssets {
public:
    /// `fixtures`: the fixture folder, from the project's source folder.
    explicit ProjectAssets(const std::string& fixtures);
    const std::filesystem::path& path() const { return temp_.path(); }
    /// Fixture files that would hide a project file of the same name, from the fixture folder.
    const std::vector<std::string>& clashes() const { return clashes_; }

private:
    void Merge(const std::filesystem::path& project, const std::filesystem::path& fixture,
               const std::filesystem::path& out, const std::string& shown);
    TempFolder temp_;
    std::vector<std::string> clashes_;
};

}  // namespace testing_support
