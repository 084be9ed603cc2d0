/*
 * Maps command ids and window menu ids to the help page that explains them. A topic is a page
 * name, with a # and an anchor where one part of the page is meant. Commands are looked up in a
 * table and windows in a switch, but both answer an unknown id with an empty string, which callers
 * must expect.
 */
#include "resources/HelpTopics.h"

#include "resources/Ids.h"

#include <map>

namespace resources {

// Looks the command up by its exact id: AddDrawing gives "drawings.html#add". Ids are not matched
// by range, so each recent-file slot has its own entry and a further slot would need another.
std::string CommandHelpTopic(int command) {
    // Built on the first call and kept for the rest of the run; being const, it can be read by
    // later calls without being rebuilt. An id entered twice would keep just one of its topics,
    // with no error to show it.
    static const std::map<int, std::string> topics{
        {ids::FileNew, "new-lottery.html"},
        {ids::FileOpen, "files.html#open"},
        {ids::FileClose, "files.html#close"},
        {ids::FileMru1, "files.html#recent"},
        {ids::FileMru1 + 1, "files.html#recent"},
        {ids::FileMru1 + 2, "files.html#recent"},
        {ids::FileMru4, "files.html#recent"},
        {ids::FileMaintenance, "maintenance.html"},
        {ids::FilePrint, "printing.html#print"},
        {ids::FilePrintPreview, "printing.html#preview"},
        {ids::FilePrintSetup, "printing.html#setup"},
        {ids::AppExit, "index.html#exit"},
        {ids::ViewToolbar, "index.html#toolbar"},
        {ids::ViewStatusBar, "index.html#status-bar"},
        {ids::ViewDrawings, "drawings-view.html"},
        {ids::ViewGraphics, "graphics.html"},
        {ids::ViewStatistics, "statistics.html"},
        {ids::ViewWheeling, "wheeling.html"},
        {ids::ViewPoolManager, "pool.html"},
        {ids::AddDrawing, "drawings.html#add"},
        {ids::DeleteDrawing, "drawings.html#delete"},
        {ids::EditDrawing, "drawings.html#edit"},
        {ids::CompareDrawings, "statistics.html#compare"},
        {ids::MergeData, "merge.html"},
        {ids::ImportDrawings, "import.html#import"},
        {ids::ExportDrawings, "import.html#export"},
        {ids::ForecastGraph, "graphics.html#forecast"},
        {ids::HotNumbersGraph, "graphics.html#hot"},
        {ids::ColdNumbersGraph, "graphics.html#cold"},
        {ids::FrequencyGraph, "graphics.html#frequency"},
        {ids::SetDrawingRange, "graphics.html#range"},
        {ids::ExtraNumbersGraph, "graphics.html#extra"},
        {ids::ViewNumberTable, "statistics.html#number-table"},
        {ids::NumberTableRange, "statistics.html#table-range"},
        {ids::NumberTableExtras, "statistics.html#table-extras"},
        {ids::NumberPairs, "statistics.html#pairs"},
        {ids::NumberSums, "statistics.html#sums"},
        {ids::HotNumbers, "statistics.html#hot"},
        {ids::ColdNumbers, "statistics.html#cold"},
        {ids::HighLowAverage, "statistics.html#high-low"},
        {ids::Forecast, "statistics.html#forecast"},
        {ids::OneTicket, "wheeling.html#one-ticket"},
        {ids::ShortMethod, "wheeling.html#short"},
        {ids::FullMethod, "wheeling.html#full"},
        {ids::BestBets, "wheeling.html#best-bets"},
        {ids::GuaranteedWheel, "wheeling-guarantees.html#guaranteed-wheel"},
        {ids::ShowGuarantee, "wheeling-guarantees.html#guarantee"},
        {ids::CheckTickets, "wheeling-guarantees.html#check"},
        {ids::TicketFilters, "wheeling-own-numbers.html#filters"},
        {ids::ExportTickets, "wheeling-own-numbers.html#ticket-files"},
        {ids::ListAccounts, "pool.html#list"},
        {ids::SelectAccount, "pool.html#select"},
        {ids::CreateAccount, "pool.html#create"},
        {ids::DeleteAccount, "pool.html#delete-account"},
        {ids::AddTransaction, "pool.html#transactions"},
        {ids::DeleteTransaction, "pool.html#delete-transaction"},
        {ids::PoolMaintenance, "pool.html#maintenance"},
        {ids::WindowCascade, "index.html#windows"},
        {ids::WindowTileHorz, "index.html#windows"},
        {ids::WindowTileVert, "index.html#windows"},
        {ids::WindowArrange, "index.html#windows"},
        {ids::HelpIndex, "index.html"},
        {ids::HelpUsing, "index.html#using-help"},
        {ids::AppAbout, "index.html#about"},
    };
    // find is used because operator[] would insert missing ids and does not exist for a const map.
    const auto found = topics.find(command);
    return found == topics.end() ? std::string() : found->second;
}

// Gives the topic for a window as a whole, chosen by its menu resource: PoolResource gives
// "pool.html". Each topic here also appears in the command table, so a renamed page must be
// changed in both.
std::string WindowHelpTopic(int menuId) {
    switch (menuId) {
    case ids::MainFrameResource:
        return "index.html";
    case ids::DrawingsResource:
        return "drawings-view.html";
    case ids::GraphicsResource:
        return "graphics.html";
    case ids::StatisticsResource:
        return "statistics.html";
    // The one window whose topic has an anchor, as it is explained within the statistics page; the
    // ViewNumberTable command leads to the same place.
    case ids::NumberTableResource:
        return "statistics.html#number-table";
    case ids::PoolResource:
        return "pool.html";
    case ids::WheelingResource:
        return "wheeling.html";
    // A new window type ends up here, with no topic, until it gets a case of its own.
    default:
        return {};
    }
}

} // namespace resources
