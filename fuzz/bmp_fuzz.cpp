// Our bitmap reader on any bytes: a picture or "Invalid bitmap", never a crash or a read past
// the data. It reads only the built-in device faces, but the same code would read any file.
#include "FuzzSupport.h"

#include "platform/formats/PictureDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::expectPictureOrError(platform::decodeBmpData, "Invalid bitmap", data, size);
    return 0;
}
