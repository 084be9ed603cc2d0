#pragma once

// The commands every program on this framework has (files, editing, windows, help, printing,
// the bars). They keep the values every toolkit of the old desktop used, so a program's own
// commands, numbered from 32768, never meet them.
namespace platform::standard {

inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileClose = 57602;
inline constexpr int FileSave = 57603;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintPreview = 57608;
inline constexpr int FilePrintSetup = 57606;
inline constexpr int FileMru1 = 57616; // to 57619
inline constexpr int FileMru4 = 57619;
inline constexpr int EditCopy = 57634;
inline constexpr int EditCut = 57635;
inline constexpr int EditPaste = 57637;
inline constexpr int EditUndo = 57643;
inline constexpr int WindowArrange = 57649;
inline constexpr int WindowCascade = 57650;
inline constexpr int WindowTileHorz = 57651;
inline constexpr int WindowTileVert = 57652;
inline constexpr int AppAbout = 57664;
inline constexpr int AppExit = 57665;
inline constexpr int HelpIndex = 57666;
inline constexpr int HelpUsing = 57667;
inline constexpr int ContextHelp = 57668;
inline constexpr int Help = 57669;
inline constexpr int DefaultHelp = 57670;
inline constexpr int NextPane = 57680;
inline constexpr int PrevPane = 57681;
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;

// The buttons every dialog shares.
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;

} // namespace platform::standard
