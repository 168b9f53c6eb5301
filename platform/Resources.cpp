/*
 * Reads files built into the program and decodes them to images, choosing the decoder by
 * extension; the program icon is made once and cached.
 */
#include "platform/Resources.h"

#include "platform/Exceptions.h"
#include "platform/PictureDecode.h"

#include <QFile>

namespace platform {

QByteArray resourceBytes(const std::string& file)
{
    QFile f(QString(":/") + QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly)) {
        // Without a dot, rfind gives npos and substr keeps the whole name.
        const auto dot = file.rfind('.');
        throw Exception("Resource " + file.substr(0, dot) + " not found");
    }
    return f.readAll();
}

QImage resourceImage(const std::string& file)
{
    return decodeResource(file, resourceBytes(file));
}

QImage decodeResource(const std::string& file, const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = std::size_t(bytes.size());
    // The match is case-sensitive; other endings and names under four characters go to the bitmap
    // decoder.
    const std::string ext = file.size() >= 4 ? file.substr(file.size() - 4) : "";
    if (ext == ".ico") return decodeIcoData(data, size);
    if (ext == ".jpg") return decodeJpegData(data, size);
    return decodeBmpData(data, size);
}

const QIcon& programIcon()
{
    static const QIcon icon = [] {
        try {
            return QIcon(QPixmap::fromImage(resourceImage("MAINICON.ico")));
        } catch (const Exception&) {
            // A failed load is cached too, leaving an empty icon.
            return QIcon();
        }
    }();
    return icon;
}

} // namespace platform
