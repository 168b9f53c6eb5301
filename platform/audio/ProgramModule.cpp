// The program's audio module: the shipped one, which has no operations for tests.
#include "platform/audio/AudioModule.h"

namespace platform {

const AudioModule* audioModule()
{
    static const AudioModule* module = loadAudioModule(kAudioModuleFile).table;
    return module;
}

} // namespace platform
