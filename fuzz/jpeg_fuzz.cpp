// The JPEG loader: bytes in, a picture or "JPEG error #N" out, never a crash, a leak or a
// picture that takes more than half a second. libjpeg is not instrumented, so besides files
// as they come (those that start with SOI) the fuzzer's bytes are read as a recipe for a file
// of well-formed segments: a frame, a scan script, restart intervals and entropy data, which
// takes it far deeper into the decoder than mutated bytes would.
#include "FuzzSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/formats/PictureDecode.h"

#include "support/CraftedJpeg.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SlowInputGuard guard;
    craftedjpeg::Bytes jpeg;
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8) {
        jpeg.assign(data, data + size);
    } else {
        fuzz::Choices in(data, size);
        jpeg = craftedjpeg::fromRecipe(in);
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
