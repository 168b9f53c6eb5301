// JPEG pictures through libjpeg-turbo.
//
// What a damaged file gives:
// - libjpeg's errors (not a JPEG, empty, header cut short or corrupt, 12-bit and
//   other unsupported kinds) become EJPEG with libjpeg's message number;
// - libjpeg's warnings are not errors: data cut off or corrupt inside the scan
//   is filled in by libjpeg and the picture is returned as far as it goes;
// - but a file that ends inside its header is an error even where libjpeg
//   would make do (it ignores some header fields): EJPEG(JWRN_JPEG_EOF);
// - pictures too large to show, files that need more decoder memory than we
//   allow, and files with more scans than any encoder writes are refused before
//   the work is done, so no file can exhaust memory;
// - and no file keeps the decoder busy: the work each scan will do is charged
//   before it starts (see kJpegWorkBudget), so a small file that declares a large
//   frame and then a thousand scans is refused at the scan that goes over, and
//   every byte handed to libjpeg is charged too, read or skipped, so that a long
//   run of stray bytes (which libjpeg passes over one by one) is refused as well.
// A file is read whole before decoding, through readFileWhole: a named pipe, a
// device or a file over kMaxPictureFileBytes never reaches libjpeg.
#include "platform/formats/PictureDecode.h"

#include "platform/core/Exceptions.h"
#include "platform/services/FileRead.h"

#include <algorithm>
#include <csetjmp>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace platform {
namespace {

constexpr JDIMENSION kMaxSide = 8192;
constexpr unsigned long long kMaxPixels = 16ull << 20;
constexpr long kMaxDecoderMemory = 64l << 20;
constexpr int kMaxScans = 1000;
// libjpeg gets the data this much at a time, each piece charged as it is handed out.
constexpr std::size_t kSourcePiece = 4096;

// libjpeg-turbo writes QImage::Format_RGB32's byte order itself, alpha 0xFF.
constexpr J_COLOR_SPACE kRgb32Order = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

struct Decoder {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    jpeg_progress_mgr progress;
    jpeg_source_mgr source;
    const unsigned char* data = nullptr; // what is not yet handed to libjpeg
    std::size_t left = 0;
    bool handedOut = false;
    std::jmp_buf bail;
    bool endOfData = false; // libjpeg ran out of data and made up an end
    std::uint64_t work = 0;  // charged so far, against kJpegWorkBudget
    int chargedScan = 0;     // the last scan charged
};

// libjpeg must never return from error_exit, nor call exit(): jump back to guarded().
[[noreturn]] void bailOut(j_common_ptr cinfo)
{
    std::longjmp(static_cast<Decoder*>(cinfo->client_data)->bail, 1);
}

// Nothing is printed; the one warning that matters is noted.
void noteWarning(j_common_ptr cinfo, int level)
{
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
        static_cast<Decoder*>(cinfo->client_data)->endOfData = true;
}

// Over the budget: before the first scan the picture alone is too much, later it is the scans.
void charge(j_decompress_ptr cinfo, std::uint64_t work)
{
    auto& d = *static_cast<Decoder*>(cinfo->client_data);
    d.work += work;
    if (d.work > kJpegWorkBudget)
        ERREXIT(cinfo, d.chargedScan <= 1 ? JERR_IMAGE_TOO_BIG : JERR_BAD_PROGRESSION);
}

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

// The next piece of the data, charged; past the end, as libjpeg's own sources do, a warning
// and a made-up end of picture.
boolean fillSource(j_decompress_ptr cinfo)
{
    static const JOCTET kEnd[] = {0xFF, JPEG_EOI};
    auto& d = *static_cast<Decoder*>(cinfo->client_data);
    if (d.left == 0) {
        if (!d.handedOut)
            ERREXIT(cinfo, JERR_INPUT_EMPTY);
        WARNMS(cinfo, JWRN_JPEG_EOF);
        d.source.next_input_byte = kEnd;
        d.source.bytes_in_buffer = sizeof kEnd;
        return TRUE;
    }
    const std::size_t piece = std::min(d.left, kSourcePiece);
    charge(cinfo, piece * kJpegByteWork);
    d.source.next_input_byte = d.data;
    d.source.bytes_in_buffer = piece;
    d.data += piece;
    d.left -= piece;
    d.handedOut = true;
    return TRUE;
}

// Skipped bytes are handed out (and charged) like read ones.
void skipSource(j_decompress_ptr cinfo, long count)
{
    auto& d = *static_cast<Decoder*>(cinfo->client_data);
    if (count <= 0)
        return;
    auto skip = std::size_t(count);
    while (skip > d.source.bytes_in_buffer) {
        skip -= d.source.bytes_in_buffer;
        d.source.bytes_in_buffer = 0;
        fillSource(cinfo);
    }
    d.source.next_input_byte += skip;
    d.source.bytes_in_buffer -= skip;
}

void attachSource(Decoder& d, const unsigned char* data, std::size_t size)
{
    d.data = data;
    d.left = size;
    d.source = {};
    d.source.init_source = initSource;
    d.source.fill_input_buffer = fillSource;
    d.source.skip_input_data = skipSource;
    d.source.resync_to_restart = jpeg_resync_to_restart;
    d.source.term_source = termSource;
    d.cinfo.src = &d.source;
}

// Work of turning the decoded blocks into pixels, once for the whole picture: every
// block's inverse transform, then every sample of every component brought to full size
// and converted (subsampled components cost as much here as full-size ones).
std::uint64_t outputWork(j_decompress_ptr cinfo)
{
    std::uint64_t blocks = 0;
    for (int i = 0; i < cinfo->num_components; ++i)
        blocks += std::uint64_t(cinfo->comp_info[i].width_in_blocks) * cinfo->comp_info[i].height_in_blocks;
    const std::uint64_t samples = std::uint64_t(cinfo->image_width) * cinfo->image_height * std::uint64_t(cinfo->num_components);
    return blocks * kJpegTransformWork + samples * kJpegSampleWork;
}

// Called before every row of every scan. libjpeg-turbo has no scan limit of its
// own, and each scan, even one without data, goes through every block of its
// components: thousands of them are a known way to make a small file take minutes.
void chargeScan(j_common_ptr common)
{
    const auto cinfo = reinterpret_cast<j_decompress_ptr>(common);
    auto& d = *static_cast<Decoder*>(cinfo->client_data);
    if (cinfo->input_scan_number > kMaxScans)
        ERREXIT(cinfo, JERR_BAD_PROGRESSION);
    if (cinfo->input_scan_number == d.chargedScan)
        return;
    // A new scan, not yet begun: its extent is known from its header.
    d.chargedScan = cinfo->input_scan_number;
    const std::uint64_t blocks = std::uint64_t(cinfo->MCUs_per_row) * cinfo->MCU_rows_in_scan * unsigned(cinfo->blocks_in_MCU);
    const int band = cinfo->Se >= cinfo->Ss ? cinfo->Se - cinfo->Ss + 1 : 1;
    charge(cinfo, blocks * (kJpegBlockWork + std::uint64_t(band)));
}

// Runs libjpeg calls; false when libjpeg gave up (its message number is in err.msg_code).
// The jump skips destructors, so `step` must own nothing.
template <class Step>
bool guarded(Decoder& d, Step&& step)
{
    if (setjmp(d.bail))
        return false;
    step();
    return true;
}

// Adobe writes CMYK inverted, which is what libjpeg hands back.
void cmykToRgb32(const JSAMPLE* in, QRgb* out, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x, in += 4) {
        const unsigned k = in[3];
        out[x] = qRgb(int(in[0] * k / 255), int(in[1] * k / 255), int(in[2] * k / 255));
    }
}

void readRows(j_decompress_ptr cinfo, uchar* bits, qsizetype stride, JSAMPLE* cmykRow)
{
    jpeg_start_decompress(cinfo);
    while (cinfo->output_scanline < cinfo->output_height) {
        if (cmykRow) {
            jpeg_read_scanlines(cinfo, &cmykRow, 1);
            cmykToRgb32(cmykRow, reinterpret_cast<QRgb*>(bits + (cinfo->output_scanline - 1) * stride),
                        cinfo->output_width);
            continue;
        }
        JSAMPROW rows[16];
        const JDIMENSION first = cinfo->output_scanline;
        const JDIMENSION count = std::min<JDIMENSION>(16, cinfo->output_height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = bits + (first + i) * stride;
        jpeg_read_scanlines(cinfo, rows, count);
    }
    // No jpeg_finish_decompress: the picture is complete, and whatever follows
    // its last row must not turn it into an error.
}

} // namespace

QImage decodeJpegData(const unsigned char* data, std::size_t size)
{
    Decoder d{};
    d.cinfo.err = jpeg_std_error(&d.err);
    d.err.error_exit = bailOut;
    d.err.emit_message = noteWarning;
    d.cinfo.client_data = &d;
    // Safe on a struct that was never created; frees everything on every way out.
    struct Destroy {
        jpeg_decompress_struct* cinfo;
        ~Destroy() { jpeg_destroy_decompress(cinfo); }
    } destroy{&d.cinfo};

    if (!guarded(d, [&] { jpeg_create_decompress(&d.cinfo); }))
        throw EJPEG(d.err.msg_code);
    d.cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
    d.progress.progress_monitor = chargeScan;
    d.cinfo.progress = &d.progress;

    if (!guarded(d, [&] {
            attachSource(d, data, size);
            jpeg_read_header(&d.cinfo, TRUE);
        }))
        throw EJPEG(d.err.msg_code);
    if (d.endOfData)
        throw EJPEG(JWRN_JPEG_EOF);

    const JDIMENSION width = d.cinfo.image_width;
    const JDIMENSION height = d.cinfo.image_height;
    if (width > kMaxSide || height > kMaxSide || 1ull * width * height > kMaxPixels)
        throw EJPEG(JERR_IMAGE_TOO_BIG);
    d.work += outputWork(&d.cinfo);
    if (d.work > kJpegWorkBudget)
        throw EJPEG(JERR_IMAGE_TOO_BIG);

    const bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    d.cinfo.out_color_space = cmyk ? JCS_CMYK : kRgb32Order;

    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        throw EJPEG(JERR_OUT_OF_MEMORY);
    std::vector<JSAMPLE> cmykRow(cmyk ? std::size_t(width) * 4 : 0);
    if (!guarded(d, [&] { readRows(&d.cinfo, image.bits(), image.bytesPerLine(), cmyk ? cmykRow.data() : nullptr); }))
        throw EJPEG(d.err.msg_code);
    return image;
}

QImage decodeJpegFile(const std::string& path)
{
    const std::vector<unsigned char> file = readFileWhole(path, kMaxPictureFileBytes);
    return decodeJpegData(file.data(), file.size());
}

} // namespace platform
