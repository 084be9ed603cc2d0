#include "wheeling/TicketCheckPrintout.h"

#include "listframe/PageHeader.h"

#include <utility>

namespace wheeling {

namespace {

// The print dialog offers this many pages before the page size is known, as the list views do.
constexpr int printDialogMaxPage = 99;

} // namespace

TicketCheckPrintout::TicketCheckPrintout(std::string heading, std::string lotteryPath,
                                         std::vector<std::string> lines)
    : m_heading(std::move(heading)), m_lotteryPath(std::move(lotteryPath)),
      m_lines(std::move(lines)) {}

bool TicketCheckPrintout::onPreparePrinting(platform::PrintInfo& info) {
    info.maxPage = printDialogMaxPage;
    return platform::DoPreparePrinting(info);
}

void TicketCheckPrintout::onBeginPrinting(platform::DrawingContext& context,
                                          platform::PrintInfo& info) {
    const platform::DeviceCaps caps = context.deviceCaps();
    info.drawRect.right = caps.horizontalResolution;
    info.drawRect.bottom = caps.verticalResolution;
    m_state.linesPerPage = listframe::LinesPerPage(caps.verticalResolution, caps.pixelsPerInchY,
                                                   context.textMetrics().height);
    m_state.totalLines = static_cast<int>(m_lines.size());
    info.maxPage = listframe::ExactPageCount(m_state.totalLines, m_state.linesPerPage);
    info.currentPage = 1;
    listframe::SetPageLines(m_state, 1, 0);
}

void TicketCheckPrintout::onPrepareDC(platform::DrawingContext&, platform::PrintInfo* info) {
    if (info)
        listframe::SetPageLines(m_state, info->currentPage, 0);
}

void TicketCheckPrintout::onPrint(platform::DrawingContext& context, platform::PrintInfo& info) {
    listframe::PrintPageHeader(context, info.drawRect, m_heading, m_lotteryPath);
    const platform::DeviceCaps caps = context.deviceCaps();
    const int lineHeight = context.textMetrics().height;
    int y = caps.pixelsPerInchY + lineHeight;
    for (int index = m_state.firstLine; index < m_state.endLine; ++index) {
        if (index >= 0 && index < static_cast<int>(m_lines.size()))
            context.textOut(caps.pixelsPerInchX / 2, y, m_lines[static_cast<std::size_t>(index)]);
        y += lineHeight;
    }
}

} // namespace wheeling
