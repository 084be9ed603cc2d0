#include "platform/documents/FormView.h"

#include "platform/controls/DataExchange.h"
#include "platform/documents/Application.h"
#include "platform/documents/Document.h"

#include <QPalette>
#include <QWidget>

namespace platform {

FormView::FormView(const platform::DialogTemplate& page)
    : m_controls(std::make_unique<ControlSet>(page, widget())) {
    widget()->setMinimumSize(0, 0);
    widget()->resize(m_controls->size());
    // Control notifications travel the command route from this view, as menu commands do.
    m_controls->setNotify([this](int id, Notification notification) {
        CommandRoute route{this};
        if (document())
            route.push_back(document());
        if (Application* application = Application::instance()) {
            for (CommandTarget* target : application->commandRoute()) {
                if (target != this && target != document())
                    route.push_back(target);
            }
        }
        RouteCommand(route, id, notification);
    });
    setBackground(Rgb(192, 192, 192));
}

FormView::~FormView() = default;

void FormView::onInitialUpdate() {
    updateData(false);
    onUpdate(nullptr, 0, nullptr);
}

void FormView::doDataExchange(DataExchange&) {}

bool FormView::updateData(bool saveAndValidate) {
    DataExchange exchange(*m_controls, saveAndValidate);
    doDataExchange(exchange);
    return !exchange.failed();
}

void FormView::moveControl(int id, const Rect& rect, bool repaint) {
    QWidget* control = m_controls->widget(id);
    if (!control)
        return;
    control->setGeometry(rect.left, rect.top, rect.width(), rect.height());
    if (repaint)
        control->update();
}

void FormView::setBackground(Color color) {
    const QColor background(color.red, color.green, color.blue);
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget()->setPalette(palette);
    widget()->setAutoFillBackground(true);
    m_controls->setBackground(background);
}

} // namespace platform
