// The netCDF tools' windows at the screen size the test runs at (CTest runs
// it at 1366x768 and 1920x1080): every control visible at a usable size, no
// button box cut off.
#include "LayoutCheck.h"
#include "NetcdfAccess.h"
#include "TfrmExtraiDadosFES.h"
#include "TfrmExtraiElevHycom.h"
#include "TfrmImportaReanaliseVento.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Window {
    const char* name;
    std::function<QWidget*()> create;
};

TEST(NetcdfToolLayouts, EveryWindowFitsTheScreen)
{
    QCoreApplication::setApplicationVersion("11.2.0");
    const Window windows[] = {
        {"TfrmExtraiElevHycom", [] { return new TfrmExtraiElevHycom(); }},
        {"TfrmExtraiDadosFES", [] { return new TfrmExtraiDadosFES(); }},
        {"TfrmImportaReanaliseVento", [] { return new TfrmImportaReanaliseVento(); }},
    };
    for (const Window& w : windows) {
        std::unique_ptr<QWidget> window(w.create());
        const QStringList problems = testsupport::showAndCheckLayout(window.get());
        EXPECT_TRUE(problems.isEmpty()) << w.name << ":\n" << problems.join("\n").toStdString();
    }
    corvane::netcdf::LiberaNetcdf();
}

} // namespace
