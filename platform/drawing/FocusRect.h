#pragma once
#include <QRect>

class QColor;
class QPainter;

namespace platform {

// The classic focus mark: every other pixel of the rectangle's edge, each drawn once and as a
// whole 96-dpi pixel, so that at any scale all four sides show.
// Inverted, so it shows on any colour beneath (yellow dots on a blue square, red on an aqua one).
void drawFocusRect(QPainter& p, const QRect& r);
// In one colour (the list box's caret: white on the selection, black elsewhere).
void drawFocusRect(QPainter& p, const QRect& r, const QColor& colour);

} // namespace platform
