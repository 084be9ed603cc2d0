#include "resources/Strings.h"

#include "resources/Ids.h"

#include <map>

namespace resources {

namespace {

const std::map<int, std::string>& StringTable() {
    static const std::map<int, std::string> table{
        {ids::AppTitleString, AppTitle},
        {ids::DrawingsResource, "Drawings\nLumbra\nLUMBRA Document\nLUMBRA Files "
                                "(*.db)\n.db\nLumbraFileType\nLUMBRA File Type"},
        {ids::GraphicsResource, "Graphics\nLumbra\n\n\n\nLumbraFileType\nLUMBRA File Type"},
        {ids::StatisticsResource, "Statistics\nLumbra\n\n\n\nLumbraFileType\nLUMBRA File Type"},
        {ids::PoolResource, "Pool Manager\nLumbra\n\n\n\nLumbraFileType\nLUMBRA File Type"},
        {ids::WheelingResource, "Wheeling\nLumbra\n\n\n\nLumbraFileType\nLUMBRA File Type"},
        {ids::NumberTableResource, "Number Table\nLumbra\n\n\n\nLumbraFileType\nLUMBRA File Type"},
        {ids::ChartCombo, "Select a chart type"},
        {ids::WheelCombo, "Select a wheeling option"},

        // The program's own commands; the tooltips of the toolbar buttons follow the "\n". The
        // standard commands keep the framework's prompts.
        {ids::ViewDrawings, "View a listing of all drawings\nDrawings"},
        {ids::ViewGraphics, "View a graphic representation of the lottery\nGraphics"},
        {ids::ViewStatistics, "View statistics about the lottery\nStatistics"},
        {ids::ViewNumberTable, "View a sortable table of every number's figures\nNumber Table"},
        {ids::NumberTableRange, "Select the range of drawings the table counts"},
        {ids::NumberTableExtras, "Show the extra pool's numbers instead of the main ones"},
        {ids::NumberPairs, "List the numbers most often drawn together"},
        {ids::NumberSums, "Show how the drawings spread by their sum, odd/even and low/high"},
        {ids::AddDrawing, "Add drawings to the database"},
        {ids::EditDrawing, "Change a drawing from the database"},
        {ids::CompareDrawings, "Compare existing drawings against your selection"},
        {ids::FileMaintenance, "Remove old records from database"},
        {ids::ViewPoolManager, "Manage lottery pools for all lotteries\nPool Manager"},
        {ids::DeleteDrawing, "Remove a drawing from the database"},
        {ids::HotNumbers, "Compute the hottest numbers to be drawn"},
        {ids::ColdNumbers, "Compute numbers that are most likely not to come"},
        {ids::HighLowAverage, "Compute averages about drawn numbers"},
        {ids::Forecast, "Compute forecast of numbers for the next drawing"},
        {ids::ViewWheeling, "Play number combinations\nWheeling"},
        {ids::SetDrawingRange, "Select Range for the graph"},
        {ids::ForecastGraph, "Graphic representation of the forecast numbers"},
        {ids::HotNumbersGraph, "Graphic representation of hot numbers"},
        {ids::ExtraNumbersGraph, "Graphic of the extra numbers' frequency"},
        {ids::ColdNumbersGraph, "Graphic representation of cold numbers"},
        {ids::FrequencyGraph, "Graphic of drawing frequency"},
        {ids::OneTicket, "Generate most valuable numbers for this lottery"},
        {ids::ShortMethod, "Use partial permutation of numbers"},
        {ids::FullMethod, "Use full permutation of numbers"},
        {ids::BestBets, "Use Drawkeeps best value wheeling"},
        {ids::GuaranteedWheel, "Build the fewest tickets that keep a guarantee you choose"},
        {ids::ShowGuarantee, "Show what the listed tickets guarantee"},
        {ids::CheckTickets, "Count the matches of the listed tickets, or of a file's, in drawings"},
        {ids::TicketFilters, "Choose what the tickets of the full and short methods must be"},
        {ids::ExportTickets, "Write the listed tickets to a CSV file"},
        {ids::MergeData, "Load external data into database"},
        {ids::ImportDrawings, "Load drawings from a text or CSV file into database"},
        {ids::ExportDrawings, "Write all drawings to a CSV file"},
        {ids::SelectAccount, "Select a specific account from Pool Manager"},
        {ids::CreateAccount, "Create a new Pool Manager Account"},
        {ids::DeleteAccount, "Remove an account from Pool Manager"},
        {ids::PoolMaintenance, "Reorganize Pool Manager file"},
        {ids::ListAccounts, "List account summaries "},
        {ids::AddTransaction, "Add a transaction to the database"},
        {ids::DeleteTransaction, "Remove a transaction from the database"},
    };
    return table;
}

} // namespace

std::string StringResource(int id) {
    const auto& table = StringTable();
    const auto found = table.find(id);
    return found == table.end() ? std::string() : found->second;
}

} // namespace resources
