// The netCDF tools' windows as the main menu opens them, at the screen size
// the test runs at (CTest runs it at 1366x768 and 1920x1080): each is
// registered at start-up, and every control is visible at a usable size
// with no button box cut off.
#include "EntryPoints.h"
#include "LayoutCheck.h"
#include "NetcdfAccess.h"
#include "NetcdfTools.h"

#include <gtest/gtest.h>

#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "TfrmExtraiDadosFES.h"
#include "TfrmImportaReanaliseVento.h"

#include <QApplication>
#include <QCheckBox>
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

// In either output mode the visible field sits on the row of the "..."
// button that fills it, under its label, and the two modes take the same
// rows: neither leaves an empty band where the other's field would be.
struct OutputRow {
    QCheckBox* mode;
    QWidget *fileLabel, *file, *folderLabel, *folder, *button;
};

void expectOutputRowShared(QWidget& window, const OutputRow& r)
{
    window.show();
    QApplication::processEvents();
    auto at = [&](const QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
    QRect label[2], field[2];
    for (bool perStation : {false, true}) {
        SCOPED_TRACE(perStation);
        r.mode->setChecked(perStation);
        window.adjustSize();
        QApplication::processEvents();
        QWidget* l = perStation ? r.folderLabel : r.fileLabel;
        QWidget* f = perStation ? r.folder : r.file;
        ASSERT_TRUE(l->isVisible() && f->isVisible());
        EXPECT_FALSE((perStation ? r.file : r.folder)->isVisible());
        label[perStation] = at(l);
        field[perStation] = at(f);
        EXPECT_EQ(field[perStation].center().y(), at(r.button).center().y());
        EXPECT_LE(label[perStation].bottom(), field[perStation].top());
    }
    EXPECT_EQ(label[0].top(), label[1].top());
    EXPECT_EQ(field[0].top(), field[1].top());
}

TEST(NetcdfToolLayouts, TheOutputFieldSitsBesideItsButtonInEitherMode)
{
    QCoreApplication::setApplicationVersion("11.2.0");
    {
        TfrmImportaReanaliseVento w;
        SCOPED_TRACE("reanalysis");
        expectOutputRowShared(w, {w.chkGeraArquivoParaCadaEstacao, w.lblNomeArquivoReanalise, w.txtArquivoGerado,
                                  w.lblNomeDiretorio, w.txtNomeDiretorio, w.BitBtnZv1});
    }
    {
        TfrmExtraiDadosFES w;
        SCOPED_TRACE("tidal atlas");
        expectOutputRowShared(w, {w.chkGeraArquivoParaCadaEstacao, w.lblNomeArquivo, w.txtArquivoGerado,
                                  w.lblNomeDiretorio, w.txtNomeDiretorio, w.btnDefineArquivo});
    }
    corvane::netcdf::LiberaNetcdf();
    QCoreApplication::setApplicationVersion(QString());
}

} // namespace
