#pragma once

#include <iostream>
#include <string>

// The message-box seam. It has no Qt in it, so the engine and the computations above it build
// and test without widgets; the application installs the real message boxes at start-up.
namespace platform {

enum class MessageIcon { None, Stop };
enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows text with the program title as caption and waits for the answer.
    virtual MessageAnswer show(const std::string& text, MessageIcon icon,
                               MessageButtons buttons) = 0;
};

namespace detail {
inline MessageBoxes* installedMessageBoxes = nullptr;
}

// Returns the previously installed message boxes so a scope can put them back.
inline MessageBoxes* InstallMessageBoxes(MessageBoxes* boxes) {
    MessageBoxes* previous = detail::installedMessageBoxes;
    detail::installedMessageBoxes = boxes;
    return previous;
}

inline MessageAnswer MessageBox(const std::string& text, MessageIcon icon = MessageIcon::None,
                                MessageButtons buttons = MessageButtons::Ok) {
    if (detail::installedMessageBoxes)
        return detail::installedMessageBoxes->show(text, icon, buttons);
    // Without a screen (a command-line tool, a benchmark) the message still reaches a person.
    std::cerr << text << '\n';
    return MessageAnswer::Ok;
}

// A refusal of what the user typed: OK and Cancel, no icon. Either answer goes back to the
// dialog with the text as typed, so the answer is not given.
inline void InputError(const std::string& text) {
    MessageBox(text, MessageIcon::None, MessageButtons::OkCancel);
}

} // namespace platform
