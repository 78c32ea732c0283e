/*
 * Replaces files by writing the new content to a temporary sibling, flushing it and renaming it
 * over the target; also reads whole files and moves damaged ones aside. The string overloads of
 * the write lead to the one that fills a WriteFailure. Its steps each pass through a shared
 * counter first, which lets a test stop the sequence at a chosen step. Errors travel in errno, so
 * it must survive until the message is built.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/TextFile.h"

namespace engine {
namespace {

// The count runs on across writes: a complete one takes operations 0 to 6, so the next starts at
// 7.
int64_t operationLimit = -1;
int64_t operationsCounted = 0;

/// Counts one file operation; false when a test has "killed" the writer before it.
bool MayOperate() {
    // Refused operations count too, so once the limit is reached everything later is refused. With
    // limit 2 the removal (0) and creation (1) run and the write (2) does not, leaving an empty
    // temporary file.
    int64_t n = operationsCounted++;
    if (operationLimit >= 0 && n >= operationLimit) {
        errno = EINTR;
        return false;
    }
    return true;
}

bool Fail(WriteFailure* error, const std::string& what) {
    // Read first, since building the message may change errno.
    int code = errno;
    if (error) {
        error->message = what + ": " + std::strerror(code);
        error->code = code;
    }
    return false;
}

// Makes the rename itself durable. It reports nothing: the new file is already in place by then.
void SyncFolder(const std::filesystem::path& folder) {
    if (!MayOperate()) return;
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

/// Writes all of `bytes` to `fd`, taking short writes and interruptions.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // Zero bytes without an error would loop forever; EIO gives the caller a reason to report.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        written += size_t(n);
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         WriteFailure* error) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    // A temporary file left by a crash, or a link someone put at its name, goes first: the
    // new one is always created here, never opened through whatever stood at the name.
    if (!MayOperate()) return Fail(error, "cannot create " + tmp.string());
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) {
        struct stat st {};
        // Systems differ in the error for unlinking a directory; this settles on one code.
        if (::lstat(tmp.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) errno = EISDIR;
        return Fail(error, "cannot remove the stale " + tmp.string());
    }
    if (!MayOperate()) return Fail(error, "cannot create " + tmp.string());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create " + tmp.string());
    auto fail = [&](const std::string& what) {
        Fail(error, what);
        int code = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = code;
        return false;
    };
    // Fail, not the cleaning lambda: a killed process would leave its temporary file behind.
    if (!MayOperate()) return Fail(error, "cannot write " + tmp.string());
    if (!WriteAll(fd, bytes)) return fail("cannot write " + tmp.string());
    if (!MayOperate()) return Fail(error, "cannot flush " + tmp.string());
    // Must precede the rename, or a crash could leave the new name on data that never reached the
    // disk.
    if (::fsync(fd) != 0) return fail("cannot flush " + tmp.string());
    if (!MayOperate()) return Fail(error, "cannot close " + tmp.string());
    // The descriptor is not closed a second time after a failure, as its number may already belong
    // to another file.
    if (::close(fd) != 0) {
        Fail(error, "cannot close " + tmp.string());
        ::unlink(tmp.c_str());
        return false;
    }
    if (!MayOperate()) return Fail(error, "cannot replace " + path.string());
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Fail(error, "cannot replace " + path.string());
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error) {
    WriteFailure failure;
    if (WriteFileAtomically(path, bytes, &failure)) return true;
    if (error) *error = failure.message;
    return false;
}

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text, std::string* error) {
    return WriteFileAtomically(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, size_t maxBytes) {
    std::string bytes;
    std::string error;
    if (!ReadRegularFile(path, bytes, error, maxBytes)) return std::nullopt;
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::filesystem::path KeepAside(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path base = path;
    base += suffix;
    // With suffix ".bad" the names tried are "x.bad", "x.bad.2" and so on to "x.bad.999".
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = base;
        if (n > 1) aside += "." + std::to_string(n);
        // link() refuses a name that is taken, so an earlier file kept aside is never
        // replaced, even by a second game running at the same moment.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        if (errno != EEXIST) break;
    }
    // Folders that take no hard links: rename onto a name seen free.
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = base;
        if (n > 1) aside += "." + std::to_string(n);
        std::error_code ec;
        // Rename would replace an existing file, hence this look first. A dangling link counts as
        // taken, and so does a name whose status cannot be read.
        if (std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found)
            continue;
        std::filesystem::rename(path, aside, ec);
        return ec ? std::filesystem::path{} : aside;
    }
    return {};
}

void SetFileOperationLimit(int64_t limit) {
    operationLimit = limit;
    operationsCounted = 0;
}

int64_t FileOperationsCounted() {
    return operationsCounted;
}

}  // namespace engine
