/*
 * Relies on stat alone, so a folder that cannot be searched also gives false.
 */
#include "platform/services/FileExists.h"

#include <sys/stat.h>

namespace platform {

bool fileExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

} // namespace platform
