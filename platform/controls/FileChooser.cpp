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

} // namespace platform
