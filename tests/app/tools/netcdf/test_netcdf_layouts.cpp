// The netCDF tools' windows as the main menu opens them, at the screen size
// the test runs at (CTest runs it at 1366x768 and 1920x1080): each is
// registered at start-up, and every control is visible at a usable size
// with no button box cut off.
#include "EntryPoints.h"
#include "LayoutCheck.h"
#include "NetcdfAccess.h"
#include "NetcdfTools.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

namespace {

TEST(NetcdfToolLayouts, EveryRegisteredWindowFitsTheScreen)
{
    QCoreApplication::setApplicationVersion("11.2.0");
    corvane::clearEntryPoints();
    corvane::registerNetcdfTools();
    for (const char* name : {"TfrmImportaReanaliseVento", "TfrmExtraiElevHycom", "TfrmExtraiDadosFES"}) {
        ASSERT_TRUE(corvane::hasOneUseWindow(name)) << name;
        QStringList problems;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            seen = true;
            QApplication::processEvents();
            problems = testsupport::layoutProblems(w);
            w->close();
        });
        corvane::showOneUseWindow(name, nullptr);
        EXPECT_TRUE(seen) << name;
        EXPECT_TRUE(problems.isEmpty()) << name << ":\n" << problems.join("\n").toStdString();
    }
    corvane::clearEntryPoints();
    corvane::netcdf::LiberaNetcdf();
    QCoreApplication::setApplicationVersion(QString());
}

} // namespace
