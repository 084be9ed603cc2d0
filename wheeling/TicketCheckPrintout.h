#pragma once

#include "listframe/Pagination.h"
#include "platform/printing/Printable.h"

#include <string>
#include <vector>

namespace wheeling {

// The lines of a ticket check on paper, as the list views print their listings: the common page
// header with its heading and the lottery's path, then as many lines a page as fit between the
// margins, in the printer's fixed-pitch font.
class TicketCheckPrintout : public platform::Printable {
public:
    TicketCheckPrintout(std::string heading, std::string lotteryPath,
                        std::vector<std::string> lines);

    bool onPreparePrinting(platform::PrintInfo& info) override;
    void onBeginPrinting(platform::DrawingContext& context, platform::PrintInfo& info) override;
    void onPrepareDC(platform::DrawingContext& context, platform::PrintInfo* info) override;
    void onPrint(platform::DrawingContext& context, platform::PrintInfo& info) override;

private:
    std::string m_heading;
    std::string m_lotteryPath;
    std::vector<std::string> m_lines;
    listframe::ListPrintState m_state;
};

} // namespace wheeling
