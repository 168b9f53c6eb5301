#pragma once
#include <QRect>

class QPainter;

namespace platform {

// The classic focus mark: every other pixel of the rectangle's edge inverted, so it shows on any
// colour beneath (yellow dots on a blue square, red on an aqua one).
void drawFocusRect(QPainter& p, const QRect& r);

} // namespace platform
