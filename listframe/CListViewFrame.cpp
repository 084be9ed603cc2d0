#include "listframe/CListViewFrame.h"

#include "listframe/PageHeader.h"
#include "platform/controls/ControlSet.h"
#include "platform/controls/ListBox.h"

namespace listframe {

namespace {

// Larger listings raise it once the page size is known.
constexpr int printDialogMaxPage = 99;

// The list box is named through its page, as dialogs name their unlabelled fields.
platform::DialogTemplate WithListName(platform::DialogTemplate page, int listBoxId,
                                      const std::string& listName) {
    page.accessibleNames.emplace_back(listBoxId, listName);
    return page;
}

} // namespace

CListViewFrame::CListViewFrame(const platform::DialogTemplate& page, int listBoxId,
                               ResizeRepaint resizeRepaint, const std::string& listName)
    : platform::FormView(WithListName(page, listBoxId, listName)), m_listBoxId(listBoxId),
      m_resizeRepaint(resizeRepaint) {}

platform::ListBox& CListViewFrame::listBox() {
    return *controls().listBox(m_listBoxId);
}

int CListViewFrame::onCreate() {
    if (platform::FormView::onCreate() == -1)
        return -1;
    const platform::Size size = clientSize();
    moveControl(m_listBoxId, platform::Rect{0, 0, size.width, size.height}, true);
    return 0;
}

void CListViewFrame::onSize(int width, int height) {
    platform::FormView::onSize(width, height);
    moveControl(m_listBoxId, platform::Rect{0, 0, width, height},
                m_resizeRepaint == ResizeRepaint::Yes);
}

bool CListViewFrame::onPreparePrinting(platform::PrintInfo& info) {
    info.maxPage = printDialogMaxPage;
    return platform::DoPreparePrinting(info);
}

void CListViewFrame::onBeginPrinting(platform::DrawingContext& context, platform::PrintInfo& info) {
    const platform::DeviceCaps caps = context.deviceCaps();
    const int lineHeight = context.textMetrics().height;
    info.drawRect.right = caps.horizontalResolution;
    info.drawRect.bottom = caps.verticalResolution;

    m_printState.linesPerPage =
        LinesPerPage(caps.verticalResolution, caps.pixelsPerInchY, lineHeight);
    m_printState.totalLines = printTotalLines();
    info.maxPage = PageCount(m_printState.totalLines, m_printState.linesPerPage);
    info.currentPage = 1;
    info.previewPages = 2;
    SetPageLines(m_printState, 1, printBase());
}

void CListViewFrame::onPrepareDC(platform::DrawingContext& context, platform::PrintInfo* info) {
    platform::FormView::onPrepareDC(context, info);
    // Only printed pages come with print information; the screen keeps no print state.
    if (info)
        SetPageLines(m_printState, info->currentPage, printBase());
}

void CListViewFrame::onPrint(platform::DrawingContext& context, platform::PrintInfo& info) {
    const int lineHeight = context.textMetrics().height;
    // Nothing lies under the text of a page: a white cell behind every line would only make the
    // printer's work, and the file, larger.
    const platform::BackgroundMode viewMode =
        context.setBackgroundMode(platform::BackgroundMode::Transparent);
    PrintPageHeader(context, info.drawRect, printHeading(), printLotteryPath());

    const platform::DeviceCaps caps = context.deviceCaps();
    int y = caps.pixelsPerInchY + lineHeight;
    for (int index = m_printState.firstLine; index < m_printState.endLine; ++index) {
        context.textOut(caps.pixelsPerInchX / 2, y, printLine(index));
        y += lineHeight;
    }
    context.setBackgroundMode(viewMode);
}

} // namespace listframe
