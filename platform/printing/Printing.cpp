#include "platform/printing/Printing.h"

#include "platform/printing/PagedPrintTarget.h"
#include "platform/printing/PrintPreviewWindow.h"
#include "platform/printing/PrinterSettings.h"
#include "platform/seams/MessageBox.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

PrintTarget* g_testPrinter = nullptr;
int g_previewPages = 2;
// Set while a job runs that must not ask the user anything (printing to a file).
bool g_withoutDialog = false;
// The window the print dialog opens over while a Print command runs.
QWidget* g_jobParent = nullptr;

OutputFileCheck& InstalledOutputFileCheck() {
    static OutputFileCheck check;
    return check;
}

class ScopedJobParent {
public:
    explicit ScopedJobParent(QWidget* parent) : m_previous(g_jobParent) { g_jobParent = parent; }
    ~ScopedJobParent() { g_jobParent = m_previous; }
    ScopedJobParent(const ScopedJobParent&) = delete;
    ScopedJobParent& operator=(const ScopedJobParent&) = delete;

private:
    QWidget* m_previous;
};

DeviceCaps PageCapsOf(const QPrinter& printer) {
    const int resolution = printer.resolution();
    const QRect paintRect = printer.pageLayout().paintRectPixels(resolution);
    return DeviceCaps{paintRect.width(), paintRect.height(), resolution, resolution};
}

// Records each page into a picture that measures like the printer page it stands for.
class PicturePrintTarget : public PrintTarget {
public:
    explicit PicturePrintTarget(DeviceCaps caps) : m_caps(caps) {}

    DrawingContext* beginJob() override {
        startPicture();
        m_context = std::make_unique<PainterDrawingContext>(m_painter, DeviceKind::Printer, m_caps);
        return m_context.get();
    }
    void newPage() override {
        m_painter.end();
        startPicture();
        m_context->restartedOnNewDevice();
    }
    bool endJob() override {
        m_context.reset();
        m_painter.end();
        return true;
    }

    std::vector<QPicture> takePages(int count) {
        m_pages.resize(static_cast<std::size_t>(std::max(0, count)));
        return std::move(m_pages);
    }

private:
    void startPicture() {
        m_pages.emplace_back();
        m_painter.begin(&m_pages.back());
        m_painter.setFont(PainterDrawingContext::PrinterDefaultFont(m_caps.pixelsPerInchY));
    }

    DeviceCaps m_caps;
    // The painter is always ended before the next picture is added, so moving them is safe.
    std::vector<QPicture> m_pages;
    QPainter m_painter;
    std::unique_ptr<PainterDrawingContext> m_context;
};

PreviewRunner& InstalledPreviewRunner() {
    static PreviewRunner runner;
    return runner;
}

void ReportPrinterFailure() {
    MessageBox("The pages could not be printed: the printer could not be opened or did not "
               "accept the job.",
               MessageIcon::Stop);
}

// The file the print dialog sends the job to, when the user chose one rather than a printer.
std::optional<std::string> ChosenFile(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return std::nullopt;
    return printer.outputFileName().toStdString();
}

// Qt's own PDF output would write the file in place, through any link planted there.
bool PrintToChosenFile(Printable& printable, PrintInfo& info, const std::string& path) {
    if (const OutputFileCheck& check = InstalledOutputFileCheck()) {
        if (const std::string refusal = check(path); !refusal.empty()) {
            MessageBox(refusal, MessageIcon::Stop);
            return false;
        }
    }
    PdfPrintTarget target(path);
    if (RunPrintJob(printable, info, target) >= 0)
        return true;
    MessageBox("Cannot write " + std::filesystem::path(path).filename().string() + ".",
               MessageIcon::Stop);
    return false;
}

} // namespace

QPrinter& ApplicationPrinter() {
    // Never destroyed: a printer must not outlive the application object's clean-up order,
    // and it is wanted until the very end.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

OutputFileCheck InstallOutputFileCheck(OutputFileCheck check) {
    return std::exchange(InstalledOutputFileCheck(), std::move(check));
}

PrintTarget* InstallTestPrinter(PrintTarget* printer) {
    PrintTarget* previous = g_testPrinter;
    g_testPrinter = printer;
    return previous;
}

bool DoPreparePrinting(PrintInfo& info) {
    info.fromPage = info.minPage;
    info.toPage = PrintInfo::UnknownPage;
    if (info.preview || g_testPrinter || g_withoutDialog)
        return true;
    QPrinter& printer = ApplicationPrinter();
    printer.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&printer, g_jobParent);
    dialog.setMinMax(info.minPage, std::max(info.minPage, info.maxPage));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        info.fromPage = printer.fromPage();
        info.toPage = std::max(printer.fromPage(), printer.toPage());
    }
    return true;
}

int RunPrintJob(Printable& printable, PrintInfo& info, PrintTarget& target) {
    DrawingContext* context = target.beginJob();
    if (!context)
        return -1;
    const DeviceCaps caps = context->deviceCaps();
    const Rect page{0, 0, caps.horizontalResolution, caps.verticalResolution};
    info.drawRect = page;
    printable.onBeginPrinting(*context, info);
    const int first = std::max(info.fromPage, info.minPage);
    int printed = 0;
    // maxPage is read at every step: a view may learn its page count while it prints.
    for (int pageNumber = first;
         pageNumber <= std::min(info.toPage, info.maxPage) && info.continuePrinting; ++pageNumber) {
        info.currentPage = pageNumber;
        printable.onPrepareDC(*context, &info);
        if (!info.continuePrinting)
            break;
        if (printed > 0)
            target.newPage();
        info.drawRect = page;
        printable.onPrint(*context, info);
        ++printed;
    }
    printable.onEndPrinting(*context, info);
    return target.endJob() ? printed : -1;
}

bool Print(Printable& printable, QWidget* parent) {
    const ScopedJobParent jobParent(parent);
    PrintInfo info;
    info.previewPages = g_previewPages;
    if (!printable.onPreparePrinting(info))
        return false;
    int printed = 0;
    if (g_testPrinter) {
        printed = RunPrintJob(printable, info, *g_testPrinter);
    } else if (const std::optional<std::string> file = ChosenFile(ApplicationPrinter())) {
        return PrintToChosenFile(printable, info, *file);
    } else {
        PagedPrintTarget target(ApplicationPrinter());
        printed = RunPrintJob(printable, info, target);
    }
    if (printed < 0) {
        ReportPrinterFailure();
        return false;
    }
    return true;
}

bool PrintToPdf(Printable& printable, const std::string& path) {
    PrintInfo info;
    info.previewPages = g_previewPages;
    const bool previous = std::exchange(g_withoutDialog, true);
    const bool prepared = printable.onPreparePrinting(info);
    g_withoutDialog = previous;
    if (!prepared)
        return false;
    PdfPrintTarget target(path);
    return RunPrintJob(printable, info, target) >= 0;
}

void PrintPreview(Printable& printable, QWidget* parent) {
    const ScopedJobParent jobParent(parent);
    PrintInfo info;
    info.preview = true;
    info.previewPages = g_previewPages;
    if (!printable.onPreparePrinting(info))
        return;
    const DeviceCaps caps = PageCapsOf(ApplicationPrinter());
    PicturePrintTarget target(caps);
    const int printed = RunPrintJob(printable, info, target);
    PrintPreviewWindow window(target.takePages(printed), caps, info.previewPages, parent);
    if (const PreviewRunner& runner = InstalledPreviewRunner())
        runner(window);
    else
        window.exec();
    if (window.printRequested())
        Print(printable, parent);
}

PreviewRunner InstallPreviewRunner(PreviewRunner runner) {
    return std::exchange(InstalledPreviewRunner(), std::move(runner));
}

void SetPreviewPageCount(int pages) {
    g_previewPages = std::clamp(pages, 1, 2);
}

int PreviewPageCount() {
    return g_previewPages;
}

void PrintSetup(QWidget* parent) {
    QPageSetupDialog dialog(&ApplicationPrinter(), parent);
    dialog.exec();
}

} // namespace platform
