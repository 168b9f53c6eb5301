#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"

namespace platform {

// A regular file of more than the reader's limit: "Cannot open file %s" as any other file the
// program cannot take in, told apart for callers that name the reason.
class EFileTooLarge : public EFOpenError {
public:
    using EFOpenError::EFOpenError;
};

// The whole of a file the program takes in (a picture, an effect, a tune), read before anything
// decodes it.
//
// The file is opened without waiting, so that a named pipe with no writer or a device cannot
// hold the caller, and only a regular file is read (symbolic links are followed). At most
// `limit` bytes are read: a longer file, a sparse one of any length included, is refused
// before its first byte is read. Failures:
// - missing, no rights to it or its folder, a folder on the way missing or not a folder, a
//   directory, a named pipe, a device, a socket, or an I/O error while reading: EFOpenError(path);
// - a regular file of more than `limit` bytes, or one that grows past it while being read:
//   EFileTooLarge(path).
std::vector<unsigned char> readFileWhole(const std::string& path, std::size_t limit);

// Checks that `path` is a file the program could read, opened as readFileWhole opens it (a
// regular file, links followed, never waiting for a pipe), and reads nothing: EFOpenError(path)
// as above when it is not.
void requireReadableFile(const std::string& path);

} // namespace platform
