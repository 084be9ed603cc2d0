#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The seam for the open-file chooser. The real one is a Qt file dialog; tests install a
// chooser that answers with a chosen path.
namespace platform {

struct OpenFileRequest {
    std::string title;
    // Filters in the chooser's form, several separated by ";;": "LUMBRA Files (*.db)".
    std::string filter;
    // Where the chooser starts; empty: the user's home folder.
    std::string startFolder;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen file, or nothing when the user cancelled.
    virtual std::optional<std::string> chooseOpenFile(const OpenFileRequest& request) = 0;
};

// Answers every request with the same path (or with a cancel) and keeps the requests it got.
class ScriptedFileChooser : public FileChooser {
public:
    explicit ScriptedFileChooser(std::optional<std::string> answer = std::nullopt)
        : m_answer(std::move(answer)) {}
    void setAnswer(std::optional<std::string> answer) { m_answer = std::move(answer); }
    const std::vector<OpenFileRequest>& requests() const { return m_requests; }

    std::optional<std::string> chooseOpenFile(const OpenFileRequest& request) override {
        m_requests.push_back(request);
        return m_answer;
    }

private:
    std::optional<std::string> m_answer;
    std::vector<OpenFileRequest> m_requests;
};

// Returns the previously installed chooser so a scope can put it back; null means the Qt
// file dialog.
FileChooser* InstallFileChooser(FileChooser* chooser);

// Asks the installed chooser, or shows the Qt file dialog over the application's active window.
std::optional<std::string> ChooseOpenFile(const OpenFileRequest& request);

} // namespace platform
