#pragma once

#include "platform/printing/PainterDrawingContext.h"
#include "platform/printing/Printing.h"

#include <QPainter>
#include <memory>
#include <string>

class QPagedPaintDevice;
class QPdfWriter;

namespace platform {

// Prints on a paged Qt device (a printer or a PDF writer) through a painter.
class PagedPrintTarget : public PrintTarget {
public:
    explicit PagedPrintTarget(QPagedPaintDevice& device);
    ~PagedPrintTarget() override;

    DrawingContext* beginJob() override;
    void newPage() override;
    bool endJob() override;

private:
    QPagedPaintDevice& m_device;
    QPainter m_painter;
    std::unique_ptr<PainterDrawingContext> m_context;
    bool m_pageFailed = false;
};

class WholeFileDevice;

// Prints into a PDF file as the application printer would print on paper: its paper, its
// resolution. The file is written whole or not at all (WholeFileWriter): a job that fails, or
// never ends, leaves what was there before.
class PdfPrintTarget : public PrintTarget {
public:
    explicit PdfPrintTarget(const std::string& path);
    ~PdfPrintTarget() override;

    DrawingContext* beginJob() override;
    void newPage() override;
    bool endJob() override;

private:
    std::unique_ptr<WholeFileDevice> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<PagedPrintTarget> m_target;
};

} // namespace platform
