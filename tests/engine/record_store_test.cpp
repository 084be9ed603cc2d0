/*
 * Tests the container that keeps fixed-size records in order together with their row ids. A value
 * stands for a whole record, so a plain vector of values is enough to model the store: the same
 * change is made to both, and ExpectSame then compares size, bytes and row ids. Random changes
 * cover the order, and a second test covers copying and permuting.
 */
#include "RecordStore.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using engine::detail::RecordStore;

// Records of two bytes: their value in the first, its row id's low byte in the second.
std::vector<unsigned char> Record(unsigned char value) {
    // 7 gives {7, 8}, so swapped bytes or bytes of two records mixed up fail the comparison.
    return {value, static_cast<unsigned char>(value + 1)};
}

void ExpectSame(const RecordStore& store, const std::vector<unsigned char>& expected) {
    ASSERT_EQ(store.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(store.at(i)[0], expected[i]) << "at " << i;
        EXPECT_EQ(store.at(i)[1], static_cast<unsigned char>(expected[i] + 1)) << "at " << i;
        EXPECT_EQ(store.rowId(i), expected[i]) << "at " << i;
    }
}

// Inserts, erases, moves and replacements at random places, runs at one place among them,
// against a plain vector doing the same.
TEST(RecordStore, KeepsTheOrderOfAPlainVectorThroughEveryKindOfChange) {
    std::mt19937 random(7);
    RecordStore store(2, true);
    std::vector<unsigned char> expected;
    for (int step = 0; step < 3000; ++step) {
        const auto value = static_cast<unsigned char>(random() % 250);
        const std::size_t size = expected.size();
        // The size itself is a valid place to insert, at the end; the cases that need an existing
        // record wrap it with % size, so place 4 of 4 becomes 0.
        const std::size_t place = size == 0 ? 0 : random() % (size + 1);
        switch (random() % 6) {
        case 0:
        case 1: {
            const std::vector<unsigned char> record = Record(value);
            store.insert(place, record.data(), value);
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(place), value);
            break;
        }
        case 2: {
            unsigned char* record = store.appendBlank(value);
            record[0] = value;
            record[1] = static_cast<unsigned char>(value + 1);
            expected.push_back(value);
            break;
        }
        case 3:
            if (size > 0) {
                const std::size_t index = place % size;
                store.erase(index);
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(index));
            }
            break;
        case 4:
            if (size > 1) {
                const std::size_t from = place % size;
                // The target counts places after the removal: moving 0 to 2 in {5, 3, 9, 1} gives
                // {3, 9, 5, 1}.
                const std::size_t to = random() % size;
                store.move(from, to);
                const unsigned char moved = expected[from];
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(from));
                expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(to), moved);
            }
            break;
        default:
            if (size > 0) {
                // A replacement keeps the row id; only the record's bytes change.
                const std::size_t index = place % size;
                const std::vector<unsigned char> record = {
                    expected[index], static_cast<unsigned char>(expected[index] + 1)};
                store.replace(index, record.data());
            }
            break;
        }
        // Only a differing size stops the run here; wrong bytes are reported and the steps go on.
        ASSERT_NO_FATAL_FAILURE(ExpectSame(store, expected)) << "after step " << step;
    }
}

TEST(RecordStore, ACopyAndAPermutationKeepTheRecords) {
    RecordStore store(2, true);
    for (const unsigned char value : std::vector<unsigned char>{5, 3, 9, 1}) {
        const std::vector<unsigned char> record = Record(value);
        // Inserting at 0 reverses the list, hence 1, 9, 3, 5 below.
        store.insert(0, record.data(), value);
    }
    const RecordStore copy = store;
    ExpectSame(copy, {1, 9, 3, 5});
    // Swapping the middle two is its own inverse, so the test does not fix which way the indexes
    // are read.
    store.permute({0, 2, 1, 3});
    ExpectSame(store, {1, 3, 9, 5});
    ExpectSame(copy, {1, 9, 3, 5});
}

} // namespace
