// The 1D hydrodynamic window and its mesh dialog as the user sees them, at
// the screen size the test runs at: every control visible at a usable size,
// on every page, and no button box cut off.
#include "Kelvra1DFixture.h"

#include "DialogoExecuta1D.h"
#include "DialogosEntrada1D.h"
#include "DialogosSaida1D.h"
#include "LayoutCheck.h"

#include <QTimer>

namespace {

using oned1dtest::Kelvra1DProject;

TEST_F(Kelvra1DProject, WindowLaysOutOnTheScreen)
{
    TfrmKelvra1D w;
    const QStringList problemas = testsupport::showAndCheckLayout(&w);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Kelvra1DProject, MeshDialogLaysOutOnTheScreen)
{
    TfrmKelvra1D w;
    w.show();
    TdlgSelecionaMalha1D d(w.sqlMalha, 10, &w);
    const QStringList problemas = testsupport::showAndCheckLayout(&d);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(d.cmbMalha->count(), 3);
}

TEST_F(Kelvra1DProject, RunAndOutputDialogsLayOutOnTheScreen)
{
    TfrmKelvra1D w;
    w.show();
    TdlgExecuta1D executa(&w);
    TdlgGrapherPerfil1D grafico({"E1", "E2"}, {"E1"}, {"S1", "S2"}, {}, false, scratch.path(QStringLiteral("E.TXT")),
                                &w);
    TdlgGrapherPerfil1D graficoSecoes({"E1"}, {}, {"S1", "S2"}, {"S2"}, true, scratch.path(QStringLiteral("E.TXT")),
                                      &w);
    TdlgSurferMapa1D mapa(&w);
    TdlgEditaCondicaoInicial1D edicao(TEdicaoCondInicial1D{}, QStringLiteral("Velocidade (m/s)"), false, &w);
    TdlgImportaCondInicial1D tempo({QStringLiteral("3600.000")}, {3600.0}, &w);
    for (QDialog* d : std::initializer_list<QDialog*>{&executa, &grafico, &graficoSecoes, &mapa, &edicao, &tempo}) {
        const QStringList problemas = testsupport::showAndCheckLayout(d);
        EXPECT_TRUE(problemas.isEmpty()) << d->objectName().toStdString() << ": "
                                         << problemas.join(QLatin1Char('\n')).toStdString();
        d->hide();
    }
}

} // namespace
