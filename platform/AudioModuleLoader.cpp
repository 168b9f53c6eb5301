// Finds and loads the audio module. It lives in TALVERO_AUDIO_MODULE_DIR under
// the program's prefix, which is the binary's folder's parent once installed
// (bin/talvero) or the binary's own folder in the build tree, or it lies
// beside the binary. Only these folders, found from the running binary itself,
// are looked in: no search path or environment variable chooses the code loaded.
#include "platform/AudioModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace platform {
namespace {

std::filesystem::path binaryFolder()
{
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

const AudioModule* load()
{
    const std::filesystem::path bin = binaryFolder();
    if (bin.empty()) return nullptr;
    const std::filesystem::path candidates[] = {
        bin.parent_path() / TALVERO_AUDIO_MODULE_DIR / kAudioModuleFile,
        bin / TALVERO_AUDIO_MODULE_DIR / kAudioModuleFile,
        bin / kAudioModuleFile,
    };
    for (const auto& path : candidates) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!lib) return nullptr;  // there, but its libraries are not: no sound
        using Entry = const AudioModule* (*)(int);
        auto entry = reinterpret_cast<Entry>(dlsym(lib, kAudioModuleEntry));
        return entry ? entry(kAudioModuleVersion) : nullptr;
    }
    return nullptr;
}

} // namespace

const AudioModule* audioModule()
{
    static const AudioModule* module = load();
    return module;
}

} // namespace platform
