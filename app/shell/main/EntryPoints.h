// The entry points the main menu calls in windows of higher layers. The
// program body registers each one when its window exists; the menu disables
// a command whose entry point is missing.
//
// Two kinds: a class operation (or a tool of the main window) called with the
// menu's mode argument, and a window class shown once per use (created for
// the command, shown modally, freed when it closes). Windows that live from
// program start are the application control's registered classes.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace corvane {

using EntryPoint = std::function<void(int mode)>;
using WindowFactory = std::function<QWidget*()>;

// "TfrmModeloEuleriano::Edita", "mnuFerramentasTransladaMalhaClick", ...
void registerEntryPoint(const QString& name, EntryPoint call);
bool hasEntryPoint(const QString& name);
// The names registered, in order.
QStringList entryPointNames();
// Raises when `name` was never registered.
void callEntryPoint(const QString& name, int mode);

// "TfrmCds2Txt", ... shown modally and freed after each use.
void registerOneUseWindow(const QString& className, WindowFactory create);
bool hasOneUseWindow(const QString& className);
QStringList oneUseWindowNames();
void showOneUseWindow(const QString& className, QWidget* parent);

// Forgets every registration (the program's end; tests).
void clearEntryPoints();

} // namespace corvane
