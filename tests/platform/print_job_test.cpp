/*
 * Runs whole print jobs, previews and PDF output with a printable that logs its callbacks, and
 * checks their order, the drawings on each page and the results reported. A job goes through
 * preparation, begin, then a prepareDC and print pair for each page, and end; the hooks of
 * ScriptedPrintable change the PrintInfo at those points as a view would. Most jobs land in a
 * recording printer, while previews hand their live window to a check through an installed runner.
 * Printers, runners, the output file check and the preview page setting are installed outside the
 * printable, so a case that changes one has to put it back.
 */
#include "platform/printing/PrintPreviewWindow.h"
#include "platform/printing/PrinterSettings.h"
#include "platform/printing/Printing.h"
#include "tests/support/FileText.h"
#include "tests/support/RecordingDrawingContext.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/TempFolder.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::PrintInfo;
using testsupport::DrawingOp;
using testsupport::RecordingPrinter;
using testsupport::ScopedTestPrinter;

namespace {

// A printable that writes down every callback and prints "Page n" on each page. Its hooks let
// a case set the page count where a view would.
class ScriptedPrintable : public platform::Printable {
public:
    // The hooks may stay empty; each is tested before it is called.
    std::function<void(PrintInfo&)> afterPrepare;
    std::function<void(PrintInfo&)> atBegin;
    std::function<void(PrintInfo&)> atPrepareDC;
    std::vector<std::string> log;
    // Overwritten at every begin, so it tells about the latest job: a preview followed by a real
    // print leaves it false.
    bool sawPreview = false;

    bool onPreparePrinting(PrintInfo& info) override {
        log.push_back("prepare");
        // Runs before the hook, so page numbers set by the hook replace whatever the preparation
        // left in info. The hook cannot change the result, which is already taken.
        const bool prepared = DoPreparePrinting(info);
        if (afterPrepare)
            afterPrepare(info);
        return prepared;
    }
    void onBeginPrinting(platform::DrawingContext& context, PrintInfo& info) override {
        // The log text depends on the context, so a job that hands over a context not meant for
        // printing fails the comparison with "begin".
        log.push_back(context.isPrinting() ? "begin" : "begin on screen");
        sawPreview = info.preview;
        if (atBegin)
            atBegin(info);
    }
    void onPrepareDC(platform::DrawingContext& context, PrintInfo* info) override {
        // The base class goes first so that the hook has the last word on continuePrinting. The
        // entry is logged even when the page is then refused, which is how a "prepareDC" without a
        // "print" arises.
        Printable::onPrepareDC(context, info);
        log.push_back("prepareDC " + std::to_string(info->currentPage));
        if (atPrepareDC)
            atPrepareDC(*info);
    }
    void onPrint(platform::DrawingContext& context, PrintInfo& info) override {
        log.push_back("print " + std::to_string(info.currentPage));
        const platform::DeviceCaps caps = context.deviceCaps();
        // The drawing area must start at zero and span the full resolution of whatever device the
        // job uses.
        EXPECT_EQ(info.drawRect,
                  (platform::Rect{0, 0, caps.horizontalResolution, caps.verticalResolution}));
        platform::FontDescription font;
        // A quarter of an inch: 75 units at 300 dots per inch.
        font.height = caps.pixelsPerInchY / 4;
        font.weight = 700;
        font.face = "MS Sans Serif";
        const platform::FontDescription previous = context.selectFont(font);
        context.textOut(caps.pixelsPerInchX / 2, caps.pixelsPerInchY / 4,
                        "Page " + std::to_string(info.currentPage));
        // The rule below must not be drawn with the title font still selected; a later case checks
        // the font recorded with the line.
        context.selectFont(previous);
        // A rule one inch down, half an inch short of each side. At 300 dots per inch and 2400
        // across it runs from (150, 300) to (2250, 300).
        context.moveTo(caps.pixelsPerInchX / 2, caps.pixelsPerInchY);
        context.lineTo(caps.horizontalResolution - caps.pixelsPerInchX / 2, caps.pixelsPerInchY);
    }
    void onEndPrinting(platform::DrawingContext&, PrintInfo&) override { log.push_back("end"); }
};

using Log = std::vector<std::string>;

// One job: setUp fills the hooks of a fresh printable, and expected is the complete callback log,
// so an extra call fails as surely as a missing one.
struct JobCase {
    const char* name;
    std::function<void(ScriptedPrintable&)> setUp;
    Log expected;
};

TEST(PrintJob, CallsTheCallbacksInOrderForEveryPageAndStopsAtTheLastPage) {
    const std::vector<JobCase> cases{
        {"three pages known at preparation",
         [](ScriptedPrintable& view) { view.afterPrepare = [](PrintInfo& i) { i.maxPage = 3; }; },
         {"prepare", "begin", "prepareDC 1", "print 1", "prepareDC 2", "print 2", "prepareDC 3",
          "print 3", "end"}},
        {"page count learnt when printing begins, as the list views do",
         [](ScriptedPrintable& view) {
             // Deliberately far too high, so the job must read the page count again after
             // onBeginPrinting and stop at 2 instead of 99.
             view.afterPrepare = [](PrintInfo& i) { i.maxPage = 99; };
             view.atBegin = [](PrintInfo& i) { i.maxPage = 2; };
         },
         {"prepare", "begin", "prepareDC 1", "print 1", "prepareDC 2", "print 2", "end"}},
        {"a view that never tells its page count prints one page",
         [](ScriptedPrintable&) {},
         {"prepare", "begin", "prepareDC 1", "print 1", "prepareDC 2", "end"}},
        {"the view ends the job before page 3",
         [](ScriptedPrintable& view) {
             // Page 3 is prepared and then refused, so its print callback is skipped, but the job
             // still ends properly although maxPage allows 5.
             view.atPrepareDC = [](PrintInfo& i) { i.continuePrinting = i.currentPage < 3; };
             view.atBegin = [](PrintInfo& i) { i.maxPage = 5; };
         },
         {"prepare", "begin", "prepareDC 1", "print 1", "prepareDC 2", "print 2", "prepareDC 3",
          "end"}},
        {"a chosen range of pages 2 to 3 of 5",
         [](ScriptedPrintable& view) {
             view.afterPrepare = [](PrintInfo& i) {
                 // The range narrows the job inside the known count: page 1 is not even prepared,
                 // and nothing follows page 3.
                 i.maxPage = 5;
                 i.fromPage = 2;
                 i.toPage = 3;
             };
         },
         {"prepare", "begin", "prepareDC 2", "print 2", "prepareDC 3", "print 3", "end"}},
        {"no pages at all still begins and ends the job",
         [](ScriptedPrintable& view) { view.atBegin = [](PrintInfo& i) { i.maxPage = 0; }; },
         {"prepare", "begin", "end"}},
    };
    for (const JobCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new printer for each case starts its counts at zero. It is declared before the
        // installation, so it outlives it.
        RecordingPrinter printer;
        const ScopedTestPrinter installed(printer);
        ScriptedPrintable view;
        test.setUp(view);
        EXPECT_TRUE(platform::Print(view, nullptr));
        EXPECT_EQ(view.log, test.expected);
        EXPECT_EQ(printer.jobsStarted(), 1);
        EXPECT_EQ(printer.jobsEnded(), 1);
        // "print" matches "print 1" but neither "prepare" nor "prepareDC 1". Three printed pages
        // call for two page breaks; with no pages the maximum keeps the expected number at 0
        // rather than -1.
        const auto printed =
            std::count_if(test.expected.begin(), test.expected.end(),
                          [](const std::string& s) { return s.starts_with("print"); });
        // A page break between pages, none before the first or after the last.
        EXPECT_EQ(static_cast<long>(printer.context().callsOf(DrawingOp::PageBreak).size()),
                  std::max(0L, static_cast<long>(printed) - 1));
    }
}

TEST(PrintJob, PagesCarryTheirDrawingsInPageOrder) {
    RecordingPrinter printer;
    const ScopedTestPrinter installed(printer);
    ScriptedPrintable view;
    view.afterPrepare = [](PrintInfo& info) { info.maxPage = 2; };
    ASSERT_TRUE(platform::Print(view, nullptr));
    const auto texts = printer.context().callsOf(DrawingOp::Text);
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].text, "Page 1");
    EXPECT_EQ(texts[0].page, 1);
    EXPECT_EQ(texts[1].text, "Page 2");
    EXPECT_EQ(texts[1].page, 2);
    // The recorded device has 300 dots per inch, and the title asks for a quarter of that.
    EXPECT_EQ(texts[1].font.height, 75);
    // The rule is drawn in the device font again, with the previous font selected back.
    const auto lines = printer.context().callsOf(DrawingOp::Line);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1].font, testsupport::RecordingDrawingContext::DefaultFont());
    EXPECT_EQ(lines[1].points, (std::vector<platform::Point>{{150, 300}, {2250, 300}}));
}

TEST(PrintJob, RefusedPreparationPrintsNothing) {
    RecordingPrinter printer;
    const ScopedTestPrinter installed(printer);
    // Replaces the preparation alone; returning false there must stop the job before the printer
    // is started.
    struct Refusing : platform::Printable {
        bool onPreparePrinting(PrintInfo&) override { return false; }
    } view;
    EXPECT_FALSE(platform::Print(view, nullptr));
    EXPECT_EQ(printer.jobsStarted(), 0);
}

TEST(PrintJob, APrinterThatCannotStartIsReportedAndNoPageIsPrinted) {
    // Has to be alive while Print runs, so that the error box is recorded here.
    testsupport::ScriptedMessageBoxes boxes;
    RecordingPrinter printer;
    printer.setFailToStart(true);
    const ScopedTestPrinter installed(printer);
    ScriptedPrintable view;
    view.afterPrepare = [](PrintInfo& info) { info.maxPage = 2; };
    EXPECT_FALSE(platform::Print(view, nullptr));
    // The printer is started between preparation and onBeginPrinting, so a failed start leaves
    // neither a "begin" nor an "end" in the log.
    EXPECT_EQ(view.log, (Log{"prepare"}));
    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Stop);
}

// Asks pdfinfo first and falls back to scanning the file when the tool cannot start, fails, takes
// over ten seconds or prints no page line. Returns -1 if the file cannot be opened for the scan.
int PdfPageCount(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (pdfinfo.waitForFinished(10000) && pdfinfo.exitCode() == 0) {
        for (const QByteArray& line : pdfinfo.readAllStandardOutput().split('\n'))
            if (line.startsWith("Pages:"))
                return line.mid(6).trimmed().toInt();
    }
    // Without poppler: count the page objects (uncompressed dictionaries in Qt's output).
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    // The character after "/Type /Page" is part of each pattern so that the page tree node, "/Type
    // /Pages", is not counted as a page.
    return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                            bytes.count("/Type /Page/") + bytes.count("/Type /Page>"));
}

// The "-" sends the text to standard output. The result is empty when pdftotext is absent, fails
// or times out, so callers must take empty as unknown, not as a blank document.
QString PdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(10000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST(PrintJob, PrintsIntoAPdfFileWithOnePageForEveryPrintedPage) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("listing.pdf"));
    ScriptedPrintable view;
    view.afterPrepare = [](PrintInfo& info) { info.maxPage = 3; };
    ASSERT_TRUE(platform::PrintToPdf(view, path.toStdString()));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(PdfPageCount(path), 3);
    const QString text = PdfText(path);
    // Without pdftotext the page count alone decides the case.
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(QStringLiteral("Page 1")));
        EXPECT_TRUE(text.contains(QStringLiteral("Page 3")));
    }
}

TEST(PrintJob, PdfIntoAnUnwritableFolderFails) {
    ScriptedPrintable view;
    view.afterPrepare = [](PrintInfo& info) { info.maxPage = 1; };
    // The parent folder does not exist, so the file cannot be created; the case relies on the
    // machine having no such folder.
    EXPECT_FALSE(platform::PrintToPdf(view, "/nonexistent-folder/listing.pdf"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/nonexistent-folder/listing.pdf")));
}

// Qt would write a file chosen in the print dialog in place, through any link planted there: Print
// writes it as PrintToPdf does, and never where the program's check refuses.
TEST(PrintJob, AFileChosenInThePrintDialogIsWrittenWholeWhereTheProgramAllowsIt) {
    // What the print dialog leaves when the user picks a file rather than a printer.
    class FilePrintable : public ScriptedPrintable {
        // Bypasses the scripted preparation, so DoPreparePrinting is not called and nothing is
        // logged. The output file comes from the printer, where the loop below puts it.
        bool onPreparePrinting(PrintInfo& info) override {
            info.maxPage = 2;
            return true;
        }
    };
    testsupport::TempFolder folder;
    const std::string kept = folder.file("kept.pdf");
    testsupport::WriteFile(kept, "kept");
    testsupport::WriteFile(folder.file("victim"), "the victim's own text");
    std::filesystem::create_symlink(folder.file("victim"), folder.file("link.pdf"));
    // The check answers with a message to refuse a path and with an empty string to allow it. The
    // lambda refers to the local kept, so the previous check must be back in place before this
    // case returns.
    const platform::OutputFileCheck previousCheck =
        platform::InstallOutputFileCheck([&](const std::string& path) {
            return path == kept ? std::string("kept.pdf is kept.") : std::string();
        });
    QPrinter& printer = platform::ApplicationPrinter();
    // Saved because giving QPrinter a name ending in .pdf switches its output format, and this
    // printer is shared with the rest of the program.
    const QPrinter::OutputFormat format = printer.outputFormat();
    struct Case {
        const char* name;
        std::string path;
        bool printed;
        std::vector<std::string> messages;
    };
    // Both refusals must make Print return false and show exactly one message; the new file must
    // print without a word.
    const Case cases[] = {
        {"a new file", folder.file("new.pdf"), true, {}},
        {"a file the program keeps", kept, false, {"kept.pdf is kept."}},
        {"a link to another file", folder.file("link.pdf"), false, {"Cannot write link.pdf."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so texts() holds just this case's messages.
        testsupport::ScriptedMessageBoxes messages;
        FilePrintable view;
        printer.setOutputFileName(QString::fromStdString(c.path));
        EXPECT_EQ(platform::Print(view, nullptr), c.printed);
        EXPECT_EQ(messages.texts(), c.messages);
    }
    printer.setOutputFileName({});
    // Set after the name is cleared, since clearing it can change the format as well.
    printer.setOutputFormat(format);
    platform::InstallOutputFileCheck(previousCheck);
    EXPECT_EQ(PdfPageCount(QString::fromStdString(folder.file("new.pdf"))), 2);
    EXPECT_EQ(testsupport::FileText(kept), "kept");
    // Had the job written through the link, this text would be gone.
    EXPECT_EQ(testsupport::FileText(folder.file("victim")), "the victim's own text");
}

// Runs PrintPreview with a runner that hands the live window to check.
void Preview(platform::Printable& view,
             const std::function<void(platform::PrintPreviewWindow&)>& check) {
    // Guards the checks themselves: if the runner were never called, the expectations inside it
    // would be skipped unnoticed.
    bool ran = false;
    const platform::PreviewRunner previous =
        platform::InstallPreviewRunner([&](platform::PrintPreviewWindow& window) {
            ran = true;
            check(window);
        });
    platform::PrintPreview(view, nullptr);
    // The installed lambda refers to ran and check, which end with this function, so it must not
    // stay behind.
    platform::InstallPreviewRunner(previous);
    EXPECT_TRUE(ran);
}

TEST(PrintPreview, ShowsTwoPagesSideBySideAndPagesThroughThem) {
    ScriptedPrintable view;
    view.atBegin = [](PrintInfo& info) { info.maxPage = 3; };
    Preview(view, [](platform::PrintPreviewWindow& window) {
        EXPECT_EQ(window.pageCount(), 3);
        EXPECT_EQ(window.shownPageCount(), 2);
        EXPECT_EQ(window.firstShownPage(), 1);
        window.nextPage();
        EXPECT_EQ(window.firstShownPage(), 3);
        // Paging moves by the two pages shown, 1 to 3. There is no page 5, so a second step stays
        // at 3, and going back returns to 1.
        window.nextPage();
        EXPECT_EQ(window.firstShownPage(), 3);
        window.previousPage();
        EXPECT_EQ(window.firstShownPage(), 1);
        // At the starting zoom of 1.0 zooming out has no effect: that is the lower limit.
        window.zoomOut();
        EXPECT_EQ(window.zoom(), 1.0);
        window.zoomIn();
        EXPECT_GT(window.zoom(), 1.0);
    });
    EXPECT_TRUE(view.sawPreview);
    // The preview closes its job too, and has done so by the time PrintPreview returns.
    EXPECT_EQ(view.log.back(), "end");
}

TEST(PrintPreview, PageCountComesFromTheSettingUnlessTheViewSetsIt) {
    // The view has two pages, so a single page shown must come from the setting and not from a
    // lack of pages.
    platform::SetPreviewPageCount(1);
    ScriptedPrintable fromSetting;
    fromSetting.atBegin = [](PrintInfo& info) { info.maxPage = 2; };
    Preview(fromSetting,
            [](platform::PrintPreviewWindow& window) { EXPECT_EQ(window.shownPageCount(), 1); });
    // Puts back the two pages that the side-by-side case expects.
    platform::SetPreviewPageCount(2);

    ScriptedPrintable chart;
    chart.atBegin = [](PrintInfo& info) {
        info.maxPage = 1;
        // Set by the view itself while the setting asks for two.
        info.previewPages = 1;
    };
    Preview(chart, [](platform::PrintPreviewWindow& window) {
        EXPECT_EQ(window.pageCount(), 1);
        EXPECT_EQ(window.shownPageCount(), 1);
    });
}

TEST(PrintPreview, PaintsThePagesAndClosesWithEscape) {
    ScriptedPrintable view;
    view.atBegin = [](PrintInfo& info) { info.maxPage = 2; };
    Preview(view, [](platform::PrintPreviewWindow& window) {
        // Shown first, so that being invisible after Escape means the window was closed and not
        // that it never opened.
        window.show();
        const QImage shot = window.grab().toImage();
        // The pages' title and rule show as dark pixels on the white paper.
        int dark = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                dark += qGray(shot.pixel(x, y)) < 64 ? 1 : 0;
        EXPECT_GT(dark, 20);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers at once, so the event may live on the stack and the window's state
        // can be checked on the next line.
        QApplication::sendEvent(&window, &escape);
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(window.printRequested());
    });
}

TEST(PrintPreview, PrintButtonPrintsTheViewAfterThePreviewCloses) {
    RecordingPrinter printer;
    const ScopedTestPrinter installed(printer);
    ScriptedPrintable view;
    view.atBegin = [](PrintInfo& info) { info.maxPage = 2; };
    // The check merely makes the request; the job is looked at after Preview returns. A recording
    // printer is installed beforehand because this path goes on to a real print.
    Preview(view, [](platform::PrintPreviewWindow& window) { window.requestPrint(); });
    EXPECT_EQ(printer.jobsStarted(), 1);
    // The view is begun twice, for the preview and for the print, and atBegin sets two pages each
    // time. Just the printed job reaches this recorder, so each title appears once.
    EXPECT_EQ(printer.context().texts(), (std::vector<std::string>{"Page 1", "Page 2"}));
    EXPECT_FALSE(view.sawPreview);
}

} // namespace
