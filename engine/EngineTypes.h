#pragma once

#include <cstdint>

namespace engine {

// 0 is success; every other value is a code of the engine error table.
using EngineStatus = std::int16_t;
// Day number in the proleptic Gregorian calendar; 0 is the blank date and sorts first.
using EngineDate = std::int32_t;
using TableHandle = std::int16_t;
using RecordHandle = std::int16_t;

// The codes the engine gives; the texts are in EngineErrorText.
namespace status {
inline constexpr EngineStatus Ok = 0;
inline constexpr EngineStatus DirectoryNotFound = 2;
inline constexpr EngineStatus FileBusy = 3;
inline constexpr EngineStatus FileLocked = 4;
inline constexpr EngineStatus FileNotFound = 5;
inline constexpr EngineStatus TableCorrupted = 6;
inline constexpr EngineStatus PrimaryIndexCorrupted = 7;
inline constexpr EngineStatus NoAccessToDirectory = 12;
inline constexpr EngineStatus InsufficientRights = 21;
inline constexpr EngineStatus TableWriteProtected = 22;
inline constexpr EngineStatus DataTypeMismatch = 30;
inline constexpr EngineStatus ArgumentOutOfRange = 31;
inline constexpr EngineStatus InvalidArgument = 33;
inline constexpr EngineStatus NotEnoughMemory = 40;
inline constexpr EngineStatus NotEnoughDiskSpace = 41;
inline constexpr EngineStatus NoMoreTableHandles = 72;
inline constexpr EngineStatus InvalidDate = 73;
inline constexpr EngineStatus InvalidFieldName = 74;
inline constexpr EngineStatus InvalidFieldHandle = 75;
inline constexpr EngineStatus InvalidTableHandle = 76;
inline constexpr EngineStatus EngineNotInitialized = 78;
inline constexpr EngineStatus TableStructuresDifferent = 81;
inline constexpr EngineStatus EngineAlreadyInitialized = 82;
inline constexpr EngineStatus TableIsOpen = 83;
inline constexpr EngineStatus NoMoreTemporaryNames = 86;
inline constexpr EngineStatus RecordNotFound = 89;
inline constexpr EngineStatus UnknownVersion = 92;
inline constexpr EngineStatus TableIndexed = 94;
inline constexpr EngineStatus TableNotIndexed = 95;
inline constexpr EngineStatus KeyViolation = 97;
inline constexpr EngineStatus InvalidTableName = 99;
inline constexpr EngineStatus EndOfTable = 101;
inline constexpr EngineStatus StartOfTable = 102;
inline constexpr EngineStatus NoMoreRecordHandles = 103;
inline constexpr EngineStatus InvalidRecordHandle = 104;
inline constexpr EngineStatus EmptyTable = 105;
inline constexpr EngineStatus InvalidFileName = 108;
inline constexpr EngineStatus BufferTooSmall = 117;
inline constexpr EngineStatus TableBusy = 118;
inline constexpr EngineStatus TableLocked = 119;
inline constexpr EngineStatus TableNotFound = 120;
inline constexpr EngineStatus DiskWriteProtected = 124;
inline constexpr EngineStatus GeneralSystemError = 126;
inline constexpr EngineStatus TableFull = 128;
// A killed process left a journal to roll back or a log to fold in, and the file or its folder
// cannot be written.
inline constexpr EngineStatus RecoveryNeeded = 138;
// The same, with a file that can be written beside a journal that cannot.
inline constexpr EngineStatus RecoveryJournalWriteProtected = 139;
} // namespace status

} // namespace engine
