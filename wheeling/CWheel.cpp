#include "wheeling/CWheel.h"

#include "model/exchange/DrawingExport.h"
#include "model/exchange/TicketFile.h"
#include "model/lottery/ChangeNotice.h"
#include "model/lottery/ExtraFigures.h"
#include "model/lottery/OpenLottery.h"
#include "model/pool/PoolTable.h"
#include "model/wheeling/TicketFilters.h"
#include "model/wheeling/WheelGuarantee.h"
#include "model/wheeling/WheelRequest.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DataExchange.h"
#include "platform/controls/FileChooser.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Progress.h"
#include "platform/seams/MessageBox.h"
#include "platform/seams/WholeFileWriter.h"
#include "resources/Ids.h"
#include "resources/Strings.h"
#include "resources/WheelingDialogs.h"
#include "wheeling/CCheckTicketsDlg.h"
#include "wheeling/CGuaranteeDlg.h"
#include "wheeling/CGuaranteedWheelDlg.h"
#include "wheeling/CTicketFiltersDlg.h"
#include "wheeling/CWheelSystemDlg.h"
#include "wheeling/GuaranteeLines.h"
#include "wheeling/WheelListing.h"
#include "wheeling/WheelMethods.h"
#include "wheeling/WheelingMessages.h"

#include <filesystem>

namespace wheeling {

using lottery::WheelMode;

namespace {

// The progress bar's steps over the whole search.
constexpr std::size_t searchSteps = 1000;

} // namespace

CWheel::CWheel(engine::TableEngine& engine, lottery::OpenLottery& openLottery,
               ComboFinder methodCombo)
    : CListViewFrame(resources::WheelViewTemplate(), ids::WheelList, listframe::ResizeRepaint::Yes,
                     "Tickets"),
      m_engine(engine), m_openLottery(openLottery), m_methodCombo(std::move(methodCombo)),
      m_systemCount(lottery::CountedNumbers(openLottery.numbersDrawn)),
      m_preferences(LoadWheelPreferences(openLottery.params())) {
    addCommands();
}

void CWheel::addCommands() {
    for (const WheelMethod& method : WheelMethods())
        onCommand(method.command, [this, &method] { OnWheelMethod(method); });
    onUpdateCommand(ids::WheelCombo, [this](platform::CommandUi& ui) {
        if (ui.control() && !ui.control()->hasFocus())
            showModeIn(*ui.control());
    });
    onNotification(ids::WheelCombo, platform::Notification::SelectionChange,
                   [this] { OnMethodChosen(); });
    onCommand(ids::ShowGuarantee, [this] { OnShowGuarantee(); });
    onCommand(ids::CheckTickets, [this] { OnCheckTickets(); });
    onCommand(ids::TicketFilters, [this] { OnFilters(); });
    onCommand(ids::ExportTickets, [this] { OnExportTickets(); });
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
        m_wheelChoice = {};
        m_systemCount = lottery::CountedNumbers(m_openLottery.numbersDrawn);
        m_listingDue = true;
    }
    if (!m_listingDue)
        return;
    m_listingDue = false;
    list();
}

void CWheel::OnWheelMethod(const WheelMethod& method) {
    const lottery::LotteryParams params = m_openLottery.params();
    int systemCount = lottery::CountedNumbers(params.numbersDrawn);
    lottery::WheelNumberChoice choice;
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
        // The design has places for no keys: it plays the lowest of the player's numbers.
        choice = m_preferences.numbers;
        choice.keys.clear();
        if (choice.own && static_cast<int>(choice.numbers.size()) < systemCount) {
            platform::MessageBox("Best Bets wheels " + std::to_string(systemCount) +
                                     " numbers:\nyou chose " +
                                     std::to_string(choice.numbers.size()) + ".",
                                 platform::MessageIcon::Stop);
            return;
        }
        if (choice.own)
            choice.numbers.resize(static_cast<std::size_t>(systemCount));
        break;
    }
    case SystemCountSource::Dialog: {
        CWheelSystemDlg dialog(method.dialogCaption, method.mode, params, m_preferences.numbers);
        if (dialog.doModal() != platform::Dialog::Ok)
            return;
        remember(dialog.choice());
        if (dialog.choice().own)
            choice = dialog.choice();
        systemCount = dialog.m_systemCount;
        if (method.mode == WheelMode::ShortMethod)
            m_shortStep = systemCount - (choice.own ? static_cast<int>(choice.keys.size()) : 0);
        break;
    }
    case SystemCountSource::Search: {
        if (params.duplicatesAllowed == lottery::repeatsAllowed) {
            platform::MessageBox(guaranteeNotDefined);
            return;
        }
        CGuaranteedWheelDlg dialog(params, m_preferences.numbers);
        if (dialog.doModal() != platform::Dialog::Ok)
            return;
        remember(dialog.choice());
        buildGuaranteedWheel(dialog.request(), dialog.choice());
        return;
    }
    }
    m_mode = method.mode;
    m_systemCount = systemCount;
    m_wheelChoice = choice;
    m_listingDue = true;
    onUpdate(nullptr, 0, nullptr);
}

void CWheel::remember(const lottery::WheelNumberChoice& choice) {
    m_preferences.numbers = choice;
    SaveWheelPreferences(m_preferences);
}

bool CWheel::buildGuaranteedWheel(const lottery::GuaranteedWheelRequest& request,
                                  const lottery::WheelNumberChoice& choice) {
    const std::vector<int> keys = choice.own ? choice.keys : std::vector<int>{};
    if (lottery::CheckWheelRequest(m_openLottery.params(), request,
                                   static_cast<int>(keys.size())) !=
        lottery::WheelRequestRefusal::None)
        return false;
    // A request for another count than the player's numbers has nothing to wheel.
    if (choice.own && static_cast<int>(choice.numbers.size()) !=
                          request.systemCount + static_cast<int>(keys.size()))
        return false;
    const std::vector<int> wheeled =
        choice.own
            ? lottery::NumbersBesideKeys(choice.numbers, keys)
            : lottery::RankSystemNumbers(m_engine, m_openLottery, request.systemCount).chosen;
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
    const std::vector<std::int16_t> systemNumbers(wheeled.begin(), wheeled.end());
    m_guaranteedTickets.clear();
    for (const lottery::TicketNumbers& ticket :
         lottery::NumbersAtPositions(wheel.tickets, systemNumbers)) {
        lottery::Ticket& listed = m_guaranteedTickets.emplace_back(keys);
        listed.insert(listed.end(), ticket.begin(), ticket.end());
    }
    m_wheelRequest = request;
    m_mode = WheelMode::GuaranteedWheel;
    m_systemCount = request.systemCount + static_cast<int>(keys.size());
    m_wheelChoice = choice.own ? choice : lottery::WheelNumberChoice{};
    m_listingDue = true;
    onUpdate(nullptr, 0, nullptr);
    return true;
}

lottery::SystemNumbers CWheel::wheelNumbers() const {
    if (m_wheelChoice.own)
        return {m_wheelChoice.numbers, m_wheelChoice.numbers};
    return lottery::RankSystemNumbers(m_engine, m_openLottery, m_systemCount);
}

bool CWheel::keyed() const {
    return m_wheelChoice.own && !m_wheelChoice.keys.empty();
}

std::string CWheel::headingNotes() const {
    const int highNumber = m_openLottery.highNumber;
    std::vector<std::string> notes;
    if (m_mode == WheelMode::GuaranteedWheel)
        notes.push_back(guaranteeText());
    if (m_wheelChoice.own)
        notes.push_back("my numbers");
    if (keyed())
        notes.push_back(KeysText(m_wheelChoice.keys, highNumber));
    if (FilteredMode(m_mode) && m_preferences.filters.any())
        notes.push_back(FiltersText(m_preferences.filters) + "; " + std::to_string(m_dropped) +
                        (m_dropped == 1 ? " ticket dropped" : " tickets dropped"));
    return JoinNotes(notes);
}

void CWheel::list() {
    platform::ListBox& list = listBox();
    list.resetContent();
    const lottery::LotteryParams params = m_openLottery.params();
    const lottery::SystemNumbers numbers = wheelNumbers();
    m_tickets =
        m_mode == WheelMode::GuaranteedWheel
            ? m_guaranteedTickets
            : lottery::GenerateTickets(m_mode, params, numbers, m_shortStep, m_wheelChoice.keys);
    m_dropped = 0;
    if (FilteredMode(m_mode) && m_preferences.filters.any()) {
        const lottery::TicketFilter filter(m_preferences.filters, params,
                                           m_preferences.filters.sharedWithPast
                                               ? lottery::PastDrawingSets(m_engine, m_openLottery)
                                               : std::vector<lottery::NumberSet>{});
        lottery::FilteredTickets filtered = lottery::FilterTickets(std::move(m_tickets), filter);
        m_tickets = std::move(filtered.kept);
        m_dropped = filtered.dropped;
    }
    if (const WheelMethod* method = MethodOf(m_mode))
        list.addString(HeadingWithNotes(method->heading, headingNotes()));
    m_numbersUsed = numbers.chosen;
    list.addString(FormatNumbersUsedLine(m_numbersUsed, params.highNumber));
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

void CWheel::OnMethodChosen() {
    platform::ComboBox* combo = m_methodCombo ? m_methodCombo() : nullptr;
    if (!combo)
        return;
    if (const WheelMethod* method = MethodOfItemData(combo->itemData(combo->curSel())))
        OnWheelMethod(*method);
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

void CWheel::OnShowGuarantee() {
    const lottery::LotteryParams params = m_openLottery.params();
    // With keys, the guarantee is that of the numbers beside them, the keys drawn.
    const std::vector<int> wheeled =
        keyed() ? lottery::NumbersBesideKeys(m_numbersUsed, m_wheelChoice.keys) : m_numbersUsed;
    const std::vector<std::int16_t> systemNumbers(wheeled.begin(), wheeled.end());
    lottery::GuaranteeReport report =
        lottery::WheelGuarantee(systemNumbers, ticketNumbers(), params);
    if (report.status != lottery::GuaranteeStatus::Computed) {
        platform::MessageBox(guaranteeNotDefined);
        return;
    }
    if (keyed())
        report.lines =
            lottery::PositionGuarantee(lottery::TicketMasks(systemNumbers, ticketNumbers()),
                                       static_cast<int>(systemNumbers.size()),
                                       lottery::CountedNumbers(params.numbersDrawn) -
                                           static_cast<int>(m_wheelChoice.keys.size()));
    CGuaranteeDlg dialog(
        report,
        keyed() ? GuaranteeSummaryText(m_tickets.size(), systemNumbers.size(),
                                       KeysText(m_wheelChoice.keys, params.highNumber))
                : GuaranteeSummaryText(m_tickets.size(), systemNumbers.size()),
        lottery::CountedExtras(m_openLottery.extra));
    dialog.doModal();
}

void CWheel::OnCheckTickets() {
    CCheckTicketsDlg dialog(m_engine, m_openLottery, ticketNumbers());
    dialog.doModal();
}

void CWheel::OnFilters() {
    CTicketFiltersDlg dialog(m_openLottery.params(), m_preferences.filters);
    if (dialog.doModal() != platform::Dialog::Ok)
        return;
    m_preferences.filters = dialog.filters();
    SaveWheelPreferences(m_preferences);
    if (FilteredMode(m_mode)) {
        m_listingDue = true;
        onUpdate(nullptr, 0, nullptr);
    }
}

void CWheel::OnExportTickets() {
    const std::filesystem::path lotteryFile(m_openLottery.lotteryPath);
    platform::SaveFileRequest request;
    request.title = "Export Tickets";
    request.filter = "CSV files (*.csv);;All files (*)";
    request.suggestedPath =
        (lotteryFile.parent_path() / (lotteryFile.stem().string() + " tickets.csv")).string();
    request.defaultSuffix = "csv";
    const std::optional<std::string> path = platform::ChooseSaveFile(request);
    if (!path)
        return;
    std::vector<std::vector<int>> listed;
    for (const lottery::Ticket& ticket : m_tickets)
        listed.push_back(ListedOrder(ticket, m_openLottery.params()));
    // Never over the lottery, the pool or another table of the program, as for an export.
    const lottery::ExportReport target = lottery::CheckExportTarget(
        m_openLottery, poolbooks::UserPoolFile(resources::ProgramFolder), *path);
    if (target.status != lottery::ExportStatus::Exported) {
        platform::MessageBox(lottery::ExportMessage(target, *path), platform::MessageIcon::Stop);
        return;
    }
    if (!platform::WriteWholeFile(*path, lottery::TicketFileText(listed))) {
        platform::MessageBox("The tickets could not be written to\n" + *path + ".",
                             platform::MessageIcon::Stop);
        return;
    }
    platform::MessageBox(std::to_string(listed.size()) +
                         (listed.size() == 1 ? " ticket written to\n" : " tickets written to\n") +
                         *path + ".");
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
    return HeadingWithNotes(method->pageHeading, headingNotes());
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
