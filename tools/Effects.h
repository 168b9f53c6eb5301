#pragma once
#include "tools/ByteWriter.h"

namespace artgen {

// The five click and start sounds, as WAV files (44100 Hz, 16-bit mono).
Bytes makeStartJingle();  // inicio.wav, at start-up
Bytes makeStepBleep();    // bleep.wav, one entry back or forward
Bytes makeJumpBleep();    // bleep1.wav, first/last, read-me and music
Bytes makeDialogBleep();  // bleep2.wav, a square that opens a dialog
Bytes makeCreatureCry();  // pikachu.wav, on leaving the About box

} // namespace artgen
