#pragma once

#include "platform/documents/Command.h"
#include "platform/documents/LockKeys.h"
#include "platform/printing/DrawingContext.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QMdiArea;
class QToolBar;

namespace platform {

class ChildFrame;
class ComboBox;
class Document;
class MenuBuilder;
class View;

enum class StatusPane { Message, CapsLock, NumLock, ScrollLock };

// The main window: child windows in a window area, the menu bar of the active child (or the
// frame's own while none is active), the toolbar and the status bar. The frame handles
// Window Cascade, Tile and Arrange, File Exit, and the toolbar and status bar toggles.
class MainFrame : public QMainWindow, public CommandTarget {
public:
    MainFrame();
    ~MainFrame() override;

    // Sets up the menu and shortcuts of the resource and the title, then runs onCreate; false
    // when onCreate refuses (-1).
    bool loadFrame(int resourceId);
    int resourceId() const { return m_resourceId; }
    virtual int onCreate() { return 0; }
    // Runs when the window closes for good, after every document was closed.
    virtual void onDestroy() {}

    // The name a second copy of the program looks for.
    void setWindowClassName(const std::string& name);
    const std::string& windowClassName() const { return m_windowClassName; }

    ChildFrame* activeChildFrame() const;
    Document* activeDocument() const;
    View* activeView() const;
    std::vector<ChildFrame*> childFrames() const;
    // Puts a new child frame into the window area, which owns it from then on.
    void addChildFrame(ChildFrame* frame);
    // Once the view has its contents, as it first shows: wide enough for them, within the area.
    void widenToContents(ChildFrame* frame);

    // The toolbar of the resource: its entries and its image strip. False when either is
    // missing or the strip has fewer images than the toolbar has buttons.
    bool createToolbar(int resourceId);
    // A drop-down list at the place of a separator entry of the toolbar; null when the entry
    // is not a separator.
    ComboBox* createToolbarComboBox(int controlId, int entryIndex, int width, int dropDownHeight,
                                    bool sorted);
    // The font of the toolbar's controls.
    void setToolbarFont(const FontDescription& font);
    bool createStatusBar(const std::vector<StatusPane>& panes);

    std::string messageText() const;
    std::string paneText(StatusPane pane) const;
    // Seam for tests: where the lock panes read the keyboard's lock states (ReadLockKeys unless
    // told otherwise). Reads them at once.
    void setLockKeyReader(std::function<LockKeyStates()> reader);
    // Files dropped on the window go to the application's openDocumentFile.
    void dragAcceptFiles(bool accept = true);

    void updateTitle();
    // Shows the menu bar and title of the child frame now active (or of none).
    void activeChildChanged();
    // Runs the enabling rules of the toolbar; called at idle.
    void updateToolbar();
    // Comes to the front: restored when minimised, with an open dialog raised above it.
    void bringToFront();
    // "x,y,width,height,maximized" of the window; when maximized, the place and size it returns
    // to. setPlacement takes such a text before the window shows; one that cannot be read or
    // that lies off every screen gives a size that fits the screen, in its middle.
    std::string placement() const;
    void setPlacement(const std::string& placement);

    QMdiArea* mdiArea() const { return m_mdiArea; }
    QToolBar* toolbar() const { return m_toolbar; }
    // The toolbar's button of a command; null when it has none.
    QAction* toolbarButton(int command) const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct ToolbarControl {
        int id;
        std::unique_ptr<ComboBox> combo;
    };

    // A lock pane shows its caption while the lock is on, and nothing while it is off or
    // cannot be told.
    void updateLockPanes();
    void showMenuOf(ChildFrame* child);
    void addFrameworkCommands();
    void installAccelerators(int resourceId);
    std::vector<ChildFrame*> restoredChildFrames() const;
    // How far each window of a cascade sits below and right of the one before: a title bar.
    int cascadeStep(const ChildFrame* frame) const;
    void cascadeChildren();
    void tileChildren(Qt::Orientation orientation);
    void arrangeIcons();
    void fitScreen();

    std::string m_windowClassName;
    int m_resourceId = 0;
    QMdiArea* m_mdiArea = nullptr;
    QToolBar* m_toolbar = nullptr;
    std::unique_ptr<MenuBuilder> m_menus;
    int m_shownMenu = 0;
    std::map<int, QAction*> m_toolbarActions;
    std::vector<int> m_toolbarCommands;
    // Per toolbar entry, what stands for it on the toolbar; null in a run of separators.
    std::vector<QAction*> m_toolbarEntries;
    std::vector<ToolbarControl> m_comboBoxes;
    QLabel* m_messagePane = nullptr;
    std::map<StatusPane, QLabel*> m_panes;
    std::function<LockKeyStates()> m_lockKeyReader = ReadLockKeys;
    std::unique_ptr<LockKeyWatcher> m_lockKeyWatcher;
    bool m_destroyed = false;
};

} // namespace platform
