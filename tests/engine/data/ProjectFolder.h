#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TestEnv.h"

namespace data_tests {

/// A small project written into a temporary folder for one test: each file with its text,
/// and empty folders standing where files may be looked for.
class ProjectFolder {
public:
    explicit ProjectFolder(const std::map<std::string, std::string>& files,
                           const std::vector<std::string>& folders = {}) {
        for (const auto& [path, text] : files) {
            std::filesystem::create_directories((folder_.path() / path).parent_path());
            std::ofstream(folder_.path() / path) << text;
        }
        for (const auto& path : folders) std::filesystem::create_directories(folder_.path() / path);
    }
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    testing_support::TempFolder folder_;
};

}  // namespace data_tests
