#include "resources/Menus.h"

#include "resources/Ids.h"

#include <string>
#include <utility>
#include <vector>

namespace resources {

using namespace platform;

namespace {

MenuItem Item(std::string text, int command, bool grayed = false) {
    MenuItem item;
    item.text = std::move(text);
    item.command = command;
    item.grayed = grayed;
    return item;
}

MenuItem Separator() {
    return MenuItem{};
}

MenuItem Popup(std::string text, std::vector<MenuItem> items) {
    MenuItem item;
    item.text = std::move(text);
    item.popup = std::move(items);
    return item;
}

MenuItem HelpPopup(bool withSeparator) {
    std::vector<MenuItem> items{Item("&Index", ids::HelpIndex),
                                Item("&Using Help", ids::HelpUsing)};
    if (withSeparator)
        items.push_back(Separator());
    items.push_back(Item("&About DKP...", ids::AppAbout));
    return Popup("&Help", std::move(items));
}

MenuItem WindowPopup(int tileCommand) {
    return Popup("&Window", {Item("&Cascade", ids::WindowCascade), Item("&Tile", tileCommand),
                             Item("&Arrange Icons", ids::WindowArrange)});
}

// File of every child window: Close and File Maintenance, the view commands of that window,
// then printing and Exit.
MenuItem ChildFilePopup(std::vector<MenuItem> viewCommands, bool grayed) {
    std::vector<MenuItem> items{Item("&Close", ids::FileClose),
                                Item("&File Maintenance", ids::FileMaintenance, grayed),
                                Separator()};
    for (MenuItem& item : viewCommands)
        items.push_back(std::move(item));
    items.push_back(Separator());
    items.push_back(Item("&Print...\tCtrl+P", ids::FilePrint));
    items.push_back(Item("Print Pre&view", ids::FilePrintPreview));
    items.push_back(Item("P&rint Setup...", ids::FilePrintSetup));
    items.push_back(Separator());
    items.push_back(Item("E&xit", ids::AppExit));
    return Popup("&File", std::move(items));
}

// The recent-file entries are placeholders: the framework puts the file names in them, hides
// the unused ones and shows the first one greyed while the list is empty.
MenuTemplate MainFrameMenu() {
    return {ids::MainFrameResource,
            {Popup("&File",
                   {Item("&New\tCtrl+N", ids::FileNew), Item("&Open...\tCtrl+O", ids::FileOpen),
                    Item("P&rint Setup...", ids::FilePrintSetup), Separator(),
                    Item("Recent File", ids::FileMru1, true), Item("", ids::FileMru1 + 1),
                    Item("", ids::FileMru1 + 2), Item("", ids::FileMru4), Separator(),
                    Item("E&xit", ids::AppExit)}),
             Popup("&View",
                   {Item("&Toolbar", ids::ViewToolbar), Item("&Status Bar", ids::ViewStatusBar)}),
             HelpPopup(false)}};
}

// The Drawings window's menu starts with the commands that need drawings greyed; the enabling
// rules decide once the window is active.
MenuTemplate DrawingsMenu() {
    const bool grayed = true;
    return {ids::DrawingsResource,
            {ChildFilePopup({Item("&Graphics", ids::ViewGraphics, grayed),
                             Item("&Statistics", ids::ViewStatistics, grayed),
                             Item("&Number Table", ids::ViewNumberTable, grayed),
                             Item("&Wheeling", ids::ViewWheeling, grayed), Separator(),
                             Item("Pool &Manager", ids::ViewPoolManager, grayed)},
                            grayed),
             Popup("&Drawing", {Item("&Add new drawing", ids::AddDrawing),
                                Item("&Delete drawing", ids::DeleteDrawing, grayed),
                                Item("&Edit drawing", ids::EditDrawing, grayed), Separator(),
                                Item("&Compare drawings", ids::CompareDrawings, grayed),
                                Separator(), Item("&Merge data from disk", ids::MergeData),
                                Item("&Import drawings...", ids::ImportDrawings),
                                Item("E&xport drawings...", ids::ExportDrawings, grayed)}),
             WindowPopup(ids::WindowTileVert), HelpPopup(true)}};
}

MenuTemplate GraphicsMenu() {
    return {ids::GraphicsResource,
            {ChildFilePopup(
                 {Item("&Drawings", ids::ViewDrawings), Item("&Statistics", ids::ViewStatistics),
                  Item("&Number Table", ids::ViewNumberTable), Item("&Wheeling", ids::ViewWheeling),
                  Separator(), Item("Pool &Manager", ids::ViewPoolManager)},
                 false),
             Popup("&Graphics", {Item("&Forecast Graph", ids::ForecastGraph),
                                 Item("&Hot Numbers", ids::HotNumbersGraph),
                                 Item("&Cold Numbers", ids::ColdNumbersGraph),
                                 Item("Frequency &Graph", ids::FrequencyGraph),
                                 Item("&Extra Numbers", ids::ExtraNumbersGraph), Separator(),
                                 Item("&Set Drawing Range", ids::SetDrawingRange)}),
             WindowPopup(ids::WindowTileHorz), HelpPopup(true)}};
}

MenuTemplate StatisticsMenu() {
    return {ids::StatisticsResource,
            {ChildFilePopup(
                 {Item("&Drawings", ids::ViewDrawings), Item("&Graphics", ids::ViewGraphics),
                  Item("&Number Table", ids::ViewNumberTable), Item("&Wheeling", ids::ViewWheeling),
                  Separator(), Item("Pool &Manager", ids::ViewPoolManager)},
                 false),
             Popup("&Statistics",
                   {Item("&Hot Numbers", ids::HotNumbers), Item("&Cold Numbers", ids::ColdNumbers),
                    Item("High-&Low Average", ids::HighLowAverage), Separator(),
                    Item("&Forecast", ids::Forecast)}),
             WindowPopup(ids::WindowTileVert), HelpPopup(true)}};
}

MenuTemplate NumberTableMenu() {
    return {ids::NumberTableResource,
            {ChildFilePopup(
                 {Item("&Drawings", ids::ViewDrawings), Item("&Graphics", ids::ViewGraphics),
                  Item("&Statistics", ids::ViewStatistics), Item("&Wheeling", ids::ViewWheeling),
                  Separator(), Item("Pool &Manager", ids::ViewPoolManager)},
                 false),
             Popup("&Table", {Item("Set &Range...", ids::NumberTableRange),
                              Item("&Extra Pool", ids::NumberTableExtras), Separator(),
                              Item("&Pairs and Triples...", ids::NumberPairs),
                              Item("S&ums and Spreads...", ids::NumberSums)}),
             WindowPopup(ids::WindowTileVert), HelpPopup(true)}};
}

// The Pool Manager window has no separator among its view commands: it lists the five others.
MenuTemplate PoolMenu() {
    return {
        ids::PoolResource,
        {ChildFilePopup({Item("&Drawings", ids::ViewDrawings), Item("&Graphics", ids::ViewGraphics),
                         Item("&Statistics", ids::ViewStatistics),
                         Item("&Number Table", ids::ViewNumberTable),
                         Item("&Wheeling", ids::ViewWheeling)},
                        false),
         Popup("&Pool", {Item("List &Accounts", ids::ListAccounts),
                         Item("&Select Account", ids::SelectAccount),
                         Item("&Create Account", ids::CreateAccount),
                         Item("&Delete Account", ids::DeleteAccount), Separator(),
                         Item("&Add Transaction", ids::AddTransaction),
                         Item("Delete &Transaction", ids::DeleteTransaction), Separator(),
                         Item("&Pool Maintenance", ids::PoolMaintenance)}),
         WindowPopup(ids::WindowTileVert), HelpPopup(true)}};
}

MenuTemplate WheelingMenu() {
    return {ids::WheelingResource,
            {ChildFilePopup(
                 {Item("&Graphics", ids::ViewGraphics), Item("&Statistics", ids::ViewStatistics),
                  Item("&Number Table", ids::ViewNumberTable), Item("&Drawings", ids::ViewDrawings),
                  Separator(), Item("Pool &Manager", ids::ViewPoolManager)},
                 false),
             Popup("&Wheeling",
                   {Item("&One Ticket", ids::OneTicket), Item("&Short Method", ids::ShortMethod),
                    Item("&Full Method", ids::FullMethod), Separator(),
                    Item("&Best Bets", ids::BestBets),
                    Item("Guaranteed &Wheel...", ids::GuaranteedWheel), Separator(),
                    Item("F&ilters...", ids::TicketFilters), Separator(),
                    Item("&Guarantee...", ids::ShowGuarantee),
                    Item("&Check Tickets...", ids::CheckTickets),
                    Item("E&xport Tickets...", ids::ExportTickets)}),
             WindowPopup(ids::WindowTileVert), HelpPopup(true)}};
}

} // namespace

std::optional<MenuTemplate> MenuResource(int id) {
    switch (id) {
    case ids::MainFrameResource:
        return MainFrameMenu();
    case ids::DrawingsResource:
        return DrawingsMenu();
    case ids::GraphicsResource:
        return GraphicsMenu();
    case ids::StatisticsResource:
        return StatisticsMenu();
    case ids::PoolResource:
        return PoolMenu();
    case ids::WheelingResource:
        return WheelingMenu();
    case ids::NumberTableResource:
        return NumberTableMenu();
    default:
        return std::nullopt;
    }
}

} // namespace resources
