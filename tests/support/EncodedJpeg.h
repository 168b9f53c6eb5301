#pragma once
// JPEG files as an ordinary encoder writes them, through libjpeg, for tests and benchmarks.
#include <cstdlib>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace testfiles {

// Pixels of 1 (grey), 3 (RGB) or 4 (inverted CMYK, as Adobe writes it) components.
inline std::vector<unsigned char> encodeJpeg(const std::vector<unsigned char>& pixels, int width, int height,
                                             int components, bool progressive, bool arithmetic = false)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = JDIMENSION(width);
    c.image_height = JDIMENSION(height);
    c.input_components = components;
    c.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 92, TRUE);
    c.arith_code = arithmetic ? TRUE : FALSE;
    if (progressive)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(&pixels[std::size_t(c.next_scanline) * std::size_t(width) * std::size_t(components)]);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<unsigned char> result(out, out + size);
    std::free(out);
    return result;
}

} // namespace testfiles
