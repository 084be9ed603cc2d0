#include "listings/PageHeader.h"

#include <cstdio>

namespace listings {

std::string HeaderDateText(int year, int month, int day) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", month, day, (year % 100 + 100) % 100);
    return text;
}

void PrintPageHeader(platform::DrawingContext& context, const platform::Rect& drawRect,
                     const std::string& heading, const std::string& lotteryPath,
                     const std::string& dateText) {
    const platform::DeviceCaps caps = context.deviceCaps();
    const int dpiX = caps.pixelsPerInchX;
    const int dpiY = caps.pixelsPerInchY;
    const int pageWidth = drawRect.right;

    context.setWindowOrigin(drawRect.left, -drawRect.top);

    const platform::FontDescription bodyFont = context.font();
    platform::FontDescription description;
    description.face = "MS Sans Serif";
    description.family = platform::FontFamily::Swiss;
    // A height that rounds to nothing on a coarse device cannot make a font; such text goes out
    // in the body font rather than not at all.
    auto drawText = [&](int height, int weight, int x, int y, const std::string& text) {
        if (height > 0) {
            description.height = height;
            description.weight = weight;
            context.selectFont(description);
        } else {
            context.selectFont(bodyFont);
        }
        context.textOut(x, y, text);
    };

    drawText(dpiY / 4, 700, dpiX / 2, dpiY / 4, ProductTitle);
    drawText(dpiY / 10, 400, dpiX / 2, dpiY / 2, NoticeLine);
    drawText(dpiY / 6, 700, pageWidth / 2, dpiY / 3, heading);
    drawText(dpiY / 6, 700, pageWidth / 2, dpiY - dpiY / 5, lotteryPath);
    drawText(dpiY / 6, 700, dpiX / 2, dpiY - dpiY / 5, dateText);

    context.moveTo(dpiX / 2, dpiY);
    context.lineTo(pageWidth - dpiX / 2, dpiY);

    context.selectFont(bodyFont);
}

} // namespace listings
