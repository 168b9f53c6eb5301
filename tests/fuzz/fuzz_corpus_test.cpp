// The fuzzers' seeds and every input they have found wanting, through the readers as the
// program builds them (the fuzzers see them instrumented): each gives a picture or its reader's
// own error. A file the fuzzer leaves in its work folder goes into fuzz/regressions/ to stay.
#include "platform/core/Exceptions.h"
#include "platform/formats/PictureDecode.h"

#include "support/CraftedJpeg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// As the JPEG fuzzer reads its input: a file when it starts with SOI, else a recipe for one.
Bytes jpegOf(const Bytes& input)
{
    if (input.size() >= 2 && input[0] == 0xFF && input[1] == 0xD8)
        return input;
    testfiles::Choices in(input.data(), input.size());
    return craftedjpeg::fromRecipe(in);
}

Bytes asIs(const Bytes& input) { return input; }

struct Reader {
    const char* kind; // folder name under fuzz/corpus and fuzz/regressions
    Bytes (*fileOf)(const Bytes& input);
    QImage (*decode)(const unsigned char*, std::size_t);
    const char* errorPrefix;
    friend void PrintTo(const Reader& r, std::ostream* os) { *os << r.kind; }
};

class FuzzCorpus : public ::testing::TestWithParam<Reader> {};

TEST_P(FuzzCorpus, EveryFileGivesAPictureOrTheReadersError)
{
    const Reader& r = GetParam();
    int files = 0;
    for (const char* folder : {"corpus", "regressions"}) {
        const fs::path dir = fs::path(TALVERO_SOURCE_DIR) / "fuzz" / folder / r.kind;
        if (!fs::is_directory(dir))
            continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() == ".md")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const Bytes data = r.fileOf(Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
            ++files;
            try {
                EXPECT_FALSE(r.decode(data.data(), data.size()).isNull()) << entry.path();
            } catch (const platform::Exception& e) {
                EXPECT_EQ(std::string(e.what()).rfind(r.errorPrefix, 0), 0u) << entry.path() << ": " << e.what();
            }
        }
    }
    EXPECT_GT(files, 0) << "no seeds for " << r.kind;
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCorpus,
                         ::testing::Values(Reader{"jpeg", jpegOf, platform::decodeJpegData, "JPEG error #"},
                                           Reader{"bmp", asIs, platform::decodeBmpData, "Invalid bitmap"}),
                         [](const auto& test) { return ::testing::PrintToString(test.param); });

} // namespace
