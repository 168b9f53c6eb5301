#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    void LoadFromResource(const std::string& file);

    // An icon is written back as the ICO file it was loaded from, byte for byte (see writeFileWhole:
    // whole or nothing, EFCreateError(path) on failure). Other pictures are not saved.
    void SaveToFile(const std::string& path) const;

    bool Empty() const;
    int Width() const;
    int Height() const;

    std::function<void()> OnChange;

    // Platform side.
    const QImage& image() const { return *image_; }
    void assign(const QImage& img);

private:
    std::unique_ptr<QImage> image_;
    std::vector<unsigned char> iconFile_;  // the ICO data of an icon; empty for other pictures
};

} // namespace platform
