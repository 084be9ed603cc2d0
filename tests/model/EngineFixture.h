#pragma once

#include "engine/TableEngine.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace lotterytest {

// A started engine, a temporary folder and recorded message boxes for every test.
class EngineFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_engine.EngineInit("DKP", 2), engine::status::Ok); }
    void TearDown() override { m_engine.EngineExit(); }

    engine::TableEngine m_engine;
    testsupport::TempFolder m_dir;
    testsupport::ScriptedMessageBoxes m_messages;
};

} // namespace lotterytest
