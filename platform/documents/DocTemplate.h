#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class ChildFrame;
class Document;
class View;

// Binds a document class to a child frame and a view, with the template's resource id (its
// menu and icon) and its document strings.
class DocTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<Document>()>;
    using FrameFactory = std::function<std::unique_ptr<ChildFrame>()>;
    using ViewFactory = std::function<std::unique_ptr<View>()>;

    // The parts of the document strings, separated by "\n" in this order.
    enum class DocString {
        WindowTitle,
        DocName,
        FileNewName,
        FilterName,
        FilterExtension,
        RegistryFileTypeId,
        RegistryFileTypeName,
    };

    DocTemplate(int resourceId, const std::string& documentStrings, DocumentFactory documents,
                FrameFactory frames, ViewFactory views);
    DocTemplate(const DocTemplate&) = delete;
    DocTemplate& operator=(const DocTemplate&) = delete;
    ~DocTemplate();

    int resourceId() const { return m_resourceId; }
    std::string docString(DocString part) const;
    // True when the template's file extension (".db") ends the path, ignoring case.
    bool matchesFile(const std::string& path) const;

    // Creates a document, loads it with onOpenDocument and shows it in a new frame; null (and
    // nothing left behind) when loading or the frame fails.
    Document* openDocumentFile(const std::string& path);
    // The same with a document its caller made, which may come holding what it shows.
    Document* openDocumentFile(const std::string& path, std::unique_ptr<Document> document);
    // A new child frame holding a new view of the document, in the main frame's window area;
    // null when there is no main frame or the frame cannot be made.
    ChildFrame* createNewFrame(Document& document);
    // Gives the frame's view its initial update and activates the frame.
    void initialUpdateFrame(ChildFrame& frame, Document& document);

    const std::vector<std::unique_ptr<Document>>& documents() const { return m_documents; }

private:
    friend class Document;
    void destroyDocument(Document* document);

    int m_resourceId;
    std::vector<std::string> m_strings;
    DocumentFactory m_documentFactory;
    FrameFactory m_frameFactory;
    ViewFactory m_views;
    std::vector<std::unique_ptr<Document>> m_documents;
};

} // namespace platform
