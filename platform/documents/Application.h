#pragma once

#include "platform/documents/Command.h"
#include "platform/documents/MainCopyLock.h"
#include "platform/documents/ResourceSource.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QApplication;
class QString;
class QTimer;
class QWidget;

namespace platform {

class ContextHelpMode;
class DocTemplate;
class Document;
class IdleUpdater;
class MainFrame;
class OpenRequestServer;

// The application object: owns the Qt application and the main frame, runs the message loop,
// keeps the document templates, the recent-file list and the settings file, answers open
// requests of a second copy and opens the help.
class Application : public CommandTarget {
public:
    static constexpr int RecentFileCount = 4;

    // folderName names the program's folders under the user's XDG folders ("drawkeep");
    // moduleName names the settings file ("DKP" gives "DKP.ini").
    Application(int& argc, char** argv, std::string folderName, std::string moduleName);
    ~Application() override;

    static Application* instance();

    // initInstance, then the message loop while there is a main window, then exitInstance.
    // A failed initInstance ends at once with exit code 1; a successful one without a main
    // window (a second copy) ends with 0.
    int run();
    virtual bool initInstance() { return true; }
    // Writes the settings back; the result is the exit code.
    virtual int exitInstance();

    void setResources(const ResourceSource* source) { m_resources = source; }
    const ResourceSource& resources() const;
    // The status-bar prompt of a command, with its tooltip after a "\n": the program's string
    // table first, else the framework's standard prompt.
    std::string commandPrompt(int id) const;
    void setTitle(const std::string& title);
    const std::string& title() const { return m_title; }
    // The icon of every window, from image files of the sizes it is drawn in, and the desktop
    // entry that lets the desktop match the windows to the program's menu entry. Every size is
    // decoded and handed to the window system as each window is made, so larger sizes are
    // better left to the desktop entry's icon.
    void setIcon(const std::vector<std::string>& imagePaths, const std::string& desktopFileName);
    // The arguments after the program name that this object was given (less those Qt took
    // for itself), joined with blanks.
    std::string commandLine() const;

    // Light-grey dialogs and message boxes with black text, as the program's windows have.
    void setDialogBackground(int red, int green, int blue);

    DocTemplate* addDocTemplate(std::unique_ptr<DocTemplate> docTemplate);
    const std::vector<std::unique_ptr<DocTemplate>>& docTemplates() const { return m_templates; }
    // Default: brings a document already open on the path to the front; else the first
    // template whose file extension matches opens it. Null when nothing was opened.
    virtual Document* openDocumentFile(const std::string& path);
    Document* findOpenDocument(const std::string& path) const;
    void closeAllDocuments();

    void setMainFrame(std::unique_ptr<MainFrame> frame);
    MainFrame* mainFrame() const { return m_mainFrame.get(); }

    // Reads the recent-file list, "PreviewPages" and the main window's place ("MainWindow",
    // given to the main frame when it is set) from the settings file.
    void loadStdProfileSettings();
    void saveStdProfileSettings() const;
    std::string settingsFilePath() const;
    const std::vector<std::string>& recentFiles() const { return m_recentFiles; }
    void addToRecentFileList(const std::string& path);
    void removeFromRecentFileList(const std::string& path);
    int previewPages() const;

    // The single-copy rule. The copy that wins the main copy's lock for the class name is the
    // main copy and gets false. Any other hands the main copy the file to open (none: it only
    // comes to the front), waiting a few seconds for one that is still starting, and gets
    // true: it must then end without a window. Without a private runtime folder for the socket
    // every copy gets false and runs on its own.
    bool activateRunningCopy(const std::string& windowClassName, const std::string& fileToOpen);
    // Answers the open requests [open("path")] of later copies: the main frame comes to the
    // front and the file goes to openDocumentFile. False when another copy holds the lock.
    bool enableShellOpen();

    // The contents page of the help, a file or a Qt resource path (":/help/index.html"); the
    // resources' help topics name pages beside it.
    void setHelpFile(const std::string& path);
    // Shows a topic ("page.html#anchor", empty for the contents) in the program's own help
    // window, which works without a browser.
    void showHelp(const std::string& topic = {});
    // The page in the desktop's browser: a page of the program's resources is opened from the
    // installed copy beside the program, else from a copy in the user's cache folder.
    void openHelpInBrowser(const std::string& url);
    // Seam for tests: how a URL reaches the desktop's browser; false when none took it.
    void setUrlOpener(std::function<bool(const std::string& url)> opener);

    CommandRoute commandRoute() const;
    bool sendCommand(int id, Notification notification = Notification::Command);
    // The state of a command for its menu item or button right now.
    CommandUi queryCommand(int id) const;
    // Runs the toolbar's rules soon, once the current events are handled.
    void scheduleIdleUpdate();
    // Runs `task` once the message loop runs and has handled what is already waiting (a window
    // just shown), so that start-up work after it never holds the window up.
    void runOnceLoopRuns(std::function<void()> task);

private:
    void addFrameworkCommands();
    void openRecentFile(std::size_t index);
    void handleOpenRequest(const std::string& path);
    void openPendingRequest();
    std::string windowHelpTopic(const QWidget* within) const;
    QString helpFolderForBrowser() const;

    std::unique_ptr<QApplication> m_qtApplication;
    std::string m_folderName;
    std::string m_moduleName;
    std::vector<std::string> m_arguments;
    std::string m_title;
    const ResourceSource* m_resources = nullptr;
    std::vector<std::unique_ptr<DocTemplate>> m_templates;
    std::unique_ptr<MainFrame> m_mainFrame;
    std::vector<std::string> m_recentFiles;
    std::string m_helpFile;
    std::string m_mainFramePlacement;
    std::function<bool(const std::string&)> m_urlOpener;
    std::unique_ptr<ContextHelpMode> m_contextHelp;
    // Declared before the server, so it is let go only once the socket is closed.
    MainCopyLock m_mainCopyLock;
    std::unique_ptr<OpenRequestServer> m_openRequests;
    // At most one request waits, the newest: a flood of them ends in one file opened.
    std::optional<std::string> m_pendingRequest;
    std::unique_ptr<QTimer> m_pendingRetry;
    std::unique_ptr<IdleUpdater> m_idle;
};

} // namespace platform
