#include "platform/documents/HelpWindow.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace platform {
namespace {

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window), m_pages(new QTextBrowser) {
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("helpWindow"));
        auto* contents = new QPushButton(QStringLiteral("&Contents"));
        auto* back = new QPushButton(QStringLiteral("&Back"));
        auto* browser = new QPushButton(QStringLiteral("Open in &Browser"));
        browser->setObjectName(QStringLiteral("openInBrowser"));
        back->setEnabled(false);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(contents);
        buttons->addWidget(back);
        buttons->addStretch();
        buttons->addWidget(browser);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(buttons);
        layout->addWidget(m_pages);
        m_pages->setOpenExternalLinks(true);
        connect(contents, &QPushButton::clicked, this, [this] { m_pages->setSource(m_contents); });
        connect(back, &QPushButton::clicked, m_pages, &QTextBrowser::backward);
        connect(m_pages, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
        connect(browser, &QPushButton::clicked, this, [this] {
            if (m_openInBrowser)
                m_openInBrowser(m_pages->source().toString().toStdString());
        });
        connect(m_pages, &QTextBrowser::sourceChanged, this,
                [this] { setWindowTitle(m_pages->documentTitle()); });
        connect(new QShortcut(QKeySequence::Close, this), &QShortcut::activated, this,
                &QWidget::close);
        connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
                &QWidget::close);
        // Lines of about 90 characters and most of a page in view, within the screen, over the
        // middle of the owner rather than wherever the desktop puts a new window.
        const QFontMetrics metrics(m_pages->font());
        QRect placed(0, 0, metrics.averageCharWidth() * 100, metrics.lineSpacing() * 40);
        if (const QScreen* screen = owner ? owner->screen() : nullptr) {
            const QRect available = screen->availableGeometry();
            placed.setSize(placed.size().boundedTo(available.size() * 8 / 10));
            placed.moveCenter(owner->geometry().center());
            placed.moveTop(std::max(placed.top(), available.top()));
            placed.moveLeft(std::max(placed.left(), available.left()));
        }
        setGeometry(placed);
    }

    void show(const QUrl& page, const QUrl& contents,
              std::function<void(const std::string&)> openInBrowser) {
        m_contents = contents;
        m_openInBrowser = std::move(openInBrowser);
        m_pages->setSource(page);
    }

private:
    QTextBrowser* m_pages;
    QUrl m_contents;
    std::function<void(const std::string&)> m_openInBrowser;
};

} // namespace

QWidget* ShowHelpWindow(const std::string& url, const std::string& contents, QWidget* owner,
                        std::function<void(const std::string& url)> openInBrowser) {
    static QPointer<HelpWindow> window;
    if (!window || window->parentWidget() != owner) {
        delete window.data();
        window = new HelpWindow(owner);
    }
    window->show(QUrl(QString::fromStdString(url)), QUrl(QString::fromStdString(contents)),
                 std::move(openInBrowser));
    window->QWidget::show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace platform
