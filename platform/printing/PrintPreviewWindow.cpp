#include "platform/printing/PrintPreviewWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

namespace {
constexpr int PageGap = 16;
constexpr double ZoomStep = 1.5;
constexpr double MaximumZoom = 1.5 * 1.5 * 1.5;
} // namespace

// Paints the shown pages on white paper, scaled from printer pixels to the window.
class PreviewPagesWidget : public QWidget {
public:
    PreviewPagesWidget(PrintPreviewWindow& window, QScrollArea& area)
        : QWidget(&area), m_window(window), m_area(area) {}

    // The size of one page on screen: the shown pages fit the visible area at zoom 1.
    QSize pageSize() const {
        const DeviceCaps& caps = m_window.m_pageCaps;
        const QSize visible = m_area.viewport()->size();
        const int shown = m_window.m_shownPages;
        if (caps.horizontalResolution <= 0 || caps.verticalResolution <= 0)
            return QSize(0, 0);
        const double aspect =
            static_cast<double>(caps.horizontalResolution) / caps.verticalResolution;
        const double fitHeight = std::max(1, visible.height() - 2 * PageGap);
        const double fitWidth = std::max(1, (visible.width() - (shown + 1) * PageGap) / shown);
        const double height = std::min(fitHeight, fitWidth / aspect) * m_window.m_zoom;
        return QSize(std::max(1, static_cast<int>(height * aspect)),
                     std::max(1, static_cast<int>(height)));
    }

    void relayout() {
        const QSize page = pageSize();
        const int shown = m_window.m_shownPages;
        const QSize content((page.width() + PageGap) * shown + PageGap,
                            page.height() + 2 * PageGap);
        resize(content.expandedTo(m_area.viewport()->size()));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        const QSize page = pageSize();
        const DeviceCaps& caps = m_window.m_pageCaps;
        if (page.isEmpty())
            return;
        const int shown = m_window.m_shownPages;
        const int contentWidth = (page.width() + PageGap) * shown + PageGap;
        int left = std::max(0, (width() - contentWidth) / 2) + PageGap;
        for (int index = 0; index < shown; ++index) {
            const int pageNumber = m_window.m_firstPage + index;
            if (pageNumber > m_window.pageCount())
                break;
            const QRect paper(left, PageGap, page.width(), page.height());
            painter.fillRect(paper.translated(4, 4), QColor(64, 64, 64));
            painter.fillRect(paper, Qt::white);
            painter.save();
            painter.setClipRect(paper);
            painter.translate(paper.topLeft());
            painter.scale(static_cast<double>(page.width()) / caps.horizontalResolution,
                          static_cast<double>(page.height()) / caps.verticalResolution);
            painter.drawPicture(0, 0, m_window.m_pages[static_cast<std::size_t>(pageNumber - 1)]);
            painter.restore();
            left += page.width() + PageGap;
        }
    }

private:
    PrintPreviewWindow& m_window;
    QScrollArea& m_area;
};

namespace {

// The pages area tells the pages to lay out again whenever the window is resized.
class PreviewScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    void setPages(PreviewPagesWidget* pages) { m_pages = pages; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        if (m_pages)
            m_pages->relayout();
    }

private:
    PreviewPagesWidget* m_pages = nullptr;
};

} // namespace

PrintPreviewWindow::PrintPreviewWindow(std::vector<QPicture> pages, DeviceCaps pageCaps,
                                       int previewPages, QWidget* parent)
    : QDialog(parent), m_pages(std::move(pages)), m_pageCaps(pageCaps),
      m_shownPages(std::clamp(previewPages, 1, 2)) {
    setWindowTitle(QStringLiteral("Print Preview"));
    setSizeGripEnabled(true);

    auto* printButton = new QPushButton(QStringLiteral("&Print..."), this);
    m_nextButton = new QPushButton(QStringLiteral("&Next Page"), this);
    m_previousButton = new QPushButton(QStringLiteral("Pre&v Page"), this);
    m_pagesButton = new QPushButton(this);
    m_zoomInButton = new QPushButton(QStringLiteral("Zoom &In"), this);
    m_zoomOutButton = new QPushButton(QStringLiteral("Zoom &Out"), this);
    auto* closeButton = new QPushButton(QStringLiteral("&Close"), this);
    m_pageLabel = new QLabel(this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {printButton, m_nextButton, m_previousButton, m_pagesButton,
                                m_zoomInButton, m_zoomOutButton, closeButton}) {
        // Enter must not print by accident; Esc closes through QDialog's reject.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(m_pageLabel);

    connect(printButton, &QPushButton::clicked, this, [this] { requestPrint(); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] { nextPage(); });
    connect(m_previousButton, &QPushButton::clicked, this, [this] { previousPage(); });
    connect(m_pagesButton, &QPushButton::clicked, this,
            [this] { setShownPageCount(m_shownPages == 1 ? 2 : 1); });
    connect(m_zoomInButton, &QPushButton::clicked, this, [this] { zoomIn(); });
    connect(m_zoomOutButton, &QPushButton::clicked, this, [this] { zoomOut(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence::MoveToNextPage, this), &QShortcut::activated, this,
            [this] { nextPage(); });
    connect(new QShortcut(QKeySequence::MoveToPreviousPage, this), &QShortcut::activated, this,
            [this] { previousPage(); });

    auto* area = new PreviewScrollArea(this);
    area->setWidgetResizable(false);
    m_pagesWidget = new PreviewPagesWidget(*this, *area);
    area->setWidget(m_pagesWidget);
    area->setPages(m_pagesWidget);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(area, 1);
    resize(900, 700);
    refresh();
}

PrintPreviewWindow::~PrintPreviewWindow() = default;

void PrintPreviewWindow::nextPage() {
    if (m_firstPage + m_shownPages <= pageCount()) {
        m_firstPage += m_shownPages;
        refresh();
    }
}

void PrintPreviewWindow::previousPage() {
    if (m_firstPage > 1) {
        m_firstPage = std::max(1, m_firstPage - m_shownPages);
        refresh();
    }
}

void PrintPreviewWindow::setShownPageCount(int pages) {
    m_shownPages = std::clamp(pages, 1, 2);
    refresh();
}

void PrintPreviewWindow::zoomIn() {
    m_zoom = std::min(MaximumZoom, m_zoom * ZoomStep);
    refresh();
}

void PrintPreviewWindow::zoomOut() {
    m_zoom = std::max(1.0, m_zoom / ZoomStep);
    refresh();
}

void PrintPreviewWindow::requestPrint() {
    m_printRequested = true;
    accept();
}

void PrintPreviewWindow::refresh() {
    m_nextButton->setEnabled(m_firstPage + m_shownPages <= pageCount());
    m_previousButton->setEnabled(m_firstPage > 1);
    m_pagesButton->setText(m_shownPages == 1 ? QStringLiteral("&Two Page")
                                             : QStringLiteral("&One Page"));
    m_pagesButton->setEnabled(pageCount() > 1 || m_shownPages > 1);
    m_zoomInButton->setEnabled(m_zoom < MaximumZoom);
    m_zoomOutButton->setEnabled(m_zoom > 1.0);
    const int last = std::min(pageCount(), m_firstPage + m_shownPages - 1);
    if (pageCount() == 0)
        m_pageLabel->setText(QStringLiteral("No pages"));
    else if (last > m_firstPage)
        m_pageLabel->setText(
            QStringLiteral("Pages %1-%2 of %3").arg(m_firstPage).arg(last).arg(pageCount()));
    else
        m_pageLabel->setText(QStringLiteral("Page %1 of %2").arg(m_firstPage).arg(pageCount()));
    m_pagesWidget->relayout();
}

} // namespace platform
