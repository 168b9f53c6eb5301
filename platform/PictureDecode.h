#pragma once
// Decoders for the picture formats the program reads. Used only inside platform/.
#include <QImage>

#include <cstddef>
#include <string>

namespace platform {

// JPEG through libjpeg-turbo: baseline, progressive and arithmetic-coded files.
// Result: Format_RGB32 at the picture's own size.
// Missing or unreadable file: EFOpenError(path). Anything libjpeg refuses, and
// pictures too large to show: EJPEG(libjpeg's message number).
QImage decodeJpegFile(const std::string& path);
QImage decodeJpegData(const unsigned char* data, std::size_t size);

// Windows icon: the image with the most bits per pixel among those of the
// largest size. Result: Format_ARGB32, masked pixels transparent.
// Malformed input: Exception("Invalid icon").
QImage decodeIcoData(const unsigned char* data, std::size_t size);

// Uncompressed Windows bitmap (1, 4, 8, 24 or 32 bits, either row order).
// Result: Format_RGB32. Malformed input: Exception("Invalid bitmap").
QImage decodeBmpData(const unsigned char* data, std::size_t size);

} // namespace platform
