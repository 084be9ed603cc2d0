#include "platform/documents/Document.h"

#include "platform/documents/Application.h"
#include "platform/documents/ChildFrame.h"
#include "platform/documents/DocTemplate.h"
#include "platform/documents/MainFrame.h"
#include "platform/documents/StandardIds.h"
#include "platform/documents/View.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>

namespace platform {

Document::Document() {
    onFrameworkCommand(standard::FileClose, [this] { onCloseDocument(); });
}

Document::~Document() {
    for (View* view : m_views)
        view->m_document = nullptr;
}

bool Document::onOpenDocument(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly);
}

void Document::onCloseDocument() {
    m_closing = true;
    std::vector<QPointer<ChildFrame>> frames;
    for (View* view : m_views) {
        if (view->frame())
            frames.emplace_back(view->frame());
    }
    for (const QPointer<ChildFrame>& frame : frames) {
        if (frame)
            frame->dismiss();
    }
    if (m_template)
        m_template->destroyDocument(this);
}

void Document::setPathName(const std::string& path, bool addToRecentFiles) {
    m_pathName = path;
    setTitle(QFileInfo(QString::fromStdString(path)).fileName().toStdString());
    Application* application = Application::instance();
    if (addToRecentFiles && application)
        application->addToRecentFileList(path);
}

void Document::setTitle(const std::string& title) {
    m_title = title;
    for (View* view : m_views) {
        if (view->frame())
            view->frame()->updateTitle();
    }
    Application* application = Application::instance();
    if (application && application->mainFrame())
        application->mainFrame()->updateTitle();
}

void Document::updateAllViews(View* sender, long hint, UpdateHint* hintObject) {
    // A copy: an update may open or close views.
    const std::vector<View*> views = m_views;
    for (View* view : views) {
        if (view != sender && std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            view->onUpdate(sender, hint, hintObject);
    }
    if (Application* application = Application::instance())
        application->scheduleIdleUpdate();
}

void Document::addView(View* view) {
    m_views.push_back(view);
}

void Document::forgetView(View* view) {
    std::erase(m_views, view);
}

void Document::removeView(View* view) {
    std::erase(m_views, view);
    if (m_views.empty() && !m_closing)
        onCloseDocument();
}

} // namespace platform
