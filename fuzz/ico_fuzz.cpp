// Our icon reader on any bytes: a picture or "Invalid icon", never a crash or a read past the
// data. It reads only built-in icons, but the same code would read any file.
#include "FuzzSupport.h"

#include "platform/formats/PictureDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::expectPictureOrError(platform::decodeIcoData, "Invalid icon", data, size);
    return 0;
}
