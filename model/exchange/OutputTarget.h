#pragma once

#include "model/lottery/OpenLottery.h"

#include <filesystem>
#include <string>

namespace lottery {

// What an output of the program (an export, a saved list, a printout) would write over.
enum class OutputTarget {
    Free,
    TheLottery, // the open lottery's own file, by whatever name
    ThePool,    // the user's pool file, there or not yet
    ATable,     // any other file of a table, or the journal or log beside one
};

// The program's own files are never written over. poolFile is the user's pool file (none
// without a data folder).
OutputTarget FindOutputTarget(const OpenLottery& openLottery, const std::filesystem::path& poolFile,
                              const std::string& path);

// "NAME is the lottery itself: it is not written over." and its like for the other files; empty
// for a Free target.
std::string RefusedTargetText(OutputTarget target, const std::string& path);

} // namespace lottery
