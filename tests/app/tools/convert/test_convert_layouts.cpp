// The converter windows at the screen size the test runs at (CTest runs it
// at 1366x768 and 1920x1080): every control visible at a usable size, no
// button box cut off.
#include "LayoutCheck.h"
#include "MessageDlg.h"
#include "TfrmCds2Txt.h"
#include "TfrmCombinaResultadoEstacoes.h"
#include "TfrmConverteDadosVento.h"
#include "TfrmExtraiValFrontDeResult.h"
#include "TfrmFiltroDeThompson.h"
#include "TfrmReduzBLN.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

#include <functional>
#include <memory>

namespace {

struct Window {
    const char* name;
    std::function<QWidget*()> create;
};

TEST(ConvertToolLayouts, EveryWindowFitsTheScreen)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("4.3.0.1"));
    // Without a project base the merge window reports it in a box.
    corvane::setMessageBoxHook([](const corvane::MessageRequest&) { return mrOk; });
    const Window windows[] = {
        {"TfrmCds2Txt",
         [] {
             auto* w = new TfrmCds2Txt();
             w->setParametros({});
             return w;
         }},
        {"TfrmCombinaResultadoEstacoes", [] { return new TfrmCombinaResultadoEstacoes(); }},
        {"TfrmConverteDadosVento", [] { return new TfrmConverteDadosVento(); }},
        {"TfrmExtraiValFrontDeResult", [] { return new TfrmExtraiValFrontDeResult(); }},
        {"TfrmFiltroDeThompson", [] { return new TfrmFiltroDeThompson(); }},
        {"TdlgImportaArquivo", [] { return new TdlgImportaArquivo(); }},
        {"TdlgGrafico", [] { return new TdlgGrafico(); }},
        {"TfrmReduzBLN", [] { return new TfrmReduzBLN(); }},
    };
    for (const Window& w : windows) {
        std::unique_ptr<QWidget> window(w.create());
        const QStringList problems = testsupport::showAndCheckLayout(window.get());
        EXPECT_TRUE(problems.isEmpty()) << w.name << ":\n" << problems.join("\n").toStdString();
    }
    corvane::setMessageBoxHook({});
}

} // namespace
