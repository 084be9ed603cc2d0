#include "platform/printing/PagedPrintTarget.h"

#include "platform/printing/PrinterSettings.h"
#include "platform/seams/WholeFileWriter.h"

#include <QGuiApplication>
#include <QIODevice>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>

namespace platform {

PagedPrintTarget::PagedPrintTarget(QPagedPaintDevice& device) : m_device(device) {}

PagedPrintTarget::~PagedPrintTarget() {
    if (m_painter.isActive())
        m_painter.end();
}

DrawingContext* PagedPrintTarget::beginJob() {
    if (!m_painter.begin(&m_device))
        return nullptr;
    m_painter.setFont(PainterDrawingContext::PrinterDefaultFont(m_device.logicalDpiY()));
    m_context = std::make_unique<PainterDrawingContext>(m_painter, DeviceKind::Printer);
    return m_context.get();
}

void PagedPrintTarget::newPage() {
    if (!m_device.newPage())
        m_pageFailed = true;
}

bool PagedPrintTarget::endJob() {
    m_context.reset();
    const bool ended = m_painter.end();
    return ended && !m_pageFailed;
}

// The PDF writer's bytes, into a file written whole.
class WholeFileDevice : public QIODevice {
public:
    explicit WholeFileDevice(const std::string& path) : m_file(path) {
        if (m_file.isOpen())
            open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }
    bool commit() { return m_file.commit(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        return m_file.write(data, static_cast<std::size_t>(size)) ? size : -1;
    }

private:
    WholeFileWriter m_file;
};

PdfPrintTarget::PdfPrintTarget(const std::string& path)
    : m_file(std::make_unique<WholeFileDevice>(path)),
      m_writer(std::make_unique<QPdfWriter>(m_file.get())) {
    // At the printer's resolution too: line heights and the views' offsets in device units
    // round alike, so every page breaks where the printed one does.
    const QPrinter& printer = ApplicationPrinter();
    m_writer->setResolution(printer.resolution());
    QPageLayout layout = printer.pageLayout();
    // A file has no unprintable border; keep the one a printer would, so that pages look alike.
    const QMarginsF printerBorder(6.35, 6.35, 6.35, 6.35);
    if (layout.margins(QPageLayout::Millimeter).isNull()) {
        layout.setUnits(QPageLayout::Millimeter);
        layout.setMargins(printerBorder);
    }
    m_writer->setPageLayout(layout);
    m_writer->setCreator(QGuiApplication::applicationDisplayName());
    m_target = std::make_unique<PagedPrintTarget>(*m_writer);
}

PdfPrintTarget::~PdfPrintTarget() = default;

DrawingContext* PdfPrintTarget::beginJob() {
    // A file that cannot be written fails here, quietly: the caller says so in its own words.
    if (!m_file->isOpen())
        return nullptr;
    return m_target->beginJob();
}

void PdfPrintTarget::newPage() {
    m_target->newPage();
}

bool PdfPrintTarget::endJob() {
    return m_target->endJob() && m_file->commit();
}

} // namespace platform
