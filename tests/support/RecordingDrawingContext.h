#pragma once

#include "platform/printing/DrawingContext.h"
#include "platform/printing/Printing.h"

#include <algorithm>
#include <string>
#include <vector>

// A drawing context that draws nothing and records every drawing call with the state it was
// drawn in, for tests of drawing and printing code. Text is measured from the selected font:
// a font of height h is h high and h / 2 wide per character; the device's default font uses
// the metrics given at construction.
namespace testsupport {

enum class DrawingOp { Text, Line, Polyline, Polygon, Rectangle, FillRect, PageBreak };

struct DrawingCall {
    DrawingOp op = DrawingOp::Text;
    // In device coordinates (after the window origin): the text's anchor, a line's two ends,
    // the points of a polyline or polygon, or a rectangle's top-left and bottom-right.
    std::vector<platform::Point> points;
    std::string text;
    platform::FontDescription font;
    platform::Brush brush; // for FillRect the brush given, else the selected one
    platform::TextAlign align = platform::TextAlign::Left;
    int penWidth = 0;
    platform::BackgroundMode backgroundMode = platform::BackgroundMode::Opaque;
    int page = 1;
};

class RecordingDrawingContext : public platform::DrawingContext {
public:
    static constexpr platform::DeviceCaps LetterAt300Dpi{2400, 3150, 300, 300};
    static constexpr platform::TextMetrics DefaultMetrics{50, 40, 10, 0, 25, 50};

    explicit RecordingDrawingContext(platform::DeviceCaps caps = LetterAt300Dpi,
                                     platform::TextMetrics defaultMetrics = DefaultMetrics,
                                     bool printing = true)
        : DrawingContext(DefaultFont()), m_caps(caps), m_defaultMetrics(defaultMetrics),
          m_printing(printing) {}

    // The description of the device's own font, as the context starts with it.
    static platform::FontDescription DefaultFont() {
        platform::FontDescription font;
        font.face = "device default";
        return font;
    }

    const std::vector<DrawingCall>& calls() const { return m_calls; }
    std::vector<DrawingCall> callsOf(DrawingOp op) const {
        std::vector<DrawingCall> found;
        std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(found),
                     [op](const DrawingCall& call) { return call.op == op; });
        return found;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const DrawingCall& call : m_calls)
            if (call.op == DrawingOp::Text)
                found.push_back(call.text);
        return found;
    }
    void clear() { m_calls.clear(); }
    void breakPage() {
        record(DrawingOp::PageBreak, {});
        ++m_page;
    }
    int page() const { return m_page; }

    platform::DeviceCaps deviceCaps() const override { return m_caps; }
    bool isPrinting() const override { return m_printing; }
    platform::Rect clipBox() const override {
        return toLogical(
            platform::Rect{0, 0, m_caps.horizontalResolution, m_caps.verticalResolution});
    }

    void textOut(int x, int y, const std::string& text) override {
        DrawingCall& call = record(DrawingOp::Text, {toDevice(platform::Point{x, y})});
        call.text = text;
    }
    platform::Size textExtent(const std::string& text) const override {
        const platform::TextMetrics metrics = textMetrics();
        // Characters, not bytes, so that a UTF-8 text measures as it reads.
        const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        });
        return platform::Size{static_cast<int>(characters) * metrics.averageCharWidth,
                              metrics.height};
    }
    platform::TextMetrics textMetrics() const override {
        if (font().height <= 0)
            return m_defaultMetrics;
        const int height = font().height;
        const int ascent = height * 4 / 5;
        const int width = std::max(1, height / 2);
        return platform::TextMetrics{height, ascent, height - ascent, 0, width, width * 2};
    }

    void polyline(std::span<const platform::Point> points) override {
        record(DrawingOp::Polyline, devicePoints(points));
    }
    void polygon(std::span<const platform::Point> points) override {
        record(DrawingOp::Polygon, devicePoints(points));
    }
    void rectangle(const platform::Rect& rect) override {
        const platform::Rect device = toDevice(rect);
        record(DrawingOp::Rectangle, {{device.left, device.top}, {device.right, device.bottom}});
    }
    void fillRect(const platform::Rect& rect, const platform::Brush& brush) override {
        const platform::Rect device = toDevice(rect);
        DrawingCall& call =
            record(DrawingOp::FillRect, {{device.left, device.top}, {device.right, device.bottom}});
        call.brush = brush;
    }

protected:
    void drawLine(platform::Point from, platform::Point to) override {
        record(DrawingOp::Line, {toDevice(from), toDevice(to)});
    }

private:
    std::vector<platform::Point> devicePoints(std::span<const platform::Point> points) const {
        std::vector<platform::Point> device;
        for (const platform::Point& point : points)
            device.push_back(toDevice(point));
        return device;
    }
    DrawingCall& record(DrawingOp op, std::vector<platform::Point> points) {
        DrawingCall call;
        call.op = op;
        call.points = std::move(points);
        call.font = font();
        call.brush = brush();
        call.align = textAlign();
        call.penWidth = penWidth();
        call.backgroundMode = backgroundMode();
        call.page = m_page;
        m_calls.push_back(std::move(call));
        return m_calls.back();
    }

    platform::DeviceCaps m_caps;
    platform::TextMetrics m_defaultMetrics;
    bool m_printing;
    int m_page = 1;
    std::vector<DrawingCall> m_calls;
};

// A test printer that prints into a recording context; a page break is recorded between pages.
// failToStart makes it behave like a printer that cannot be opened.
class RecordingPrinter : public platform::PrintTarget {
public:
    explicit RecordingPrinter(
        platform::DeviceCaps caps = RecordingDrawingContext::LetterAt300Dpi,
        platform::TextMetrics defaultMetrics = RecordingDrawingContext::DefaultMetrics)
        : m_context(caps, defaultMetrics) {}

    RecordingDrawingContext& context() { return m_context; }
    int jobsStarted() const { return m_jobsStarted; }
    int jobsEnded() const { return m_jobsEnded; }
    void setFailToStart(bool fail) { m_failToStart = fail; }

    platform::DrawingContext* beginJob() override {
        ++m_jobsStarted;
        return m_failToStart ? nullptr : &m_context;
    }
    void newPage() override { m_context.breakPage(); }
    bool endJob() override {
        ++m_jobsEnded;
        return true;
    }

private:
    RecordingDrawingContext m_context;
    int m_jobsStarted = 0;
    int m_jobsEnded = 0;
    bool m_failToStart = false;
};

// Installs a test printer for one scope.
class ScopedTestPrinter {
public:
    explicit ScopedTestPrinter(platform::PrintTarget& printer)
        : m_previous(platform::InstallTestPrinter(&printer)) {}
    ~ScopedTestPrinter() { platform::InstallTestPrinter(m_previous); }
    ScopedTestPrinter(const ScopedTestPrinter&) = delete;
    ScopedTestPrinter& operator=(const ScopedTestPrinter&) = delete;

private:
    platform::PrintTarget* m_previous;
};

} // namespace testsupport
