#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The seam for the open-file and save-file choosers. The real ones are Qt file dialogs; tests
// install a chooser that answers with a chosen path.
namespace platform {

struct OpenFileRequest {
    std::string title;
    // Filters in the chooser's form, several separated by ";;": "LUMBRA Files (*.db)".
    std::string filter;
    // Where the chooser starts; empty: the user's home folder.
    std::string startFolder;
};

struct SaveFileRequest {
    std::string title;
    std::string filter;
    // The file offered: a folder and a name, or a name alone (in the home folder).
    std::string suggestedPath;
    // Added to a name typed without one ("csv").
    std::string defaultSuffix;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen file, or nothing when the user cancelled.
    virtual std::optional<std::string> chooseOpenFile(const OpenFileRequest& request) = 0;
    // The file to write; a file already there has been confirmed by the user.
    virtual std::optional<std::string> chooseSaveFile(const SaveFileRequest& request) = 0;
};

// Answers every request with the same path (or with a cancel) and keeps the requests it got.
class ScriptedFileChooser : public FileChooser {
public:
    explicit ScriptedFileChooser(std::optional<std::string> answer = std::nullopt)
        : m_answer(std::move(answer)) {}
    void setAnswer(std::optional<std::string> answer) { m_answer = std::move(answer); }
    const std::vector<OpenFileRequest>& requests() const { return m_requests; }
    const std::vector<SaveFileRequest>& saveRequests() const { return m_saveRequests; }

    std::optional<std::string> chooseOpenFile(const OpenFileRequest& request) override {
        m_requests.push_back(request);
        return m_answer;
    }
    std::optional<std::string> chooseSaveFile(const SaveFileRequest& request) override {
        m_saveRequests.push_back(request);
        return m_answer;
    }

private:
    std::optional<std::string> m_answer;
    std::vector<OpenFileRequest> m_requests;
    std::vector<SaveFileRequest> m_saveRequests;
};

// Returns the previously installed chooser so a scope can put it back; null means the Qt
// file dialog.
FileChooser* InstallFileChooser(FileChooser* chooser);

// Asks the installed chooser, or shows the Qt file dialog over the application's active window.
std::optional<std::string> ChooseOpenFile(const OpenFileRequest& request);
std::optional<std::string> ChooseSaveFile(const SaveFileRequest& request);

} // namespace platform
