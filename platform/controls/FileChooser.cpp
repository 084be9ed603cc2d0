#include "platform/controls/FileChooser.h"

#include <QApplication>
#include <QFileDialog>

namespace platform {

namespace {
FileChooser* g_installedChooser = nullptr;
}

FileChooser* InstallFileChooser(FileChooser* chooser) {
    FileChooser* previous = g_installedChooser;
    g_installedChooser = chooser;
    return previous;
}

std::optional<std::string> ChooseOpenFile(const OpenFileRequest& request) {
    if (g_installedChooser)
        return g_installedChooser->chooseOpenFile(request);
    const QString path = QFileDialog::getOpenFileName(
        QApplication::activeWindow(), QString::fromStdString(request.title),
        QString::fromStdString(request.startFolder), QString::fromStdString(request.filter));
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> ChooseSaveFile(const SaveFileRequest& request) {
    if (g_installedChooser)
        return g_installedChooser->chooseSaveFile(request);
    // An object rather than the static call, for the default suffix; it asks before replacing.
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title),
                       QString::fromStdString(request.suggestedPath),
                       QString::fromStdString(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

} // namespace platform
