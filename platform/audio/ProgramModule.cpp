// The program's audio modules: the shipped ones, which have no operations for tests.
#include "platform/audio/AudioModule.h"

namespace platform {

const AudioModule* audioModule()
{
    static const AudioModule* module = loadAudioModule(kAudioModuleFile).table;
    return module;
}

MusicModuleLoad loadChosenMusicModule()
{
    return loadMusicModule(kMusicModuleFile);
}

std::string musicModuleFile()
{
    return kMusicModuleFile;
}

} // namespace platform
