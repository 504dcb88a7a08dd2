// The hourglass over the window while a result routine runs, restored on
// every way out (an exception included).
#pragma once

#include <QCursor>
#include <QGuiApplication>

class TCursorEspera {
public:
    TCursorEspera() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~TCursorEspera() { QGuiApplication::restoreOverrideCursor(); }
    TCursorEspera(const TCursorEspera&) = delete;
    TCursorEspera& operator=(const TCursorEspera&) = delete;
};
