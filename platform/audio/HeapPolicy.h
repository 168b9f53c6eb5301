#pragma once
// How the program's heap gives memory back, as the audio needs it. Set by the program itself,
// before any thread starts (the toolkit's included); tests keep the C library's own.
namespace platform {

// One heap for every thread, and pages of their own for large blocks.
void useAudioHeapPolicy();

} // namespace platform
