// What the window fills for itself and what it opens: the node boxes and the
// station times the list threads deliver, the result buttons that follow the
// listed times (the initial condition's import included), the 3D list of a
// 3D run kept in step with the 2DH one, and the 1D coupling sheet's buttons
// opening the 1D transport editor on the current coupling.
#include "AcoesResultadosTransporte.h"
#include "Extensions.h"
#include "ModelMessages.h"
#include "PaginaFiltrosTransporte.h"
#include "PaginasEntradaTransporte.h"
#include "ResultDataSource.h"
#include "ResultFileFixture.h"
#include "Resultados3DTransporte.h"
#include "TdlgGrapherPerfilTransporte.h"
#include "TransporteFixture.h"
#include "WindowMessages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <tuple>
#include <utility>

using namespace transptest;
namespace MM = ModelMessage;

namespace {

class ListasTransporte : public Transporte {
protected:
    void preenche() override
    {
        Transporte::preenche();
        // Model 23 (kind 0) ran: three fields 600 s apart, 60 s steps.
        exec(
            QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = 'OK', "
                           "MT2TEMPOINICIALSIMULACAOTRANSP = 0, MT2TEMPOFINALSIMULACAOTRANSP = 1200, "
                           "MT2INTTEMPORESULTESP = 600, MT2INTTEMPOSIMULACAOTRANSP = 60, "
                           "MT2INTTEMPORESULTTEMP = 300 WHERE MT2ID = 23"));
        for (int j = 0; j < 3; ++j)
            modeltest::writeField(base + QStringLiteral("Resultados/MTE23"), QStringLiteral("CON"), 600.0 * j,
                                  modeltest::doubleColumns({"CONCENTRACAO"}), kNosMalha, 1.0);
    }
    TPaginaResultadosTransporte& resultados() { return *w->paginaDe<TPaginaResultadosTransporte>(); }
    static QStringList itens(const QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }
};

TEST_F(ListasTransporte, TheListThreadsFillTheNodeBoxesAndTheStationTimes)
{
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                       "MT2DIRETORIO, MT2ESTADOEXECUCAO) VALUES (27, 1, 1, 5, 0, 'mf', 'MTE27', 'NT')"));
    janela(0, true);
    vaiPara(23);
    TPaginaResultadosTransporte& p = resultados();
    QStringList nos;
    for (int n = 1; n <= 15; ++n)
        nos << QString::number(n);
    // The mesh's nodes reach the 2DH and 3D node boxes and the graph
    // dialog's, off the window thread.
    QTRY_COMPARE(itens(p.acoes->cmbNoNodal), nos);
    EXPECT_EQ(itens(p.resultados3D->cmbNoNodal3d), nos);
    EXPECT_EQ(itens(p.acoes->dlgGrapherPerfil->cmbNoSecao), nos);
    // Station results every 300 s up to the last field (1200 s).
    QTRY_COMPARE(p.resultados3D->cmbTempo->count(), 4);
    const QStringList tempos = itens(p.resultados3D->cmbTempo);
    EXPECT_TRUE(tempos.first().startsWith(QStringLiteral("300"))) << tempos.first().toStdString();
    EXPECT_TRUE(tempos.last().startsWith(QStringLiteral("1200"))) << tempos.last().toStdString();

    // Another row of the same mesh lists no nodes again; a node typed stays
    // when the list arrives.
    int pedidos = 0;
    p.iniciaListaNos = [&pedidos](int) { ++pedidos; };
    p.acoes->cmbNoNodal->setEditText(QStringLiteral("7"));
    vaiPara(27);
    vaiPara(23);
    EXPECT_EQ(pedidos, 0);
    p.PreencheNos(nos);
    EXPECT_EQ(p.acoes->cmbNoNodal->currentText(), QStringLiteral("7"));
}

TEST_F(ListasTransporte, TheResultButtonsOfEveryPageFollowTheListedTimes)
{
    // In debug the inputs stay open, the import from a result among them.
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = 'DE' WHERE MT2ID = 23"));
    janela(0, true);
    vaiPara(23);
    TPaginaResultadosTransporte& p = resultados();
    QWidget* importa = w->paginaDe<TPaginaCondicaoInicialTransporte>()->btnImportaCondInicialResultado;
    ASSERT_NE(importa, nullptr);
    const std::initializer_list<QWidget*> botoes{importa, p.acoes->btnVeConcentracao, p.acoes->btnVeNoNodal,
                                                 p.acoes->btnVeGraficoSerieNodal, p.acoes->btnsurferConcentracao};
    for (QWidget* b : botoes)
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // One field left: nothing to import nor to draw.
    ASSERT_TRUE(QFile::remove(base + QStringLiteral("Resultados/MTE23/CON00000600m000.CDS")));
    p.ListaTempos();
    for (QWidget* b : botoes)
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // A model that says its results are there (a coupled run started).
    corvane::sendMessage(w.get(), MM::ResultadosDisponiveis);
    for (QWidget* b : botoes)
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(ListasTransporte, TheStationButtonsNeedStationsAndAModelThatRan)
{
    janela(0, true);
    vaiPara(23);
    TAcoesResultadosTransporte& a = *resultados().acoes;
    const auto usaveis = [&a] { return std::pair{a.btnVePerfil->isEnabled(), a.btnGrapherPerfil->isEnabled()}; };
    EXPECT_EQ(usaveis(), std::pair(false, false)) << "no station";
    exec(
        QStringLiteral("INSERT INTO EstacaoModTransp2DH (ESTNOME, ESTNUMERO, MALID, MT2ID, NONUMERO) VALUES ('Foz', "
                       "1, 1, 23, 3)"));
    w->dados().sqlEstacao.Requery();
    EXPECT_EQ(usaveis(), std::pair(true, true)) << "a station of a model that ran";
    // Open to edits, with a station: usable in debug only.
    for (const auto& [estado, usavel] : {std::pair{"NT", false}, std::pair{"DE", true}}) {
        SCOPED_TRACE(estado);
        exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = '%1' WHERE MT2ID = 23")
                 .arg(QLatin1String(estado)));
        w->tblModelo().Requery();
        vaiPara(23);
        EXPECT_EQ(usaveis(), std::pair(usavel, usavel));
    }
}

TEST_F(ListasTransporte, TheGraphOptionsOfThe3DSheetEditOnlyTheCheckedChoice)
{
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHNUMPONTOSVERTICAL = 4 WHERE MDHID = 5"));
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2BAROCLINICO = 1 WHERE MT2ID = 21"));
    janela(2);
    vaiPara(21);
    TResultados3DTransporte& r = *resultados().resultados3D;
    EXPECT_EQ(itens(r.cmbNivelZGrafico), (QStringList{QStringLiteral("Superfície"), QStringLiteral("1"),
                                                      QStringLiteral("2"), QStringLiteral("3")}));
    using Caso = std::tuple<QRadioButton*, QWidget*>;
    const Caso casos[] = {{r.rgrNivelZGrafico, r.cmbNivelZGrafico},
                          {r.rgrProfundidadeGrafico, r.txtProfundidade},
                          {r.rgrTempo, r.cmbTempo}};
    for (const auto& [radio, escolhido] : casos) {
        radio->setChecked(true);
        for (const auto& [outro, campo] : casos)
            EXPECT_EQ(TExtensions::GetExtensions(campo)->ActualLevel(), campo == escolhido ? alFull : alReadOnly)
                << campo->objectName().toStdString();
    }
}

TEST_F(ListasTransporte, AThreeDimensionalRunKeepsBothTimeListsInStep)
{
    exec(
        QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2BAROCLINICO = 1, MT2TEMPOINICIALSIMULACAOTRANSP = 0, "
                       "MT2INTTEMPORESULTESP = 600, MT2INTTEMPOSIMULACAOTRANSP = 60 WHERE MT2ID IN (21, 22)"));
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2BAROCLINICO = 0 WHERE MT2ID = 22"));
    janela(2);
    for (const auto& [id, tresD] : {std::pair{21, true}, std::pair{22, false}}) {
        SCOPED_TRACE(id);
        vaiPara(id);
        TResultDataSource& t2 = *resultados().fonteTempos;
        TResultDataSource& t3 = *resultados().resultados3D->fonteTempos3D;
        corvane::sendMessage(w.get(), MM::TemposGuardados, {}, 2);
        auto s = std::make_shared<TStatusModelo>();
        s->tempo = 600;
        corvane::sendMessage(w.get(), MM::ProgressoTransporte, s);
        EXPECT_EQ(t2.RecordCount(), 2) << "a time the list covers adds nothing";
        s->tempo = 1200;
        corvane::sendMessage(w.get(), MM::ProgressoTransporte, s);
        ASSERT_EQ(t2.RecordCount(), 3);
        EXPECT_EQ(t2.TempoSegundos(2), 1200.0);
        EXPECT_EQ(t3.RecordCount(), tresD ? 3 : 0);
        if (tresD) {
            EXPECT_EQ(t3.TempoSegundos(2), 1200.0);
        }
    }
}

TEST_F(ListasTransporte, TheCouplingButtonsOpenThe1DEditorOnTheCurrentCoupling)
{
    exec(QStringLiteral("INSERT INTO MODTRANSP1D (MT1ID, MT1TITULO, MH1ID, MT1TIPOMODELO) VALUES (61, 'a', 1, 2)"));
    exec(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (AHTID, MH1ID, MT1ID, MT2ID) VALUES (1, 1, 61, 21)"));
    janela(2);
    vaiPara(21);
    struct Aberto {
        bool emExecucao;
        int tipo, mh1id, mt1id;
    };
    std::vector<Aberto> abertos;
    w->abreAcoplamentos1D = [&abertos](bool e, int t, int h, int m) { abertos.push_back({e, t, h, m}); };
    for (const char* nome : {"btnEditaModTransp1D", "btnMostraAcoplamento1D"}) {
        SCOPED_TRACE(nome);
        abertos.clear();
        // A title being typed is stored before the 1D editor reads the project.
        w->tblModelo().Edit();
        w->tblModelo().FieldByName(QStringLiteral("MT2TITULO")).setValue(QStringLiteral("guardado"));
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr);
        b->click();
        EXPECT_EQ(valor(QStringLiteral("SELECT MT2TITULO FROM MODELOTRANSPORTE2DH WHERE MT2ID = 21")).toString(),
                  QStringLiteral("guardado"));
        EXPECT_TRUE(abertos.empty()) << "opened once the click has returned";
        QCoreApplication::processEvents();
        ASSERT_EQ(abertos.size(), 1u);
        EXPECT_FALSE(abertos[0].emExecucao);
        EXPECT_EQ(abertos[0].tipo, 2);
        EXPECT_EQ(abertos[0].mh1id, 1);
        EXPECT_EQ(abertos[0].mt1id, 61);
    }
    // Open to edits the coupling is edited; locked it is only shown.
    const auto visiveis = [this] {
        QStringList v;
        for (const char* n : {"btnEditaAcoplamento1D", "btnMostraAcoplamento1D"})
            if (!w->findChild<QWidget*>(QString::fromLatin1(n))->isHidden())
                v << QString::fromLatin1(n);
        return v;
    };
    EXPECT_EQ(visiveis(), QStringList{QStringLiteral("btnEditaAcoplamento1D")});
    exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = 'OK' WHERE MT2ID = 21"));
    w->tblModelo().Requery();
    vaiPara(21);
    EXPECT_EQ(visiveis(), QStringList{QStringLiteral("btnMostraAcoplamento1D")});
    // The coupling sheet is usable only for a model with couplings.
    auto* folhas = w->abas.controle(QStringLiteral("tabParamHidro"));
    QWidget* acop = w->abas.aba(QStringLiteral("tabAcoplamento1D"));
    EXPECT_TRUE(folhas->isTabEnabled(folhas->indexOf(acop)));
    folhas->setCurrentWidget(acop);
    // A model without couplings opens nothing.
    vaiPara(22);
    EXPECT_FALSE(folhas->isTabEnabled(folhas->indexOf(acop)));
    EXPECT_EQ(folhas->currentWidget(), w->abas.aba(QStringLiteral("tabDifusao")));
    abertos.clear();
    corvane::sendMessage(w.get(), MM::AbreAcoplamento1D);
    EXPECT_TRUE(abertos.empty());
}

} // namespace
