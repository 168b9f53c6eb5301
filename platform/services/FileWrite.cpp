#include "platform/services/FileWrite.h"

#include "platform/core/Exceptions.h"

#include <atomic>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

std::atomic<unsigned> tempCounter{0};

// A fresh name in `folder` ("" or ending in '/') that no other writer, of this process or another, uses.
int createTemp(const std::string& folder, const std::string& file, std::string& tempPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + "." + file + "." + std::to_string(getpid()) + "." + std::to_string(tempCounter++) + ".tmp";
        // 0666 less the umask, as any new file of the user's.
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeAll(int fd, std::span<const unsigned char> bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes = bytes.subspan(std::size_t(n));
    }
    return true;
}

} // namespace

void writeFileWhole(const std::string& path, std::span<const unsigned char> bytes)
{
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string temp;
    const int fd = createTemp(folder, path.substr(folder.size()), temp);
    if (fd < 0) throw EFCreateError(path);
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    // A file the user may not write stays as it is, although the folder would let us rename over it.
    const bool mayReplace = ::access(path.c_str(), W_OK) == 0 || errno == ENOENT;
    ok = ok && mayReplace && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        throw EFCreateError(path);
    }
    // The new name itself reaches the disk with the folder; a failure here loses nothing already written.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace platform
