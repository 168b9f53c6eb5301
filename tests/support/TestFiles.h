#pragma once
// Files that tests and benchmarks make for themselves.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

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
    ~ScratchDir() { std::filesystem::remove_all(path_); }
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

// The whole content of a file; empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The built-in file of gallery icon N (1..84), as named among the program's resources.
inline std::string galleryIconResource(int number)
{
    const std::string digits = std::to_string(number);
    return "gallery/icon" + std::string(digits.size() < 2 ? "0" : "") + digits + ".ico";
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
