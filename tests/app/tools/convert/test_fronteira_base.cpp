// The boundary values' readers on a scratch base: the model lists of each
// kind with their clocks, the larger mesh with its element corners, and the
// open-boundary nodes in their order without land boundaries.
#include "LeituraFronteira.h"
#include "PlainChoices.h"
#include "ShellTestSupport.h"
#include "TdmKqz.h"
#include "TfrmExtraiValFrontDeResult.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

using namespace corvane;
using namespace corvane::convert;

namespace {

const char* kFixture =
    "INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULO, MDHTITULORODADAMH, MDHDIRETORIO, "
    "MDHTEMPOINICIALSIMULACAO, MDHTEMPOFINALSIMULACAO, MDHINTTEMPORESULTESP, MDHDATAINICIALMODELO) VALUES "
    "(1, 5, 3, '', 'Maior', 'MH1', 0, 86400, 3600, '2020-01-01 00:00:00'),"
    "(2, 5, 4, '', 'Menor', 'MH2', 0, 3600, 600, '2020-01-02 00:00:00');"
    "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TITULO, MT2TIPOMODELO, MT2DIRETORIO) VALUES "
    "(7, 5, 3, 1, 'Sedimentos', 20, 'MT7'), (8, 5, 3, 1, 'Euleriano', 0, 'MT8');"
    "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES "
    "(3, 1, 0, 0), (3, 2, 10, 0), (3, 3, 10, 10), (3, 4, 0, 10), (4, 1, 7, 2), (4, 2, 2, 7), (4, 3, 5, 5),"
    "(6, 1, 0, 0), (6, 2, 10, 0), (6, 4, 0, 10);"
    "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3) VALUES (3, 1, 1, 2, 3), (3, 2, 1, 3, 4),"
    "(6, 2, 1, 2, 4);"
    "INSERT INTO CONDICOESFRONTEIRA (MDHID, MALID, NONUMERO, CFRTIPOFRONTEIRA, CFRPOSICAOCONABERTO) VALUES "
    "(2, 4, 1, 'NA', 2), (2, 4, 2, 'NA', 1), (2, 4, 3, 'TE', 3);";

TEST(BoundaryBase, ReadsModelsMeshAndOpenBoundary)
{
    shelltest::ScratchDir dir;
    const QString file = dir.path("estudo.mdb");
    shelltest::isolateSettings();
    shelltest::copyTemplate(file);
    shelltest::execRaw(file, kFixture);
    shelltest::Recorder rec;
    std::unique_ptr<TdmKqz> dm = shelltest::openModule(file, rec);

    const std::vector<ModeloFronteira> hidro =
        LeModelosFronteira(ProjectConnection(), TipoModeloFronteira::Hidrodinamico, 5);
    ASSERT_EQ(hidro.size(), 2u);
    EXPECT_EQ(hidro[0].titulo, "Maior"); // the run title, not the empty MDHTITULO
    EXPECT_EQ(hidro[0].intTempoResultEsp, 3600);
    EXPECT_DOUBLE_EQ((hidro[1].dataInicial - hidro[0].dataInicial) * 86400, 86400);
    const std::vector<ModeloFronteira> sed =
        LeModelosFronteira(ProjectConnection(), TipoModeloFronteira::SedimentosCoesivos, 5);
    ASSERT_EQ(sed.size(), 1u);
    EXPECT_EQ(sed[0].titulo, "Sedimentos");
    EXPECT_EQ(sed[0].mdhId, 1);
    EXPECT_EQ(LeModelosFronteira(ProjectConnection(), TipoModeloFronteira::Euleriano, 5).at(0).titulo, "Euleriano");

    // The window lists the models of the kind in both lookup combos, by title,
    // each with its model id.
    dm->SetEstudoID(5);
    QCoreApplication::setApplicationVersion(QStringLiteral("4.3.0.1")); // the model window's caption reads it
    TfrmExtraiValFrontDeResult w;
    w.rgrModelo->setItemIndex(1); // hydrodynamic
    w.AbreArquivos();
    ASSERT_EQ(w.cmbModeloMaior->count(), 2);
    ASSERT_EQ(w.cmbModeloMenor->count(), 2);
    EXPECT_EQ(w.cmbModeloMenor->itemText(1), "Menor");
    w.cmbModeloMenor->setCurrentIndex(1);
    EXPECT_EQ(w.cmbModeloMaior->EditValue().toInt(), 1);
    EXPECT_EQ(w.cmbModeloMenor->EditValue().toInt(), 2);

    const MalhaFronteira m = LeMalhaFronteira(3);
    ASSERT_EQ(m.nos.size(), 4u);
    ASSERT_EQ(m.elementos.size(), 2u);
    EXPECT_EQ(m.elementos[1].vertice[2], 3);
    EXPECT_EQ(m.elementos[1].vertice[3], -1);
    EXPECT_EQ(m.elementos[1].numvertices, 3);
    // Stored numbers with gaps: every node and element at its number.
    const MalhaFronteira g = LeMalhaFronteira(6);
    ASSERT_EQ(g.nos.size(), 4u);
    ASSERT_EQ(g.elementos.size(), 2u);
    EXPECT_EQ(g.elementos[1].vertice[2], 3);
    EXPECT_EQ(g.nos[3].numero, 4);
    EXPECT_EQ(g.nos[3].y, 10);
    EXPECT_EQ(g.elementos[0].vertice[0], -1) << "no element 1";

    const std::vector<NoFronteira> nos = LeNosFronteira(ProjectConnection(), 2, 4);
    ASSERT_EQ(nos.size(), 2u);
    EXPECT_EQ(nos[0].no, 2);
    EXPECT_EQ(nos[1].no, 1);
    EXPECT_EQ(nos[1].x, 7);
}

} // namespace
