/*
 * Gives each test a scratch folder that lives as long as its object, and locates the source tree.
 */
#include "tests/support/TestEnv.h"

#include <unistd.h>

#include <atomic>
#include <random>

namespace testing_support {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The process id separates parallel test programs, the counter separates folders within one.
    path_ = std::filesystem::temp_directory_path() /
            ("fruitrun-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
             std::to_string(rd() % 100000));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload reports failure without throwing from the destructor.
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path SourceDir() {
    return FRUITRUN_SOURCE_DIR;
}

}  // namespace testing_support
