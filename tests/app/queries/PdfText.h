// The pages of a PDF file the program printed: their size in points and the
// texts drawn on them, one entry per text drawn, read back through the
// fonts' character maps (enough for the PDF files Qt writes).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace querytest {

struct PdfPage {
    double width = 0, height = 0; // points
    QStringList texts;
};

// Empty when the file cannot be read.
std::vector<PdfPage> readPdfPages(const QString& file);

} // namespace querytest
