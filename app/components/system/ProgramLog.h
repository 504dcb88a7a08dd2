// The program log as code without windows writes it (the models and their
// run threads): a line added to the application control's log, and the log
// saved, while the application control exists; nothing otherwise. The
// application control's own header (TAppControl.h) is the window factory's
// too, and brings Qt's widgets with it; this one brings none.
#pragma once

#include <QString>

namespace corvane {

// TAppControl::AddLog of the application control, when there is one.
void addToProgramLog(const QString& line);
// TAppControl::SaveLog of the application control, when there is one.
void saveProgramLog(const QString& dir);

} // namespace corvane
