#include "resources/Accelerators.h"

#include "resources/Ids.h"

namespace resources {

using namespace platform;

std::vector<Accelerator> AcceleratorResource(int id) {
    if (id != ids::MainFrameResource)
        return {};
    return {
        {"Ctrl+N", ids::FileNew},       {"Ctrl+O", ids::FileOpen},
        {"Ctrl+S", ids::FileSave},      {"Ctrl+P", ids::FilePrint},
        {"Ctrl+Z", ids::EditUndo},      {"Alt+Backspace", ids::EditUndo},
        {"Ctrl+X", ids::EditCut},       {"Shift+Delete", ids::EditCut},
        {"Ctrl+C", ids::EditCopy},      {"Ctrl+Insert", ids::EditCopy},
        {"Ctrl+V", ids::EditPaste},     {"Shift+Insert", ids::EditPaste},
        {"F6", ids::NextPane},          {"Shift+F6", ids::PrevPane},
        {"Shift+F1", ids::ContextHelp}, {"F1", ids::Help},
    };
}

} // namespace resources
