/*
 * Drives the import and export of drawings as text files, with a scripted chooser in place of the
 * file dialog. Each test starts from an open lottery with one drawing, 1/3/26, and names the file
 * to use as the chooser's answer before the command asks for it. An import shows its own dialog
 * first; refused lines lead to a second dialog with the summary, while an import without any ends
 * in a message box. The lottery must change as a whole or not at all, and no output may replace
 * one of the program's own tables.
 */
#include "model/exchange/DrawingImport.h"
#include "model/lottery/DrawingChanges.h"
#include "model/lottery/DrawingDate.h"
#include "model/pool/PoolTable.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/FileChooser.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Progress.h"
#include "resources/Ids.h"
#include "resources/Strings.h"
#include "tests/support/FileText.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/upkeep/CommandFixture.h"
#include "upkeep/DrawingFileCommands.h"

#include <QComboBox>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::MessageIcon;
using testsupport::DialogDriver;
using testsupport::FileText;
using testsupport::LotteryBuilder;
using testsupport::TestDrawing;
using testsupport::WriteFile;

// Reads the list from the top, so index 0 is the first line of the file.
std::vector<std::string> Lines(const platform::ListBox& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i)
        lines.push_back(list.text(i));
    return lines;
}

// Picks the line that starts with `prefix`, as a click on it in the drop-down would.
void Pick(DialogDriver& dialog, int id, const std::string& prefix) {
    platform::ComboBox* combo = dialog.comboBox(id);
    // A failed assertion here leaves Pick alone; the script that called it goes on.
    ASSERT_NE(combo, nullptr);
    const int index = combo->selectString(prefix);
    ASSERT_GE(index, 0) << prefix;
    // Qt sends activated when a user chooses an entry, not when code selects one, so it is sent by
    // hand for the dialog to react to the choice.
    emit combo->widget()->activated(index);
}

// A progress bar whose Cancel is pressed once `cancelAt` lines are done.
class CancellingProgress : public platform::Progress {
public:
    // Installs itself and remembers the progress it replaces. The object must live through the
    // whole import, and its destructor puts the former one back.
    explicit CancellingProgress(std::size_t cancelAt)
        : m_cancelAt(cancelAt), m_previous(platform::InstallProgress(this)) {}
    ~CancellingProgress() override { platform::InstallProgress(m_previous); }
    void begin(const std::string& text, std::size_t total) override {
        m_text = text;
        m_total = total;
    }
    // False asks the import to stop. With cancelAt 200, a report of 199 goes on and one of 200
    // stops.
    bool advance(std::size_t done) override { return done < m_cancelAt; }
    void end() override { m_ended = true; }

    std::string m_text;
    std::size_t m_total = 0;
    bool m_ended = false;

private:
    std::size_t m_cancelAt;
    platform::Progress* m_previous;
};

// Opens a lottery with a single drawing and swaps the chooser for the length of a test.
class ImportExportTest : public lotterytest::CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        // The drawing's year is written as 26, so an import into this lottery uses two-digit years
        // unless the whole lottery is converted.
        open(LotteryBuilder(m_engine, m_dir.file("PICK6"))
                 .params(1, 49, 6)
                 .drawing(1, 3, 26, {1, 2, 3, 4, 5, 6})
                 .build());
        m_previousChooser = platform::InstallFileChooser(&m_chooser);
    }
    void TearDown() override {
        // The scripted chooser is a member and dies with the fixture, so the former one must be
        // back in place before that.
        platform::InstallFileChooser(m_previousChooser);
        CommandFixture::TearDown();
    }

    platform::ScriptedFileChooser m_chooser;
    platform::FileChooser* m_previousChooser = nullptr;
};

TEST_F(ImportExportTest, ImportShowsTheFileAsUnderstoodStoresAndListsTheRefusedLines) {
    const std::string csv = m_dir.file("results.csv");
    // No day here is above 12, so each date reads month first or day first. Read month first, the
    // second drawing falls on the date already on file; the third has 60, which is out of range.
    WriteFile(csv, "Draw No,Draw Date,N1,N2,N3,N4,N5,N6,Bonus\n"
                   "2301,01/02/2026,40,3,17,8,9,22,5\n"
                   "2302,01/03/2026,1,2,3,4,5,6,7\n"
                   "2303,01/04/2026,1,2,3,4,5,60,7\n");
    m_chooser.setAnswer(csv);
    m_dialogs.queue([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "Import Drawings");
        EXPECT_EQ(dialog.text(ids::ImportDelimiter), "Comma");
        EXPECT_TRUE(dialog.isChecked(ids::ImportHeader));
        EXPECT_EQ(dialog.text(ids::ImportDateColumn), "2: Draw Date");
        // The dates read both ways: the user is told, and month first is offered.
        EXPECT_EQ(dialog.text(ids::ImportDateForm), "MM/DD/YYYY");
        EXPECT_NE(dialog.text(ids::ImportDateNote), "");
        // Years follow the drawings on file; a seventh number is not drawn here.
        EXPECT_FALSE(dialog.isEnabled(ids::ImportYears));
        EXPECT_EQ(dialog.text(ids::ImportYears), "Two digits (26)");
        EXPECT_EQ(dialog.text(ids::ImportNumber1), "3: N1");
        EXPECT_FALSE(dialog.isEnabled(ids::ImportNumber1 + 6));
        // The list numbers lines from 1 and its index starts at 0, so index 1 is the first line
        // after the header.
        EXPECT_EQ(Lines(*dialog.listBox(ids::ImportAsRead))[1],
                  "2: 2301,01/02/2026,40,3,17,8,9,22,5");
        EXPECT_EQ(Lines(*dialog.listBox(ids::ImportAsUnderstood)),
                  (std::vector<std::string>{"1: Header, skipped", "2: 01/02/26: 3 8 9 17 22 40",
                                            "3: 01/03/26: 1 2 3 4 5 6 (already on file)",
                                            "4: Refused: All numbers must be between 1 and 49"}));
        // The new form is applied to the preview at once: 01/02/2026, shown as 01/02/26 before,
        // becomes 02/01/26, since the preview writes the month first in both cases.
        Pick(dialog, ids::ImportDateForm, "DD/MM");
        EXPECT_EQ(Lines(*dialog.listBox(ids::ImportAsUnderstood))[1],
                  "2: 02/01/26: 3 8 9 17 22 40");
        dialog.press(ids::Ok);
    });
    const std::string saved = m_dir.file("refused.txt");
    m_dialogs.queue([&](DialogDriver& dialog) {
        // None is already on file now: read day first, 01/03/2026 no longer meets the stored 3
        // January.
        EXPECT_EQ(dialog.text(ids::ImportSummaryText),
                  "2 drawings imported, 0 already on file, 1 line refused");
        EXPECT_EQ(Lines(*dialog.listBox(ids::RefusedLines)),
                  std::vector<std::string>{
                      "4\tAll numbers must be between 1 and 49\t2303,01/04/2026,1,2,3,4,5,60,7"});
        // The same chooser answers for opening and saving, so its answer is changed before the
        // button is pressed.
        m_chooser.setAnswer(saved);
        dialog.press(ids::SaveRefusedLines);
        dialog.press(ids::Ok);
    });
    run(upkeep::OnImportDrawings);

    EXPECT_EQ(FileText(saved),
              "Line\tReason\tText\n"
              "4\tAll numbers must be between 1 and 49\t2303,01/04/2026,1,2,3,4,5,60,7\n");
    // The suggestion is built from the imported file's name, results.csv, and stays in its folder.
    EXPECT_EQ(m_chooser.saveRequests().at(0).suggestedPath, m_dir.file("results-refused.txt"));
    // Day first: 01/03/2026 is the first of March, not the drawing of 3 January on file.
    EXPECT_EQ(drawingsOnFile(), (std::vector<TestDrawing>{{1, 3, 26, {1, 2, 3, 4, 5, 6}},
                                                          {2, 1, 26, {3, 8, 9, 17, 22, 40}},
                                                          {3, 1, 26, {1, 2, 3, 4, 5, 6}}}));
    EXPECT_EQ(m_open.drawingCount, 3);
    // Two drawings came in, but the import gives one notice for them all.
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].change, lottery::Change::DrawingsMerged);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(ImportExportTest, TheRefusedLinesAreNeverSavedOverTheLottery) {
    const std::string csv = m_dir.file("bad.csv");
    // The single line draws 5 twice and is refused, so there is nothing to store and the summary
    // dialog with its save button appears.
    WriteFile(csv, "01/13/26,1,2,3,4,5,5\n");
    m_chooser.setAnswer(csv);
    m_dialogs.queue([](DialogDriver& dialog) { dialog.press(ids::Ok); });
    m_dialogs.queue([&](DialogDriver& dialog) {
        m_chooser.setAnswer(m_open.lotteryPath);
        dialog.press(ids::SaveRefusedLines);
        dialog.press(ids::Ok);
    });
    // Taken before the command, so a write at any point of the import or the save would show.
    const std::string lotteryBefore = FileText(m_open.lotteryPath);
    run(upkeep::OnImportDrawings);

    EXPECT_EQ(m_messages.texts(),
              std::vector<std::string>{"PICK6.db is the lottery itself: it is not written over."});
    EXPECT_EQ(FileText(m_open.lotteryPath), lotteryBefore);
    EXPECT_EQ(drawingsOnFile(), (std::vector<TestDrawing>{{1, 3, 26, {1, 2, 3, 4, 5, 6}}}));
}

// Neither File > Export nor Save list goes over the user's pool or any other table of the
// program, once the user has said yes to replacing it.
TEST_F(ImportExportTest, NoOutputGoesOverThePoolOrAnotherTable) {
    // Set before the pool's path is asked for, so that the path leads into the test's folder and
    // not to the pool of whoever runs the tests.
    const testsupport::ScopedEnvironment dataHome("XDG_DATA_HOME", m_dir.file("data"));
    const std::filesystem::path poolFile = poolbooks::UserPoolFile(resources::ProgramFolder);
    poolbooks::PoolState pool;
    // Opened just so that a pool file exists to be chosen, then closed again, the record buffer
    // before its table.
    ASSERT_EQ(poolbooks::OpenPoolTable(m_engine, pool, poolFile.parent_path()), engine::status::Ok);
    ASSERT_EQ(m_engine.RecBufClose(pool.poolRecord), engine::status::Ok);
    ASSERT_EQ(m_engine.TableClose(pool.poolTable), engine::status::Ok);
    // This lottery is built but not opened, so the refusal cannot rest on its being the one in
    // use.
    const std::string other =
        LotteryBuilder(m_engine, m_dir.file("OTHER")).params(1, 49, 6).build();
    const std::string csv = m_dir.file("bad.csv");
    WriteFile(csv, "01/13/26,1,2,3,4,5,5\n");
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {poolFile.string(), "POOL.DB is the pool itself: it is not written over."},
        {other, "OTHER.db belongs to a lottery or the pool: it is not written over."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string before = FileText(c.path);
        m_messages.clear();
        m_chooser.setAnswer(c.path);
        // Called directly and not through run, as neither command is meant to change the lottery
        // here.
        upkeep::OnExportDrawings(m_context);
        // The import first needs a file to read; the script for the summary then points the
        // chooser at the table.
        m_chooser.setAnswer(csv);
        m_dialogs.queue([](DialogDriver& dialog) { dialog.press(ids::Ok); });
        m_dialogs.queue([&](DialogDriver& dialog) {
            m_chooser.setAnswer(c.path);
            dialog.press(ids::SaveRefusedLines);
            dialog.press(ids::Ok);
        });
        upkeep::OnImportDrawings(m_context);

        // One message comes from the export and an equal one from saving the refused lines.
        EXPECT_EQ(m_messages.texts(), (std::vector<std::string>{c.message, c.message}));
        EXPECT_EQ(m_messages.shown().at(0).icon, MessageIcon::Stop);
        // Comparing inside EXPECT_TRUE keeps the bytes of a binary file out of the failure text.
        EXPECT_TRUE(FileText(c.path) == before);
    }
}

TEST_F(ImportExportTest, AnImportThatRefusesNothingEndsWithItsSummary) {
    const std::string csv = m_dir.file("good.txt");
    // Semicolons and CRLF line ends are to be recognised. The 13 can only be a day, which settles
    // the date form and leaves the note empty, and the second line is the drawing on file.
    WriteFile(csv, "01/13/26;1;2;3;4;5;6\r\n01/03/26;1;2;3;4;5;6\r\n");
    m_chooser.setAnswer(csv);
    // One script is enough: with no line refused the summary comes as a message.
    m_dialogs.queue([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.text(ids::ImportDelimiter), "Semicolon");
        EXPECT_EQ(dialog.text(ids::ImportDateNote), "");
        dialog.press(ids::Ok);
    });
    run(upkeep::OnImportDrawings);
    EXPECT_EQ(m_messages.texts(),
              std::vector<std::string>{"1 drawing imported, 1 already on file, 0 lines refused."});
    EXPECT_EQ(m_open.drawingCount, 2);
    EXPECT_EQ(m_recomputes, 1);
}

// The fixture's lottery keeps two-digit years: 2025 would sort before 1982 unless all of them
// take four digits, which the user is asked for, and which happens with the import.
TEST_F(ImportExportTest, YearsAcross2000ConvertATwoDigitLotteryOnlyWhenTheUserSaysSo) {
    const std::string csv = m_dir.file("years.csv");
    WriteFile(csv, "06/12/82,1,2,3,4,5,6\n05/17/25,7,8,9,10,11,12\n");
    m_chooser.setAnswer(csv);
    // Just the first question is answered with Cancel, which returns to the dialog; the second OK
    // asks again and goes through.
    m_messages.answerNext(platform::MessageAnswer::Cancel);
    m_dialogs.queue([](DialogDriver& dialog) {
        // The file holds 82 and 25, which two digits would put in the wrong order, so four digits
        // are set and cannot be changed.
        EXPECT_EQ(dialog.text(ids::ImportYears), "Four digits (2026)");
        EXPECT_FALSE(dialog.isEnabled(ids::ImportYears));
        dialog.press(ids::Ok);
        EXPECT_TRUE(dialog.isOpen());
        dialog.press(ids::Ok);
    });
    run(upkeep::OnImportDrawings);
    const std::vector<std::string> texts = m_messages.texts();
    // The question comes twice, once for each OK, and the summary follows.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].rfind(lottery::mixedYearsMessage, 0), 0u);
    EXPECT_EQ(texts[1], texts[0]);
    EXPECT_EQ(texts[2], "2 drawings imported, 0 already on file, 0 lines refused; the file's "
                        "two-digit years run across 2000, so they are stored with four digits.");
    // The drawing already on file is converted along with the import, from 26 to 2026, and so
    // sorts after 2025.
    EXPECT_EQ(drawingsOnFile(), (std::vector<TestDrawing>{{6, 12, 1982, {1, 2, 3, 4, 5, 6}},
                                                          {5, 17, 2025, {7, 8, 9, 10, 11, 12}},
                                                          {1, 3, 2026, {1, 2, 3, 4, 5, 6}}}));
    EXPECT_EQ(m_recomputes, 1);
}

TEST_F(ImportExportTest, TheDialogSaysWhenAnotherColumnHoldsNumbersToo) {
    const std::string csv = m_dir.file("seven.csv");
    // The date is column 1 and the six numbers take columns 2 to 7, which leaves column 8 with
    // values that would fit too.
    WriteFile(csv, "01/13/26,1,2,3,4,5,6,7\n01/17/26,8,9,10,11,12,13,14\n");
    m_chooser.setAnswer(csv);
    m_dialogs.queue([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.text(ids::ImportDateNote),
                  "Check the number columns: column 8 holds numbers of the lottery too.");
        dialog.press(ids::Cancel);
    });
    run(upkeep::OnImportDrawings);
    EXPECT_EQ(m_recomputes, 0);
}

TEST_F(ImportExportTest, TheDialogAsksForAColumnOfItsOwnForEveryNumber) {
    const std::string csv = m_dir.file("short.csv");
    // Five numbers for a lottery of six, so the last number finds no column.
    WriteFile(csv, "01/13/26,1,2,3,4,5\n");
    m_chooser.setAnswer(csv);
    m_dialogs.queue([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.text(ids::ImportNumber1 + 5), "(none)");
        dialog.press(ids::Ok);
        EXPECT_TRUE(dialog.isOpen());
        // Column 2 already serves the first number, so the choice fills the gap but is still
        // refused.
        Pick(dialog, ids::ImportNumber1 + 5, "2");
        dialog.press(ids::Ok);
        EXPECT_TRUE(dialog.isOpen());
        dialog.press(ids::Cancel);
    });
    run(upkeep::OnImportDrawings);
    ASSERT_EQ(m_messages.shown().size(), 2u);
    // A missing column and a shared one are refused with the same message.
    EXPECT_EQ(m_messages.shown()[0].text, m_messages.shown()[1].text);
    EXPECT_EQ(m_open.drawingCount, 1);
    EXPECT_EQ(m_recomputes, 0);
}

TEST_F(ImportExportTest, TheExtrasColumnIsChosenInTheDialogWhenNoHeadingNamesIt) {
    // SetUp has opened PICK6 into m_open, so it is closed before another lottery takes its place.
    lottery::CloseLottery(m_engine, m_open);
    open(LotteryBuilder(m_engine, m_dir.file("POWER"))
             .params(1, 69, 5)
             .extraPool({1, 1, 26, false})
             .build());
    const std::string csv = m_dir.file("power.csv");
    // Without a header nothing names the last column: the date and five numbers fill columns 1 to
    // 6, and the extra is in 7.
    WriteFile(csv, "01/03/26,3,11,12,41,69,26\n01/06/26,1,2,3,4,5,7\n");
    m_chooser.setAnswer(csv);
    m_dialogs.queue([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.text(ids::ImportExtra1), "(none)");
        Pick(dialog, ids::ImportExtra1, "7");
        const std::vector<std::string> understood =
            Lines(*dialog.dialog().controls().listBox(ids::ImportAsUnderstood));
        // Guards the index below; a failure here ends the script, not the test.
        ASSERT_FALSE(understood.empty());
        EXPECT_NE(understood[0].find("3 11 12 41 69 + 26"), std::string::npos) << understood[0];
        dialog.press(ids::Ok);
    });
    run(upkeep::OnImportDrawings);
    EXPECT_EQ(m_messages.texts(),
              std::vector<std::string>{"2 drawings imported, 0 already on file, 0 lines refused."});
    lottery::DrawRecord stored;
    engine::EngineDate date = 0;
    ASSERT_TRUE(lottery::ParseDrawingDate("01/03/26", date));
    ASSERT_TRUE(lottery::FindDrawing(m_engine, m_open, date, stored));
    // The lottery draws one extra, so the second place stays 0.
    EXPECT_EQ(stored.extras, (lottery::ExtraNumbers{26, 0}));
}

TEST_F(ImportExportTest, CancelDuringTheImportStoresNothing) {
    std::string csv;
    for (const TestDrawing& drawing : testsupport::ConsecutiveDrawings(300))
        csv += testsupport::CsvLine(drawing) + "\n";
    WriteFile(m_dir.file("long.csv"), csv);
    m_chooser.setAnswer(m_dir.file("long.csv"));
    m_dialogs.queue([](DialogDriver& dialog) { dialog.press(ids::Ok); });
    // Stops the import after 200 of its 300 lines, and must be in place before the command runs.
    CancellingProgress progress(200);
    run(upkeep::OnImportDrawings);
    // The total is the number of lines in the file, announced before the first is done.
    EXPECT_EQ(progress.m_total, 300u);
    EXPECT_TRUE(progress.m_ended);
    // The lines done before the cancel are not kept either: just the drawing from SetUp is on
    // file.
    EXPECT_EQ(drawingsOnFile().size(), 1u);
    EXPECT_EQ(m_open.drawingCount, 1);
    EXPECT_EQ(m_recomputes, 0);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(ImportExportTest, AFileThatIsNotTextIsRefusedBeforeTheDialog) {
    // The lottery's own table serves as the file that is not text. No script is queued, since no
    // dialog may open.
    m_chooser.setAnswer(m_path);
    run(upkeep::OnImportDrawings);
    ASSERT_EQ(m_messages.texts(), std::vector<std::string>{"PICK6.db is not a text file."});
    EXPECT_EQ(m_messages.shown()[0].icon, MessageIcon::Stop);
    m_messages.clear();
    // No answer stands for a chooser that was cancelled, which ends the command without a message.
    m_chooser.setAnswer(std::nullopt);
    run(upkeep::OnImportDrawings);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(ImportExportTest, ExportWritesTheFileChosenAndSaysSo) {
    const std::string csv = m_dir.file("PICK6 export.csv");
    m_chooser.setAnswer(csv);
    upkeep::OnExportDrawings(m_context);
    ASSERT_EQ(m_chooser.saveRequests().size(), 1u);
    // The suggestion comes from the lottery's name, PICK6.csv beside it, while the file written is
    // the one chosen.
    EXPECT_EQ(m_chooser.saveRequests()[0].suggestedPath, m_dir.file("PICK6.csv"));
    EXPECT_EQ(m_chooser.saveRequests()[0].defaultSuffix, "csv");
    EXPECT_EQ(FileText(csv), "Date,N1,N2,N3,N4,N5,N6\n01/03/26,1,2,3,4,5,6\n");
    EXPECT_EQ(m_messages.texts(),
              std::vector<std::string>{"1 drawing exported to PICK6 export.csv."});

    m_messages.clear();
    // The folder no/such does not exist, so the file cannot be created. The message names the file
    // without its folder.
    m_chooser.setAnswer(m_dir.file("no/such/folder.csv"));
    upkeep::OnExportDrawings(m_context);
    ASSERT_EQ(m_messages.texts(), std::vector<std::string>{"Cannot write folder.csv."});
    EXPECT_EQ(m_messages.shown()[0].icon, MessageIcon::Stop);
    EXPECT_EQ(m_recomputes, 0);
}

} // namespace
