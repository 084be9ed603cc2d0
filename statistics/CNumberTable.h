#pragma once

#include "listframe/Pagination.h"
#include "model/statistics/NumberTable.h"
#include "platform/documents/FormView.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class TableEngine;
}
namespace lottery {
struct OpenLottery;
}
namespace platform {
class Table;
}

namespace statistics {

class NumberTableList;

// The Number Table view: one row per number of the lottery with its figures over a range of
// drawings (all of them unless the user chose one), sorted by a click on a heading. Each change
// of the drawings counts the figures again and repaints the rows whose text changed. Printed as
// a table, page by page under the page header.
class CNumberTable : public platform::FormView {
public:
    CNumberTable(engine::TableEngine& engine, lottery::OpenLottery& openLottery);
    ~CNumberTable() override;

    int onCreate() override;
    void onSize(int width, int height) override;
    void doDataExchange(platform::DataExchange& exchange) override;
    void onUpdate(platform::View* sender, long hint, platform::UpdateHint* hintObject) override;

    bool onPreparePrinting(platform::PrintInfo& info) override;
    void onBeginPrinting(platform::DrawingContext& context, platform::PrintInfo& info) override;
    void onPrepareDC(platform::DrawingContext& context, platform::PrintInfo* info) override;
    void onPrint(platform::DrawingContext& context, platform::PrintInfo& info) override;

    platform::Table& table();
    const NumberTableList& lines() const { return *m_lines; }
    const listframe::ListPrintState& printState() const { return m_printState; }
    int firstDrawing() const { return m_firstDrawing; }
    int lastDrawing() const { return m_lastDrawing; }
    bool showsExtras() const { return m_extras; }

    // Number Table Range (32835): the range dialog, proposing the range counted now.
    void OnSetRange();
    // Extra Pool (32839): the extra pool's rows instead of the main numbers', and back.
    void OnExtras();
    // Pairs and Triples (32836), Sums and Spreads (32837) over the table's range.
    void OnPairs();
    void OnSums();

private:
    void OnHeadingClick(int column);
    // Counts the table anew over the range, then shows it.
    void refresh();
    // Shows m_table, repainting the rows whose text changed.
    void show();
    std::string printHeading() const;
    // The body font of the printout: as large as lets every column fit across the page.
    void choosePrintFont(platform::DrawingContext& context);

    engine::TableEngine& m_engine;
    lottery::OpenLottery& m_openLottery;
    // Shared with the table, which reads it as long as it shows it.
    std::shared_ptr<NumberTableList> m_lines;
    lottery::NumberTable m_table;
    // Follows the file (1 to drawingCount) until the user chooses a range.
    bool m_wholeFile = true;
    int m_firstDrawing = 1;
    int m_lastDrawing = 0;
    int m_shownRows = -1;
    // The rows are the extra pool's.
    bool m_extras = false;

    platform::FontDescription m_printFont;
    std::vector<int> m_columnRights;
    listframe::ListPrintState m_printState;
};

} // namespace statistics
