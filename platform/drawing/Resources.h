#pragma once
// Internal: pictures built into the program (Qt resources).
#include <QByteArray>
#include <QIcon>
#include <QImage>

#include <string>

namespace platform {

// The bytes of a built-in file; throws "Resource X not found" when there is none.
QByteArray resourceBytes(const std::string& file);
// A built-in picture, decoded. An icon is decoded once and kept: icons are small and shown
// several times (the program's own on the splash's corners and on the windows).
QImage resourceImage(const std::string& file);
// Decodes the bytes of a built-in file by its extension (.ico, .jpg, else a bitmap).
QImage decodeResource(const std::string& file, const QByteArray& bytes);

// The program's icon, decoded once.
const QIcon& programIcon();

} // namespace platform
