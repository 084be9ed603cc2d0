/*
 * Prints one view of a lottery into a PDF file. The arguments are checked for shape first, then
 * against what the named view accepts, and only then is the lottery opened, because the remaining
 * checks need its drawings, its extra pool and its number range. The output path is checked before
 * the view is made. Any failure ends the command with nothingDone; allDone is returned only after
 * the PDF has been written.
 */
#include "cli/PrintCommand.h"

#include "cli/CommandLine.h"
#include "cli/LotterySession.h"
#include "cli/PrintableViews.h"
#include "model/exchange/OutputTarget.h"
#include "model/lottery/DrawingChecks.h"
#include "model/pool/PoolTable.h"
#include "model/wheeling/WheelTickets.h"
#include "platform/documents/View.h"
#include "platform/printing/OffscreenApplication.h"
#include "platform/printing/Printing.h"
#include "platform/seams/UserFolders.h"
#include "resources/Strings.h"
#include "wheeling/OwnNumbersFields.h"
#include "wheeling/WheelMethods.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>

namespace cli {

namespace {

// The result of FindCommand is dereferenced unchecked, so "--print" must stay in the command table
// under exactly this name.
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

// Takes "--numbers N" and "--keys N" out of the arguments; false when one lacks its value.
bool TakeNumberOptions(std::vector<std::string>& arguments, std::optional<std::string>& numbers,
                       std::optional<std::string>& keys) {
    for (std::size_t i = 0; i < arguments.size();) {
        // Null marks an argument that is neither option. It keeps its place in the list, because
        // RunPrint reads the rest by position.
        std::optional<std::string>* option = arguments[i] == "--numbers" ? &numbers
                                             : arguments[i] == "--keys"  ? &keys
                                                                         : nullptr;
        if (!option) {
            ++i;
            continue;
        }
        // A repeated option is refused too, not only one without a value. The next argument is
        // taken as the value whatever it looks like.
        if (i + 1 >= arguments.size() || option->has_value())
            return false;
        *option = arguments[i + 1];
        // The index stays put after the erase, because the following arguments slide down into it.
        // With "--numbers" at 1 and its value at 2, the argument that was at 3 is now at 1 and is
        // looked at next.
        arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                        arguments.begin() + static_cast<std::ptrdiff_t>(i + 2));
    }
    return true;
}

// The player's numbers as dialog 113 would take them; the refusal, in its words, on err.
std::optional<lottery::WheelNumberChoice> ReadOwnNumbers(const std::string& numbers,
                                                         const std::string& keys,
                                                         const lottery::LotteryParams& params,
                                                         std::ostream& err) {
    // Both lists are read before either is judged. The first refusal found is the one reported,
    // and the keys are compared with the own numbers only when both lists were read without one.
    const lottery::NumberListReading own =
        lottery::ReadNumberList(numbers, params, lottery::maxSystemCount);
    const lottery::NumberListReading keyed =
        lottery::ReadNumberList(keys, params, lottery::maxSystemCount);
    std::string refusal;
    if (own.refusal != lottery::NumberListRefusal::None)
        refusal = "--numbers: " + wheeling::NumberListRefusalText(own.refusal, params);
    else if (keyed.refusal != lottery::NumberListRefusal::None)
        refusal = "--keys: " + wheeling::NumberListRefusalText(keyed.refusal, params);
    else if (const lottery::KeyRefusal keyRefusal =
                 lottery::CheckKeys(params, own.numbers, keyed.numbers);
             keyRefusal != lottery::KeyRefusal::None)
        refusal = "--keys: " + wheeling::KeyRefusalText(keyRefusal, params);
    if (!refusal.empty()) {
        err << "drawkeep: " << lottery::OneLine(refusal) << '\n';
        return std::nullopt;
    }
    return lottery::WheelNumberChoice{true, own.numbers, keyed.numbers};
}

} // namespace

int RunPrint(const CommandInput& input, std::ostream& out, std::ostream& err) {
    std::vector<std::string> arguments = input.arguments;
    std::optional<std::string> ownNumbers;
    std::optional<std::string> keys;
    // With the number options gone, VIEW LOTTERY --pdf OUT makes four arguments and K T M adds up
    // to three, hence 4 to 7. Keys without numbers of the player's own are refused. The lower
    // limit also keeps the positions counted from the end, used below, inside the list.
    if (!TakeNumberOptions(arguments, ownNumbers, keys) || (keys && !ownNumbers) ||
        arguments.size() < 4 || arguments.size() > 7) {
        err << Usage();
        return nothingDone;
    }
    const std::size_t count = arguments.size();
    if (arguments[count - 2] != "--pdf") {
        err << Usage();
        return nothingDone;
    }
    const PrintableView* view = FindPrintableView(arguments[0]);
    if (!view) {
        err << "drawkeep: there is no view \"" << arguments[0] << "\" to print.\n" << Usage();
        return nothingDone;
    }
    // What lies between the view's name and the last three arguments: in "VIEW 10 3 4 LOTTERY
    // --pdf OUT" these are 10, 3 and 4; with four arguments the range is empty.
    const std::vector<std::string> counts(arguments.begin() + 1, arguments.end() - 3);
    const wheeling::WheelMethod* method = wheeling::MethodOfCommand(view->command);
    // Own numbers suit only a wheel whose system count is not fixed by the numbers drawn. The test
    // for a null method must come before its systemCount is read.
    const bool takesNumbers = view->kind->id == views::ViewId::Wheeling && method &&
                              method->systemCount != wheeling::SystemCountSource::NumbersDrawn;
    if (ownNumbers && !takesNumbers) {
        err << "drawkeep: " << view->name << " takes no numbers of yours.\n" << Usage();
        return nothingDone;
    }
    // The own numbers stand in for K.
    const std::size_t countsAsked =
        ownNumbers && !view->counts.empty() ? view->counts.size() - 1 : view->counts.size();
    // A view that lists K, T and M asks for three counts, or for two (T and M) when own numbers
    // are given. Too many are refused like too few, so the counts passed on match the fields to be
    // filled.
    if (counts.size() != countsAsked) {
        err << "drawkeep: " << view->name;
        if (countsAsked == 0)
            err << " takes no system count.\n";
        else if (ownNumbers)
            err << " needs the guarantee T M.\n";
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
    // Exactly the needed count is enough; only fewer drawings are refused.
    if (session.lottery().drawingCount < view->kind->neededDrawings) {
        err << "drawkeep: " << lotteryPath << ": the " << view->name << " view needs "
            << view->kind->neededDrawings
            << (view->kind->neededDrawings == 1 ? " drawing" : " drawings")
            << " or more on file.\n";
        return nothingDone;
    }
    if (view->needsExtraPool && lottery::CountedExtras(session.lottery().extra) == 0) {
        err << "drawkeep: " << lotteryPath << " draws no extra numbers: the " << view->name
            << " chart has nothing to show.\n";
        return nothingDone;
    }
    std::optional<lottery::WheelNumberChoice> numbers;
    if (ownNumbers) {
        // This has to wait until the lottery is open, since the numbers are checked against its
        // parameters.
        numbers = ReadOwnNumbers(*ownNumbers, keys.value_or(""), session.lottery().params(), err);
        if (!numbers)
            return nothingDone;
    }
    const std::filesystem::path poolFolder = platform::UserDataFolder(resources::ProgramFolder);
    // The PDF path is compared with the open lottery and the user's pool file before anything is
    // written; any answer but Free stops the command.
    const lottery::OutputTarget target = lottery::FindOutputTarget(
        session.lottery(), poolbooks::UserPoolFile(resources::ProgramFolder), pdf);
    if (target != lottery::OutputTarget::Free) {
        err << "drawkeep: " << lottery::RefusedTargetText(target, pdf) << '\n';
        return nothingDone;
    }
    // Made before the view and declared before it, so it outlives it: locals are destroyed in
    // reverse order, the view first, then the pool, this application and at last the session.
    const platform::OffscreenApplication application(resources::ProgramFolder);
    poolbooks::PoolState pool;
    // Only the pool view opens the user's pool; for the other views the pool state is handed on
    // unopened.
    if (view->kind->id == views::ViewId::Pool &&
        !OpenUserPool(session.engine(), pool, poolFolder, err))
        return nothingDone;
    const views::ViewSources sources{session.engine(), session.lottery(), pool, poolFolder, {}, {}};
    const std::unique_ptr<platform::View> printable =
        MakePrintableView(*view, sources, counts, numbers.value_or(lottery::WheelNumberChoice{}));
    // Null also covers a wheel whose dialog refused the counts, so a wheel left in another mode is
    // not printed in place of the one asked for.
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
