#pragma once

#include "EngineTypes.h"

#include <string>

namespace engine {

// The message text of an engine status: the row of the error table for the code, else
// "Internal error no: <code>" for 200..250, else "Undefined errorcode".
std::string EngineErrorText(int code);

// Shows " Drawkeep: <text>" with the stop icon and an OK button for a non-zero status and gives
// the status back unchanged; 0 shows nothing.
EngineStatus EngineCheck(EngineStatus status);

} // namespace engine
