// The JPEG loader: bytes in, a picture or "JPEG error #N" out, never a crash, a leak or a
// picture that takes more than half a second. libjpeg is not instrumented, so besides files
// as they come (those that start with SOI) the fuzzer's bytes are read as a recipe for a file
// of well-formed segments: a frame, a scan script, restart intervals and entropy data, which
// takes it far deeper into the decoder than mutated bytes would.
#include "FuzzSupport.h"

#include "platform/Exceptions.h"
#include "platform/PictureDecode.h"

#include "support/CraftedJpeg.h"

#include <cstring>
#include <string>

namespace {

using namespace craftedjpeg;

Bytes recipe(fuzz::Choices& in)
{
    Frame frame;
    // Mostly small pictures, now and then up to the limits and beyond.
    frame.width = in.flag() ? 1 + in.below(64) : in.u16();
    frame.height = in.flag() ? 1 + in.below(64) : in.u16();
    frame.progressive = in.flag();
    frame.coding = in.flag() ? Coding::Arithmetic : Coding::Huffman;
    frame.restartInterval = in.flag() ? in.below(8) : 0;
    frame.components.clear();
    const unsigned count = 1 + in.below(4);
    for (unsigned i = 0; i < count; ++i) {
        const std::uint8_t sampling = in.byte();
        frame.components.push_back({std::uint8_t(1 + i), std::uint8_t(1 + (sampling & 3)), std::uint8_t(1 + (sampling >> 2 & 3))});
    }
    std::vector<Scan> scans(1 + in.below(16));
    for (Scan& s : scans) {
        const unsigned n = 1 + in.below(count);
        const unsigned first = in.below(count);
        for (unsigned i = 0; i < n; ++i)
            s.components.push_back(std::uint8_t((first + i) % count));
        s.ss = in.below(64);
        s.se = std::uint8_t(s.ss + in.below(64 - s.ss));
        const std::uint8_t approx = in.byte();
        s.ah = approx >> 4 & 0x0F;
        s.al = approx & 0x0F;
        s.data = in.bytes(in.u16());
    }
    return build(frame, scans, in.flag());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SlowInputGuard guard;
    Bytes jpeg;
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8) {
        jpeg.assign(data, data + size);
    } else {
        fuzz::Choices in(data, size);
        jpeg = recipe(in);
    }
    try {
        const QImage image = platform::decodeJpegData(jpeg.data(), jpeg.size());
        if (image.isNull() || image.format() != QImage::Format_RGB32)
            std::abort();
    } catch (const platform::EJPEG& e) {
        if (std::strncmp(e.what(), "JPEG error #", 12) != 0)
            std::abort();
    }
    // Anything else thrown is a fault: libFuzzer reports it as a crash.
    return 0;
}
