#pragma once

#include <span>
#include <string>
#include <utility>

// The drawing context every view paints and prints through. Coordinates are integer device
// units (pixels of the screen or of the printer page), x to the right, y downwards, shifted by
// the window origin. The context keeps the selected font, brush and text settings; the state
// functions are inline so that code drawing into a recording context in a test needs no
// Qt at all.
namespace platform {

struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color Rgb(int red, int green, int blue) {
    return Color{red, green, blue};
}

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

// Right and bottom are one past the last pixel, so width is right - left.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The generic kind of type face, used when the named face is not installed.
enum class FontFamily { DontCare, Roman, Swiss, Modern, Script, Decorative };

// A font by description. height is the character cell height in device units, or when
// negative the character height without its leading (0: the device's default size); weight runs
// 100..900 with 400 normal and 700 bold (0: normal). Faces of the old desktop ("MS Sans Serif",
// "Courier", ...) map to faces installed here.
struct FontDescription {
    int height = 0;
    int weight = 0;
    bool italic = false;
    bool underline = false;
    std::string face;
    FontFamily family = FontFamily::DontCare;

    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

struct Brush {
    Color color = Rgb(255, 255, 255);

    friend constexpr bool operator==(const Brush&, const Brush&) = default;
};

constexpr Brush SolidBrush(Color color) {
    return Brush{color};
}

// Metrics of the selected font in device units; height = ascent + descent.
struct TextMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int externalLeading = 0; // space between lines the font suggests
    int averageCharWidth = 0;
    int maxCharWidth = 0;
};

// Where the point given to textOut lies on the text: always at its top, and at its left edge,
// its centre or its right edge.
enum class TextAlign { Left, Center, Right };

// Opaque fills the text's cell with white first.
enum class BackgroundMode { Opaque, Transparent };

struct DeviceCaps {
    int horizontalResolution = 0; // drawable width in pixels
    int verticalResolution = 0;   // drawable height in pixels
    int pixelsPerInchX = 0;
    int pixelsPerInchY = 0;
};

class DrawingContext {
public:
    virtual ~DrawingContext() = default;
    DrawingContext(const DrawingContext&) = delete;
    DrawingContext& operator=(const DrawingContext&) = delete;

    virtual DeviceCaps deviceCaps() const = 0;
    virtual bool isPrinting() const = 0;
    // The part of the device that needs drawing, in logical coordinates.
    virtual Rect clipBox() const = 0;

    // Draws black text with the selected font, background mode and alignment.
    virtual void textOut(int x, int y, const std::string& text) = 0;
    virtual Size textExtent(const std::string& text) const = 0;
    virtual TextMetrics textMetrics() const = 0;

    // Lines are black and one pixel wide whatever the device, unless a pen width in device
    // units is set; the closed shapes are outlined so and filled with the selected brush. A
    // rectangle covers left..right-1 and top..bottom-1.
    Point moveTo(int x, int y) {
        const Point previous = m_position;
        m_position = Point{x, y};
        return previous;
    }
    void lineTo(int x, int y) {
        drawLine(m_position, Point{x, y});
        m_position = Point{x, y};
    }
    virtual void polyline(std::span<const Point> points) = 0;
    virtual void polygon(std::span<const Point> points) = 0;
    virtual void rectangle(const Rect& rect) = 0;
    // Fills without an outline.
    virtual void fillRect(const Rect& rect, const Brush& brush) = 0;

    // Each select gives back what was selected before, so that it can be selected again.
    FontDescription selectFont(const FontDescription& font) {
        FontDescription previous = m_font;
        m_font = font;
        fontSelected();
        return previous;
    }
    Brush selectBrush(const Brush& brush) { return exchange(m_brush, brush); }
    TextAlign setTextAlign(TextAlign align) { return exchange(m_textAlign, align); }
    // 0: one pixel whatever the device.
    int setPenWidth(int width) { return exchange(m_penWidth, width); }
    BackgroundMode setBackgroundMode(BackgroundMode mode) {
        return exchange(m_backgroundMode, mode);
    }
    // The logical point that lands on the device's top-left corner.
    Point setWindowOrigin(int x, int y) { return exchange(m_windowOrigin, Point{x, y}); }

    const FontDescription& font() const { return m_font; }
    const Brush& brush() const { return m_brush; }
    TextAlign textAlign() const { return m_textAlign; }
    int penWidth() const { return m_penWidth; }
    BackgroundMode backgroundMode() const { return m_backgroundMode; }

protected:
    // defaultFont describes the device's own font, the one selected at the start.
    explicit DrawingContext(FontDescription defaultFont) : m_font(std::move(defaultFont)) {}

    virtual void drawLine(Point from, Point to) = 0;
    // The implementation makes its device font from font().
    virtual void fontSelected() {}

    Point toDevice(Point logical) const {
        return Point{logical.x - m_windowOrigin.x, logical.y - m_windowOrigin.y};
    }
    Rect toDevice(const Rect& logical) const {
        return Rect{logical.left - m_windowOrigin.x, logical.top - m_windowOrigin.y,
                    logical.right - m_windowOrigin.x, logical.bottom - m_windowOrigin.y};
    }
    Rect toLogical(const Rect& device) const {
        return Rect{device.left + m_windowOrigin.x, device.top + m_windowOrigin.y,
                    device.right + m_windowOrigin.x, device.bottom + m_windowOrigin.y};
    }

private:
    template <typename T> static T exchange(T& member, T value) {
        T previous = member;
        member = value;
        return previous;
    }

    FontDescription m_font;
    Brush m_brush{};
    TextAlign m_textAlign = TextAlign::Left;
    int m_penWidth = 0;
    BackgroundMode m_backgroundMode = BackgroundMode::Opaque;
    Point m_windowOrigin{};
    Point m_position{};
};

} // namespace platform
