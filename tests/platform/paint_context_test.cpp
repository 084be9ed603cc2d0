/*
 * Draws on small in-memory images through the QPainter-backed drawing context and reads pixels
 * back, so that edges, fills, text position and window origin are pinned to exact coordinates. The
 * drawing cases go through Canvas: draw with its context, measure whatever needs the context, then
 * call finished() or ink() and look at the image. Font mapping is checked without a painter, and
 * device caps on an image and a PDF writer of known resolution. Text bounds come from measured
 * metrics, because installed fonts differ between machines.
 */
#include "platform/printing/PainterDrawingContext.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <optional>

using platform::BackgroundMode;
using platform::Point;
using platform::Rect;
using platform::Rgb;
using platform::TextAlign;

namespace {

// Alpha is 0xFF because QImage::pixel reports RGB32 pixels as opaque, so ink() can compare whole
// values.
constexpr QRgb White = 0xFFFFFFFF;

QColor At(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// A white image with a painter and a context on it, as a view's paint would have.
struct Canvas {
    explicit Canvas(int width, int height, QRgb fill = White)
        : image(width, height, QImage::Format_RGB32) {
        // The context comes last so that it is built on a painter already active on the image,
        // which is why it sits in an optional.
        image.fill(fill);
        painter.begin(&image);
        context.emplace(painter, platform::DeviceKind::Screen);
    }
    QImage& finished() {
        // The context goes while its painter is still active, and the painter ends before the
        // pixels are read. Afterwards the optional is empty, so metrics and extents must be taken
        // before this call.
        context.reset();
        painter.end();
        return image;
    }
    // The smallest rectangle that holds every pixel not of the fill colour.
    QRect ink(QRgb fill = White) {
        const QImage& done = finished();
        // Starts null, and a null rectangle united with another gives the other, so a blank image
        // leaves it empty. QRect's right and bottom are inclusive: one pixel at (5, 7) gives right
        // 5 and bottom 7.
        QRect box;
        for (int y = 0; y < done.height(); ++y)
            for (int x = 0; x < done.width(); ++x)
                if (done.pixel(x, y) != fill)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    // Members are destroyed in reverse order, so a canvas dropped without finished() still ends
    // its painter before the image goes.
    QImage image;
    QPainter painter;
    std::optional<platform::PainterDrawingContext> context;
};

TEST(PaintContext, FillsAndOutlinesRectanglesUpToButNotIncludingRightAndBottom) {
    Canvas canvas(20, 20);
    // Covers columns 2 to 7 and rows 3 to 8, so (7, 8) is the last red pixel and its neighbours at
    // x = 8 and y = 9 stay white.
    canvas.context->fillRect(Rect{2, 3, 8, 9}, platform::SolidBrush(Rgb(255, 0, 0)));
    canvas.context->selectBrush(platform::SolidBrush(Rgb(0, 255, 0)));
    // No pen is chosen, so the outline comes out in the default black. Right 15 and bottom 16 put
    // the far edges on column 14 and row 15.
    canvas.context->rectangle(Rect{10, 10, 15, 16});
    const QImage& image = canvas.finished();

    EXPECT_EQ(At(image, 2, 3), QColor(255, 0, 0));
    EXPECT_EQ(At(image, 7, 8), QColor(255, 0, 0));
    EXPECT_EQ(At(image, 8, 8), QColor(White));
    EXPECT_EQ(At(image, 7, 9), QColor(White));
    EXPECT_EQ(At(image, 1, 3), QColor(White));

    // Black outline on the first and last covered pixels, brush inside, nothing beyond.
    EXPECT_EQ(At(image, 10, 12), QColor(0, 0, 0));
    EXPECT_EQ(At(image, 14, 12), QColor(0, 0, 0));
    EXPECT_EQ(At(image, 12, 15), QColor(0, 0, 0));
    EXPECT_EQ(At(image, 12, 12), QColor(0, 255, 0));
    EXPECT_EQ(At(image, 15, 12), QColor(White));
    EXPECT_EQ(At(image, 12, 16), QColor(White));
}

TEST(PaintContext, DrawsLinesPolylinesAndPolygonsInBlackWithTheSelectedBrush) {
    Canvas canvas(30, 30);
    canvas.context->moveTo(0, 5);
    canvas.context->lineTo(10, 5);
    const std::array<Point, 3> bend{Point{20, 0}, Point{20, 10}, Point{29, 10}};
    canvas.context->polyline(bend);
    canvas.context->selectBrush(platform::SolidBrush(Rgb(255, 255, 0)));
    const std::array<Point, 3> triangle{Point{2, 15}, Point{20, 15}, Point{2, 29}};
    canvas.context->polygon(triangle);
    const QImage& image = canvas.finished();

    // The line's end point, x = 10, is left unchecked.
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(At(image, x, 5), QColor(0, 0, 0)) << "x " << x;
    EXPECT_EQ(At(image, 5, 4), QColor(White));
    EXPECT_EQ(At(image, 20, 5), QColor(0, 0, 0));
    EXPECT_EQ(At(image, 25, 10), QColor(0, 0, 0));
    EXPECT_EQ(At(image, 6, 18), QColor(255, 255, 0));
    // This pixel lies between the last point (2, 29) and the first (2, 15), so it shows that the
    // polygon closes itself.
    EXPECT_EQ(At(image, 2, 20), QColor(0, 0, 0));
    EXPECT_EQ(At(image, 18, 27), QColor(White));
}

TEST(PaintContext, WindowOriginShiftsDrawingAndClipBox) {
    Canvas canvas(20, 20);
    EXPECT_EQ(canvas.context->clipBox(), (Rect{0, 0, 20, 20}));
    // Returns the origin it replaces. Logical (5, -3) now falls on device (0, 0), so the 20 by 20
    // clip box reads 5 to 25 across and -3 to 17 down, and the fill below lands on device pixels 0
    // and 1.
    EXPECT_EQ(canvas.context->setWindowOrigin(5, -3), (Point{0, 0}));
    EXPECT_EQ(canvas.context->clipBox(), (Rect{5, -3, 25, 17}));
    canvas.context->fillRect(Rect{5, -3, 7, -1}, platform::SolidBrush(Rgb(0, 0, 0)));
    const QImage& image = canvas.finished();
    EXPECT_EQ(At(image, 0, 0), QColor(0, 0, 0));
    EXPECT_EQ(At(image, 1, 1), QColor(0, 0, 0));
    EXPECT_EQ(At(image, 2, 2), QColor(White));
}

struct AlignmentCase {
    TextAlign align;
    // Where the ink of "WWW" drawn at x = 100 must lie.
    int minimumLeft;
    int maximumRight;
};

TEST(PaintContext, TextHangsBelowItsPointAndAlignsLeftCentreOrRight) {
    // Measured on a throwaway canvas, since the limits depend on the font found. With a width of
    // 60 the ink must lie within 99 to 161 for left, 69 to 131 for centre and 39 to 101 for right.
    const int width = [] {
        Canvas canvas(10, 10);
        platform::FontDescription font;
        font.height = 30;
        font.face = "MS Sans Serif";
        canvas.context->selectFont(font);
        return canvas.context->textExtent("WWW").width;
    }();
    // With a tiny width the three ranges would nearly coincide and could not tell the alignments
    // apart.
    ASSERT_GT(width, 20);
    const std::array cases{
        AlignmentCase{TextAlign::Left, 99, 100 + width + 1},
        AlignmentCase{TextAlign::Center, 100 - width / 2 - 1, 100 + width / 2 + 1},
        AlignmentCase{TextAlign::Right, 100 - width - 1, 101},
    };
    for (const AlignmentCase& test : cases) {
        Canvas canvas(240, 80);
        platform::FontDescription font;
        font.height = 30;
        font.face = "MS Sans Serif";
        canvas.context->selectFont(font);
        canvas.context->setTextAlign(test.align);
        canvas.context->setBackgroundMode(BackgroundMode::Transparent);
        canvas.context->textOut(100, 20, "WWW");
        // Read before ink(), which destroys the context.
        const int cellHeight = canvas.context->textMetrics().height;
        const QRect ink = canvas.ink();
        SCOPED_TRACE(static_cast<int>(test.align));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.top(), 20);
        EXPECT_LE(ink.bottom(), 20 + cellHeight);
        EXPECT_GE(ink.left(), test.minimumLeft);
        EXPECT_LE(ink.right(), test.maximumRight);
        // Capitals fill most of the cell above the baseline: the text is not drawn upwards.
        EXPECT_LE(ink.top(), 20 + cellHeight / 3);
    }
}

TEST(PaintContext, OpaqueTextFillsItsCellWithWhite) {
    for (const BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
        Canvas canvas(100, 40, qRgb(192, 192, 192));
        // A fill made while the context was opaque must not make later text opaque too.
        canvas.context->fillRect(Rect{0, 0, 2, 2}, platform::SolidBrush(Rgb(192, 192, 192)));
        canvas.context->setBackgroundMode(mode);
        canvas.context->textOut(5, 5, "i i");
        // Also needs the live context. The pixel sampled is the middle column and bottom row of
        // the cell: an extent of 10 by 16 gives (10, 20).
        const platform::Size extent = canvas.context->textExtent("i i");
        const QImage& image = canvas.finished();
        // The blank between the two letters shows what lies behind the text.
        const QColor expected =
            mode == BackgroundMode::Opaque ? QColor(255, 255, 255) : QColor(192, 192, 192);
        EXPECT_EQ(At(image, 5 + extent.width / 2, 5 + extent.height - 1), expected);
    }
}

TEST(PaintContext, HeaderFontsMapToInstalledFacesAndFitTheirCellHeight) {
    for (const char* face : {"MS Sans Serif", "Courier", "", "No Such Face Anywhere"}) {
        platform::FontDescription description;
        description.height = 75;
        description.weight = 700;
        description.face = face;
        description.family = platform::FontFamily::Swiss;
        const QFont font = platform::PainterDrawingContext::MakeFont(description);
        const QFontMetrics metrics(font);
        SCOPED_TRACE(face);
        // A positive height is the whole cell, so the font may fall short of 75, down to 60, but
        // must not outgrow it.
        EXPECT_LE(metrics.height(), 75);
        EXPECT_GE(metrics.height(), 60);
        // QFontInfo describes the font really matched, where QFont would just repeat the request.
        EXPECT_TRUE(QFontInfo(font).bold());
        EXPECT_FALSE(QFontInfo(font).family().isEmpty());
    }
}

// The toolbar's combo boxes ask for -13: thirteen pixels of character, not of cell.
TEST(PaintContext, NegativeHeightIsTheCharacterHeightWithoutLeading) {
    platform::FontDescription description;
    description.height = -13;
    description.face = "MS Sans Serif";
    const QFont font = platform::PainterDrawingContext::MakeFont(description);
    EXPECT_EQ(QFontInfo(font).pixelSize(), 13);
    EXPECT_GE(QFontMetrics(font).height(), 13);
}

TEST(PaintContext, SelectingThePreviousFontBackRestoresTheDeviceFont) {
    Canvas canvas(10, 10);
    const platform::TextMetrics deviceMetrics = canvas.context->textMetrics();
    platform::FontDescription big;
    big.height = 60;
    // Even before any selection there is a previous description to return, and it stands for the
    // device font, so callers can restore it like any other.
    const platform::FontDescription previous = canvas.context->selectFont(big);
    EXPECT_NE(canvas.context->textMetrics().height, deviceMetrics.height);
    EXPECT_EQ(canvas.context->selectFont(previous), big);
    EXPECT_EQ(canvas.context->textMetrics().height, deviceMetrics.height);
    EXPECT_EQ(canvas.context->textMetrics().averageCharWidth, deviceMetrics.averageCharWidth);
}

TEST(PaintContext, DeviceCapsComeFromThePaintDevice) {
    QImage image(200, 100, QImage::Format_RGB32);
    // 11811 * 0.0254 is 299.9994, so the caps reach 300 by rounding; truncating would give 299.
    image.setDotsPerMeterX(11811); // 300 dots per inch
    image.setDotsPerMeterY(11811);
    QPainter imagePainter(&image);
    const platform::PainterDrawingContext screen(imagePainter, platform::DeviceKind::Screen);
    EXPECT_EQ(screen.deviceCaps().horizontalResolution, 200);
    EXPECT_EQ(screen.deviceCaps().verticalResolution, 100);
    EXPECT_EQ(screen.deviceCaps().pixelsPerInchX, 300);
    EXPECT_EQ(screen.deviceCaps().pixelsPerInchY, 300);
    EXPECT_FALSE(screen.isPrinting());

    // Declared before the writer, so the folder is removed after the writer is gone.
    QTemporaryDir folder;
    QPdfWriter writer(folder.filePath(QStringLiteral("caps.pdf")));
    // The page is set up before the painter begins, because later layout changes would wait for
    // the next page.
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
    QPainter pdfPainter(&writer);
    const platform::PainterDrawingContext printer(pdfPainter, platform::DeviceKind::Printer);
    // Letter less half an inch on each side: 7.5 by 10 inches.
    EXPECT_EQ(printer.deviceCaps().horizontalResolution, 4500);
    // Ten inches at 600 dots; the full 11-inch sheet would give 6600.
    EXPECT_EQ(printer.deviceCaps().verticalResolution, 6000);
    EXPECT_EQ(printer.deviceCaps().pixelsPerInchX, 600);
    EXPECT_EQ(printer.deviceCaps().pixelsPerInchY, 600);
    EXPECT_TRUE(printer.isPrinting());
}

} // namespace
