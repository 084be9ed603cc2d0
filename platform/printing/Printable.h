#pragma once

#include "platform/printing/DrawingContext.h"

namespace platform {

// What a print job or preview knows about itself; the printable view reads and sets it in its
// callbacks.
struct PrintInfo {
    // A view that never sets maxPage prints one page.
    static constexpr int UnknownPage = 0xFFFF;

    int minPage = 1;
    int maxPage = UnknownPage;
    int currentPage = 1;
    // The range the user chose; the job clips it to minPage..maxPage.
    int fromPage = 1;
    int toPage = UnknownPage;
    // Pages shown side by side in the preview (1 or 2).
    int previewPages = 2;
    bool preview = false;
    // A view clears it to end the job before the current page.
    bool continuePrinting = true;
    // The page's drawable rectangle, set by the job before each page.
    Rect drawRect{};
};

// Shows the print dialog with the page range minPage..maxPage and stores the chosen range in
// info. Skipped (true at once) for a preview or when a test printer is installed; false when
// the user cancels.
bool DoPreparePrinting(PrintInfo& info);

// The callbacks of something that prints page by page. The job calls onPreparePrinting once
// (false ends it), onBeginPrinting once, onPrepareDC and onPrint for every page and
// onEndPrinting once.
class Printable {
public:
    virtual ~Printable() = default;

    virtual bool onPreparePrinting(PrintInfo& info) { return DoPreparePrinting(info); }
    virtual void onBeginPrinting(DrawingContext&, PrintInfo&) {}
    // Called with info for every printed page, and without it when the view paints the screen.
    virtual void onPrepareDC(DrawingContext&, PrintInfo* info) {
        if (info && info->maxPage == PrintInfo::UnknownPage && info->currentPage > 1)
            info->continuePrinting = false;
    }
    virtual void onPrint(DrawingContext&, PrintInfo&) {}
    virtual void onEndPrinting(DrawingContext&, PrintInfo&) {}
};

} // namespace platform
