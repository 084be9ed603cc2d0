#pragma once

#include "platform/documents/Command.h"

#include <QMdiSubWindow>
#include <memory>
#include <string>

namespace platform {

class Document;
class View;

// A child window of the main frame holding one view. Closing it destroys its view, and
// closing the last one of a document closes the document.
class ChildFrame : public QMdiSubWindow, public CommandTarget {
public:
    struct CreateOptions {
        // Show "title - document" rather than the template's title alone.
        bool addDocumentTitle = true;
    };

    ChildFrame();
    ~ChildFrame() override;

    // Called before the window is set up; false refuses the frame.
    virtual bool preCreateWindow(CreateOptions& options);

    View* view() const { return m_view.get(); }
    Document* document() const;
    int menuResourceId() const { return m_menuResourceId; }

    void activate();
    void updateTitle();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DocTemplate;
    friend class Document;
    // Takes the frame down: its view goes at once, the window at the next event loop turn.
    void dismiss();
    bool create(std::unique_ptr<View> view, Document& document, int menuResourceId,
                const std::string& templateTitle);
    void destroyView();

    std::unique_ptr<View> m_view;
    CreateOptions m_options;
    int m_menuResourceId = 0;
    std::string m_templateTitle;
};

} // namespace platform
