#pragma once
#include "platform/core/Translatable.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// An error that ends the handler it is raised in; the application's guard reports its text.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A text the translators see: `pattern`, marked under "Errors", with %1, %2 ... standing for
    // `values`. what() is the program's own wording; the report shows the user's language.
    Exception(const char* pattern, std::vector<std::string> values)
        : std::runtime_error(fillIn(pattern, {values.begin(), values.end()})), pattern_(pattern),
          values_(std::move(values))
    {
    }
    Exception(const char* pattern, std::string value) : Exception(pattern, std::vector<std::string>{std::move(value)}) {}
    const char* pattern() const { return pattern_; }  // null: a text of no translation
    const std::vector<std::string>& values() const { return values_; }

private:
    const char* pattern_ = nullptr;
    std::vector<std::string> values_;
};

// "Cannot open file %s"
class EFOpenError : public Exception {
public:
    explicit EFOpenError(const std::string& path) : Exception(TRANSLATABLE("Errors", "Cannot open file %1"), path) {}
};

// "Cannot create file %s"
class EFCreateError : public Exception {
public:
    explicit EFCreateError(const std::string& path) : Exception(TRANSLATABLE("Errors", "Cannot create file %1"), path) {}
};

// "JPEG error #%d", with the decoder's message number
class EJPEG : public Exception {
public:
    explicit EJPEG(int code) : Exception(TRANSLATABLE("Errors", "JPEG error #%1"), std::to_string(code)) {}
};

} // namespace platform
