/*
 * Supplies the built-in help texts of the standard commands and splits them for display.
 * StandardPrompt gives a command's whole text, in which a newline separates the long prompt from
 * the short tooltip; PromptPart and TooltipPart cut out either half. Both also work on any other
 * text of that form.
 */
#include "platform/StandardPrompts.h"

#include "resources/Ids.h"

#include <map>

namespace platform {

std::string StandardPrompt(int id) {
    // Built on the first call and shared by later ones; callers get copies.
    static const std::map<int, std::string> prompts{
        {ids::FileNew, "Create a new document\nNew"},
        {ids::FileOpen, "Open an existing document\nOpen"},
        {ids::FileClose, "Close the active document\nClose"},
        {ids::FileSave, "Save the active document\nSave"},
        {ids::FilePrint, "Print the active document\nPrint"},
        {ids::FilePrintPreview, "Display full pages\nPrint Preview"},
        {ids::FilePrintSetup, "Change the printer and printing options\nPrint Setup"},
        {ids::FileMru1, "Open this document"},
        {ids::FileMru1 + 1, "Open this document"},
        {ids::FileMru1 + 2, "Open this document"},
        {ids::FileMru4, "Open this document"},
        {ids::EditCopy, "Copy the selection to the clipboard\nCopy"},
        {ids::EditCut, "Cut the selection to the clipboard\nCut"},
        {ids::EditPaste, "Insert the clipboard contents\nPaste"},
        {ids::EditUndo, "Undo the last action\nUndo"},
        {ids::WindowArrange, "Arrange icons at the bottom of the window\nArrange Icons"},
        {ids::WindowCascade, "Arrange windows so they overlap\nCascade Windows"},
        {ids::WindowTileHorz, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {ids::WindowTileVert, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {ids::AppAbout, "Display program information and version number\nAbout"},
        {ids::AppExit, "Quit the application\nExit"},
        {ids::HelpIndex, "List help topics\nHelp Index"},
        {ids::HelpUsing, "Display instructions about how to use help\nHelp"},
        {ids::ContextHelp, "Display help for buttons, menus and windows\nHelp"},
        {ids::Help, "Display help for the current task or command\nHelp"},
        {ids::DefaultHelp, "List help topics\nHelp Index"},
        {ids::NextPane, "Switch to the next window pane\nNext Pane"},
        {ids::PrevPane, "Switch back to the previous window pane\nPrevious Pane"},
        {ids::ViewToolbar, "Show or hide the toolbar\nToggle Toolbar"},
        {ids::ViewStatusBar, "Show or hide the status bar\nToggle Status Bar"},
    };
    const auto found = prompts.find(id);
    // An id without an entry gives an empty string, and both halves of that are empty too.
    return found == prompts.end() ? std::string() : found->second;
}

std::string PromptPart(const std::string& text) {
    // Without a newline, find gives npos and substr returns the whole text.
    return text.substr(0, text.find('\n'));
}

std::string TooltipPart(const std::string& text) {
    const std::size_t newline = text.find('\n');
    // With no newline, or nothing after it, the prompt serves as the tooltip as well: the FileMru1
    // entry gives its whole text, while the FilePrint entry gives "Print".
    if (newline == std::string::npos || newline + 1 == text.size())
        return PromptPart(text);
    return text.substr(newline + 1);
}

} // namespace platform
