#pragma once
// Decoders for the picture formats the program reads. Used only inside platform/.
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// JPEG through libjpeg-turbo: baseline, progressive and arithmetic-coded files.
// Result: Format_RGB32 at the picture's own size.
// A file that is missing, cannot be read, is no regular file (a named pipe, a directory,
// a device) or is longer than kMaxPictureFileBytes: EFOpenError(path), before decoding.
// Anything libjpeg refuses, and pictures too large to show: EJPEG(libjpeg's message number).
// A file that would take the decoder more than kJpegWorkBudget is refused before
// that work is done: EJPEG(JERR_IMAGE_TOO_BIG) when the picture alone is too much,
// EJPEG(JERR_BAD_PROGRESSION) at the first scan that goes over.
QImage decodeJpegFile(const std::string& path);
QImage decodeJpegData(const unsigned char* data, std::size_t size);

// The longest picture file read: an 80x80 entry picture takes a few kilobytes, and the largest
// photograph the work budget lets through fits too.
inline constexpr std::size_t kMaxPictureFileBytes = 4u << 20;

// The decoding work a JPEG file may ask for, in steps of about one coefficient. Each scan
// costs, for every block it goes through, kJpegBlockWork plus the coefficients of its band
// (even a scan without data goes through every block). Turning the blocks into pixels costs
// kJpegTransformWork per block and kJpegSampleWork per pixel of every component. The budget
// leaves room for a 2.5 Mpixel progressive or 5 Mpixel baseline colour photograph, or 11 Mpixel
// of grey. Every byte of the file that libjpeg is handed, read or skipped, costs kJpegByteWork:
// libjpeg passes over stray bytes one at a time, so a picture behind a long run of zeros is
// refused too. What a step costs in time is measured by bench/jpeg_worst_case_bench.
inline constexpr std::uint64_t kJpegByteWork = 1;
inline constexpr std::uint64_t kJpegBlockWork = 48;
inline constexpr std::uint64_t kJpegTransformWork = 16;
inline constexpr std::uint64_t kJpegSampleWork = 2;
inline constexpr std::uint64_t kJpegWorkBudget = 48'000'000;

// Windows icon: the image with the most bits per pixel among those of the
// largest size. Result: Format_ARGB32, masked pixels transparent.
// Malformed input: Exception("Invalid icon").
QImage decodeIcoData(const unsigned char* data, std::size_t size);
// The size of the image decodeIcoData would give, read from the headers alone; the same errors.
QSize icoImageSize(const unsigned char* data, std::size_t size);

// Uncompressed Windows bitmap (1, 4, 8, 24 or 32 bits, either row order).
// Result: Format_RGB32. Malformed input: Exception("Invalid bitmap").
QImage decodeBmpData(const unsigned char* data, std::size_t size);

} // namespace platform
