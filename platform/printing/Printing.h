#pragma once

#include "platform/printing/DrawingContext.h"
#include "platform/printing/Printable.h"

#include <functional>
#include <string>

class QWidget;

namespace platform {

// Where a print job's pages go. The job asks for a context once, starts a new page before every
// page but the first, and ends the job.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // The context to print into, or null when the device cannot be opened.
    virtual DrawingContext* beginJob() = 0;
    virtual void newPage() = 0;
    // False when the output could not be completed.
    virtual bool endJob() = 0;
};

// While a test printer is installed, Print sends its pages there without any dialog. Returns
// the previous one so a scope can put it back.
PrintTarget* InstallTestPrinter(PrintTarget* printer);

// Runs a prepared job: onBeginPrinting, then for every page from fromPage to toPage, clipped to
// minPage..maxPage, onPrepareDC and onPrint, stopping when continuePrinting is cleared; then
// onEndPrinting. Returns the number of pages printed, or -1 when the target failed.
int RunPrintJob(Printable& printable, PrintInfo& info, PrintTarget& target);

// Why the program may not write a file at path, or nothing when it may. The program installs
// one at start-up, so that a printout never goes over its own files; returns the previous one.
using OutputFileCheck = std::function<std::string(const std::string& path)>;
OutputFileCheck InstallOutputFileCheck(OutputFileCheck check);

// The Print command (57607): the view's preparation (which shows the print dialog), then the
// job on the chosen printer or the installed test printer. A file chosen in the dialog is
// written as PrintToPdf writes it, unless the installed check refuses it. Reports a printer or
// a file that fails.
bool Print(Printable& printable, QWidget* parent);
// Prints every page into a PDF file at path without dialogs, whole or not at all: a failure
// leaves what was at path before.
bool PrintToPdf(Printable& printable, const std::string& path);

// The Print Preview command (57608): a window with the pages as the current printer would print
// them, previewPages side by side, with paging, zoom and print; Esc closes it.
void PrintPreview(Printable& printable, QWidget* parent);
// The "PreviewPages" setting (1 or 2, default 2), the starting value of info.previewPages.
void SetPreviewPageCount(int pages);
int PreviewPageCount();

// The Print Setup command (57606): paper and orientation of the application's printer.
void PrintSetup(QWidget* parent);

} // namespace platform
