#pragma once
// Internal: pictures built into the program (Qt resources).
#include <QByteArray>
#include <QIcon>
#include <QImage>

#include <string>

namespace platform {

// The bytes of a built-in file; throws "Resource X not found" when there is none.
QByteArray resourceBytes(const std::string& file);
QImage resourceImage(const std::string& file);
// The program's icon, decoded once.
const QIcon& programIcon();

} // namespace platform
