/*
 * Holds two name-keyed tables of callables, one for menu operations and one for window factories,
 * and runs their entries on request. Registration must precede the call, since an unknown name
 * raises ComponentError. Registering a name again replaces its callable.
 */
#include "EntryPoints.h"

#include "DatabaseError.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <map>
#include <memory>

namespace corvane {

namespace {
std::map<QString, EntryPoint>& entryPoints()
{
    // Built at the first call, so a registration made during static initialisation already finds
    // the map.
    static std::map<QString, EntryPoint> m;
    return m;
}
std::map<QString, WindowFactory>& oneUseWindows()
{
    static std::map<QString, WindowFactory> m;
    return m;
}
} // namespace

void registerEntryPoint(const QString& name, EntryPoint call)
{
    entryPoints()[name] = std::move(call);
}

bool hasEntryPoint(const QString& name)
{
    return entryPoints().count(name) > 0;
}

QStringList entryPointNames()
{
    QStringList names;
    // The map iterates by key, so the names come out sorted, not in registration order.
    for (const auto& [name, call] : entryPoints())
        names << name;
    return names;
}

QStringList oneUseWindowNames()
{
    QStringList names;
    for (const auto& [name, create] : oneUseWindows())
        names << name;
    return names;
}

void callEntryPoint(const QString& name, int mode)
{
    auto it = entryPoints().find(name);
    // An empty callable raises as well, although hasEntryPoint reports its name as present.
    if (it == entryPoints().end() || !it->second)
        throw ComponentError(QString::fromUtf8("Comando não disponível: %1").arg(name));
    it->second(mode);
}

void registerOneUseWindow(const QString& className, WindowFactory create)
{
    oneUseWindows()[className] = std::move(create);
}

bool hasOneUseWindow(const QString& className)
{
    return oneUseWindows().count(className) > 0;
}

void showOneUseWindow(const QString& className, QWidget* parent)
{
    auto it = oneUseWindows().find(className);
    if (it == oneUseWindows().end() || !it->second)
        throw ComponentError(QString::fromUtf8("Comando não disponível: %1").arg(className));
    QPointer<QWidget> w = it->second();
    if (!w)
        return;
    // Deletes the window on each way out, including an exception from its loop. If the window has
    // already deleted itself, the QPointer is null and the delete does nothing.
    struct Free {
        QPointer<QWidget>& w;
        ~Free() { delete w.data(); }
    } free{w};
    if (auto* dlg = qobject_cast<QDialog*>(w.data())) {
        dlg->exec();
        return;
    }
    // A plain widget: application-modal until it hides.
    if (parent)
        w->setParent(parent, Qt::Window);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QEventLoop loop;
    // Checks w on each pass because handling an event may destroy the window.
    while (w && w->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void clearEntryPoints()
{
    entryPoints().clear();
    oneUseWindows().clear();
}

} // namespace corvane
