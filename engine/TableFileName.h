#pragma once

#include <string>

// The one rule for the file a table name stands for, for the engine and for the program alike.
namespace engine {

// True when the name ends in ".db", in any case.
bool HasTableExtension(const std::string& name);

// The file a table name stands for: the name itself when it has the extension, else the name
// with ".db" added, so that "PICK6" and "PICK6.db" name the same file.
std::string TableFileName(const std::string& name);

} // namespace engine
