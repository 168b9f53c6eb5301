#include "platform/controls/Picture.h"

#include "platform/core/Exceptions.h"
#include "platform/services/FileWrite.h"
#include "platform/formats/PictureDecode.h"
#include "platform/drawing/Resources.h"

#include <QImage>

namespace platform {

namespace {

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

void TPicture::assign(const QImage& img)
{
    *image_ = img;
    if (OnChange) OnChange();
}

void TPicture::LoadFromFile(const std::string& path)
{
    const std::string ext = lowerExtension(path);
    if (ext == ".jpg" || ext == ".jpeg") {
        assign(decodeJpegFile(path));
        iconFile_.clear();
        return;
    }
    throw Exception("Unknown picture file extension (" + ext + ")");
}

void TPicture::LoadFromResourceName(const std::string& name)
{
    assign(resourceImage(name + ".bmp"));
    iconFile_.clear();
}

void TPicture::LoadFromResource(const std::string& file)
{
    const ResourcePicture picture = resourcePicture(file);
    assign(picture.image);
    if (lowerExtension(file) == ".ico") iconFile_.assign(picture.bytes.begin(), picture.bytes.end());
    else iconFile_.clear();
}

void TPicture::SaveToFile(const std::string& path) const
{
    if (iconFile_.empty()) throw Exception("Only icons can be saved");
    writeFileWhole(path, iconFile_);
}

bool TPicture::Empty() const { return image_->isNull(); }
int TPicture::Width() const { return image_->width(); }
int TPicture::Height() const { return image_->height(); }

} // namespace platform
