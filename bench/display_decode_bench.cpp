// Loading an entry picture as the display does on every selection: an 80x80
// JPEG file read from disk and decoded. Goal: well under 1 ms.
#include "platform/PictureDecode.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

namespace fs = std::filesystem;

// Shaded like a drawn creature rather than flat, so the coder has work to do.
std::vector<unsigned char> encodePicture(int size, bool progressive)
{
    std::vector<unsigned char> rgb;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double r = std::hypot(x - size / 2.0, y - size / 2.0) / size;
            rgb.push_back(static_cast<unsigned char>(r < 0.35 ? 230 - 200 * r : 40 + x));
            rgb.push_back(static_cast<unsigned char>(r < 0.35 ? 200 - 300 * r : 120 + (x * y) % 60));
            rgb.push_back(static_cast<unsigned char>(r < 0.35 ? 40 + ((x / 4 + y / 4) % 2) * 50 : 200 - y));
        }
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&c, &out, &length);
    c.image_width = JDIMENSION(size);
    c.image_height = JDIMENSION(size);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    if (progressive)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = &rgb[std::size_t(c.next_scanline) * std::size_t(size) * 3];
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<unsigned char> file(out, out + length);
    std::free(out);
    return file;
}

// The two files in a scratch folder, removed at exit.
class PictureFiles {
public:
    PictureFiles()
    {
        std::string name = (fs::temp_directory_path() / "talvero-decode-bench-XXXXXX").string();
        if (!mkdtemp(name.data()))
            throw std::runtime_error("mkdtemp failed");
        dir_ = name;
        baseline = write("baseline.jpg", encodePicture(80, false));
        progressive = write("progressive.jpg", encodePicture(80, true));
    }
    ~PictureFiles() { fs::remove_all(dir_); }

    std::string baseline;
    std::string progressive;

private:
    std::string write(const std::string& file, const std::vector<unsigned char>& bytes)
    {
        const std::string path = (dir_ / file).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    fs::path dir_;
};

const PictureFiles& files()
{
    static const PictureFiles instance;
    return instance;
}

void decodeFile(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        QImage image = platform::decodeJpegFile(path);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["bytes"] = double(fs::file_size(path));
}

void BM_Decode80x80BaselineFile(benchmark::State& state) { decodeFile(state, files().baseline); }
void BM_Decode80x80ProgressiveFile(benchmark::State& state) { decodeFile(state, files().progressive); }

BENCHMARK(BM_Decode80x80BaselineFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode80x80ProgressiveFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
