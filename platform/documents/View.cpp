#include "platform/documents/View.h"

#include "platform/documents/Application.h"
#include "platform/documents/ChildFrame.h"
#include "platform/documents/Document.h"
#include "platform/documents/StandardIds.h"
#include "platform/documents/ViewWidget.h"
#include "platform/printing/PainterDrawingContext.h"
#include "platform/printing/Printing.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QToolTip>

namespace platform {

ViewWidget::ViewWidget(View& view) : m_view(&view) {
    setFocusPolicy(Qt::StrongFocus);
}

QSize ViewWidget::sizeHint() const {
    QSize hint;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden() || !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            hint = hint.expandedTo(QSize(child->x(), child->y()) +
                                   child->sizeHint().expandedTo(child->minimumSize()));
    return hint.isValid() ? hint : QWidget::sizeHint();
}

void ViewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_view)
        m_view->onSize(event->size().width(), event->size().height());
}

bool ViewWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || !m_view)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::string text = m_view->toolTipAt(Point{help->pos().x(), help->pos().y()});
    if (text.empty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), QString::fromStdString(text), this);
    }
    return true;
}

void ViewWidget::paintEvent(QPaintEvent* event) {
    if (!m_view || !m_view->m_paintsItself) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = event->rect();
    PainterDrawingContext context(
        painter, DeviceKind::Screen, std::nullopt,
        Rect{area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    m_view->onPrepareDC(context, nullptr);
    m_view->onDraw(context);
}

View::View() : m_widget(new ViewWidget(*this)) {
    onFrameworkCommand(standard::FilePrint, [this] { Print(*this, widget()); });
    onFrameworkCommand(standard::FilePrintPreview, [this] { PrintPreview(*this, widget()); });
}

View::~View() {
    if (m_widget) {
        m_widget->detach();
        delete m_widget.data();
    }
    if (m_document)
        m_document->removeView(this);
}

void View::onInitialUpdate() {
    onUpdate(nullptr, 0, nullptr);
}

void View::onUpdate(View*, long, UpdateHint*) {
    invalidate();
}

void View::onSize(int, int) {}

void View::onDraw(DrawingContext&) {}

std::string View::toolTipAt(Point) const {
    return {};
}

void View::invalidate() {
    if (m_widget)
        m_widget->update();
}

Size View::clientSize() const {
    if (!m_widget)
        return {};
    return Size{m_widget->width(), m_widget->height()};
}

QWidget* View::widget() const {
    return m_widget.data();
}

void View::setPaintsItself(bool on) {
    m_paintsItself = on;
    if (m_widget)
        m_widget->setAttribute(Qt::WA_OpaquePaintEvent, on);
}

void View::attach(Document* document, ChildFrame* frame) {
    m_document = document;
    m_frame = frame;
    if (document)
        document->addView(this);
}

} // namespace platform
