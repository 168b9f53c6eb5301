#include "platform/services/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads into `out` from `at` to its end; the bytes read, -1 on an error.
ssize_t readInto(int fd, std::vector<unsigned char>& out, std::size_t at)
{
    std::size_t done = at;
    while (done < out.size()) {
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += std::size_t(n);
    }
    return ssize_t(done - at);
}

// Opens a regular file for reading, or throws EFOpenError(path); `st` gets its status.
// O_NONBLOCK: a pipe or a device answers the open at once; O_NOCTTY: a terminal never becomes ours.
Descriptor openRegular(const std::string& path, struct stat& st)
{
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        throw EFOpenError(path);
    return file;
}

} // namespace

void requireReadableFile(const std::string& path)
{
    struct stat st = {};
    openRegular(path, st);
}

std::vector<unsigned char> readFileWhole(const std::string& path, std::size_t limit)
{
    struct stat st = {};
    const Descriptor file = openRegular(path, st);
    if (st.st_size < 0 || std::uintmax_t(st.st_size) > limit)
        throw EFileTooLarge(path);

    // The size may have changed since fstat: read to the end, and one byte past the limit tells.
    std::vector<unsigned char> bytes(std::size_t(st.st_size));
    std::size_t have = 0;
    for (;;) {
        const ssize_t n = readInto(file.get(), bytes, have);
        if (n < 0) throw EFOpenError(path);
        have += std::size_t(n);
        if (have < bytes.size()) break;
        if (have > limit) throw EFileTooLarge(path);
        bytes.resize(std::min(limit + 1, std::max<std::size_t>(have * 2, have + 4096)));
    }
    bytes.resize(have);
    return bytes;
}

} // namespace platform
