/*
 * Shows a modal message box and reports whether Cancel was pressed; it blocks until the user
 * answers.
 */
#include "platform/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

QtMessageBoxes::QtMessageBoxes(std::string title) : m_title(std::move(title)) {}

MessageAnswer QtMessageBoxes::show(const std::string& text, MessageIcon icon,
                                   MessageButtons buttons) {
    // A dialog that is open has to own the box; otherwise the active window does, or nothing if
    // there is none.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromStdString(m_title), QString::fromStdString(text),
                    QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel =
        buttons == MessageButtons::OkCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
    box.setDefaultButton(ok);
    // Escape counts as Cancel where there is one, and as OK otherwise.
    box.setEscapeButton(cancel ? cancel : ok);
    box.exec();
    return cancel && box.clickedButton() == cancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
}

} // namespace platform
