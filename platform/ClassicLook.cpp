#include "platform/ClassicLook.h"

#include "platform/Color.h"
#include "platform/Resources.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace platform {

namespace {

constexpr Rgb kGrayText = {128, 128, 128};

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
    {QPalette::Mid, {128, 128, 128}},
    {QPalette::Dark, {128, 128, 128}},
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
    {QPalette::PlaceholderText, kGrayText},
};

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

} // namespace

QPalette classicPalette()
{
    QPalette p;
    for (const RoleColour& rc : kClassicColours) p.setColor(rc.role, toQColor(rc.colour));
    // Disabled text is grey; the style embosses it with the light colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, toQColor(kGrayText));
    p.setColor(QPalette::Disabled, QPalette::Base, toQColor(rgbOf(clBtnFace)));
    return p;
}

void installClassicLook()
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(style);
    QApplication::setPalette(classicPalette());
    // Message boxes and every other window without one of its own.
    QApplication::setWindowIcon(programIcon());
}

} // namespace platform
