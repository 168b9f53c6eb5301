/*
 * Loads built-in files from Qt's resource system and picks a decoder by extension, with decoded
 * icons held in a map for the life of the program.
 */
#include "platform/drawing/Resources.h"

#include "platform/core/Exceptions.h"
#include "platform/formats/PictureDecode.h"

#include <QFile>

#include <map>

namespace platform {

QByteArray resourceBytes(const std::string& file)
{
    QFile f(QString(":/") + QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly)) {
        // Without a dot, rfind gives npos and the whole name goes into the message.
        const auto dot = file.rfind('.');
        throw Exception("Resource " + file.substr(0, dot) + " not found");
    }
    return f.readAll();
}

QImage resourceImage(const std::string& file)
{
    // Only the pictures: an icon's bytes are read again on the rare occasion it is saved.
    static std::map<std::string, QImage> icons;
    if (const auto known = icons.find(file); known != icons.end()) return known->second;
    QImage image = decodeResource(file, resourceBytes(file));
    // Reached only after a successful decode, so a failure is not kept and the next call tries
    // again.
    if (file.ends_with(".ico")) icons.emplace(file, image);
    return image;
}

QImage decodeResource(const std::string& file, const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = std::size_t(bytes.size());
    const std::string ext = file.size() >= 4 ? file.substr(file.size() - 4) : "";
    if (ext == ".ico") return decodeIcoData(data, size);
    if (ext == ".jpg") return decodeJpegData(data, size);
    return decodeBmpData(data, size);
}

const QIcon& programIcon()
{
    // Runs on the first call, which must come after the application object exists, as QPixmap
    // needs it. A failed load gives a null icon, and that is kept too.
    static const QIcon icon = [] {
        try {
            return QIcon(QPixmap::fromImage(resourceImage("MAINICON.ico")));
        } catch (const Exception&) {
            return QIcon();
        }
    }();
    return icon;
}

} // namespace platform
