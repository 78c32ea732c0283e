#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

/// A fresh temporary folder for one test, removed when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// The project's source folder (for assets and fixtures).
std::filesystem::path SourceDir();

}  // namespace testing_support
