#include "platform/documents/HelpWindow.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

QWidget* ShowHelpWindow(const std::string& file, QWidget* owner) {
    const QString path = QString::fromStdString(file);
    if (!QFileInfo(path).isReadable())
        return nullptr;
    static QPointer<QTextBrowser> window;
    if (!window || window->parentWidget() != owner) {
        delete window.data();
        window = new QTextBrowser(owner);
        // A window of its own, above its owner, that goes when closed or with the owner.
        window->setWindowFlag(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setOpenExternalLinks(true);
        window->resize(640, 560);
        QObject::connect(window, &QTextBrowser::sourceChanged, window,
                         [] { window->setWindowTitle(window->documentTitle()); });
        QObject::connect(new QShortcut(QKeySequence::Close, window), &QShortcut::activated, window,
                         &QWidget::close);
        QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), window), &QShortcut::activated,
                         window, &QWidget::close);
    }
    window->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace platform
