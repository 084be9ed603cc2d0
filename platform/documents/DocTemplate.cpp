#include "platform/documents/DocTemplate.h"

#include "platform/documents/Application.h"
#include "platform/documents/ChildFrame.h"
#include "platform/documents/Document.h"
#include "platform/documents/MainFrame.h"
#include "platform/documents/View.h"

#include <QString>
#include <algorithm>
#include <utility>

namespace platform {

DocTemplate::DocTemplate(int resourceId, const std::string& documentStrings,
                         DocumentFactory documents, FrameFactory frames, ViewFactory views)
    : m_resourceId(resourceId), m_documentFactory(std::move(documents)),
      m_frameFactory(std::move(frames)), m_views(std::move(views)) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = documentStrings.find('\n', start);
        m_strings.push_back(documentStrings.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

DocTemplate::~DocTemplate() = default;

std::string DocTemplate::docString(DocString part) const {
    const auto index = static_cast<std::size_t>(part);
    return index < m_strings.size() ? m_strings[index] : std::string();
}

bool DocTemplate::matchesFile(const std::string& path) const {
    const std::string extension = docString(DocString::FilterExtension);
    if (extension.empty())
        return false;
    return QString::fromStdString(path).endsWith(QString::fromStdString(extension),
                                                 Qt::CaseInsensitive);
}

Document* DocTemplate::openDocumentFile(const std::string& path) {
    return openDocumentFile(path, m_documentFactory());
}

Document* DocTemplate::openDocumentFile(const std::string& path, std::unique_ptr<Document> made) {
    m_documents.push_back(std::move(made));
    Document* document = m_documents.back().get();
    document->m_template = this;
    if (!document->onOpenDocument(path)) {
        destroyDocument(document);
        return nullptr;
    }
    document->setPathName(path);
    ChildFrame* frame = createNewFrame(*document);
    if (!frame) {
        document->onCloseDocument();
        return nullptr;
    }
    initialUpdateFrame(*frame, *document);
    return document;
}

ChildFrame* DocTemplate::createNewFrame(Document& document) {
    Application* application = Application::instance();
    if (!application || !application->mainFrame())
        return nullptr;
    std::unique_ptr<ChildFrame> frame = m_frameFactory();
    if (!frame ||
        !frame->create(m_views(), document, m_resourceId, docString(DocString::WindowTitle)))
        return nullptr;
    ChildFrame* created = frame.release();
    application->mainFrame()->addChildFrame(created);
    return created;
}

void DocTemplate::initialUpdateFrame(ChildFrame& frame, Document& document) {
    if (View* view = frame.view(); view && view->document() == &document)
        view->onInitialUpdate();
    Application* application = Application::instance();
    const bool opening = frame.isHidden();
    frame.activate();
    if (opening && application && application->mainFrame())
        application->mainFrame()->widenToContents(&frame);
    if (application)
        application->scheduleIdleUpdate();
}

void DocTemplate::destroyDocument(Document* document) {
    const auto found = std::find_if(
        m_documents.begin(), m_documents.end(),
        [&](const std::unique_ptr<Document>& owned) { return owned.get() == document; });
    if (found == m_documents.end())
        return;
    // Out of the list first, so whatever the destructor sets off finds a consistent list.
    std::unique_ptr<Document> owned = std::move(*found);
    m_documents.erase(found);
    owned.reset();
    if (Application* application = Application::instance(); application && application->mainFrame())
        application->mainFrame()->updateTitle();
}

} // namespace platform
