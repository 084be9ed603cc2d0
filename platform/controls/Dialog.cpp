#include "platform/controls/Dialog.h"

#include "platform/controls/DataExchange.h"
#include "platform/controls/DialogWidget.h"
#include "platform/controls/ModalRunner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

namespace platform {

DialogWidget::DialogWidget(Dialog& owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}

void DialogWidget::accept() {
    m_owner.dispatch(Dialog::Ok, Notification::Command);
}

void DialogWidget::reject() {
    m_owner.dispatch(Dialog::Cancel, Notification::Command);
}

Dialog::Dialog(platform::DialogTemplate dialogTemplate) : m_template(std::move(dialogTemplate)) {}

Dialog::~Dialog() {
    destroy();
}

int Dialog::doModal() {
    create();
    m_open = true;
    m_result = Cancel;
    onInitDialog();
    focusFirstControl();
    // A dialog may end itself while it initialises; it is then never shown.
    const int result = m_open ? CurrentModalRunner().run(*this) : m_result;
    destroy();
    return result;
}

void Dialog::create() {
    destroy();
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    m_widget = new DialogWidget(*this, owner);
    m_widget->setModal(true);
    m_widget->setWindowTitle(QString::fromStdString(m_template.caption));
    m_controls = std::make_unique<ControlSet>(m_template, m_widget);
    m_controls->setNotify(
        [this](int id, Notification notification) { dispatch(id, notification); });
    m_widget->setFixedSize(m_controls->size());
}

void Dialog::destroy() {
    m_open = false;
    m_controls.reset();
    delete m_widget;
    m_widget = nullptr;
}

// Unless the dialog chose a control itself, the first one Tab reaches takes the focus, an edit
// with its text selected so that typing replaces the default (Qt selects only on Tab).
void Dialog::focusFirstControl() {
    if (!m_open || !m_widget || m_widget->focusWidget())
        return;
    for (QWidget* control = m_widget->nextInFocusChain(); control && control != m_widget;
         control = control->nextInFocusChain()) {
        if (!m_widget->isAncestorOf(control) || !control->isEnabled() ||
            !control->isVisibleTo(m_widget) || (control->focusPolicy() & Qt::TabFocus) == 0)
            continue;
        control->setFocus(Qt::TabFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->selectAll();
        return;
    }
}

void Dialog::endDialog(int result) {
    m_result = result;
    if (!m_open)
        return;
    m_open = false;
    if (m_widget)
        m_widget->finish(result);
}

bool Dialog::updateData(bool saveAndValidate) {
    if (!m_controls)
        return false;
    DataExchange exchange(*m_controls, saveAndValidate);
    doDataExchange(exchange);
    return !exchange.failed();
}

void Dialog::setCaption(const std::string& caption) {
    m_template.caption = caption;
    if (m_widget)
        m_widget->setWindowTitle(QString::fromStdString(caption));
}

std::string Dialog::caption() const {
    return m_template.caption;
}

ControlSet& Dialog::controls() {
    return *m_controls;
}

const ControlSet& Dialog::controls() const {
    return *m_controls;
}

void Dialog::processPaintEvents() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QDialog* Dialog::widget() const {
    return m_widget;
}

void Dialog::press(int id) {
    if (!m_controls)
        return;
    // click() does nothing on a disabled button, as a person's click would.
    if (auto* button = qobject_cast<QAbstractButton*>(m_controls->widget(id)))
        button->click();
}

void Dialog::dispatch(int id, Notification notification) {
    if (!m_open)
        return;
    if (notification == Notification::SelectionChange)
        onSelectionChange(id);
    else if (id == Ok)
        onOK();
    else if (id == Cancel)
        onCancel();
    else
        onCommand(id);
}

void Dialog::onInitDialog() {
    updateData(false);
}

void Dialog::onOK() {
    if (updateData(true))
        endDialog(Ok);
}

void Dialog::onCancel() {
    endDialog(Cancel);
}

void Dialog::onCommand(int) {}

void Dialog::onSelectionChange(int) {}

void Dialog::doDataExchange(DataExchange&) {}

} // namespace platform
