#pragma once

#include "platform/printing/DrawingContext.h"

#include <QFont>
#include <QFontMetrics>
#include <cstddef>
#include <optional>
#include <vector>

class QPainter;
class QPolygon;

namespace platform {

enum class DeviceKind { Screen, Printer };

// The drawing context on a QPainter that is active on a widget, an image, a printer or a PDF.
// Text is placed by its top-left corner, as the program's drawing code expects.
class PainterDrawingContext : public DrawingContext {
public:
    // The device caps come from the painter's device unless given: a preview page records into
    // a picture but must measure like the printer page it stands for. clip is the area to
    // repaint in device coordinates (empty: the whole device).
    PainterDrawingContext(QPainter& painter, DeviceKind kind,
                          std::optional<DeviceCaps> caps = std::nullopt, Rect clip = {});

    DeviceCaps deviceCaps() const override { return m_caps; }
    bool isPrinting() const override { return m_kind == DeviceKind::Printer; }
    Rect clipBox() const override;

    void textOut(int x, int y, const std::string& text) override;
    Size textExtent(const std::string& text) const override;
    TextMetrics textMetrics() const override;

    void polyline(std::span<const Point> points) override;
    void polygon(std::span<const Point> points) override;
    void rectangle(const Rect& rect) override;
    void fillRect(const Rect& rect, const Brush& brush) override;

    // Call after the painter was begun again on another device (the next preview page): a
    // painter starts over with its own defaults.
    void restartedOnNewDevice();

    // The Qt font a description stands for (installed face, cell height in pixels).
    static QFont MakeFont(const FontDescription& description);
    // Describes a Qt font in the terms of the drawing context, for the device's default font.
    static FontDescription Describe(const QFont& font);
    // The font a print job starts with, sized in pixels for the page's resolution.
    static QFont PrinterDefaultFont(int pixelsPerInchY);

protected:
    void drawLine(Point from, Point to) override;
    void fontSelected() override;

private:
    // A font as the painter has it for its device, with its metrics: a printout selects the same
    // few fonts on every page, and every text and line height asks for the metrics.
    struct DeviceFont {
        FontDescription description;
        QFont font;
        QFontMetrics metrics;
        TextMetrics textMetrics;
    };

    const DeviceFont& currentFont() const { return m_fonts[m_currentFont]; }
    QPolygon devicePolygon(std::span<const Point> points) const;
    void applyPen();
    void applyBrush(const Brush& brush);

    QPainter& m_painter;
    DeviceKind m_kind;
    DeviceCaps m_caps;
    Rect m_clip;
    QFont m_deviceFont; // the painter's own font, kept exact for the default description
    FontDescription m_deviceFontDescription;
    std::vector<DeviceFont> m_fonts; // every font selected so far
    std::size_t m_currentFont = 0;
};

} // namespace platform
