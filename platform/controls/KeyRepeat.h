#pragma once
// Internal: whether a key press is a held key's repeat.
class QKeyEvent;

namespace platform {

// Starts following the key releases the windows get; once per toolkit.
void watchKeyRepeats();

// A press that repeats a key held down: Qt marks it so, save when it handled the release before it
// while the press had not yet arrived; a press at the very moment of the last release is a repeat too.
bool isKeyRepeat(const QKeyEvent& press);

} // namespace platform
