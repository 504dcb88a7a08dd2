// The 1D transport graph dialog as the user sees it, at the screen size the
// test runs at: the value types of a water-quality model on the station
// page, and the generic model's variables on the section page.
#include "Transporte1DFixture.h"

#include "DialogoGrapherTransp1D.h"
#include "LayoutCheck.h"
#include "TdmKqz.h"

#include <QImage>
#include <QListWidget>

namespace {

using transp1dtest::Transporte1DProject;

TEST_F(Transporte1DProject, GraphDialogLaysOutOnTheScreen)
{
    TfrmModTransporte1D w;
    w.show();
    struct Caso {
        int tipo;
        bool porSecao;
    };
    for (const Caso c : {Caso{1, false}, Caso{0, true}}) {
        TdlgGrapherTransp1D d(&w);
        TdlgGrapherTransp1D::TPreparo p;
        p.opcoes = {c.tipo, 1, 1, false};
        p.itens = ItensTipoValorTransp1D(ProjectConnection(), c.tipo, 1, 1);
        p.estacoes = {"A", "B", "Ponte C"};
        p.selecionadas = {"A"};
        p.porSecao = c.porSecao;
        p.arquivo = QStringLiteral("/tmp/ESTACOES1D.TXT");
        p.secoes = {"S1", "S2", "S3"};
        p.secaoEscolhida = QStringLiteral("S2");
        d.prepara(p);
        if (c.tipo == 1) {
            EXPECT_EQ(d.cmbTipoConcEst->count(), 15) << "every constituent of kind 1";
        }
        const QStringList problemas = testsupport::showAndCheckLayout(&d);
        EXPECT_TRUE(problemas.isEmpty()) << "kind " << c.tipo << ": "
                                         << problemas.join(QLatin1Char('\n')).toStdString();
    }
}

// A picture of the dialog of a water-quality model, its station page with
// one station to plot ("transporte1d_grafico.png" in the test's folder);
// runs offscreen and under Xvfb.
TEST_F(Transporte1DProject, GraphDialogPicture)
{
    TfrmModTransporte1D w;
    w.show();
    TdlgGrapherTransp1D d(&w);
    TdlgGrapherTransp1D::TPreparo p;
    p.opcoes = {5, 0, 1, false};
    p.itens = ItensTipoValorTransp1D(ProjectConnection(), 5, 0, 1);
    p.estacoes = {"A", "Ponte B"};
    p.selecionadas = {"A"};
    p.arquivo = QStringLiteral("/tmp/ESTACOES1D.TXT");
    d.prepara(p);
    d.show();
    QApplication::processEvents();
    const QImage img = d.grab().toImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(QStringLiteral("transporte1d_grafico.png")));
}

} // namespace
