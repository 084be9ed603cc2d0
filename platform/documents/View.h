#pragma once

#include "platform/documents/Command.h"
#include "platform/printing/DrawingContext.h"
#include "platform/printing/Printable.h"

#include <QPointer>
#include <string>

class QWidget;

namespace platform {

class ChildFrame;
class Document;
class UpdateHint;
class ViewWidget;

// A view of a document inside a child frame. The framework handles Print (57607) and Print
// Preview (57608) for every view through the printing callbacks the view implements.
class View : public CommandTarget, public Printable {
public:
    View();
    ~View() override;

    Document* document() const { return m_document; }
    ChildFrame* frame() const { return m_frame; }

    // Default: onUpdate(nullptr, 0, nullptr).
    virtual void onInitialUpdate();
    // Default: repaints the view.
    virtual void onUpdate(View* sender, long hint, UpdateHint* hintObject);
    // Called once the view's window exists, before the initial update; -1 refuses the view.
    virtual int onCreate() { return 0; }
    // The client area got a new size.
    virtual void onSize(int width, int height);
    // Paints the view; the default paints nothing.
    virtual void onDraw(DrawingContext& context);
    // A page is the view's own drawing unless the view prints something else.
    void onPrint(DrawingContext& context, PrintInfo&) override { onDraw(context); }

    // What the tooltip says at a point of the client area; empty: none. Default: none.
    virtual std::string toolTipAt(Point point) const;

    void invalidate();
    Size clientSize() const;

    // The view's window, for the framework and the platform tests.
    QWidget* widget() const;

protected:
    // Views that paint themselves (scroll views) ask for their paint events.
    void setPaintsItself(bool on);

private:
    friend class ChildFrame;
    friend class Document;
    friend class ViewWidget;
    void attach(Document* document, ChildFrame* frame);

    Document* m_document = nullptr;
    ChildFrame* m_frame = nullptr;
    QPointer<ViewWidget> m_widget;
    bool m_paintsItself = false;
};

} // namespace platform
