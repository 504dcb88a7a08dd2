/*
 * Guards the print counts so that they read as real values only while a print runs, and gives the
 * printing code its printer, a temporary orientation, a started painter and its rules.
 */
#include "PrintSettings.h"

#include "DatabaseError.h"
#include "MessageDlg.h"
#include "ProgramPrinter.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>

bool TPrintRun::printingRead(const char* name) const
{
    if (printing_)
        return true;
    corvane::showMessageBox(
        nullptr, mtError,
        QStringLiteral("The property %1 can only be accessed within the print method").arg(QLatin1String(name)));
    return false;
}

int TPrintRun::NumCopies() const
{
    return printingRead("GetNumCopies") ? numCopies_ : -1;
}

int TPrintRun::NumPagesX() const
{
    return printingRead("GetNumPagesX") ? numPagesX_ : -1;
}

int TPrintRun::NumPagesY() const
{
    return printingRead("GetNumPagesY") ? numPagesY_ : -1;
}

namespace corvane {

QPrinter* printerOrDefault(QPrinter* given)
{
    if (given)
        return given;
    return ensurePrinterReady(QApplication::activeWindow()) ? &programPrinter() : nullptr;
}

// The old orientation is read in the initialiser list, before the body changes it; the destructor
// puts it back even when an exception ends the print.
OrientationScope::OrientationScope(QPrinter& printer, QPageLayout::Orientation o)
    : printer_(printer), before_(printer.pageLayout().orientation())
{
    printer_.setPageOrientation(o);
}

OrientationScope::~OrientationScope()
{
    printer_.setPageOrientation(before_);
}

void beginCopy(QPainter& p, QPrinter* printer)
{
    if (!p.begin(printer))
        throw ComponentError(QStringLiteral("Não foi possível iniciar a impressão"));
}

void drawRule(QPainter& p, int width, int x1, int y1, int x2, int y2)
{
    // A pen of width 0 would still draw, as Qt makes it a one-pixel cosmetic line, hence the early
    // return.
    if (width <= 0)
        return;
    QPen pen(Qt::black);
    pen.setWidth(width);
    p.setPen(pen);
    p.drawLine(x1, y1, x2, y2);
}

} // namespace corvane
