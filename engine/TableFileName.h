#pragma once

#include <string>

// The one rule for the file a table name stands for, for the engine and for the program alike.
namespace engine {

// True when the name ends in ".db", in any case.
bool HasTableExtension(const std::string& name);

// The file a table name stands for: the name itself when it has the extension, else the name
// with ".db" added, so that "PICK6" and "PICK6.db" name the same file.
std::string TableFileName(const std::string& name);

// True when the file at path belongs to a table: one of ours by its header, whatever its name,
// or the journal or log SQLite keeps beside one. What no output of the program is written over.
bool IsTableFile(const std::string& path);

} // namespace engine
