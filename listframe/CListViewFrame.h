#pragma once

#include "listframe/Pagination.h"
#include "platform/controls/DialogTemplate.h"
#include "platform/documents/FormView.h"
#include "platform/printing/Printable.h"

#include <string>

namespace platform {
class ListBox;
}

namespace listframe {

// Whether the list box repaints itself each time the view is resized. Lists whose lines do not
// depend on the width can skip it.
enum class ResizeRepaint { No, Yes };

// What the list views (Drawings, Statistics, Wheeling, Pool Manager) share: one list box that
// always covers the view (on the form view's grey background), and the printout of the listing
// page by page under the common page header. Each view says what is printed through the print*
// hooks.
class CListViewFrame : public platform::FormView {
public:
    // listName is what a screen reader calls the list box, which has no label of its own.
    CListViewFrame(const platform::DialogTemplate& page, int listBoxId, ResizeRepaint resizeRepaint,
                   const std::string& listName);

    int onCreate() override;
    void onSize(int width, int height) override;

    bool onPreparePrinting(platform::PrintInfo& info) override;
    void onBeginPrinting(platform::DrawingContext& context, platform::PrintInfo& info) override;
    void onPrepareDC(platform::DrawingContext& context, platform::PrintInfo* info) override;
    void onPrint(platform::DrawingContext& context, platform::PrintInfo& info) override;

    const ListPrintState& printState() const { return m_printState; }
    platform::ListBox& listBox();
    int listBoxId() const { return m_listBoxId; }

protected:
    // The heading printed under the title, e.g. "Drawings Listing".
    virtual std::string printHeading() const = 0;
    // The file named in the header of every page.
    virtual std::string printLotteryPath() const = 0;
    virtual int printTotalLines() const = 0;
    // Index of the first printed line; lines run from it to printTotalLines() + base.
    virtual int printBase() const { return 0; }
    // The text of line index for the body.
    virtual std::string printLine(int index) = 0;

    // The line being built, and the line read back from the list box while printing.
    std::string m_lineText;

private:
    int m_listBoxId;
    ResizeRepaint m_resizeRepaint;
    ListPrintState m_printState;
};

} // namespace listframe
