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

// Graphics commands.
inline constexpr int SetDrawingRange = 32782;
inline constexpr int ForecastGraph = 32783;
inline constexpr int HotNumbersGraph = 32784;
inline constexpr int ColdNumbersGraph = 32785;
inline constexpr int FrequencyGraph = 32786;

// Wheeling commands.
inline constexpr int OneTicket = 32787;
inline constexpr int ShortMethod = 32788;
inline constexpr int FullMethod = 32789;
inline constexpr int BestBets = 32790;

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
inline constexpr int WheelSystemDialog = 113;
inline constexpr int MergeDialog = 114;
inline constexpr int DeleteDrawingDialog = 120;
inline constexpr int PoolViewTemplate = 144;
inline constexpr int WheelViewTemplate = 145;

// Controls.
inline constexpr int NewLowNumber = 102;
inline constexpr int NewHighNumber = 103;
inline constexpr int NewNumbersDrawn = 104;
inline constexpr int NewDuplicates = 105;
inline constexpr int NewFileName = 106;
inline constexpr int NewFolder = 108;
inline constexpr int DrawingDate = 107;
inline constexpr int DrawingNumber1 = 110; // to 116
inline constexpr int DrawingNumber7 = 116;
inline constexpr int StatisticsList = 117;
inline constexpr int DrawingsList = 118;
inline constexpr int LookupDate = 119;
inline constexpr int DeleteCount = 140;
inline constexpr int TotalCount = 141;
inline constexpr int PoolList = 142;
inline constexpr int WheelList = 143;
inline constexpr int WheelSystemCount = 162;
inline constexpr int MergeFileName = 167;
inline constexpr int MergeCurrentRecord = 168;
inline constexpr int MergeTotalCount = 169;

// Strings.
inline constexpr int AppTitleString = 2;

} // namespace ids
