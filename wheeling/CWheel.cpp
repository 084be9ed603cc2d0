#include "wheeling/CWheel.h"

#include "model/lottery/ChangeNotice.h"
#include "model/lottery/ExtraFigures.h"
#include "model/lottery/OpenLottery.h"
#include "model/wheeling/WheelGuarantee.h"
#include "model/wheeling/WheelRequest.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DataExchange.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Progress.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"
#include "resources/WheelingDialogs.h"
#include "wheeling/CCheckTicketsDlg.h"
#include "wheeling/CGuaranteeDlg.h"
#include "wheeling/CGuaranteedWheelDlg.h"
#include "wheeling/CWheelSystemDlg.h"
#include "wheeling/GuaranteeLines.h"
#include "wheeling/WheelListing.h"
#include "wheeling/WheelMethods.h"
#include "wheeling/WheelingMessages.h"

namespace wheeling {

using lottery::WheelMode;

namespace {

// The progress bar's steps over the whole search.
constexpr std::size_t searchSteps = 1000;

} // namespace

CWheel::CWheel(engine::TableEngine& engine, lottery::OpenLottery& openLottery,
               ComboFinder methodCombo)
    : CListViewFrame(resources::WheelViewTemplate(), ids::WheelList, listings::ResizeRepaint::Yes,
                     "Tickets"),
      m_engine(engine), m_openLottery(openLottery), m_methodCombo(std::move(methodCombo)),
      m_systemCount(lottery::CountedNumbers(openLottery.numbersDrawn)) {
    addCommands();
}

void CWheel::addCommands() {
    for (const WheelMethod& method : WheelMethods())
        onCommand(method.command, [this, &method] { runMethod(method); });
    onUpdateCommand(ids::WheelCombo, [this](platform::CommandUi& ui) {
        if (ui.control() && !ui.control()->hasFocus())
            showModeIn(*ui.control());
    });
    onNotification(ids::WheelCombo, platform::Notification::SelectionChange,
                   [this] { onMethodChosen(); });
    onCommand(ids::ShowGuarantee, [this] { onShowGuarantee(); });
    onCommand(ids::CheckTickets, [this] { onCheckTickets(); });
}

void CWheel::doDataExchange(platform::DataExchange& exchange) {
    exchange.listBoxString(ids::WheelList, m_lineText);
    if (!exchange.saveAndValidate())
        onUpdate(nullptr, 0, nullptr);
}

void CWheel::onUpdate(platform::View*, long, platform::UpdateHint* hintObject) {
    const lottery::ChangeNotice* notice = lottery::AsChangeNotice(hintObject);
    if (notice && notice->drawingsChanged()) {
        m_mode = WheelMode::OneTicket;
        m_systemCount = lottery::CountedNumbers(m_openLottery.numbersDrawn);
        m_listingDue = true;
    }
    if (!m_listingDue)
        return;
    m_listingDue = false;
    list();
}

void CWheel::runMethod(const WheelMethod& method) {
    const lottery::LotteryParams params = m_openLottery.params();
    int systemCount = lottery::CountedNumbers(params.numbersDrawn);
    switch (method.systemCount) {
    case SystemCountSource::NumbersDrawn:
        break;
    case SystemCountSource::Design: {
        systemCount = lottery::BestBetsSystemCount(params);
        const int numbers = params.highNumber - params.lowNumber + 1;
        if (systemCount > numbers) {
            platform::MessageBox("This lottery has only " + std::to_string(numbers) +
                                     " numbers:\nthe wheel needs " + std::to_string(systemCount) +
                                     ".",
                                 platform::MessageIcon::Stop);
            return;
        }
        break;
    }
    case SystemCountSource::Dialog: {
        CWheelSystemDlg dialog(method.dialogCaption, method.mode, params);
        if (dialog.doModal() != platform::Dialog::Ok)
            return;
        systemCount = dialog.m_systemCount;
        if (method.mode == WheelMode::ShortMethod)
            m_shortStep = systemCount;
        break;
    }
    case SystemCountSource::Search: {
        if (params.duplicatesAllowed == lottery::repeatsAllowed) {
            platform::MessageBox(guaranteeNotDefined);
            return;
        }
        CGuaranteedWheelDlg dialog(params);
        if (dialog.doModal() == platform::Dialog::Ok)
            buildGuaranteedWheel(dialog.request());
        return;
    }
    }
    m_mode = method.mode;
    m_systemCount = systemCount;
    m_listingDue = true;
    onUpdate(nullptr, 0, nullptr);
}

bool CWheel::buildGuaranteedWheel(const lottery::GuaranteedWheelRequest& request) {
    if (lottery::CheckWheelRequest(m_openLottery.params(), request) !=
        lottery::WheelRequestRefusal::None)
        return false;
    const lottery::SystemNumbers numbers =
        lottery::RankSystemNumbers(m_engine, m_openLottery, request.systemCount);
    lottery::GuaranteedWheel wheel;
    {
        platform::ProgressScope progress("Building the guaranteed wheel...", searchSteps);
        wheel = lottery::BuildGuaranteedWheel(
            request,
            [&progress](const lottery::WheelSearchProgress& reached) {
                return progress.advance(
                    static_cast<std::size_t>(reached.done * static_cast<double>(searchSteps)));
            },
            static_cast<std::size_t>(lottery::maxGuaranteedTickets));
    }
    if (wheel.status == lottery::WheelSearchStatus::Canceled)
        return false;
    if (wheel.status == lottery::WheelSearchStatus::TooManyTickets) {
        platform::MessageBox("No wheel of at most " +
                                 std::to_string(lottery::maxGuaranteedTickets) +
                                 " tickets that keeps this guarantee was found.",
                             platform::MessageIcon::Stop);
        return false;
    }
    if (wheel.status != lottery::WheelSearchStatus::Built) {
        platform::MessageBox("No wheel that keeps this guarantee was found.",
                             platform::MessageIcon::Stop);
        return false;
    }
    const std::vector<std::int16_t> systemNumbers(numbers.chosen.begin(), numbers.chosen.end());
    m_guaranteedTickets.clear();
    for (const lottery::TicketNumbers& ticket :
         lottery::NumbersAtPositions(wheel.tickets, systemNumbers))
        m_guaranteedTickets.emplace_back(ticket.begin(), ticket.end());
    m_wheelRequest = request;
    m_mode = WheelMode::GuaranteedWheel;
    m_systemCount = request.systemCount;
    m_listingDue = true;
    onUpdate(nullptr, 0, nullptr);
    return true;
}

void CWheel::list() {
    platform::ListBox& list = listBox();
    list.resetContent();
    const lottery::LotteryParams params = m_openLottery.params();
    const lottery::SystemNumbers numbers =
        lottery::RankSystemNumbers(m_engine, m_openLottery, m_systemCount);
    if (const WheelMethod* method = MethodOf(m_mode))
        list.addString(m_mode == WheelMode::GuaranteedWheel
                           ? HeadingWithGuarantee(method->heading, guaranteeText())
                           : method->heading);
    m_numbersUsed = numbers.chosen;
    list.addString(FormatNumbersUsedLine(m_numbersUsed, params.highNumber));
    m_tickets = m_mode == WheelMode::GuaranteedWheel
                    ? m_guaranteedTickets
                    : lottery::GenerateTickets(m_mode, params, numbers, m_shortStep);
    // The wheel covers the main numbers; every ticket plays the best-ranked extras.
    const int extras = lottery::CountedExtras(params.extra);
    const lottery::ExtraNumbers best = lottery::BestRankedExtras(m_openLottery);
    int ticketNumber = 0;
    for (const lottery::Ticket& ticket : m_tickets) {
        std::string line = FormatTicketLine(++ticketNumber, ticket, params);
        AppendTicketExtras(line, best, extras);
        list.addString(line);
    }
    m_lineText.clear();
    list.setCurSel(0);
}

void CWheel::showModeIn(platform::ComboBox& combo) const {
    for (int index = 0; index < combo.count(); ++index) {
        if (MethodOfItemData(combo.itemData(index)) == MethodOf(m_mode)) {
            if (combo.curSel() != index)
                combo.setCurSel(index);
            return;
        }
    }
}

void CWheel::onMethodChosen() {
    platform::ComboBox* combo = m_methodCombo ? m_methodCombo() : nullptr;
    if (!combo)
        return;
    if (const WheelMethod* method = MethodOfItemData(combo->itemData(combo->curSel())))
        runMethod(*method);
    // The choice is made: after a cancelled dialog the combo box shows the method listed.
    showModeIn(*combo);
}

std::vector<lottery::TicketNumbers> CWheel::ticketNumbers() const {
    std::vector<lottery::TicketNumbers> tickets;
    tickets.reserve(m_tickets.size());
    for (const lottery::Ticket& ticket : m_tickets)
        tickets.emplace_back(ticket.begin(), ticket.end());
    return tickets;
}

void CWheel::onShowGuarantee() {
    const std::vector<std::int16_t> systemNumbers(m_numbersUsed.begin(), m_numbersUsed.end());
    const lottery::GuaranteeReport report =
        lottery::WheelGuarantee(systemNumbers, ticketNumbers(), m_openLottery.params());
    if (report.status != lottery::GuaranteeStatus::Computed) {
        platform::MessageBox(guaranteeNotDefined);
        return;
    }
    CGuaranteeDlg dialog(report, m_tickets.size(), systemNumbers.size(),
                         lottery::CountedExtras(m_openLottery.extra));
    dialog.doModal();
}

void CWheel::onCheckTickets() {
    CCheckTicketsDlg dialog(m_engine, m_openLottery, ticketNumbers());
    dialog.doModal();
}

std::string CWheel::guaranteeText() const {
    return GuaranteeText(m_wheelRequest.guaranteed, m_wheelRequest.drawnAmong);
}

void CWheel::onBeginPrinting(platform::DrawingContext& context, platform::PrintInfo& info) {
    CListViewFrame::onBeginPrinting(context, info);
    info.maxPage = WheelPageCount(static_cast<int>(m_tickets.size()), printState().linesPerPage);
}

std::string CWheel::printHeading() const {
    const WheelMethod* method = MethodOf(m_mode);
    if (!method)
        return {};
    return m_mode == WheelMode::GuaranteedWheel
               ? HeadingWithGuarantee(method->pageHeading, guaranteeText())
               : method->pageHeading;
}

std::string CWheel::printLotteryPath() const {
    return m_openLottery.lotteryPath;
}

int CWheel::printTotalLines() const {
    return WheelPrintLines(static_cast<int>(m_tickets.size()));
}

std::string CWheel::printLine(int index) {
    m_lineText = listBox().text(index);
    return m_lineText;
}

} // namespace wheeling
