#pragma once
#include <QSize>

#include <functional>
#include <memory>
#include <string>

class QImage;

namespace platform {

// A picture held by an image control: a bitmap, an icon or a decoded JPEG.
class TPicture {
public:
    TPicture();
    ~TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // The extension picks the decoder (".jpg": JPEG). On failure the previous picture stays.
    void LoadFromFile(const std::string& path);
    // A bitmap built into the program, by resource name ("BITMAP_1").
    void LoadFromResourceName(const std::string& name);
    // Any picture built into the program, by its file name there ("MAINICON.ico", "gallery/icon07.ico").
    // An icon is decoded when it is first drawn: the gallery's 84 wait until the gallery shows.
    void LoadFromResource(const std::string& file);

    // An icon is written back as the ICO file it was loaded from, byte for byte (see writeFileWhole:
    // whole or nothing, EFCreateError(path) on failure). Other pictures are not saved.
    void SaveToFile(const std::string& path) const;

    bool Empty() const;
    int Width() const;
    int Height() const;

    std::function<void()> OnChange;

    // Platform side.
    const QImage& image() const;
    void assign(const QImage& img);

private:
    void forgetIcon();

    std::unique_ptr<QImage> image_;
    std::string icon_;        // the built-in icon held, saved as its file; empty for other pictures
    QSize iconSize_;
    mutable bool iconPending_ = false;  // icon_ not yet decoded into image_
};

} // namespace platform
