// Finds and loads the audio modules, and refuses one built from another list of operations.
#include "platform/audio/AudioModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <system_error>

namespace platform {
namespace {

std::filesystem::path binaryFolder()
{
    // The error_code overload doesn't throw: a link that cannot be read gives an empty path, which
    // find() takes as no module.
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

std::string builtFor(int version, std::size_t size)
{
    return "version " + std::to_string(version) + ", " + std::to_string(size) + "-byte table";
}

// Why `table` (from `entry`, if there is one) is not the one this program was built with; "" if it is.
template <class Table>
std::string refusal(bool entry, const Table* table)
{
    const std::string wanted = builtFor(kAudioModuleVersion, sizeof(Table));
    if (!entry) return "is not an audio module of ours";
    if (!table) return "was built for another program (this one needs " + wanted + ")";
    // Only the two leading members are read, as the rest may be laid out differently. Both must
    // match: a table of version 7 is refused here, where 8 is wanted, even if its size is the
    // same.
    if (table->version != kAudioModuleVersion || table->size != sizeof(Table))
        return "was built with " + builtFor(table->version, table->size) + ", this program needs " + wanted;
    return {};
}

// On success the library stays open and its handle goes to the caller, since the table's functions
// are code inside it. On failure both pointers are null.
template <class Table>
ModuleLoad<Table> loadAt(const std::filesystem::path& path, const char* entryName)
{
    ModuleLoad<Table> load;
    // RTLD_NOW makes an unresolved function fail here, not at its first call in the middle of
    // playing.
    load.library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!load.library) return load;  // there, but its libraries are not: as if it were not there
    const auto entry = reinterpret_cast<ModuleEntry<Table>>(dlsym(load.library, entryName));
    const Table* table = entry ? entry(kAudioModuleVersion, sizeof(Table)) : nullptr;
    // The reason may quote the table's own version and size, so it is put together before dlclose
    // can unmap them.
    load.error = refusal(entry != nullptr, table);
    if (load.error.empty()) {
        load.table = table;
    } else {
        load.error = path.string() + " " + load.error;
        dlclose(load.library);
        load.library = nullptr;
    }
    return load;
}

template <class Table>
ModuleLoad<Table> find(const char* file, const char* entryName)
{
    const std::filesystem::path bin = binaryFolder();
    // With an empty folder the candidates would be relative paths, looked up in the working
    // directory.
    if (bin.empty()) return {};
    const std::filesystem::path candidates[] = {
        bin / TALVERO_AUDIO_MODULE_DIR / file,
        bin / file,
    };
    for (const auto& path : candidates) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        ModuleLoad<Table> load = loadAt<Table>(path, entryName);
        if (!load.error.empty()) std::fprintf(stderr, "talvero: %s\n", load.error.c_str());
        // The first file that exists ends the search, even if refused or not loadable: the second
        // folder does not stand in for it.
        return load;
    }
    return {};
}

} // namespace

AudioModuleLoad loadAudioModuleAt(const std::filesystem::path& path) { return loadAt<AudioModule>(path, kAudioModuleEntry); }
MusicModuleLoad loadMusicModuleAt(const std::filesystem::path& path) { return loadAt<MusicModule>(path, kMusicModuleEntry); }
AudioModuleLoad loadAudioModule(const char* file) { return find<AudioModule>(file, kAudioModuleEntry); }
MusicModuleLoad loadMusicModule(const char* file) { return find<MusicModule>(file, kMusicModuleEntry); }

template <class Table>
const Table* moduleTable(void* library, const char* entryName)
{
    const auto entry = reinterpret_cast<ModuleEntry<Table>>(dlsym(library, entryName));
    const Table* table = entry ? entry(kAudioModuleVersion, sizeof(Table)) : nullptr;
    // A refusal leaves the library open, as the handle is the caller's.
    return refusal(entry != nullptr, table).empty() ? table : nullptr;
}
// The template's body is only in this file, so each test table needs its instantiation here to
// link.
template const AudioTestModule* moduleTable<AudioTestModule>(void*, const char*);
template const MusicTestModule* moduleTable<MusicTestModule>(void*, const char*);

} // namespace platform
