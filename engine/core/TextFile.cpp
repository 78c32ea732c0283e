/*
 * Reads a whole regular file into a string within a size limit. Each failure it reports returns
 * false with text empty and a message in error; on success error is left untouched.
 */
#include "engine/core/TextFile.h"

#include <exception>
#include <fstream>

namespace engine {

bool ReadTextFile(const std::filesystem::path& path, std::string& text, std::string& error, size_t maxBytes) {
    text.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path.string() + ": cannot be opened" +
                (std::filesystem::is_directory(path, ec) ? " (it is a folder)" : "");
        return false;
    }
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = path.string() + ": cannot be opened";
            return false;
        }
        in.seekg(0, std::ios::end);
        // tellg gives -1 on failure, hence the signed type and the test before the cast.
        std::streamoff size = in.tellg();
        if (size < 0) {
            error = path.string() + ": cannot be read";
            return false;
        }
        // Checked before resize so an oversized file costs no memory; exactly maxBytes is
        // accepted.
        if (size_t(size) > maxBytes) {
            error = path.string() + ": too large (" + std::to_string(size) + " bytes)";
            return false;
        }
        in.seekg(0);
        text.resize(size_t(size));
        // An empty file skips the read and succeeds with empty text.
        if (size > 0 && !in.read(text.data(), size)) {
            text.clear();
            error = path.string() + ": cannot be read";
            return false;
        }
    } catch (const std::exception& e) {
        text.clear();
        error = path.string() + ": cannot be read (" + e.what() + ")";
        return false;
    }
    return true;
}

}  // namespace engine
