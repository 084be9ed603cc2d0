#include "platform/printing/PainterDrawingContext.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <array>

namespace platform {

namespace {

QColor ToQColor(Color color) {
    return QColor(color.red, color.green, color.blue);
}

struct FaceMapping {
    const char* face;
    const char* installed;
    QFont::StyleHint hint;
};

// The faces of the old desktop are not installed here; their generic kind is.
constexpr std::array FaceMappings{
    FaceMapping{"ms sans serif", "Sans Serif", QFont::SansSerif},
    FaceMapping{"ms shell dlg", "Sans Serif", QFont::SansSerif},
    FaceMapping{"helv", "Sans Serif", QFont::SansSerif},
    FaceMapping{"arial", "Sans Serif", QFont::SansSerif},
    FaceMapping{"system", "Sans Serif", QFont::SansSerif},
    FaceMapping{"ms serif", "Serif", QFont::Serif},
    FaceMapping{"tms rmn", "Serif", QFont::Serif},
    FaceMapping{"times new roman", "Serif", QFont::Serif},
    FaceMapping{"courier", "Monospace", QFont::TypeWriter},
    FaceMapping{"courier new", "Monospace", QFont::TypeWriter},
    FaceMapping{"fixedsys", "Monospace", QFont::TypeWriter},
    FaceMapping{"terminal", "Monospace", QFont::TypeWriter},
};

QFont::StyleHint HintOf(FontFamily family) {
    switch (family) {
    case FontFamily::Roman:
        return QFont::Serif;
    case FontFamily::Swiss:
        return QFont::SansSerif;
    case FontFamily::Modern:
        return QFont::TypeWriter;
    case FontFamily::Script:
        return QFont::Cursive;
    case FontFamily::Decorative:
        return QFont::Decorative;
    case FontFamily::DontCare:
        break;
    }
    return QFont::AnyStyle;
}

const char* GenericFaceOf(QFont::StyleHint hint) {
    switch (hint) {
    case QFont::Serif:
        return "Serif";
    case QFont::TypeWriter:
        return "Monospace";
    default:
        return "Sans Serif";
    }
}

DeviceCaps CapsOf(const QPaintDevice& device) {
    return DeviceCaps{device.width(), device.height(), device.logicalDpiX(), device.logicalDpiY()};
}

QRect ToQRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.width(), rect.height());
}

TextMetrics MetricsOf(const QFontMetrics& metrics) {
    TextMetrics result;
    result.height = metrics.height();
    result.ascent = metrics.ascent();
    result.descent = metrics.descent();
    result.externalLeading = std::max(0, metrics.leading());
    result.averageCharWidth = metrics.averageCharWidth();
    result.maxCharWidth = metrics.maxWidth();
    return result;
}

} // namespace

PainterDrawingContext::PainterDrawingContext(QPainter& painter, DeviceKind kind,
                                             std::optional<DeviceCaps> caps, Rect clip)
    : DrawingContext(Describe(painter.font())), m_painter(painter), m_kind(kind),
      m_caps(caps ? *caps : CapsOf(*painter.device())), m_clip(clip), m_deviceFont(painter.font()),
      m_deviceFontDescription(font()) {
    // Crisp device pixels, as the drawing code counts them.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    fontSelected();
}

Rect PainterDrawingContext::clipBox() const {
    if (m_clip.isEmpty())
        return toLogical(Rect{0, 0, m_caps.horizontalResolution, m_caps.verticalResolution});
    return toLogical(m_clip);
}

void PainterDrawingContext::restartedOnNewDevice() {
    // The fonts were resolved for the device before, which may measure otherwise.
    m_fonts.clear();
    fontSelected();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

void PainterDrawingContext::textOut(int x, int y, const std::string& text) {
    const DeviceFont& current = currentFont();
    const QString string = QString::fromStdString(text);
    const Point anchor = toDevice(Point{x, y});
    int left = anchor.x;
    // Measuring shapes the text once more than drawing it: only centred and right-aligned text
    // needs its width.
    if (textAlign() != TextAlign::Left) {
        const int width = current.metrics.horizontalAdvance(string);
        left -= textAlign() == TextAlign::Center ? width / 2 : width;
    }
    m_painter.setPen(Qt::black);
    // An opaque painter fills the text's cell (its advance by ascent plus descent) as it draws
    // it. A fill or a shape drawn before may have left the painter opaque, so transparent text
    // says so too.
    if (backgroundMode() == BackgroundMode::Opaque) {
        m_painter.setBackgroundMode(Qt::OpaqueMode);
        m_painter.setBackground(Qt::white);
    } else {
        m_painter.setBackgroundMode(Qt::TransparentMode);
    }
    m_painter.drawText(QPoint(left, anchor.y + current.textMetrics.ascent), string);
}

Size PainterDrawingContext::textExtent(const std::string& text) const {
    const DeviceFont& current = currentFont();
    return Size{current.metrics.horizontalAdvance(QString::fromStdString(text)),
                current.textMetrics.height};
}

TextMetrics PainterDrawingContext::textMetrics() const {
    return currentFont().textMetrics;
}

void PainterDrawingContext::drawLine(Point from, Point to) {
    applyPen();
    const Point start = toDevice(from);
    const Point end = toDevice(to);
    m_painter.drawLine(start.x, start.y, end.x, end.y);
}

QPolygon PainterDrawingContext::devicePolygon(std::span<const Point> points) const {
    QPolygon polygon;
    for (const Point& point : points) {
        const Point device = toDevice(point);
        polygon << QPoint(device.x, device.y);
    }
    return polygon;
}

void PainterDrawingContext::polyline(std::span<const Point> points) {
    applyPen();
    m_painter.drawPolyline(devicePolygon(points));
}

void PainterDrawingContext::polygon(std::span<const Point> points) {
    applyPen();
    applyBrush(brush());
    m_painter.drawPolygon(devicePolygon(points));
}

void PainterDrawingContext::rectangle(const Rect& rect) {
    const Rect device = toDevice(rect);
    if (device.isEmpty())
        return;
    applyPen();
    applyBrush(brush());
    // A stroked QRect covers one pixel more than its size; the shape must end at right - 1.
    m_painter.drawRect(QRect(device.left, device.top, device.width() - 1, device.height() - 1));
}

void PainterDrawingContext::fillRect(const Rect& rect, const Brush& brush) {
    const Rect device = toDevice(rect);
    if (device.isEmpty())
        return;
    m_painter.fillRect(ToQRect(device), ToQColor(brush.color));
}

void PainterDrawingContext::fontSelected() {
    const auto kept = std::find_if(m_fonts.begin(), m_fonts.end(), [&](const DeviceFont& entry) {
        return entry.description == font();
    });
    if (kept != m_fonts.end()) {
        m_currentFont = static_cast<std::size_t>(kept - m_fonts.begin());
        m_painter.setFont(kept->font);
        return;
    }
    m_painter.setFont(font() == m_deviceFontDescription ? m_deviceFont : MakeFont(font()));
    // The painter's font is the one resolved for its device, as the text will be drawn.
    const QFont& resolved = m_painter.font();
    const QFontMetrics metrics(resolved, m_painter.device());
    m_fonts.push_back(DeviceFont{font(), resolved, metrics, MetricsOf(metrics)});
    m_currentFont = m_fonts.size() - 1;
}

void PainterDrawingContext::applyPen() {
    // Width 0 is Qt's cosmetic pen too: one pixel whatever the device's resolution.
    m_painter.setPen(QPen(Qt::black, penWidth()));
}

void PainterDrawingContext::applyBrush(const Brush& brush) {
    m_painter.setBrush(ToQColor(brush.color));
}

QFont PainterDrawingContext::MakeFont(const FontDescription& description) {
    QFont qtFont;
    const QString lowered = QString::fromStdString(description.face).toLower();
    QFont::StyleHint hint = HintOf(description.family);
    QString face = QString::fromStdString(description.face);
    const auto mapping =
        std::find_if(FaceMappings.begin(), FaceMappings.end(), [&](const FaceMapping& entry) {
            return lowered == QLatin1StringView(entry.face);
        });
    if (mapping != FaceMappings.end()) {
        face = QString::fromLatin1(mapping->installed);
        if (hint == QFont::AnyStyle)
            hint = mapping->hint;
    } else if (face.isEmpty()) {
        face = QString::fromLatin1(GenericFaceOf(hint));
    }
    qtFont.setFamily(face);
    qtFont.setStyleHint(hint);
    if (description.weight > 0)
        qtFont.setWeight(static_cast<QFont::Weight>(std::clamp(description.weight, 100, 900)));
    qtFont.setItalic(description.italic);
    qtFont.setUnderline(description.underline);
    if (description.height < 0) {
        // A negative height asks for the character height without the leading above it: the em.
        qtFont.setPixelSize(-description.height);
    } else if (description.height > 0) {
        // The height asked for is the whole character cell; Qt's pixel size is the em, which
        // is smaller, so scale the em until the cell fits.
        qtFont.setPixelSize(description.height);
        const int cell = QFontMetrics(qtFont).height();
        if (cell > description.height) {
            const long scaled = static_cast<long>(description.height) * description.height / cell;
            qtFont.setPixelSize(static_cast<int>(std::max(1L, scaled)));
        }
    }
    return qtFont;
}

FontDescription PainterDrawingContext::Describe(const QFont& qtFont) {
    FontDescription description;
    description.height = QFontMetrics(qtFont).height();
    description.weight = qtFont.weight();
    description.italic = qtFont.italic();
    description.underline = qtFont.underline();
    description.face = qtFont.family().toStdString();
    return description;
}

QFont PainterDrawingContext::PrinterDefaultFont(int pixelsPerInchY) {
    // Ten points of a fixed-pitch face: listings line their columns up with spaces.
    QFont qtFont(QStringLiteral("Monospace"));
    qtFont.setStyleHint(QFont::TypeWriter);
    qtFont.setPixelSize(std::max(1, (10 * pixelsPerInchY + 36) / 72));
    return qtFont;
}

} // namespace platform
