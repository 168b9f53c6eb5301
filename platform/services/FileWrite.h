#pragma once
#include <span>
#include <string>

namespace platform {

// Writes `bytes` to `path` whole or not at all.
//
// The data goes into a temporary file beside the target, is flushed to the disk and then renamed
// over the target, so a reader sees either the earlier file or the complete new one. The folder
// is never created. Any failure (no folder, a file where the folder should be, no rights to the
// folder or to the earlier file, a full disk, an I/O error, a folder where the file should be)
// removes the temporary file, leaves an earlier file of that name as it was, and raises
// EFCreateError(path).
void writeFileWhole(const std::string& path, std::span<const unsigned char> bytes);

} // namespace platform
