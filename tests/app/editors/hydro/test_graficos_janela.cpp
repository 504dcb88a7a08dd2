// The graph dialog kept by the hydrodynamic window and the model's part of
// a graph request.
#include "GraficosJanela.h"
#include "HydroFixture.h"
#include "PlainChoices.h"
#include "TfrmModeloHidrodinamico.h"

namespace {

using hydrotest::HydroProject;

TEST_F(HydroProject, GraphDialogOfTheWindowAndTheModelValues)
{
    exec(
        "UPDATE MODELOHIDRODINAMICO SET MDHINCLUIEFEITOONDAS=1, MDHTEMPOINICIALSIMULACAO=3600, "
        "MDHDATAINICIALMODELO=45000 WHERE MDHID=11");
    exec(
        "INSERT INTO ESTACAO (ESTID, MALID, NONUMERO, MDHID, ESTCOORDENADAX, ESTCOORDENADAY, ESTELEMENTO, ESTNOME, "
        "ESTNUMERO) VALUES (1, 1, 7, 11, 10, 10, 0, 'Porto', 2)");
    TfrmModeloHidrodinamico w;
    w.show();
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {11}));
    TDialogoGrapherPerfil& d = DialogoGrapherPerfil(&w);
    d.rgrTipoGrafico->setItemIndex(2);
    EXPECT_EQ(&DialogoGrapherPerfil(&w), &d) << "one dialog per window";
    EXPECT_EQ(DialogoGrapherPerfil(&w).tipo(), TTipoGrafico::Vazao) << "its choices stay";

    const TContextoGrafico c = ContextoGraficoModelo(w, true, true);
    EXPECT_TRUE(c.comOndas);
    EXPECT_EQ(c.tempoInicial, 3600);
    EXPECT_EQ(c.dataInicial, 45000);
    EXPECT_TRUE(c.arquivoNos.endsWith("Rascunho/NONODAL.TXT")) << c.arquivoNos.toStdString();
    EXPECT_TRUE(c.arquivoEstacoes.endsWith("Rascunho/ESTACOES.TXT"));
    EXPECT_EQ(c.metricoNo(5), (std::pair{40.0, 0.0}));
    EXPECT_EQ(c.metricoEstacao("Porto"), (std::pair{10.0, 10.0}));

    const TEstacaoArray e = EstacoesGrafico(w, {"Nenhuma", " Porto "});
    ASSERT_EQ(e.size(), 1u) << "a name without a row is skipped";
    EXPECT_EQ(e[0].nome, "Porto");
    EXPECT_EQ(e[0].numero, 2);
    EXPECT_EQ(e[0].no, 7);
    w.close();
}

} // namespace
