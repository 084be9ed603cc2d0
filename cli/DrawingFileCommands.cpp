/*
 * Carries out the commands that create a lottery, import drawings from a text file and export them
 * to one. Each receives words whose number has already been checked, tests their meaning, works on
 * the lottery through its own LotterySession and leaves the storing to the model. Results go to
 * `out`, reasons for a refusal to `err`, and the return value is the exit status. The import first
 * finds the file's layout, lets the options override it and settles doubts about columns and
 * years; only then does it store the drawings or, for a dry run, merely try them.
 */
#include "cli/DrawingFileCommands.h"

#include "cli/CommandLine.h"
#include "cli/ExtraPoolOptions.h"
#include "cli/LotterySession.h"
#include "cli/WholeNumber.h"
#include "engine/EngineErrors.h"
#include "model/exchange/DrawingExport.h"
#include "model/exchange/DrawingImport.h"
#include "model/lottery/DrawingChecks.h"
#include "model/lottery/LotteryFile.h"
#include "model/lottery/LotteryLoad.h"
#include "model/pool/PoolTable.h"
#include "resources/Strings.h"

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>

namespace cli {

namespace {

// As many lines as the Import dialog's preview shows, and some more: enough to see the shape.
constexpr std::size_t dryRunPreviewLines = 20;

// Takes the character itself or a word for it, since some of these characters need quoting in a
// shell. The words count in lower case only; anything else gives none, which the caller reports.
std::optional<lottery::Delimiter> DelimiterNamed(const std::string& name) {
    using lottery::Delimiter;
    if (name == "," || name == "comma")
        return Delimiter::Comma;
    if (name == ";" || name == "semicolon")
        return Delimiter::Semicolon;
    if (name == "\t" || name == "tab")
        return Delimiter::Tab;
    if (name == "|" || name == "pipe")
        return Delimiter::Pipe;
    if (name == " " || name == "space" || name == "spaces")
        return Delimiter::Spaces;
    return std::nullopt;
}

// The layout as found, changed by the options; none, with the reason on `err`, when an option
// does not fit the file or the lottery.
std::optional<lottery::ImportLayout> ChosenLayout(const CommandInput& input,
                                                  const lottery::TextFile& text,
                                                  const lottery::LotteryParams& params,
                                                  std::optional<lottery::YearForm> lotteryYears,
                                                  std::ostream& err) {
    // Writes the reason and gives back an empty optional, so a caller can report and leave in one
    // statement: "drawkeep: --date-column 9: the file's lines have columns 1 to 5."
    const auto refuse = [&err](const std::string& option, const std::string& value,
                               const std::string& reason) {
        err << "drawkeep: " << option << ' ' << value << ": " << reason << ".\n";
        return std::nullopt;
    };
    std::optional<lottery::Delimiter> delimiter;
    // The delimiter is settled before the layout is looked for, because the split into columns
    // rests on it. The other options change the layout once it is found.
    if (input.has("--delimiter")) {
        const std::string& name = input.options.at("--delimiter");
        delimiter = DelimiterNamed(name);
        if (!delimiter)
            return refuse("--delimiter", name, "give one of , ; | tab space");
    }
    if (input.has("--header") && input.has("--no-header")) {
        err << "drawkeep: --header and --no-header cannot both be given.\n";
        return std::nullopt;
    }
    lottery::ImportLayout layout = lottery::FindLayout(text, params, lotteryYears, delimiter);
    const int width = static_cast<int>(layout.width);
    // Checks a column as the user counts it, from 1, and returns it still counted that way; the
    // callers subtract one for the layout. It reports a bad value itself, so they only have to
    // stop.
    const auto column = [&](const std::string& option, const std::string& value) {
        const std::optional<int> number = WholeNumber(value, 1, width);
        if (!number)
            refuse(option, value,
                   "the file's lines have columns 1 to " + std::to_string(layout.width));
        return number;
    };
    bool findDates = false;
    // True only when an option contradicts what was found: --header where no header was seen, or
    // --no-header where one was. With neither option the finding stands, and an option that agrees
    // with it changes nothing.
    if (input.has("--header") != layout.header &&
        (input.has("--header") || input.has("--no-header"))) {
        layout.header = input.has("--header");
        layout.headerLine = 0;
        findDates = true;
    }
    if (input.has("--date-column")) {
        const std::optional<int> dateColumn =
            column("--date-column", input.options.at("--date-column"));
        if (!dateColumn)
            return std::nullopt;
        // The layout counts columns from 0, so "--date-column 3" is stored as 2.
        layout.dateColumn = *dateColumn - 1;
        findDates = true;
    }
    // The form found earlier belonged to another column or another first line, so it is looked for
    // again. This waits until both changes are in, and comes before --date-form so that a form the
    // user names has the last word.
    if (findDates)
        lottery::FindDateForm(text, layout);
    if (input.has("--date-form")) {
        const std::string& name = input.options.at("--date-form");
        const std::optional<lottery::DateForm> form = lottery::DateFormNamed(name);
        if (!form)
            return refuse("--date-form", name,
                          "give one of MM/DD/YYYY, DD/MM/YYYY, YYYY-MM-DD, DD.MM.YYYY, "
                          "\"Month DD, YYYY\", \"DD Month YYYY\", \"Month, day, year columns\"");
        layout.dateForm = *form;
    }
    if (input.has("--numbers")) {
        const std::string& list = input.options.at("--numbers");
        std::vector<int> columns;
        // Cuts the list at its commas. In "3,4,5" the pieces start at 0, 2 and 4; no comma follows
        // the last, so its end is the list's length, 5, and the next start, 6, ends the loop.
        // Because the start may equal the length, a trailing comma yields one more, empty piece,
        // which is checked like the others.
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t end = std::min(list.find(',', start), list.size());
            const std::optional<int> number = column("--numbers", list.substr(start, end - start));
            if (!number)
                return std::nullopt;
            columns.push_back(*number - 1);
            start = end + 1;
        }
        const auto counted = static_cast<std::size_t>(lottery::CountedNumbers(params.numbersDrawn));
        if (columns.size() != counted && columns.size() != 1)
            return refuse("--numbers", list,
                          "give a column for each of the " + std::to_string(counted) +
                              " numbers drawn, or one column they are packed in");
        // Clears every place first, so that no column from the found layout stays behind those
        // named here.
        layout.numberColumns.fill(lottery::noColumn);
        // A single column serves every number: with six numbers drawn, "--numbers 4" puts 3 in the
        // first six places.
        for (std::size_t i = 0; i < counted; ++i)
            layout.numberColumns[i] = columns[columns.size() == 1 ? 0 : i];
    }
    return layout;
}

} // namespace

// The command table hands this list to the reading of the arguments, which refuses an option not
// named here. The names must match those looked up in ChosenLayout and RunImport; an empty second
// field marks an option that takes no value.
std::vector<Option> ImportOptions() {
    return {
        {"--date-column", "N", "the column of the dates, counted from 1"},
        {"--date-form", "FORM", "the form of the dates as --dry-run names it: MM/DD/YYYY, ..."},
        {"--numbers", "N,N,...", "the column of each number drawn, or the one they are packed in"},
        {"--header", "", "the first line names the columns"},
        {"--no-header", "", "the first line is a drawing"},
        {"--delimiter", "C", "what separates the fields: , ; | tab or space"},
        {"--extra-columns", "N[,N]",
         "the columns of the extra numbers, where no heading names them"},
        {"--convert-years", "", "give the lottery's two-digit years four digits first"},
        {"--dry-run", "", "show the lines as understood and the summary, and store nothing"},
    };
}

int RunNew(const CommandInput& input, std::ostream& out, std::ostream& err) {
    const std::vector<std::string>& arguments = input.arguments;
    const std::string file = lottery::LotteryFileName(arguments[0]);
    // Reads the argument at `index` as a whole number within the range, or says what was expected
    // and gives none.
    const auto inRange = [&](std::size_t index,
                             lottery::ParameterRange range) -> std::optional<std::int16_t> {
        if (const std::optional<int> value = WholeNumber(arguments[index], range.least, range.most))
            return static_cast<std::int16_t>(*value);
        err << "drawkeep: " << arguments[index] << ": Please enter an integer between "
            << range.least << " and " << range.most << ".\n";
        return std::nullopt;
    };
    // Each value is read only if the one before it was good; otherwise the empty result is passed
    // along. So at most one complaint is written, and testing `drawn` alone covers all three.
    const std::optional<std::int16_t> low = inRange(1, lottery::lowNumberRange);
    const std::optional<std::int16_t> high = low ? inRange(2, lottery::highNumberRange) : low;
    const std::optional<std::int16_t> drawn = high ? inRange(3, lottery::numbersDrawnRange) : high;
    if (!drawn)
        return nothingDone;
    // After the counts: Y or N, then the extra pool's options.
    const bool repeatsGiven = arguments.size() > 4 && arguments[4].rfind("--", 0) != 0;
    // A fifth word starting with two dashes belongs to the extra pool, so `A.db 1 49 6 --bonus`
    // counts as answering N.
    const std::string repeats = repeatsGiven ? arguments[4] : "N";
    if (repeats != "Y" && repeats != "N") {
        err << "drawkeep: " << repeats << ": answer Y to allow repeats, N for none.\n";
        return nothingDone;
    }
    lottery::LotteryParams params{*low, *high, *drawn,
                                  lottery::DuplicatesAllowedFor(repeats, *drawn)};
    // The pool's options start after Y or N if that was given, otherwise in its place.
    const std::size_t firstOption = repeatsGiven ? 5 : 4;
    const ExtraPoolOption extra = ParseExtraPoolOptions(arguments, firstOption, params);
    if (!extra.error.empty()) {
        err << "drawkeep: " << extra.error << '\n';
        return nothingDone;
    }
    // Every word must have been used: `A.db 1 49 6 Y --extra 2 1 12` has nine, five before the
    // options and four in them. A word left over brings the usage.
    if (firstOption + extra.used != arguments.size()) {
        err << UsageText(*FindCommand("--new"));
        return nothingDone;
    }
    // The pool goes in before the test for a possible lottery, so that the test sees the complete
    // parameters.
    if (extra.pool)
        params.extra = *extra.pool;
    const auto refuse = [&](const char* message) {
        err << "drawkeep: " << file << ": " << lottery::OneLine(message) << '\n';
        return nothingDone;
    };
    if (!lottery::IsPossibleLottery(params))
        return refuse(lottery::impossibleLotteryMessage);
    // Only the name itself is tested, without folder and extension: "games/PICK.db" is judged as
    // "PICK".
    if (!lottery::IsNewLotteryName(std::filesystem::path(file).stem().string()))
        return refuse(lottery::newLotteryNameMessage);
    // The session is opened only after the checks that can do without the engine; whether the
    // table exists is a question for the engine.
    LotterySession session;
    if (lottery::LotteryTableExists(session.engine(), file))
        return refuse(lottery::lotteryExistsMessage);
    // No message is written here: what the engine shows meanwhile reaches `err` through the
    // message boxes RunCommandLine has put in place.
    if (!lottery::CreateLotteryTable(session.engine(), file, params))
        return nothingDone;
    // The sentence ends in one of three ways: without extras, with a bonus number, or with a pool,
    // as in ", 2 extra drawn from 1 to 12".
    out << "Lottery " << file << " made: numbers " << params.lowNumber << " to "
        << params.highNumber << ", " << params.numbersDrawn << " drawn, "
        << (params.duplicatesAllowed == lottery::repeatsAllowed ? "repeats allowed" : "no repeats")
        << (lottery::CountedExtras(params.extra) == 0 ? ""
            : params.extra.fromMainNumbers
                ? ", a bonus number from the main numbers"
                : ", " + std::to_string(params.extra.drawn) + " extra drawn from " +
                      std::to_string(params.extra.low) + " to " + std::to_string(params.extra.high))
        << ".\n";
    return allDone;
}

int RunImport(const CommandInput& input, std::ostream& out, std::ostream& err) {
    const std::string& file = input.arguments[0];
    std::optional<std::array<int, lottery::maxExtraNumbers>> extraColumns;
    // Read before the file and the lottery are touched, so a malformed list costs nothing. The
    // optional stays empty when the option was not given, and the columns found in the file are
    // then kept.
    if (input.has("--extra-columns")) {
        extraColumns = ParseExtraColumns(input.options.at("--extra-columns"));
        if (!extraColumns) {
            err << UsageText(*FindCommand("--import"));
            return nothingDone;
        }
    }
    lottery::TextFile text;
    const lottery::TextRead read = lottery::ReadTextFile(file, text);
    if (read != lottery::TextRead::Read) {
        err << "drawkeep: " << lottery::TextReadMessage(read, file) << '\n';
        return nothingDone;
    }
    LotterySession session;
    // `open` is given `err` for its reasons, so nothing is added here.
    if (!session.open(input.arguments[1], err))
        return nothingDone;
    lottery::OpenLottery& open = session.lottery();
    // Used twice: as a help in finding the layout, and later to tell whether the file's years
    // would mix with the lottery's.
    const std::optional<lottery::YearForm> lotteryYears =
        lottery::LotteryYearForm(session.engine(), open);
    std::optional<lottery::ImportLayout> layout =
        ChosenLayout(input, text, open.params(), lotteryYears, err);
    if (!layout)
        return nothingDone;
    // These columns replace the found ones before the layout is checked and described, so both the
    // check and the text reflect them.
    if (extraColumns)
        layout->extraColumns = *extraColumns;
    if (!lottery::HasColumnForEveryNumber(*layout, open.params())) {
        err << "drawkeep: " << file << ": no column of numbers found for every number drawn.\n";
        return nothingDone;
    }
    const std::string columns = lottery::LayoutText(*layout, open.params());
    // Columns the user named are no guess.
    if (!layout->doubt.empty() && !input.has("--numbers") && !input.has("--extra-columns")) {
        err << "drawkeep: " << file << ": the columns are a guess that may store other numbers "
            << "than the file holds: " << columns << ", but " << layout->doubt << ".\n"
            << "drawkeep: name the columns with --date-column N and --numbers N,N,..."
            << (lottery::CountedExtras(open.params().extra) > 0 ? " or --extra-columns N,N" : "")
            << "; "
            << "--dry-run shows how the lines read.\n";
        return nothingDone;
    }
    const bool dryRun = input.has("--dry-run");
    if (lottery::MixesYearForms(*layout, lotteryYears)) {
        // Converting changes drawings already in the lottery, so it is done only when asked for.
        if (!input.has("--convert-years")) {
            err << "drawkeep: " << file << ": " << lottery::OneLine(lottery::mixedYearsMessage)
                << '\n'
                << "drawkeep: add --convert-years to convert them and import.\n";
            return nothingDone;
        }
        // A dry run takes the conversion as done and leaves the lottery alone. Otherwise it
        // happens here, ahead of the import, so that the new drawings meet years already in four
        // digits.
        const lottery::YearsConversion converted =
            dryRun ? lottery::YearsConversion::Converted
                   : lottery::ConvertToFourDigitYears(session.engine(), open);
        // A date already taken gets its own message; the test after it then stops the import for
        // every outcome but success.
        if (converted == lottery::YearsConversion::DateTaken)
            err << "drawkeep: " << input.arguments[1] << ": "
                << lottery::OneLine(lottery::dateTakenMessage) << '\n';
        if (converted != lottery::YearsConversion::Converted)
            return nothingDone;
    }
    if (dryRun) {
        out << "Columns: " << columns << '\n';
        // Each line shows its number, the text as read and what was made of it, for at most
        // dryRunPreviewLines lines.
        for (const lottery::PreviewLine& line :
             lottery::PreviewLines(session.engine(), open, text, *layout, dryRunPreviewLines))
            out << line.lineNumber << ": " << line.asRead << "  =>  " << line.asUnderstood << '\n';
    }
    // A dry run goes through the same function in trial mode, so its summary and refused lines
    // come from the import's own checks.
    const lottery::ImportReport report =
        lottery::ImportDrawings(session.engine(), open, text, *layout, {},
                                dryRun ? lottery::ImportMode::Trial : lottery::ImportMode::Store);
    if (report.status != lottery::ImportStatus::Imported) {
        err << "drawkeep: nothing was imported.\n";
        return nothingDone;
    }
    // Refused lines do not fail the command: each is listed as file, line number, reason and text.
    for (const lottery::RefusedLine& line : report.refused)
        err << file << ':' << line.lineNumber << ": " << line.reason << ": " << line.text << '\n';
    out << lottery::ImportSummary(report) << (dryRun ? " (dry run: nothing stored)" : "") << '\n';
    // Any refused line changes the exit status to 1, in a dry run too.
    return report.refused.empty() ? allDone : someRefused;
}

// The lottery comes first and the file second, the reverse of the import's order.
int RunExport(const CommandInput& input, std::ostream& out, std::ostream& err) {
    const std::vector<std::string>& arguments = input.arguments;
    LotterySession session;
    if (!session.open(arguments[0], err))
        return nothingDone;
    const std::string& file = arguments[1];
    const lottery::ExportReport report =
        lottery::ExportDrawings(session.engine(), session.lottery(),
                                poolbooks::UserPoolFile(resources::ProgramFolder), file);
    // The same message function words success and failure; only the stream and the exit status
    // differ.
    if (report.status != lottery::ExportStatus::Exported) {
        err << "drawkeep: " << lottery::ExportMessage(report, file) << '\n';
        return nothingDone;
    }
    out << lottery::ExportMessage(report, file) << '\n';
    return allDone;
}

} // namespace cli
