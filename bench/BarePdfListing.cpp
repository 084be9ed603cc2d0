#include "BarePdfListing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstddef>

namespace dkp::bench {

namespace {

void DrawAt(QPainter& painter, const QFont& font, int x, int top, const QString& text) {
    painter.setFont(font);
    painter.drawText(QPoint(x, top + QFontMetrics(painter.font(), painter.device()).ascent()),
                     text);
}

} // namespace

bool PrintBareListing(const BareListing& listing, const QString& pdfPath) {
    QPdfWriter writer(pdfPath);
    writer.setResolution(listing.resolution);
    writer.setPageLayout(listing.layout);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const int dpi = listing.resolution;
    const int width = writer.width();
    painter.setFont(listing.bodyFont);
    const QFontMetrics body(painter.font(), painter.device());
    const int lineHeight = body.height();
    const int linesPerPage = std::max(1, (writer.height() - 2 * dpi) / lineHeight);
    const std::size_t total = listing.lines.size();
    const std::size_t perPage = static_cast<std::size_t>(linesPerPage);
    for (std::size_t first = 0; first <= total; first += perPage) {
        if (first > 0)
            writer.newPage();
        DrawAt(painter, listing.titleFont, dpi / 2, dpi / 4, listing.title);
        DrawAt(painter, listing.noticeFont, dpi / 2, dpi / 2, listing.notice);
        DrawAt(painter, listing.headingFont, width / 2, dpi / 3, listing.heading);
        DrawAt(painter, listing.headingFont, width / 2, dpi - dpi / 5, listing.path);
        DrawAt(painter, listing.headingFont, dpi / 2, dpi - dpi / 5, listing.date);
        painter.drawLine(dpi / 2, dpi, width - dpi / 2, dpi);
        painter.setFont(listing.bodyFont);
        int baseline = dpi + lineHeight + body.ascent();
        for (std::size_t i = first; i < std::min(total, first + perPage); ++i) {
            painter.drawText(QPoint(dpi / 2, baseline), listing.lines[i]);
            baseline += lineHeight;
        }
    }
    return painter.end();
}

} // namespace dkp::bench
