/*
 * Shows a table of statistics for each number, keeps it current as drawings change, and prints it.
 * Data runs one way: refresh() counts a range into m_table, show() hands its rows to the shared
 * list, and the grid and the printing code read that list. The range and the extras switch are the
 * state every count depends on, and the pairs and sums dialogs open on the same range. Printing
 * needs its calls in order: onBeginPrinting sets the font, column edges and page size, onPrepareDC
 * picks the page's rows, and onPrint draws them.
 */
#include "statistics/CNumberTable.h"

#include "listframe/PageHeader.h"
#include "model/lottery/ChangeNotice.h"
#include "model/lottery/OpenLottery.h"
#include "model/statistics/NumberTable.h"
#include "platform/controls/Table.h"
#include "platform/documents/Document.h"
#include "resources/Ids.h"
#include "resources/NumberTableDialogs.h"
#include "statistics/CNumberPairsDlg.h"
#include "statistics/CNumberRangeDlg.h"
#include "statistics/CNumberSumsDlg.h"
#include "statistics/NumberTableList.h"

#include <algorithm>
#include <string>

namespace statistics {

namespace {

// Stands in until onBeginPrinting can measure the text and set the exact page count.
constexpr int printDialogMaxPage = 99;
// The body's size before it is made smaller to fit the page, in points.
constexpr int printPoints = 9;

} // namespace

CNumberTable::CNumberTable(engine::TableEngine& engine, lottery::OpenLottery& openLottery)
    : platform::FormView(resources::NumberTableViewTemplate()), m_engine(engine),
      m_openLottery(openLottery), m_lines(std::make_shared<NumberTableList>()) {
    table().setSource(m_lines);
    table().setOnHeadingClick([this](int column) { OnHeadingClick(column); });
    onCommand(ids::NumberTableRange, [this] { OnSetRange(); });
    onCommand(ids::NumberPairs, [this] { OnPairs(); });
    onCommand(ids::NumberSums, [this] { OnSums(); });
    onCommand(ids::NumberTableExtras, [this] { OnExtras(); });
    // The command is greyed without an extra pool, and its check mark follows m_extras.
    onUpdateCommand(ids::NumberTableExtras, [this](platform::CommandUi& ui) {
        ui.enable(lottery::CountedExtras(m_openLottery.extra) > 0);
        ui.check(m_extras);
    });
}

CNumberTable::~CNumberTable() = default;

// The constructor already calls this, so the grid has to exist once the base class is built from
// its template.
platform::Table& CNumberTable::table() {
    return *controls().table(ids::NumberGrid);
}

int CNumberTable::onCreate() {
    if (platform::FormView::onCreate() == -1)
        return -1;
    const platform::Size size = clientSize();
    // The grid fills the whole client area, here and again on each change of size.
    moveControl(ids::NumberGrid, platform::Rect{0, 0, size.width, size.height}, true);
    return 0;
}

void CNumberTable::onSize(int width, int height) {
    platform::FormView::onSize(width, height);
    moveControl(ids::NumberGrid, platform::Rect{0, 0, width, height}, false);
}

// No field is moved: the exchange serves only as the moment to count and show the table.
void CNumberTable::doDataExchange(platform::DataExchange&) {
    refresh();
}

void CNumberTable::onUpdate(platform::View*, long, platform::UpdateHint* hintObject) {
    const lottery::ChangeNotice* notice = lottery::AsChangeNotice(hintObject);
    // An update without a change notice, or with one that leaves the drawings alone, costs no
    // count.
    if (!notice || !notice->drawingsChanged())
        return;
    // The drawing added after all the others is counted on from the table: a whole count of the
    // largest file would cost more than the add itself. The extras' rows, few, are counted anew.
    const bool latestAdded = notice->change == lottery::Change::DrawingAdded && m_wholeFile &&
                             !m_extras && notice->position == m_openLottery.drawingCount &&
                             m_lastDrawing + 1 == m_openLottery.drawingCount;
    if (!latestAdded) {
        refresh();
        return;
    }
    // Moved on first, because AddLatestDrawing is given the range that includes the new drawing.
    m_lastDrawing = m_openLottery.drawingCount;
    lottery::AddLatestDrawing(m_table, m_engine, m_openLottery, notice->drawing, m_firstDrawing,
                              m_lastDrawing);
    show();
}

void CNumberTable::refresh() {
    if (m_wholeFile) {
        m_firstDrawing = 1;
        m_lastDrawing = m_openLottery.drawingCount;
    } else {
        // A chosen range keeps to the drawings still on file.
        m_lastDrawing = std::min(m_lastDrawing, m_openLottery.drawingCount);
    }
    m_table =
        m_extras
            ? lottery::CountExtraTable(m_engine, m_openLottery, m_firstDrawing, m_lastDrawing)
            : lottery::CountNumberTable(m_engine, m_openLottery, m_firstDrawing, m_lastDrawing);
    show();
}

void CNumberTable::show() {
    // The list reports which rows changed, which lets a table of unchanged length be updated row
    // by row instead of reset. m_shownRows is the length the grid was last told of.
    const std::vector<int> changed = m_lines->assign(m_table.rows);
    if (m_lines->rowCount() != m_shownRows) {
        m_shownRows = m_lines->rowCount();
        table().rowsReset();
        table().setSortIndicator(m_lines->sortColumn(), m_lines->descending());
        return;
    }
    for (const int row : changed)
        table().rowChanged(row);
}

void CNumberTable::OnHeadingClick(int column) {
    // The selection follows its numbers to where the sort puts them.
    std::vector<int> numbers;
    // Rows are turned into numbers before sorting, since a row index means another number
    // afterwards.
    for (const int row : table().selectedRows())
        numbers.push_back(m_lines->rows()[static_cast<std::size_t>(row)].number);
    m_lines->sortBy(column);
    table().rowsReset();
    table().setSortIndicator(m_lines->sortColumn(), m_lines->descending());
    // Selects the row that now holds the first of the remembered numbers: if 17 stood in row 3 and
    // sorts to row 0, row 0 is selected. With nothing selected before, no row is chosen.
    for (std::size_t row = 0; row < m_lines->rows().size(); ++row)
        if (!numbers.empty() && m_lines->rows()[row].number == numbers.front())
            table().setCurSel(static_cast<int>(row));
}

void CNumberTable::OnSetRange() {
    CNumberRangeDlg dialog(m_openLottery.drawingCount, m_firstDrawing, m_lastDrawing);
    if (dialog.doModal() != platform::Dialog::Ok)
        return;
    m_firstDrawing = dialog.m_firstDrawing;
    m_lastDrawing = dialog.m_lastDrawing;
    // Choosing 1 to 100 in a file of 100 counts as the whole file, and the range then grows with
    // it; 1 to 99 stays a chosen range.
    m_wholeFile = m_firstDrawing == 1 && m_lastDrawing == m_openLottery.drawingCount;
    refresh();
}

void CNumberTable::OnExtras() {
    // Can always be switched off, but switched on only when the lottery has extras to count. The
    // range carries over.
    m_extras = !m_extras && lottery::CountedExtras(m_openLottery.extra) > 0;
    refresh();
}

void CNumberTable::OnPairs() {
    // The dialog counts the main numbers' groups over the table's present range, and nothing it
    // holds comes back to the table.
    CNumberPairsDlg dialog(m_engine, m_openLottery, m_firstDrawing, m_lastDrawing);
    dialog.doModal();
}

void CNumberTable::OnSums() {
    CNumberSumsDlg dialog(m_engine, m_openLottery, m_firstDrawing, m_lastDrawing);
    dialog.doModal();
}

std::string CNumberTable::printHeading() const {
    return std::string(m_extras ? "Number Table/Extra Pool/Draw " : "Number Table/Draw ") +
           std::to_string(m_firstDrawing) + " - " + std::to_string(m_lastDrawing);
}

// Finds a font in which all columns fit the page, and stores it with the right edge of each
// column. Widths are measured on the printing context itself, over the headings and every cell, so
// the list must be filled first.
void CNumberTable::choosePrintFont(platform::DrawingContext& context) {
    const platform::DeviceCaps caps = context.deviceCaps();
    // The page less one inch: half an inch at the left, where the columns start, and half at the
    // right.
    const int across = caps.horizontalResolution - caps.pixelsPerInchX;
    platform::FontDescription font;
    font.face = "Arial";
    font.family = platform::FontFamily::Swiss;
    // A point is 1/72 inch, so 9 points at 600 pixels per inch give 600 * 9 / 72 = 75, stored as
    // -75.
    font.height = -(caps.pixelsPerInchY * printPoints / 72);
    // The second pass measures again with the reduced font, because the column edges have to
    // belong to the size that is printed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const platform::FontDescription previous = context.selectFont(font);
        const int gap = context.textExtent("00").width;
        m_columnRights.clear();
        int right = caps.pixelsPerInchX / 2;
        for (int column = 0; column < m_lines->columnCount(); ++column) {
            int width = context.textExtent(m_lines->heading(column)).width;
            for (int row = 0; row < m_lines->rowCount(); ++row)
                width = std::max(width, context.textExtent(m_lines->cell(row, column)).width);
            // Starting at 300 with widths of 100 and 80 and a gap of 20, the right edges are 400
            // and 500, and the columns use 200.
            right += width + (column > 0 ? gap : 0);
            m_columnRights.push_back(right);
        }
        // Restored within each pass, so the context leaves with the font it came with.
        context.selectFont(previous);
        const int used = right - caps.pixelsPerInchX / 2;
        // Also keeps a used width of zero from becoming the divisor below.
        if (used <= across || used <= 0)
            break;
        // Shrinks in proportion: a height of -75 with 6000 used and 4500 available becomes -56.
        // The wider type keeps the product from overflowing an int.
        font.height = static_cast<int>(static_cast<long long>(font.height) * across / used);
    }
    m_printFont = font;
}

bool CNumberTable::onPreparePrinting(platform::PrintInfo& info) {
    info.maxPage = printDialogMaxPage;
    return platform::DoPreparePrinting(info);
}

void CNumberTable::onBeginPrinting(platform::DrawingContext& context, platform::PrintInfo& info) {
    const platform::DeviceCaps caps = context.deviceCaps();
    info.drawRect.right = caps.horizontalResolution;
    info.drawRect.bottom = caps.verticalResolution;
    choosePrintFont(context);
    const platform::FontDescription previous = context.selectFont(m_printFont);
    // The height depends on the selected font, so it is taken with the print font and the old one
    // is put back.
    const int lineHeight = context.textMetrics().height;
    context.selectFont(previous);

    // Each page repeats the headings above its rows.
    m_printState.linesPerPage = std::max(
        listframe::LinesPerPage(caps.verticalResolution, caps.pixelsPerInchY, lineHeight) - 1, 1);
    m_printState.totalLines = m_lines->rowCount();
    info.maxPage = listframe::ExactPageCount(m_printState.totalLines, m_printState.linesPerPage);
    info.currentPage = 1;
    info.previewPages = 2;
    listframe::SetPageLines(m_printState, 1, 0);
}

void CNumberTable::onPrepareDC(platform::DrawingContext& context, platform::PrintInfo* info) {
    platform::FormView::onPrepareDC(context, info);
    // Sets firstLine and endLine for the page about to be drawn. For the screen there is no info,
    // and the print state is left alone.
    if (info)
        listframe::SetPageLines(m_printState, info->currentPage, 0);
}

void CNumberTable::onPrint(platform::DrawingContext& context, platform::PrintInfo& info) {
    const platform::BackgroundMode mode =
        context.setBackgroundMode(platform::BackgroundMode::Transparent);
    listframe::PrintPageHeader(context, info.drawRect, printHeading(), m_openLottery.lotteryPath);

    const platform::FontDescription font = context.selectFont(m_printFont);
    // The stored edges are right edges, so the text has to end at x rather than start there.
    const platform::TextAlign align = context.setTextAlign(platform::TextAlign::Right);
    const platform::DeviceCaps caps = context.deviceCaps();
    const int lineHeight = context.textMetrics().height;
    // The top inch is left to the page header, and the headings start one line below it.
    int y = caps.pixelsPerInchY + lineHeight;
    // Bounded by both counts, so neither the stored edges nor the list's columns are read past
    // their end.
    const std::size_t columns =
        std::min(m_columnRights.size(), static_cast<std::size_t>(m_lines->columnCount()));
    for (std::size_t column = 0; column < columns; ++column)
        context.textOut(m_columnRights[column], y, m_lines->heading(static_cast<int>(column)));
    y += lineHeight;
    for (int row = m_printState.firstLine; row < m_printState.endLine; ++row) {
        // The page's lines were worked out from an earlier row count, so the list's present length
        // is checked before a cell is read.
        if (row >= m_lines->rowCount())
            break;
        for (std::size_t column = 0; column < columns; ++column)
            context.textOut(m_columnRights[column], y,
                            m_lines->cell(row, static_cast<int>(column)));
        y += lineHeight;
    }
    // The font, alignment and background mode go back to what they were, so the context's next
    // user finds them unchanged.
    context.setTextAlign(align);
    context.selectFont(font);
    context.setBackgroundMode(mode);
}

} // namespace statistics
