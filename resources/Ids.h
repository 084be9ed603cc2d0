#pragma once

#include "platform/documents/StandardIds.h"

// Numeric ids of commands, dialogs, controls, menus and strings. The program's own commands
// start at 32768; the framework's standard ones (files, windows, help, the dialog buttons) are
// named here too, so every table of commands reads ids:: alone.
namespace ids {

using namespace platform::standard;

// View commands.
inline constexpr int ViewDrawings = 59394;
inline constexpr int ViewGraphics = 59395;
inline constexpr int ViewStatistics = 59396;
inline constexpr int ViewPoolManager = 32775;
inline constexpr int ViewWheeling = 32781;
inline constexpr int ViewNumberTable = 32834;

// Document commands.
inline constexpr int AddDrawing = 32768;
inline constexpr int EditDrawing = 32769;
inline constexpr int CompareDrawings = 32771;
inline constexpr int FileMaintenance = 32774;
inline constexpr int DeleteDrawing = 32776;
inline constexpr int HotNumbers = 32777;
inline constexpr int ColdNumbers = 32778;
inline constexpr int HighLowAverage = 32779;
inline constexpr int Forecast = 32780;
inline constexpr int MergeData = 32791;

// Import and export of drawings as text.
inline constexpr int ImportDrawings = 32810;
inline constexpr int ExportDrawings = 32811;

// Graphics commands.
inline constexpr int SetDrawingRange = 32782;
inline constexpr int ForecastGraph = 32783;
inline constexpr int HotNumbersGraph = 32784;
inline constexpr int ColdNumbersGraph = 32785;
inline constexpr int FrequencyGraph = 32786;
inline constexpr int ExtraNumbersGraph = 32838;

// Wheeling commands.
inline constexpr int OneTicket = 32787;
inline constexpr int ShortMethod = 32788;
inline constexpr int FullMethod = 32789;
inline constexpr int BestBets = 32790;
// What the listed wheel guarantees, a wheel built to a guarantee, and the listed tickets checked
// against drawings.
inline constexpr int ShowGuarantee = 32815;
inline constexpr int GuaranteedWheel = 32816;
inline constexpr int CheckTickets = 32817;
// The filters the full and the short method's tickets must pass, and the listed tickets written
// to a file.
inline constexpr int TicketFilters = 32830;
inline constexpr int ExportTickets = 32831;

// Number table commands.
inline constexpr int NumberTableRange = 32835;
inline constexpr int NumberPairs = 32836;
inline constexpr int NumberSums = 32837;
// The table of the extra pool instead of the main numbers, and back.
inline constexpr int NumberTableExtras = 32839;

// Pool commands.
inline constexpr int SelectAccount = 32793;
inline constexpr int CreateAccount = 32794;
inline constexpr int DeleteAccount = 32795;
inline constexpr int PoolMaintenance = 32796;
inline constexpr int ListAccounts = 32797;
inline constexpr int AddTransaction = 32798;
inline constexpr int DeleteTransaction = 32799;

// Menus, accelerators, document strings, icons: the main frame is 2, the templates 3 to 8.
inline constexpr int MainFrameResource = 2;
inline constexpr int DrawingsResource = 3;
inline constexpr int GraphicsResource = 4;
inline constexpr int StatisticsResource = 5;
inline constexpr int PoolResource = 7;
inline constexpr int WheelingResource = 8;
inline constexpr int NumberTableResource = 10;

// Toolbar combo boxes (also their prompt strings).
inline constexpr int ChartCombo = 6;
inline constexpr int WheelCombo = 9;

// Dialogs.
inline constexpr int AboutDialog = 100;
inline constexpr int NewLotteryDialog = 103;
inline constexpr int AddDrawingDialog = 104;
inline constexpr int StatisticsViewTemplate = 105;
inline constexpr int DrawingsViewTemplate = 106;
inline constexpr int EditDrawingDialog = 107;
inline constexpr int FileMaintenanceDialog = 109;
inline constexpr int DrawRangeDialog = 112;
inline constexpr int WheelSystemDialog = 113;
inline constexpr int MergeDialog = 114;
inline constexpr int DeleteDrawingDialog = 120;
inline constexpr int PoolViewTemplate = 144;

// Pool dialogs.
inline constexpr int SelectAccountDialog = 115;
inline constexpr int DeleteTransactionDialog = 116;
inline constexpr int CreateAccountDialog = 117;
inline constexpr int AccountMaintenanceDialog = 118;
inline constexpr int AddTransactionDialog = 119;
inline constexpr int WheelViewTemplate = 145;
inline constexpr int ImportDialog = 301;
inline constexpr int ImportSummaryDialog = 302;
// The wheel's guarantee, the guaranteed wheel and the ticket check.
inline constexpr int GuaranteeDialog = 151;
inline constexpr int GuaranteedWheelDialog = 152;
inline constexpr int CheckTicketsDialog = 153;
inline constexpr int TicketFiltersDialog = 158;
// The number table's page, its range, its pairs and triples, its sums and spreads.
inline constexpr int NumberTableViewTemplate = 160;
inline constexpr int NumberRangeDialog = 161;
inline constexpr int NumberPairsDialog = 162;
inline constexpr int NumberSumsDialog = 163;

// Controls.
inline constexpr int NewLowNumber = 102;
inline constexpr int NewHighNumber = 103;
inline constexpr int NewNumbersDrawn = 104;
inline constexpr int NewDuplicates = 105;
inline constexpr int NewFileName = 106;
inline constexpr int NewFolder = 108;
// The extra pool of a new lottery, and a drawing's extra numbers in dialog 104.
inline constexpr int NewExtraDrawn = 340;
inline constexpr int NewExtraLow = 341;
inline constexpr int NewExtraHigh = 342;
inline constexpr int NewExtraFromMain = 343;
inline constexpr int DrawingExtra1 = 344; // and 345
// The ticket's extra numbers and the prize tiers in Compare Drawings (108).
inline constexpr int CompareExtra1 = 346; // and 347
inline constexpr int PrizeTierList = 348;
// The columns of the extra numbers in Import Drawings (301).
inline constexpr int ImportExtra1 = 349; // and 350
// Hot, cold and forecast numbers (110) of the extra pool.
inline constexpr int StatisticsExtraPool = 351;
// The extras of the numbers typed in place of a drawing in Check Tickets (153).
inline constexpr int CheckExtra1 = 352; // and 353
inline constexpr int DrawingDate = 107;
inline constexpr int DrawingNumber1 = 110; // to 116
inline constexpr int DrawingNumber7 = 116;
inline constexpr int StatisticsList = 117;
inline constexpr int DrawingsList = 118;
inline constexpr int LookupDate = 119;
inline constexpr int RangeFirstDrawing = 121;
inline constexpr int RangeLastDrawing = 122;
inline constexpr int DeleteCount = 140;
inline constexpr int TotalCount = 141;
inline constexpr int PoolList = 142;
inline constexpr int WheelList = 143;
inline constexpr int WheelSystemCount = 162;
inline constexpr int MergeFileName = 167;
inline constexpr int MergeCurrentRecord = 168;
inline constexpr int MergeTotalCount = 169;
// Import Drawings (301) and its summary (302).
inline constexpr int ImportFileName = 310;
inline constexpr int ImportDelimiter = 311;
inline constexpr int ImportHeader = 312;
inline constexpr int ImportDateColumn = 313;
inline constexpr int ImportDateForm = 314;
inline constexpr int ImportYears = 315;
inline constexpr int ImportYearsNote = 316;
inline constexpr int ImportNumber1 = 317; // to 323
inline constexpr int ImportDateNote = 326;
inline constexpr int ImportAsRead = 324;
inline constexpr int ImportAsUnderstood = 325;
inline constexpr int ImportSummaryText = 330;
inline constexpr int RefusedLines = 331;
inline constexpr int SaveRefusedLines = 332;
// The guarantee (151), the guaranteed wheel (152, with the system count 162) and the ticket
// check (153).
inline constexpr int GuaranteeSummary = 180;
inline constexpr int GuaranteeList = 181;
inline constexpr int WheelGuaranteed = 182;
inline constexpr int WheelDrawnAmong = 183;
inline constexpr int WheelRequestNote = 184;
inline constexpr int CheckSummary = 185;
inline constexpr int CheckFirstDrawing = 186;
inline constexpr int CheckLastDrawing = 187;
inline constexpr int CheckTypedNumbers = 188;
inline constexpr int CheckNumber1 = 189; // to 195
inline constexpr int CheckResultList = 196;
inline constexpr int CheckPrint = 197;
// The player's own numbers and keys in dialogs 113 and 152, the filters (158), and the tickets
// of a file in the ticket check.
inline constexpr int WheelOwnNumbers = 240;
inline constexpr int WheelNumbers = 241;
inline constexpr int WheelKeys = 242;
inline constexpr int FilterSumFrom = 243;
inline constexpr int FilterSumTo = 244;
inline constexpr int FilterOddFrom = 245;
inline constexpr int FilterOddTo = 246;
inline constexpr int FilterLowFrom = 247;
inline constexpr int FilterLowTo = 248;
inline constexpr int FilterLongestRun = 249;
inline constexpr int FilterPerDecade = 250;
inline constexpr int FilterSharedWithPast = 251;
inline constexpr int CheckFromFile = 253;
inline constexpr int CheckTicketFile = 254;
// The number table (160), its pairs and triples (162) and its sums (163); its range (161) is
// 121 and 122.
inline constexpr int NumberGrid = 200;
inline constexpr int PairsGrid = 201;
inline constexpr int PairsTriples = 202;
inline constexpr int SumsGrid = 203;
inline constexpr int SumsSummary = 204;

// The statistics dialogs: Compare Drawings 108, Hot Numbers 110 (also cold numbers and the
// forecast), High/Low Average 111, and their controls.
inline constexpr int CompareDialog = 108;
inline constexpr int HotNumbersDialog = 110;
inline constexpr int HighLowDialog = 111;
inline constexpr int StatisticsFirstDrawing = 121;
inline constexpr int StatisticsLastDrawing = 122;
inline constexpr int CompareNumber1 = 123; // to 129
inline constexpr int Selection1 = 123;     // to 129
// The hit edits of the Compare dialog, by the number of matches; the ids do not follow it.
inline constexpr int Hits0 = 130;
inline constexpr int Hits1 = 132;
inline constexpr int Hits2 = 133;
inline constexpr int Hits3 = 135;
inline constexpr int Hits4 = 131;
inline constexpr int Hits5 = 134;
inline constexpr int Hits6 = 136;
inline constexpr int Hits7 = 137;
inline constexpr int MatchPosition = 138;
inline constexpr int StatisticsNote = 142;
inline constexpr int HighLowDrawings = 123;
inline constexpr int HighLowNumbers = 124;
inline constexpr int HighLowLow = 125;
inline constexpr int HighLowHigh = 126;
inline constexpr int HighLowOdd = 127;
inline constexpr int HighLowEven = 128;
// Pool dialog controls.
inline constexpr int TransactionDate = 107;
inline constexpr int MaintenanceDate = 119;
inline constexpr int SelectAccountPrompt = 142;
inline constexpr int AccountList = 170;
inline constexpr int TransactionList = 171;
inline constexpr int AccountName = 172;
inline constexpr int PoolAmount = 173; // the starting balance, or a transaction's amount
inline constexpr int PermanentAccount = 174;
inline constexpr int AccountDescription = 175;
inline constexpr int TransactionType = 176;
inline constexpr int TransactionToFrom = 177;

// Strings.
inline constexpr int AppTitleString = 2;

} // namespace ids
