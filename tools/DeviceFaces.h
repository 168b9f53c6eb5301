#pragma once
#include "tools/Image.h"

namespace artgen {

// The closed device, 200x314: the red cover with its hinge on the right.
Image paintClosedFace();

// The open device, 381x314: body on the left, hinge, lid on the right.
// Both are drawn in the viewer's client coordinates less one row, since
// the face image sits one pixel below the client area's top; the controls
// laid over them (lamps, keys, pads) line up with what is drawn here.
Image paintOpenFace();

} // namespace artgen
