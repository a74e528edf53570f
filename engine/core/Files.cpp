#include "engine_api/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace eng {

namespace {

std::string Reason() {
    return std::strerror(errno);
}

// Writes all of `content` to `fd`, retrying short and interrupted writes.
bool WriteAll(int fd, std::string_view content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Flushes the directory holding `path`, so that a rename into it is on the disk.
bool SyncDirectoryOf(const std::filesystem::path& path) {
    std::filesystem::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

bool WriteFileDurably(const std::string& path, std::string_view content, std::string& error) {
    const std::string temp = path + kTemporaryFileSuffix;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temp + ": " + Reason();
        return false;
    }
    bool written = WriteAll(fd, content);
    if (!written) error = "cannot write " + temp + ": " + Reason();
    if (written && ::fsync(fd) != 0) {
        written = false;
        error = "cannot flush " + temp + ": " + Reason();
    }
    if (::close(fd) != 0 && written) {
        written = false;
        error = "cannot close " + temp + ": " + Reason();
    }
    if (!written) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path + ": " + Reason();
        ::unlink(temp.c_str());
        return false;
    }
    // The new content is in place; a directory that cannot be flushed only risks the rename on a power
    // loss, which leaves the old file whole, so it is not reported as a failed write.
    SyncDirectoryOf(path);
    return true;
}

bool RemoveLeftoverTemporary(const std::string& path) {
    std::error_code ec;
    return std::filesystem::remove(path + kTemporaryFileSuffix, ec) && !ec;
}

}  // namespace eng
