#pragma once
#include "platform/Object.h"

#include <string>

namespace platform {

// A player for one media file at a time; never shown.
class TMediaPlayer : public TObject {
public:
    explicit TMediaPlayer(std::string name) { Name = std::move(name); }
    const std::string& FileName() const { return fileName_; }
    void setFileName(std::string f) { fileName_ = std::move(f); }

private:
    std::string fileName_;
};

} // namespace platform
