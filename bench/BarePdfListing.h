#pragma once

#include <QFont>
#include <QPageLayout>
#include <QString>
#include <vector>

// The reference for printing a listing to PDF: what any program does with QPdfWriter and
// QPainter alone to put the same text on the same pages. Each page has the header of the
// program's printouts (title, notice line, heading, path and date, each at its top-left corner,
// and the rule under them) and then as many body lines as fit between an inch at the top and
// an inch at the bottom, a line height apart.
namespace dkp::bench {

struct BareListing {
    QPageLayout layout;
    int resolution = 0;
    QFont titleFont;
    QFont noticeFont;
    QFont headingFont; // also the path's and the date's
    QFont bodyFont;
    QString title;
    QString notice;
    QString heading;
    QString path;
    QString date;
    std::vector<QString> lines;
};

// False when the file could not be written.
bool PrintBareListing(const BareListing& listing, const QString& pdfPath);

} // namespace dkp::bench
