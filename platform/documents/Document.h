#pragma once

#include "platform/documents/Command.h"
#include "platform/seams/UpdateHint.h"

#include <string>
#include <vector>

namespace platform {

class DocTemplate;
class View;

// A document with its views. Documents here write their data at every change, so there is no
// "modified" state and no save prompt. A document is created and owned by its template.
class Document : public CommandTarget {
public:
    Document();
    ~Document() override;

    // Default: succeeds when the file can be opened for reading.
    virtual bool onOpenDocument(const std::string& path);
    // Closes every frame of the document and then destroys it: the caller must not touch the
    // document afterwards. Overrides release their data and then call this.
    virtual void onCloseDocument();

    const std::string& pathName() const { return m_pathName; }
    // Also sets the title to the file name and puts the path on the recent-file list.
    void setPathName(const std::string& path, bool addToRecentFiles = true);
    const std::string& title() const { return m_title; }
    void setTitle(const std::string& title);

    // In creation order.
    const std::vector<View*>& views() const { return m_views; }
    // Calls onUpdate of every view except the sender.
    void updateAllViews(View* sender, long hint = 0, UpdateHint* hintObject = nullptr);

    DocTemplate* docTemplate() const { return m_template; }

private:
    friend class ChildFrame;
    friend class DocTemplate;
    friend class View;
    void addView(View* view);
    // Closing the last frame of a document closes the document.
    void removeView(View* view);
    // For a view whose window could not be made: no closing.
    void forgetView(View* view);

    std::string m_pathName;
    std::string m_title;
    std::vector<View*> m_views;
    DocTemplate* m_template = nullptr;
    bool m_closing = false;
};

} // namespace platform
