#include "cli/PrintCommand.h"

#include "cli/CommandLine.h"
#include "cli/LotterySession.h"
#include "cli/PrintableViews.h"
#include "model/exchange/OutputTarget.h"
#include "model/pool/PoolTable.h"
#include "platform/documents/View.h"
#include "platform/printing/OffscreenApplication.h"
#include "platform/printing/Printing.h"
#include "platform/seams/UserFolders.h"
#include "resources/Strings.h"

#include <filesystem>
#include <ostream>

namespace cli {

namespace {

std::string Usage() {
    return UsageText(*FindCommand("--print"));
}

// Opens the user's pool for its view, which keeps it open, so that a table of other fields is
// refused before the listing turns each of its records into an engine message. False when
// there is no pool to print, said on err.
bool OpenUserPool(engine::TableEngine& engine, poolbooks::PoolState& pool,
                  const std::filesystem::path& folder, std::ostream& err) {
    poolbooks::OpenPoolTable(engine, pool, folder);
    if (!pool.isOpen()) {
        err << "drawkeep: nothing was printed.\n";
        return false;
    }
    if (!poolbooks::HasPoolFields(engine, pool)) {
        err << "drawkeep: " << poolbooks::PoolTablePath(folder).string()
            << " is not a pool: nothing was printed.\n";
        return false;
    }
    return true;
}

} // namespace

int RunPrint(const CommandInput& input, std::ostream& out, std::ostream& err) {
    const std::vector<std::string>& arguments = input.arguments;
    const std::size_t count = arguments.size();
    // The command table has seen to it that there are 4 to 7 arguments.
    if (arguments[count - 2] != "--pdf") {
        err << Usage();
        return nothingDone;
    }
    const PrintableView* view = FindPrintableView(arguments[0]);
    if (!view) {
        err << "drawkeep: there is no view \"" << arguments[0] << "\" to print.\n" << Usage();
        return nothingDone;
    }
    const std::vector<std::string> counts(arguments.begin() + 1, arguments.end() - 3);
    if (counts.size() != view->counts.size()) {
        err << "drawkeep: " << view->name;
        if (view->counts.empty())
            err << " takes no system count.\n";
        else
            err << " needs the system count K"
                << (view->counts.size() > 1 ? " and the guarantee T M" : "") << ".\n";
        err << Usage();
        return nothingDone;
    }
    const std::string& lotteryPath = arguments[count - 3];
    const std::string& pdf = arguments[count - 1];

    LotterySession session;
    if (!session.open(lotteryPath, err))
        return nothingDone;
    if (session.lottery().drawingCount < view->kind->neededDrawings) {
        err << "drawkeep: " << lotteryPath << ": the " << view->name << " view needs "
            << view->kind->neededDrawings
            << (view->kind->neededDrawings == 1 ? " drawing" : " drawings")
            << " or more on file.\n";
        return nothingDone;
    }
    const std::filesystem::path poolFolder = platform::UserDataFolder(resources::ProgramFolder);
    const lottery::OutputTarget target = lottery::FindOutputTarget(
        session.lottery(), poolbooks::UserPoolFile(resources::ProgramFolder), pdf);
    if (target != lottery::OutputTarget::Free) {
        err << "drawkeep: " << lottery::RefusedTargetText(target, pdf) << '\n';
        return nothingDone;
    }
    const platform::OffscreenApplication application(resources::ProgramFolder);
    poolbooks::PoolState pool;
    if (view->kind->id == views::ViewId::Pool &&
        !OpenUserPool(session.engine(), pool, poolFolder, err))
        return nothingDone;
    const views::ViewSources sources{session.engine(), session.lottery(), pool, poolFolder, {}, {}};
    const std::unique_ptr<platform::View> printable = MakePrintableView(*view, sources, counts);
    if (!printable) {
        err << "drawkeep: nothing was printed.\n";
        return nothingDone;
    }
    if (!platform::PrintToPdf(*printable, pdf)) {
        err << "drawkeep: Cannot write " << pdf << ".\n";
        return nothingDone;
    }
    out << "The " << view->name << " printout is in " << pdf << ".\n";
    return allDone;
}

} // namespace cli
