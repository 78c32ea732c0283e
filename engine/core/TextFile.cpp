/*
 * Loads whole regular files into strings, reporting failure through the return value and an error
 * text that begins with the path. OpenRegularFile vets what it opened, ReadRegularFile sizes the
 * buffer from the descriptor and fills it, and ReadTextFile passes straight through, so text
 * arrives without any conversion.
 */
#include "engine/core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

int OpenRegularFile(const std::filesystem::path& path, std::string& error) {
    // O_NONBLOCK: opening a named pipe with no writer returns at once instead of waiting.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = path.string() + ": cannot be opened (" + std::strerror(errno) + ")";
        return -1;
    }
    struct stat st {};
    // The check is made on the open descriptor, so it holds for the very file that is read, even
    // if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        error = path.string() + ": cannot be opened (" +
                (folder ? "it is a folder" : "it is not a regular file") + ")";
        return -1;
    }
    // Regular files never block; reads go back to the usual blocking mode all the same.
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool ReadRegularFile(const std::filesystem::path& path, std::string& bytes, std::string& error,
                     size_t maxBytes) {
    bytes.clear();
    int fd = OpenRegularFile(path, error);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size < 0) {
        ::close(fd);
        error = path.string() + ": cannot be read";
        return false;
    }
    // Tested before the resize, so an oversized file costs no memory.
    if (size_t(st.st_size) > maxBytes) {
        ::close(fd);
        error = path.string() + ": too large (" + std::to_string(st.st_size) + " bytes)";
        return false;
    }
    bytes.resize(size_t(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A read may return less than asked: 100 bytes can come as 60 and then 40. Getting 0 after
        // the 60 means the file shrank, and the call fails.
        if (n <= 0) break;
        done += size_t(n);
    }
    ::close(fd);
    if (done != bytes.size()) {
        bytes.clear();
        error = path.string() + ": cannot be read";
        return false;
    }
    return true;
}

bool ReadTextFile(const std::filesystem::path& path, std::string& text, std::string& error, size_t maxBytes) {
    return ReadRegularFile(path, text, error, maxBytes);
}

}  // namespace engine
