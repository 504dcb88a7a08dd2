// The edit lock of a 1D transport model that ran: "Edita" removes its
// results (with those of a 2DH run it is coupled to), the debugging key opens
// it and keeps them, and result removal never reaches outside the model's
// own folder.
#include "Transporte1DFixture.h"

#include "DBControls.h"
#include "DBLookupCombo.h"
#include "PaginaParametrosTransp1D.h"
#include "ResultadosTransp1D.h"
#include "TdmKqz.h"

#include <QKeyEvent>

namespace {

using transp1dtest::Transporte1DWindow;

// Adds a shortcut to the window fixture that fakes a finished run, so these tests need no
// simulation: a state, a folder name and one file are all that a removal or a lock looks for here.
class Transporte1DLock : public Transporte1DWindow {
protected:
    // Model `id` in state "OK" with a result file in its folder.
    void rodou(int id, const QString& pasta)
    {
        // This goes straight to the table, behind the window's dataset, so a test that opens the
        // record in the window calls Requery() first.
        exec(QStringLiteral("UPDATE MODTRANSP1D SET MT1ESTADOEXECUCAO = 'OK', MT1DIRETORIO = '%1' WHERE MT1ID = %2")
                 .arg(pasta)
                 .arg(id));
        grava(resultados(pasta) + "R.DAT");
    }
};

TEST_F(Transporte1DLock, EditaOnACoupledModelEmptiesEveryCoupledFolder)
{
    abre(4);
    const int a = novoModelo(50, QStringLiteral("a"));
    const int b = novoModelo(50, QStringLiteral("b"));
    rodou(a, QStringLiteral("A"));
    rodou(b, QStringLiteral("B"));
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MT2DIRETORIO, MT2ESTADOEXECUCAO) VALUES "
                       "(7, 1, 'DH', 'OK')"));
    grava(resultados("DH") + "C.DAT");
    // Both 1D models hang on the same 2DH model 7; that shared row is the path by which editing
    // "a" reaches the results of "b".
    exec(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID, AHTID, MH1ID, MT1ID) VALUES (7, 1, 20, %1), "
                        "(7, 2, 20, %2)")
             .arg(a)
             .arg(b));
    // The states and folders were changed by SQL, so the dataset is read again and then placed on
    // "a", the record to be edited.
    w->tblModelo().Requery();
    ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MT1ID"), {a}));
    w->editaModelo();
    // One question covers the whole coupled group, although three folders are emptied.
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].contains("acoplado a um modelo 2D")) << perguntas[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(resultados("A") + "R.DAT"));
    EXPECT_FALSE(QFileInfo::exists(resultados("B") + "R.DAT"));
    EXPECT_FALSE(QFileInfo::exists(resultados("DH") + "C.DAT"));
    // The states differ by role: the edited model goes to "VE", while its coupled partners, 1D and
    // 2DH, go to "NT".
    EXPECT_EQ(valor(QStringLiteral("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = %1").arg(a)), "VE");
    EXPECT_EQ(valor(QStringLiteral("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = %1").arg(b)), "NT");
    EXPECT_EQ(valor("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH WHERE MT2ID = 7"), "NT");
}

TEST_F(Transporte1DLock, DebugKeyOpensTheModelAndKeepsItsResults)
{
    abre(4);
    const int a = novoModelo(50, QStringLiteral("a"));
    rodou(a, QStringLiteral("A"));
    w->tblModelo().Requery();
    w->tblModelo().Locate(QStringLiteral("MT1ID"), {a});
    auto* p = w->paginaParametros();
    // A model that ran opens locked, "Edita" its way back.
    EXPECT_TRUE(p->txtTempoFinal->isReadOnly());
    EXPECT_TRUE(w->navegador->UserButton(1)->Enabled());
    // sendEvent() delivers the key before it returns, so the new state can be checked at once
    // without running the event loop.
    QKeyEvent k(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::sendEvent(w.get(), &k);
    // "DE" is a state of its own, apart from the "VE" that "Edita" leaves: the fields open in
    // both, but here the result file must survive.
    EXPECT_EQ(valor(QStringLiteral("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = %1").arg(a)), "DE");
    EXPECT_TRUE(QFileInfo::exists(resultados("A") + "R.DAT"));
    EXPECT_FALSE(p->txtTempoFinal->isReadOnly());
    EXPECT_FALSE(w->navegador->UserButton(1)->Enabled());
}

TEST_F(Transporte1DLock, ResultRemovalNeverLeavesTheModelsOwnFolder)
{
    abre(4);
    const int a = novoModelo(50, QStringLiteral("a"));
    // Two files that must survive: one in another model's folder and one directly under
    // Resultados.
    const QString vizinho = resultados("OUTRO") + "R.DAT";
    const QString estudo = base + QStringLiteral("Resultados/X.DAT");
    grava(vizinho);
    grava(estudo);
    // Names that do not denote a subfolder: "." is the containing folder itself, ".." its parent,
    // and "../Resultados" climbs and comes down again by name.
    for (const char* nome : {"", ".", "..", "../Resultados"}) {
        SCOPED_TRACE(nome);
        w->ApagaResultados(QString::fromLatin1(nome), true);
        exec(QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MT2DIRETORIO) VALUES (8, 1, '%1')")
                 .arg(QLatin1String(nome)));
        exec(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID, AHTID, MH1ID, MT1ID) VALUES (8, 9, 20, %1)").arg(a));
        // The same name is given to the 1D model and to the 2DH model, so the coupled removal
        // meets it on both sides.
        exec(QStringLiteral("UPDATE MODTRANSP1D SET MT1DIRETORIO = '%1' WHERE MT1ID = %2")
                 .arg(QLatin1String(nome))
                 .arg(a));
        ApagaResultadosAcoplamento(ProjectConnection(), 8, 0);
        // The rows are cleared so that the next pass can insert model 8 again and sees no folder
        // name but its own.
        exec(QStringLiteral("DELETE FROM ACOPLAMENTOMT1D"));
        exec(QStringLiteral("DELETE FROM MODELOTRANSPORTE2DH"));
        EXPECT_TRUE(QFileInfo::exists(vizinho));
        EXPECT_TRUE(QFileInfo::exists(estudo));
    }
}

TEST_F(Transporte1DWindow, StationsFromTheMeshViewTakeNumbersAfterTheLargest)
{
    abre(4);
    const int a = novoModelo(50, QStringLiteral("a"));
    // Stations 1 and 3 remain after station 2 was removed.
    exec(QStringLiteral("INSERT INTO ESTACAOSORVEL (EQ1ID, SE1ID, MT1ID, EQ1NUMERO, EQ1NOME) VALUES (1, 51, %1, 1, "
                        "'E1'), (3, 53, %1, 3, 'E3')")
             .arg(a));
    QStringList vistas;
    // The mesh view is replaced by two callbacks: this one records which mesh and model it was
    // opened for, the next returns the stations as pairs of section id and name.
    w->mostraMalhaSorvel = [&](int m1did, int, int mt1id) { vistas << QStringLiteral("%1/%2").arg(m1did).arg(mt1id); };
    w->estacoesVista = [](int) { return std::vector<std::pair<int, QString>>{{51, "E1"}, {53, "E3"}, {54, "NOVA"}}; };
    w->mostraMalha();
    EXPECT_EQ(vistas, QStringList{QStringLiteral("50/%1").arg(a)});
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], "Foram definidas 1 novas estações. Confirma as alterações?");
    // The new station gets 3 + 1 = 4. Counting the two stored stations would give 3, which "E3"
    // already has.
    EXPECT_EQ(valor(QStringLiteral("SELECT EQ1NUMERO FROM ESTACAOSORVEL WHERE EQ1NOME = 'NOVA' AND SE1ID = 54 AND "
                                   "MT1ID = %1")
                        .arg(a)),
              "4");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT EQ1NUMERO) FROM ESTACAOSORVEL WHERE MT1ID = %1").arg(a)), 3);
}

TEST_F(Transporte1DWindow, ChoosingTheHydrodynamicModelOffersItsStations)
{
    abre(4);
    const int a = novoModelo(10, QStringLiteral("a"));
    exec(QStringLiteral("INSERT INTO ESTACAOSORVEL (EQ1ID, SE1ID, MT1ID, EQ1NUMERO, EQ1NOME) VALUES (1, 4, %1, 1, "
                        "'VELHA')")
             .arg(a));
    auto* cmb = w->paginaParametros()->cmbMDHID;
    // With an empty list findText() would return -1 and the test would choose nothing.
    ASSERT_GT(cmb->count(), 0);
    cmb->setCurrentIndex(cmb->findText(QStringLiteral("RIO")));
    ASSERT_EQ(perguntas, QStringList{"Deseja copiar as estações do modelo hidrodinâmico?"});
    EXPECT_EQ(campo("MH1ID").AsInteger(), 20);
    // Section 2, number 1, name E1: the copied station takes the place of "VELHA" instead of
    // joining it.
    EXPECT_EQ(valor(QStringLiteral("SELECT GROUP_CONCAT(SE1ID || ':' || EQ1NUMERO || ':' || EQ1NOME) FROM "
                                   "ESTACAOSORVEL WHERE MT1ID = %1")
                        .arg(a)),
              "2:1:E1");
}

} // namespace
