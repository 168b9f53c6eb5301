// Finds and loads the audio module, and refuses one built from another list of operations.
#include "platform/audio/AudioModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <system_error>

namespace platform {
namespace {

std::filesystem::path binaryFolder()
{
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

std::string builtFor(int version, std::size_t size)
{
    return "version " + std::to_string(version) + ", " + std::to_string(size) + "-byte table";
}

} // namespace

AudioModuleLoad loadAudioModuleAt(const std::filesystem::path& path)
{
    AudioModuleLoad load;
    load.library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!load.library) {
        load.error.clear();  // there, but its libraries are not: no sound, as without it
        return load;
    }
    const auto entry = reinterpret_cast<AudioModuleEntry>(dlsym(load.library, kAudioModuleEntry));
    const AudioModule* table = entry ? entry(kAudioModuleVersion, sizeof(AudioModule)) : nullptr;
    const std::string wanted = builtFor(kAudioModuleVersion, sizeof(AudioModule));
    if (!entry)
        load.error = path.string() + " is not an audio module of ours";
    else if (!table)
        load.error = path.string() + " was built for another program (this one needs " + wanted + ")";
    else if (table->version != kAudioModuleVersion || table->size != sizeof(AudioModule))
        load.error = path.string() + " was built with " + builtFor(table->version, table->size) +
                     ", this program needs " + wanted;
    else
        load.table = table;
    if (!load.table) {
        dlclose(load.library);
        load.library = nullptr;
    }
    return load;
}

AudioModuleLoad loadAudioModule(const char* file)
{
    const std::filesystem::path bin = binaryFolder();
    if (bin.empty()) return {};
    const std::filesystem::path candidates[] = {
        bin.parent_path() / TALVERO_AUDIO_MODULE_DIR / file,
        bin / TALVERO_AUDIO_MODULE_DIR / file,
        bin / file,
    };
    for (const auto& path : candidates) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        AudioModuleLoad load = loadAudioModuleAt(path);
        if (!load.error.empty())
            std::fprintf(stderr, "%s: %s; the program goes on without sound\n",
                         "talvero", load.error.c_str());
        return load;
    }
    return {};
}

} // namespace platform
