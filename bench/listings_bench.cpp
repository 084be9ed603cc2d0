#include "bench/BarePdfListing.h"
#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "listframe/PageHeader.h"
#include "listings/CDraws.h"
#include "model/lottery/ChangeNotice.h"
#include "model/lottery/DrawingDate.h"
#include "model/lottery/LotteryFile.h"
#include "platform/controls/ListBox.h"
#include "platform/printing/OffscreenApplication.h"
#include "platform/printing/PainterDrawingContext.h"
#include "platform/printing/PrinterSettings.h"
#include "platform/printing/Printing.h"
#include "tests/support/TempFolder.h"

#include <QPrinter>
#include <QWidget>
#include <filesystem>
#include <memory>

namespace {

using dkp::bench::BareListing;

// A Drawings view on a lottery of `drawings` drawings, with the application it needs; made per
// run rather than static, so that it is gone before the program's exit handlers run.
class DrawingsViewFixture {
public:
    explicit DrawingsViewFixture(int drawings)
        : m_lottery(drawings),
          m_view(std::make_unique<listings::CDraws>(m_lottery.engine(), m_lottery.openLottery())) {
        m_view->onInitialUpdate();
    }

    dkp::bench::BenchLottery& lottery() { return m_lottery; }
    listings::CDraws& view() { return *m_view; }

private:
    // In this order, so that the view goes before the lottery and the application last.
    platform::OffscreenApplication m_application{"listings_bench"};
    dkp::bench::BenchLottery m_lottery;
    std::unique_ptr<listings::CDraws> m_view;
};

// The view shown about as large as the program's first Drawings window (three quarters of the
// main window's), so that its paint formats the lines a person sees.
constexpr int shownWidth = 675;
constexpr int shownHeight = 440;

void FillDrawingsView(benchmark::State& state) {
    DrawingsViewFixture fixture(lottery::maxDrawings);
    if (!fixture.lottery().opened()) {
        state.SkipWithError("the lottery did not open");
        return;
    }
    QWidget& shown = *fixture.view().widget();
    shown.resize(shownWidth, shownHeight);
    shown.show();
    if (!shown.isVisible()) {
        state.SkipWithError("the view is not shown");
        return;
    }
    for (auto _ : state) {
        // As after a merge: the document tells its views to rebuild, and the view paints.
        lottery::ChangeNotice merged(lottery::Change::DrawingsMerged);
        fixture.view().onUpdate(nullptr, 0, &merged);
        shown.repaint();
    }
    if (fixture.view().listBox().count() != lottery::maxDrawings)
        state.SkipWithError("the view did not list every drawing");
}

// The same text on the same pages as the Drawings printout: the printer's paper and resolution
// with the border a printer keeps, the header's fonts, the printer's default font for the body,
// and the lines the view lists.
BareListing SameListing(listings::CDraws& view, const std::string& lotteryPath) {
    const QPrinter& printer = platform::ApplicationPrinter();
    BareListing listing;
    listing.resolution = printer.resolution();
    listing.layout = printer.pageLayout();
    if (listing.layout.margins(QPageLayout::Millimeter).isNull()) {
        listing.layout.setUnits(QPageLayout::Millimeter);
        listing.layout.setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    }
    const int dpi = listing.resolution;
    const auto headerFont = [](int height, int weight) {
        platform::FontDescription description;
        description.height = height;
        description.weight = weight;
        description.face = "MS Sans Serif";
        description.family = platform::FontFamily::Swiss;
        return platform::PainterDrawingContext::MakeFont(description);
    };
    listing.titleFont = headerFont(dpi / 4, 700);
    listing.noticeFont = headerFont(dpi / 10, 400);
    listing.headingFont = headerFont(dpi / 6, 700);
    listing.bodyFont = platform::PainterDrawingContext::PrinterDefaultFont(dpi);
    listing.title = QString::fromLatin1(listframe::ProductTitle);
    listing.notice = QString::fromLatin1(listframe::NoticeLine);
    listing.heading = QStringLiteral("Drawings Listing");
    listing.path = QString::fromStdString(lotteryPath);
    listing.date = QString::fromStdString(lottery::TodayDateText());
    const platform::ListBox& list = view.listBox();
    for (int i = 0; i < list.count(); ++i)
        listing.lines.push_back(QString::fromStdString(list.text(i)));
    return listing;
}

void PrintDrawingsToPdf(benchmark::State& state) {
    DrawingsViewFixture fixture(lottery::maxDrawings);
    testsupport::TempFolder folder;
    if (!fixture.lottery().opened()) {
        state.SkipWithError("the lottery did not open");
        return;
    }
    const std::string printed = folder.file("drawings.pdf");
    const QString bare = QString::fromStdString(folder.file("bare.pdf"));
    const BareListing listing =
        SameListing(fixture.view(), fixture.lottery().openLottery().lotteryPath);
    bool subjectFirst = true;
    for (auto _ : state) {
        bool subjectPrinted = false;
        bool referencePrinted = false;
        const dkp::bench::TurnSeconds seconds = dkp::bench::TakeTurns(
            subjectFirst, [&] { subjectPrinted = platform::PrintToPdf(fixture.view(), printed); },
            [&] { referencePrinted = dkp::bench::PrintBareListing(listing, bare); });
        if (!subjectPrinted || !referencePrinted) {
            state.SkipWithError("a printout was not written");
            break;
        }
        dkp::bench::RecordTimes(state, seconds.subject, seconds.reference);
        std::filesystem::remove(printed);
        std::filesystem::remove(bare.toStdString());
    }
}

[[maybe_unused]] const auto fillRegistration = dkp::bench::Budget(
    "fill the Drawings view from a 32,767-drawing lottery and paint it", 50.0, FillDrawingsView);
[[maybe_unused]] const auto printRegistration =
    dkp::bench::RatioBudget("print the Drawings view of a 32,767-drawing lottery to PDF",
                            {"bare QPainter on QPdfWriter, same text and pages", 1.1},
                            PrintDrawingsToPdf) -> Iterations(1) -> Repetitions(7);

} // namespace
