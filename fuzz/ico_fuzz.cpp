// Our icon reader on any bytes: a picture or "Invalid icon", never a crash or a read past the
// data. It reads only built-in icons, but the same code would read any file. The size read from
// the headers alone, which an icon not yet drawn reports, is the decoded picture's, or the same error.
#include "FuzzSupport.h"

#include "platform/formats/PictureDecode.h"

#include <cstdlib>
#include <optional>

namespace {

std::optional<QSize> sizeOf(QSize (*read)(const unsigned char*, std::size_t), const std::uint8_t* data, std::size_t size)
{
    try {
        return read(data, size);
    } catch (const platform::Exception&) {
        return std::nullopt;
    }
}

QSize decodedSize(const unsigned char* data, std::size_t size) { return platform::decodeIcoData(data, size).size(); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::expectPictureOrError(platform::decodeIcoData, "Invalid icon", data, size);
    if (sizeOf(platform::icoImageSize, data, size) != sizeOf(decodedSize, data, size))
        std::abort();
    return 0;
}
