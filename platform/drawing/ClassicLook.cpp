#include "platform/drawing/ClassicLook.h"

#include "platform/core/Color.h"
#include "platform/drawing/BevelEdges.h"
#include "platform/drawing/PixelPaint.h"
#include "platform/drawing/Resources.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace platform {

namespace {

struct RoleColour {
    QPalette::ColorRole role;
    Rgb colour;
};

// The classic desktop scheme: button face, 3-D highlight, light, shadow and dark shadow, window,
// window text, selection and tooltip colours.
constexpr RoleColour kClassicColours[] = {
    {QPalette::Window, rgbOf(clBtnFace)},
    {QPalette::Button, rgbOf(clBtnFace)},
    {QPalette::Light, {255, 255, 255}},
    {QPalette::Midlight, rgbOf(clBtnFace)},
    {QPalette::Mid, kShadowGray},
    {QPalette::Dark, kShadowGray},
    {QPalette::Shadow, {0, 0, 0}},
    {QPalette::Base, {255, 255, 255}},
    {QPalette::AlternateBase, rgbOf(clBtnFace)},
    {QPalette::WindowText, rgbOf(clWindowText)},
    {QPalette::Text, rgbOf(clWindowText)},
    {QPalette::ButtonText, rgbOf(clWindowText)},
    {QPalette::BrightText, {255, 255, 255}},
    {QPalette::Highlight, {0, 0, 128}},
    {QPalette::HighlightedText, {255, 255, 255}},
    {QPalette::ToolTipBase, {255, 255, 225}},
    {QPalette::ToolTipText, {0, 0, 0}},
    {QPalette::Link, {0, 0, 255}},
    {QPalette::PlaceholderText, kShadowGray},
};

// The classic radio button, pixel by pixel: G shadow, K dark shadow, F light, W highlight, i the
// inside, o the dot of a chosen item.
constexpr int kRadioSize = 12;
constexpr const char* kRadioPixels[kRadioSize] = {
    "    GGGG    ",
    "  GGKKKKGG  ",
    " GKKiiiiKKW ",
    " GKiiiiiiFW ",
    "GKiiiooiiiFW",
    "GKiiooooiiFW",
    "GKiiooooiiFW",
    "GKiiiooiiiFW",
    " GKiiiiiiFW ",
    " GFFiiiiFFW ",
    "  WWFFFFWW  ",
    "    WWWW    ",
};

// Qt's Windows style, with the radio buttons' circles drawn as the classic desktop drew them, on
// whole 96-dpi pixels rather than smoothed.
class ClassicStyle final : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override
    {
        // The edit's full sunken edge, its inner light line the button face, as the list's.
        if (element == PE_FrameLineEdit) {
            drawSunkenEdge(*p, option->rect);
            return;
        }
        if (element != PE_IndicatorRadioButton) {
            QProxyStyle::drawPrimitive(element, option, p, widget);
            return;
        }
        const QPalette& pal = option->palette;
        const bool enabled = option->state & State_Enabled;
        const bool sunken = option->state & State_Sunken;
        const bool on = option->state & State_On;
        const QColor inside = enabled && !sunken ? pal.color(QPalette::Base) : pal.color(QPalette::Button);
        const QColor dot = enabled ? pal.color(QPalette::Text) : pal.color(QPalette::Dark);
        const QPoint at = option->rect.topLeft() + QPoint((option->rect.width() - kRadioSize) / 2,
                                                          (option->rect.height() - kRadioSize) / 2);
        for (int y = 0; y < kRadioSize; ++y)
            for (int x = 0; x < kRadioSize; ++x) {
                QColor c;
                switch (kRadioPixels[y][x]) {
                case 'G': c = pal.color(QPalette::Dark); break;
                case 'K': c = pal.color(QPalette::Shadow); break;
                case 'F': c = pal.color(QPalette::Midlight); break;
                case 'W': c = pal.color(QPalette::Light); break;
                case 'i': c = inside; break;
                case 'o': c = on ? dot : inside; break;
                default: continue;
                }
                p->fillRect(QRect(at.x() + x, at.y() + y, 1, 1), c);
            }
    }
};

} // namespace

QPalette classicPalette()
{
    QPalette p;
    for (const RoleColour& rc : kClassicColours) p.setColor(rc.role, toQColor(rc.colour));
    // Disabled text is grey; the style embosses it with the light colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, toQColor(kShadowGray));
    p.setColor(QPalette::Disabled, QPalette::Base, toQColor(clBtnFace));
    return p;
}

void installClassicLook()
{
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(classicPalette());
    // Message boxes and every other window without one of its own.
    QApplication::setWindowIcon(programIcon());
}

} // namespace platform
