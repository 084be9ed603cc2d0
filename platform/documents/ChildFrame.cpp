#include "platform/documents/ChildFrame.h"

#include "platform/documents/Application.h"
#include "platform/documents/Document.h"
#include "platform/documents/MainFrame.h"
#include "platform/documents/View.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QWidget>

namespace platform {

ChildFrame::ChildFrame() = default;

ChildFrame::~ChildFrame() {
    destroyView();
}

bool ChildFrame::preCreateWindow(CreateOptions&) {
    return true;
}

Document* ChildFrame::document() const {
    return m_view ? m_view->document() : nullptr;
}

bool ChildFrame::create(std::unique_ptr<View> view, Document& document, int menuResourceId,
                        const std::string& templateTitle) {
    m_menuResourceId = menuResourceId;
    m_templateTitle = templateTitle;
    if (!view || !preCreateWindow(m_options))
        return false;
    m_view = std::move(view);
    setWidget(m_view->widget());
    m_view->attach(&document, this);
    if (m_view->onCreate() == -1) {
        document.forgetView(m_view.get());
        m_view->m_document = nullptr;
        m_view.reset();
        return false;
    }
    updateTitle();
    return true;
}

void ChildFrame::activate() {
    if (isMinimized())
        showNormal();
    else if (isHidden())
        show();
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
    if (m_view && m_view->widget())
        m_view->widget()->setFocus();
}

void ChildFrame::updateTitle() {
    const Document* owner = document();
    if (m_options.addDocumentTitle && owner && !owner->title().empty())
        setWindowTitle(QString::fromStdString(owner->title()));
    else
        setWindowTitle(QString::fromStdString(m_templateTitle));
}

void ChildFrame::closeEvent(QCloseEvent* event) {
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted())
        dismiss();
}

void ChildFrame::dismiss() {
    destroyView();
    hide();
    deleteLater();
    if (Application* application = Application::instance()) {
        if (application->mainFrame())
            application->mainFrame()->activeChildChanged();
    }
}

void ChildFrame::destroyView() {
    // The view leaves its document while the frame still exists, so a document closing on
    // its last view can still reach the other frames.
    m_view.reset();
}

} // namespace platform
