#include "listframe/PageHeader.h"

#include "model/lottery/DrawingDate.h"

#include <vector>

namespace listframe {

namespace {

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// A path too wide for the room it has loses its beginning rather than running off the paper:
// the file name at its end is what tells one printout from another.
std::string FitKeepingTheEnd(const platform::DrawingContext& context, const std::string& text,
                             int width) {
    if (context.textExtent(text).width <= width)
        return text;
    const std::string ellipsis = "...";
    std::vector<std::size_t> starts;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (StartsCharacter(text[i]))
            starts.push_back(i);
    // The shorter the tail, the narrower: find the longest tail that still fits.
    std::size_t low = 0;
    std::size_t high = starts.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (context.textExtent(ellipsis + text.substr(starts[middle])).width <= width)
            high = middle;
        else
            low = middle + 1;
    }
    return low < starts.size() ? ellipsis + text.substr(starts[low]) : ellipsis;
}

} // namespace

void PrintPageHeader(platform::DrawingContext& context, const platform::Rect& drawRect,
                     const std::string& heading, const std::string& lotteryPath) {
    const platform::DeviceCaps caps = context.deviceCaps();
    const int dpiX = caps.pixelsPerInchX;
    const int dpiY = caps.pixelsPerInchY;
    const int pageWidth = drawRect.right;

    context.setWindowOrigin(drawRect.left, -drawRect.top);
    // The places below are top-left corners, whatever alignment the view last drew with.
    const platform::TextAlign viewAlign = context.setTextAlign(platform::TextAlign::Left);

    const platform::FontDescription bodyFont = context.font();
    platform::FontDescription description;
    description.face = "MS Sans Serif";
    description.family = platform::FontFamily::Swiss;
    // A height that rounds to nothing on a coarse device cannot make a font; such text goes out
    // in the body font rather than not at all.
    auto selectHeaderFont = [&](int height, int weight) {
        if (height > 0) {
            description.height = height;
            description.weight = weight;
            context.selectFont(description);
        } else {
            context.selectFont(bodyFont);
        }
    };

    selectHeaderFont(dpiY / 4, 700);
    context.textOut(dpiX / 2, dpiY / 4, ProductTitle);
    selectHeaderFont(dpiY / 10, 400);
    context.textOut(dpiX / 2, dpiY / 2, NoticeLine);
    selectHeaderFont(dpiY / 6, 700);
    context.textOut(pageWidth / 2, dpiY / 3, heading);
    const int ruleEnd = pageWidth - dpiX / 2;
    context.textOut(pageWidth / 2, dpiY - dpiY / 5,
                    FitKeepingTheEnd(context, lotteryPath, ruleEnd - pageWidth / 2));
    context.textOut(dpiX / 2, dpiY - dpiY / 5, lottery::TodayDateText());

    context.moveTo(dpiX / 2, dpiY);
    context.lineTo(ruleEnd, dpiY);

    context.selectFont(bodyFont);
    context.setTextAlign(viewAlign);
}

} // namespace listframe
