#pragma once

#include "platform/controls/DialogTemplate.h"

#include <QFont>
#include <QRect>
#include <string>

namespace platform {

// The font a template asks for, on this system: the old raster faces do not exist here, so
// "MS Sans Serif" and "Courier" map to sans and fixed-pitch faces that every desktop has, one
// point larger, because the old 8 pt raster font was about as big as a 9 pt outline font.
QFont DialogFont(const std::string& face, int points);
// The fixed-pitch companion of DialogFont, for list boxes whose lines align columns by spaces.
QFont FixedPitchFont(int points);

// Converts dialog units to pixels of a font: x in quarters of the average character width,
// y in eighths of the line height, as dialog templates have always been measured.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int averageCharWidth() const { return m_averageCharWidth; }
    int charHeight() const { return m_charHeight; }

    int toPixelsX(int dialogUnits) const;
    int toPixelsY(int dialogUnits) const;
    QRect toPixels(const platform::DialogRect& rect) const;

private:
    int m_averageCharWidth;
    int m_charHeight;
};

} // namespace platform
