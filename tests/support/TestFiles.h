#pragma once
// Files that tests and benchmarks make for themselves.
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace testfiles {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix = "talvero")
    {
        std::string name = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
        path_ = name;
    }
    ~ScratchDir()
    {
        std::error_code ignored;  // a destructor has no one to tell
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) const
    {
        std::ofstream(file(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return file(name);
    }

private:
    std::filesystem::path path_;
};

// A socket bound at `path` and closed, its file left behind, as a server that has gone leaves it.
inline std::string boundSocket(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    if (!bound) throw std::runtime_error("cannot bind a socket at " + path);
    return path;
}

// A named pipe that nobody writes to: a reader that opens it as a file waits for ever.
class NamedPipe {
public:
    explicit NamedPipe(std::string path) : path_(std::move(path))
    {
        if (mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
    }
    const std::string& path() const { return path_; }
    // Frees a reader waiting in open(): a writer comes and goes, so the reader sees an empty file.
    void release() const { releaseAt(path_); }
    static void releaseAt(const std::string& path)
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
    }

private:
    std::string path_;
};

// While it lives, a step of the caller's own thread that takes longer than `limit` (one that
// blocks for ever) is freed with `release`, from a thread of its own; fired() tells.
class ReleaseIfStuck {
public:
    ReleaseIfStuck(std::chrono::milliseconds limit, std::function<void()> release)
        : watcher_(std::async(std::launch::async, [this, limit, release = std::move(release)] {
              std::unique_lock lock(mutex_);
              if (!cv_.wait_for(lock, limit, [this] { return done_; })) {
                  fired_ = true;
                  while (!cv_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; }))
                      release();
              }
          }))
    {
    }
    ~ReleaseIfStuck() { finish(); }
    ReleaseIfStuck(const ReleaseIfStuck&) = delete;
    ReleaseIfStuck& operator=(const ReleaseIfStuck&) = delete;
    // Ends the watch; whether it had to free the step.
    bool fired()
    {
        finish();
        return fired_;
    }

private:
    void finish()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        cv_.notify_all();
        if (watcher_.valid()) watcher_.get();
    }
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
    bool fired_ = false;
    std::future<void> watcher_;
};

// A sparse file of `length` bytes: `head`, a hole of zeros, and `tail` at its very end.
inline std::string writeSparse(const std::string& path, const std::vector<unsigned char>& head, std::uint64_t length,
                               const std::vector<unsigned char>& tail)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && ::write(fd, head.data(), head.size()) == ssize_t(head.size()) &&
              ::ftruncate(fd, off_t(length)) == 0 &&
              ::pwrite(fd, tail.data(), tail.size(), off_t(length - tail.size())) == ssize_t(tail.size());
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (!ok) throw std::runtime_error("cannot write the sparse file " + path);
    return path;
}

// What may lie where a reader expects a file and must not be read as one: no file at all (a named
// pipe that nobody writes, where open() waits for ever; a folder; a device without end, here a
// link to /dev/zero), or a sparse file of 4 GB (`head`, a hole, `tail` at its end) that a reader
// going through would pass over for seconds. Each test says what its reader makes of them; one
// that may hang frees the pipe with NamedPipe::releaseAt(path) from a ReleaseIfStuck.
struct NotAFile {
    const char* what;
    bool sparse;  // a regular file, only far longer than any the program reads
    void (*place)(const std::string& path, const std::vector<unsigned char>& head, const std::vector<unsigned char>& tail);
};

inline const NotAFile NotFiles[] = {
    {"a named pipe", false, [](const std::string& path, const auto&, const auto&) { NamedPipe{path}; }},
    {"a folder", false, [](const std::string& path, const auto&, const auto&) { std::filesystem::create_directory(path); }},
    {"a device without end", false,
     [](const std::string& path, const auto&, const auto&) { std::filesystem::create_symlink("/dev/zero", path); }},
    {"a sparse file of 4 GB", true,
     [](const std::string& path, const auto& head, const auto& tail) { writeSparse(path, head, 4ull << 30, tail); }},
};

// The whole content of a file; empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline constexpr int kToneRate = 44100;  // the output's own rate: the mixer keeps every frame

// A 16-bit stereo cosine tone as a WAV file; distinct pitches tell files apart by ear.
inline std::string writeToneWav(const std::string& path, double hertz, int frames, double amplitude = 8000)
{
    std::ofstream out(path, std::ios::binary);
    auto le = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(char(v >> (8 * i)));
    };
    const std::uint32_t dataBytes = std::uint32_t(frames) * 4;
    out.write("RIFF", 4);
    le(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    le(16, 4);
    le(1, 2);  // PCM
    le(2, 2);
    le(kToneRate, 4);
    le(kToneRate * 4, 4);
    le(4, 2);
    le(16, 2);
    out.write("data", 4);
    le(dataBytes, 4);
    for (int i = 0; i < frames; ++i) {
        const auto s = std::uint32_t(std::int16_t(amplitude * std::cos(2 * std::numbers::pi * hertz * i / kToneRate)));
        le(s, 2);
        le(s, 2);
    }
    return path;
}

} // namespace testfiles
