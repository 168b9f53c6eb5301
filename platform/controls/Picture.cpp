/*
 * Holds one picture, either as pixels in image_ or as a built-in icon not yet decoded. Bitmaps and
 * JPEGs go through assign, which drops any icon state; an icon load stores just name and size, and
 * image() decodes it on first use. Until then image_ is null and the size comes from iconSize_.
 * icon_ outlives the decoding because SaveToFile fetches the file's bytes by that name.
 */
#include "platform/controls/Picture.h"

#include "platform/core/Exceptions.h"
#include "platform/services/FileWrite.h"
#include "platform/formats/PictureDecode.h"
#include "platform/drawing/Resources.h"

#include <QImage>

#include <span>

namespace platform {

namespace {

// Keeps the dot and lowers ASCII letters only: "a/Photo.JPG" gives ".jpg", while "a.b/photo" gives
// nothing because its dot is in the directory.
std::string lowerExtension(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot);
    for (char& c : ext) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext;
}

} // namespace

TPicture::TPicture() : image_(std::make_unique<QImage>()) {}
TPicture::~TPicture() = default;

void TPicture::forgetIcon()
{
    icon_.clear();
    iconSize_ = {};
    iconPending_ = false;
}

void TPicture::assign(const QImage& img)
{
    *image_ = img;
    // Must precede OnChange: a pending icon left here would overwrite the new pixels at the next
    // image() call.
    forgetIcon();
    if (OnChange) OnChange();
}

void TPicture::LoadFromFile(const std::string& path)
{
    const std::string ext = lowerExtension(path);
    if (ext == ".jpg" || ext == ".jpeg") {
        assign(decodeJpegFile(path));
        return;
    }
    throw Exception("Unknown picture file extension (" + ext + ")");
}

void TPicture::LoadFromResourceName(const std::string& name)
{
    assign(resourceImage(name + ".bmp"));
}

void TPicture::LoadFromResource(const std::string& file)
{
    if (lowerExtension(file) != ".ico") {
        assign(resourceImage(file));
        return;
    }
    // The headers give the size an auto-sized image takes; the pixels wait for the first drawing.
    const QByteArray bytes = resourceBytes(file);
    // Read before any member changes, so an exception up to here leaves the old picture whole.
    const QSize size = icoImageSize(reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size()));
    *image_ = QImage();
    icon_ = file;
    iconSize_ = size;
    iconPending_ = true;
    if (OnChange) OnChange();
}

const QImage& TPicture::image() const
{
    if (iconPending_) {
        *image_ = resourceImage(icon_);
        // Cleared only after decoding, so if that throws, the next call tries again.
        iconPending_ = false;
    }
    return *image_;
}

void TPicture::SaveToFile(const std::string& path) const
{
    if (icon_.empty()) throw Exception("Only icons can be saved");
    const QByteArray bytes = resourceBytes(icon_);
    writeFileWhole(path, std::span(reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size())));
}

bool TPicture::Empty() const { return !iconPending_ && image_->isNull(); }
int TPicture::Width() const { return iconPending_ ? iconSize_.width() : image_->width(); }
int TPicture::Height() const { return iconPending_ ? iconSize_.height() : image_->height(); }

} // namespace platform
