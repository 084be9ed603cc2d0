#pragma once

#include "platform/seams/MessageBox.h"

#include <string>

namespace platform {

// The real message boxes: a Qt message box, modal to the active window, with the program
// title as caption.
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(std::string title);

    void setTitle(const std::string& title) { m_title = title; }
    const std::string& title() const { return m_title; }

    // Esc answers Cancel when there is a Cancel button, else OK.
    MessageAnswer show(const std::string& text, MessageIcon icon, MessageButtons buttons) override;

private:
    std::string m_title;
};

} // namespace platform
