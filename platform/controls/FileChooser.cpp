#include "platform/controls/FileChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

namespace platform {

namespace {

FileChooser* g_installedChooser = nullptr;

// Qt's own dialog opens too narrow for its columns and cuts "100 KiB" and "SQLite database" in
// the middle: the columns take what their texts need, the names the rest, and the dialog opens
// wide enough for all of them. Its widgets come only as it shows, and it would put back the size
// it had last time, so the sizes are set as it shows.
class FitColumns : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (event->type() != QEvent::Show || !dialog)
            return false;
        dialog->removeEventFilter(this);
        if (auto* details = dialog->findChild<QTreeView*>()) {
            QHeaderView* header = details->header();
            header->setStretchLastSection(false);
            header->setSectionResizeMode(QHeaderView::ResizeToContents);
            header->setSectionResizeMode(0, QHeaderView::Stretch);
        }
        const QFontMetrics metrics(dialog->font());
        QSize size(metrics.averageCharWidth() * 150, metrics.lineSpacing() * 30);
        if (const QScreen* screen = dialog->screen())
            size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
        dialog->resize(size.expandedTo(dialog->minimumSizeHint()));
        return false;
    }
};

std::optional<std::string> Run(QFileDialog& dialog) {
    FitColumns fit;
    dialog.installEventFilter(&fit);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

} // namespace

FileChooser* InstallFileChooser(FileChooser* chooser) {
    FileChooser* previous = g_installedChooser;
    g_installedChooser = chooser;
    return previous;
}

std::optional<std::string> ChooseOpenFile(const OpenFileRequest& request) {
    if (g_installedChooser)
        return g_installedChooser->chooseOpenFile(request);
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title),
                       QString::fromStdString(request.startFolder),
                       QString::fromStdString(request.filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
}

std::optional<std::string> ChooseSaveFile(const SaveFileRequest& request) {
    if (g_installedChooser)
        return g_installedChooser->chooseSaveFile(request);
    // It asks before replacing a file.
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title),
                       QString::fromStdString(request.suggestedPath),
                       QString::fromStdString(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    return Run(dialog);
}

} // namespace platform
