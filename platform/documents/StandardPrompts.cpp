#include "platform/documents/StandardPrompts.h"

#include "platform/documents/StandardIds.h"

#include <map>

namespace platform {

std::string StandardPrompt(int id) {
    static const std::map<int, std::string> prompts{
        {standard::FileNew, "Create a new document\nNew"},
        {standard::FileOpen, "Open an existing document\nOpen"},
        {standard::FileClose, "Close the active document\nClose"},
        {standard::FileSave, "Save the active document\nSave"},
        {standard::FilePrint, "Print the active document\nPrint"},
        {standard::FilePrintPreview, "Display full pages\nPrint Preview"},
        {standard::FilePrintSetup, "Change the printer and printing options\nPrint Setup"},
        {standard::FileMru1, "Open this document"},
        {standard::FileMru1 + 1, "Open this document"},
        {standard::FileMru1 + 2, "Open this document"},
        {standard::FileMru4, "Open this document"},
        {standard::EditCopy, "Copy the selection to the clipboard\nCopy"},
        {standard::EditCut, "Cut the selection to the clipboard\nCut"},
        {standard::EditPaste, "Insert the clipboard contents\nPaste"},
        {standard::EditUndo, "Undo the last action\nUndo"},
        {standard::WindowArrange, "Arrange icons at the bottom of the window\nArrange Icons"},
        {standard::WindowCascade, "Arrange windows so they overlap\nCascade Windows"},
        {standard::WindowTileHorz, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {standard::WindowTileVert, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {standard::AppAbout, "Display program information and version number\nAbout"},
        {standard::AppExit, "Quit the application\nExit"},
        {standard::HelpIndex, "List help topics\nHelp Index"},
        {standard::HelpUsing, "Display instructions about how to use help\nHelp"},
        {standard::ContextHelp, "Display help for buttons, menus and windows\nHelp"},
        {standard::Help, "Display help for the current task or command\nHelp"},
        {standard::DefaultHelp, "List help topics\nHelp Index"},
        {standard::NextPane, "Switch to the next window pane\nNext Pane"},
        {standard::PrevPane, "Switch back to the previous window pane\nPrevious Pane"},
        {standard::ViewToolbar, "Show or hide the toolbar\nToggle Toolbar"},
        {standard::ViewStatusBar, "Show or hide the status bar\nToggle Status Bar"},
    };
    const auto found = prompts.find(id);
    return found == prompts.end() ? std::string() : found->second;
}

std::string PromptPart(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

std::string TooltipPart(const std::string& text) {
    const std::size_t newline = text.find('\n');
    if (newline == std::string::npos || newline + 1 == text.size())
        return PromptPart(text);
    return text.substr(newline + 1);
}

} // namespace platform
