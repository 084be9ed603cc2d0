/*
 * Checks how a status code becomes words for the user: the lookup alone first, then the check that
 * shows the text in a message box and hands the status back. The second test reads the boxes from
 * a recorder, which has to exist before the first check runs.
 */
#include "EngineErrors.h"

#include "tests/support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

namespace {

// Both ends of the numbered range are pinned: 200 and 250 give their own number, while 199 and 251
// fall back.
TEST(EngineErrorText, GivesTheTableTextOrTheFallbacks) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {0, "No error"},
        {10, "Sharing violation"},
        {11, "Sharing violation"},
        {97, "Key violation"},
        {136, "Can't modify table opened on non-maintained secondary index"},
        {137, "Timed out trying to get a lock"},
        {engine::status::RecoveryNeeded, "Table needs recovery but cannot be written"},
        {engine::status::RecoveryJournalWriteProtected,
         "Table needs recovery but its journal cannot be written"},
        {140, "Undefined errorcode"},
        {17, "Undefined errorcode"},
        {199, "Undefined errorcode"},
        {200, "Internal error no: 200"},
        {213, "Internal error no: 213"},
        {250, "Internal error no: 250"},
        {251, "Undefined errorcode"},
        {-1, "Undefined errorcode"},
        {-32768, "Undefined errorcode"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::EngineErrorText(c.code), c.text) << "code " << c.code;
}

TEST(EngineCheck, ShowsANonZeroStatusWithStopAndOkAndGivesItBack) {
    testsupport::ScriptedMessageBoxes boxes;
    EXPECT_EQ(engine::EngineCheck(engine::status::Ok), engine::status::Ok);
    EXPECT_TRUE(boxes.shown().empty());

    EXPECT_EQ(engine::EngineCheck(engine::status::KeyViolation), engine::status::KeyViolation);
    EXPECT_EQ(engine::EngineCheck(-1), -1);
    // Two boxes for three checks, as Ok showed none; fatal, because the entries are indexed below.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, " Drawkeep: Key violation");
    EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Stop);
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(boxes.shown()[1].text, " Drawkeep: Undefined errorcode");
}

} // namespace
