#pragma once

#include "platform/printing/DrawingContext.h"

#include <QDialog>
#include <QPicture>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;

namespace platform {

class PreviewPagesWidget;

// The print preview: the recorded pages of a job, previewPages of them side by side, with
// buttons to print, page, switch between one and two pages and zoom. Esc closes it.
class PrintPreviewWindow : public QDialog {
public:
    PrintPreviewWindow(std::vector<QPicture> pages, DeviceCaps pageCaps, int previewPages,
                       QWidget* parent);
    ~PrintPreviewWindow() override;

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // The first page on screen, from 1.
    int firstShownPage() const { return m_firstPage; }
    int shownPageCount() const { return m_shownPages; }
    double zoom() const { return m_zoom; }
    // True once the user pressed Print: the caller prints after the window closed.
    bool printRequested() const { return m_printRequested; }

    void nextPage();
    void previousPage();
    void setShownPageCount(int pages);
    void zoomIn();
    void zoomOut();
    void requestPrint();

private:
    friend class PreviewPagesWidget;
    void refresh();

    std::vector<QPicture> m_pages;
    DeviceCaps m_pageCaps;
    int m_firstPage = 1;
    int m_shownPages = 2;
    double m_zoom = 1.0; // 1: the shown pages fit the window
    bool m_printRequested = false;
    PreviewPagesWidget* m_pagesWidget = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_pagesButton = nullptr;
    QPushButton* m_zoomInButton = nullptr;
    QPushButton* m_zoomOutButton = nullptr;
    QLabel* m_pageLabel = nullptr;
};

// How PrintPreview runs its window: by default exec(); tests install a function that acts on
// the live window and returns. Returns the previous runner (empty: exec).
using PreviewRunner = std::function<void(PrintPreviewWindow&)>;
PreviewRunner InstallPreviewRunner(PreviewRunner runner);

} // namespace platform
