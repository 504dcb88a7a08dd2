// The result groups of the transport window's results page, from the window:
// the occurrence table of the selected times, the field of the focused time,
// the series of a node and of a station, each written to the scratch table
// and shown in its view; the buttons follow the number of listed times.
#include "AcoesResultadosTransporte.h"
#include "ClientDataSet.h"
#include "ComposicaoMapa.h"
#include "GradeClausulas.h"
#include "GraphProgram.h"
#include "GraphShapes.h"
#include "Isolinhas.h"
#include "MapProgram.h"
#include "MapViewer.h"
#include "MapasResultadoTransporte.h"
#include "PaginasEntradaTransporte.h"
#include "PlainButtons.h"
#include "ResultDataSource.h"
#include "ResultFileFixture.h"
#include "SeriesTransporte.h"
#include "TAppSurfer.h"
#include "TdlgGrapherPerfilTransporte.h"
#include "TdlgSurferMapaTransporte.h"
#include "TransporteFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <QComboBox>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using transptest::Transporte;

// Every test here works on model 23 with three stored times. The usual order is janela(0),
// vaiPara(23), then acoes() for the hooks, a choice of rows and a click; the outcome is read from
// titulos, visoes and coluna().
class ResultadosTransporte : public Transporte {
protected:
    void preenche() override
    {
        // The base fill comes first because the UPDATE below needs the row of model 23 to exist.
        Transporte::preenche();
        exec(
            QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = 'OK', "
                           "MT2TEMPOINICIALSIMULACAOTRANSP = 0, MT2TEMPOFINALSIMULACAOTRANSP = 1200, "
                           "MT2INTTEMPORESULTESP = 600, MT2INTTEMPOSIMULACAOTRANSP = 60, "
                           "MT2CONSTANTEDEDECAIMENTO = 3600 WHERE MT2ID = 23"));
        // Node n holds n + j at time j (600 s apart).
        for (int j = 0; j < 3; ++j) {
            // The values run from 1, node 1 at time 0, to 17, node 15 at 1200 s. Each is a whole
            // number, so the tests can compare most of them exactly.
            std::vector<std::vector<double>> linhas;
            for (int n = 1; n <= 15; ++n)
                linhas.push_back({double(n + j)});
            modeltest::writeResultFile(base + QStringLiteral("Resultados/MTE23"), QStringLiteral("CON"), 600.0 * j,
                                       modeltest::doubleColumns({"CONCENTRACAO"}), linhas);
        }
    }
    // Puts the recording hooks in and returns the page's actions. The window must be open. Calling
    // it again just sets the same hooks anew, as the loop over the run states does.
    TAcoesResultadosTransporte& acoes()
    {
        TAcoesResultadosTransporte& a = *w->paginaDe<TPaginaResultadosTransporte>()->acoes;
        a.mostra = [this](const QString& t, int v) {
            titulos << t;
            visoes.push_back(v);
        };
        a.arquivoResultado = [this] { return scratch.path(QStringLiteral("result.cds")); };
        return a;
    }
    // Reads one column of the table written last. The test on c inside the loop condition makes an
    // unknown name give an empty vector instead of a bad read.
    std::vector<double> coluna(const QString& nome)
    {
        corvane::ClientDataSet ds;
        ds.loadFromFile(scratch.path(QStringLiteral("result.cds")));
        std::vector<double> v;
        const int c = ds.fieldIndex(nome);
        for (std::size_t r = 0; c >= 0 && r < ds.rowCount(); ++r)
            v.push_back(ds.floatAt(r, c));
        return v;
    }
    // Selects the rows primeira to ultima and makes primeira the current one. The two are separate
    // states in Qt: select() does not move the current index, and NoUpdate moves it without
    // touching the selection. The occurrence table needs the selected rows and the single field
    // the focused one, so both are set.
    void selecionaLinhas(int primeira, int ultima)
    {
        QTableView* v = w->paginaDe<TPaginaResultadosTransporte>()->vieResult;
        v->selectionModel()->clearSelection();
        for (int r = primeira; r <= ultima; ++r)
            v->selectionModel()->select(v->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        v->selectionModel()->setCurrentIndex(v->model()->index(primeira, 0), QItemSelectionModel::NoUpdate);
    }
    // One title and one view number are added for each table shown, in the order of the clicks.
    QStringList titulos;
    std::vector<int> visoes;
};

TEST_F(ResultadosTransporte, OccurrenceTableOfTheSelectedTimes)
{
    janela(0);
    vaiPara(23);
    TAcoesResultadosTransporte& a = acoes();
    // Asserted first because click() on a disabled button does nothing, and the test would then
    // fail further on with a less clear message.
    ASSERT_TRUE(a.btnVeResultadoProbabilidade->isEnabled());
    a.vieFiltro->insere();
    auto* m = a.vieFiltro->model();
    m->setData(m->index(0, TGradeClausulas::Tipo), QStringLiteral("Concentração"));
    m->setData(m->index(0, TGradeClausulas::Operador), QStringLiteral(">"));
    m->setData(m->index(0, TGradeClausulas::Valor), QStringLiteral("15"));
    selecionaLinhas(0, 2);
    a.btnVeResultadoProbabilidade->click();
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_EQ(titulos[0].toStdString(), "Resultado de % Ocorrência");
    EXPECT_EQ(visoes[0], 26);
    // The comparison is strict: node 13 reaches 15 but does not pass it, so it counts 0 of 3. Node
    // 14 passes it once, with 16, and node 15 twice, with 16 and 17.
    const auto p = coluna(QStringLiteral("PROBABILIDADE"));
    ASSERT_EQ(p.size(), 15u);
    EXPECT_EQ(p[12], 0.0);                   // 13, 14, 15
    EXPECT_NEAR(p[13], 100.0 / 3, 1e-9);     // 14, 15, 16
    EXPECT_NEAR(p[14], 2 * 100.0 / 3, 1e-9); // 15, 16, 17
    EXPECT_EQ(coluna(QStringLiteral("NO")).back(), 15.0);
}

TEST_F(ResultadosTransporte, FieldOfTheFocusedTimeAndTheSeriesOfANode)
{
    janela(0);
    vaiPara(23);
    TAcoesResultadosTransporte& a = acoes();
    // Row 1 is the time 600 s, where node n holds n + 1, so the first value of the table is 2.
    selecionaLinhas(1, 1);
    a.btnVeConcentracao->click();
    ASSERT_EQ(visoes, std::vector<int>{7});
    EXPECT_EQ(titulos[0].toStdString(), "Resultado do tempo 600");
    const auto cs = coluna(QStringLiteral("CS"));
    ASSERT_EQ(cs.size(), 15u);
    EXPECT_EQ(cs[0], 2.0);

    // Node 4 over every listed time (one row selected).
    a.cmbNoNodal->setEditText(QStringLiteral("4"));
    a.btnVeNoNodal->click();
    EXPECT_EQ(visoes.back(), 6);
    EXPECT_EQ(titulos.back().toStdString(), "Resultado da série nodal do nó 4");
    // Node 4 holds 4 + j at time j. All three times come out although only row 1 is selected, so
    // the series must not depend on the selection.
    EXPECT_EQ(coluna(QStringLiteral("CS")), (std::vector<double>{4, 5, 6}));
    EXPECT_EQ(coluna(QStringLiteral("TEMPO")), (std::vector<double>{0, 600, 1200}));

    // No node chosen: refused.
    a.cmbNoNodal->setEditText(QString());
    // Called as a function and not clicked, so that the exception comes straight back to the test
    // instead of passing through Qt's signal dispatch.
    EXPECT_ANY_THROW(a.btnVeNoNodalClick());
}

TEST_F(ResultadosTransporte, ResultButtonsNeedMoreThanOneListedTime)
{
    // Gives the model a station at node 3, because the station's table and graph buttons are among
    // those that must be enabled.
    exec(
        QStringLiteral("INSERT INTO EstacaoModTransp2DH (ESTNOME, ESTNUMERO, MALID, MT2ID, NONUMERO) VALUES ('Foz', "
                       "1, 1, 23, 3)"));
    janela(0);
    vaiPara(23);
    TAcoesResultadosTransporte& a = acoes();
    EXPECT_TRUE(a.btnVeConcentracao->isEnabled());
    // The run's lock of the inputs leaves the results usable, dialogs included.
    EXPECT_FALSE(w->Editavel());
    // The list names QWidget* as its type because its members are of different widget classes,
    // from which the compiler could not deduce a common one.
    for (QWidget* b : std::initializer_list<QWidget*>{a.vieFiltro->btnInsere, a.btnVePerfil, a.btnGrapherPerfil,
                                                      a.cmbNoNodal, a.btnsurferConcentracao, a.btnAnimacao})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    a.dlgGrapherPerfil->prepara(0, {}, true);
    EXPECT_TRUE(a.dlgGrapherPerfil->btnChamaGrapher->isEnabled());
    EXPECT_TRUE(a.dlgGrapherPerfil->btnInsereNoLista->isEnabled());
    EXPECT_TRUE(a.dlgSurferMapa->btnChamaSurfer->isEnabled());
    // The files of 0 and 1200 s remain, yet the buttons must go off: the time after the gap does
    // not count as a second listed time. The list is built again only by the ListaTempos() call
    // that follows.
    ASSERT_TRUE(QFile::remove(base + QStringLiteral("Resultados/MTE23/CON00000600m000.CDS")));
    w->paginaDe<TPaginaResultadosTransporte>()->ListaTempos();
    EXPECT_FALSE(a.btnVeConcentracao->isEnabled());
    EXPECT_FALSE(a.btnVeNoNodal->isEnabled());
    EXPECT_FALSE(a.btnVeResultadoProbabilidade->isEnabled());
}

TEST_F(ResultadosTransporte, AModelNotRunOrOnlyVerifiedListsNoStoredTimes)
{
    // The files of an earlier run stay in the folder of a model set back to
    // "NT" or "VE": they are not its results.
    const struct {
        // The states alternate between listed and empty on one open window, so the list must be
        // able to empty and to fill again, as it does from "VE" to "RP".
        const char* estado;
        int tempos;
    } casos[] = {{"OK", 3}, {"NT", 0}, {"VE", 0}, {"RP", 3}, {"DE", 3}};
    janela(0);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estado);
        exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = '%1' WHERE MT2ID = 23")
                 .arg(QLatin1String(c.estado)));
        // The state was changed in the database under an open window. The dataset has to be
        // queried again, and the model visited again, before the page can show it.
        w->tblModelo().Requery();
        vaiPara(23);
        auto* p = w->paginaDe<TPaginaResultadosTransporte>();
        EXPECT_EQ(p->vieResult->model()->rowCount(), c.tempos);
        EXPECT_EQ(acoes().btnVeConcentracao->isEnabled(), c.tempos > 1);
    }
}

TEST_F(ResultadosTransporte, NodeGraphExportsTheChosenNodesInNumericOrderAndDrawsThem)
{
    // Filled only when the program asks the factory for a graph application. The assertion after
    // the click therefore also proves that the graph was started.
    std::shared_ptr<corvane::GraphApplication> grafico;
    corvane::GraphProgram::setFactory([&grafico] {
        grafico = std::make_shared<corvane::GraphApplication>();
        return grafico;
    });
    janela(0);
    vaiPara(23);
    TAcoesResultadosTransporte& a = acoes();
    a.arquivoRascunho = [this](const QString& n) { return scratch.path(n); };
    // The node typed on the page goes into the dialog as already chosen. The hook below adds only
    // node 7, and the graph still has two plots.
    a.cmbNoNodal->setEditText(QStringLiteral("12"));
    a.executaGrafico = [](TdlgGrapherPerfilTransporte& d) {
        EXPECT_EQ(d.bokLista->currentWidget(), d.tabNos);
        EXPECT_FALSE(d.chkDeltaH->isChecked()); // kind 0 has no bed
        // Node 7 is added after node 12 but must be drawn first. Sorted as text, "12" would come
        // before "7", so the order checked below has to be numeric.
        d.cmbNoSecao->setEditText(QStringLiteral("7"));
        d.btnInsereNoListaClick();
        d.cmbNoSecao->setEditText(QStringLiteral("7"));
        EXPECT_ANY_THROW(d.btnInsereNoListaClick()); // already chosen
        return d.btnChamaGrapherClick();
    };
    a.btnVeGraficoSerieNodal->click();
    ASSERT_TRUE(grafico);
    corvane::GraphGraph& g = grafico->Documents().item(1).Shapes().item(QStringLiteral("Graph 1"));
    ASSERT_EQ(g.plotCount(), 2);
    EXPECT_EQ(g.plot(1).text(QStringLiteral("name")).toStdString(), "Nó 7");
    EXPECT_EQ(g.plot(2).text(QStringLiteral("name")).toStdString(), "Nó 12");
    // Four time columns come first in the exported file, so node 7 is in column 5 and node 12 in
    // column 6. Plots and columns are counted from 1.
    EXPECT_EQ(g.plot(2).yColumn(), 6);
    QFile f(scratch.path(QStringLiteral("NONODAL.TXT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readLine().startsWith("Seg,Hora,dias,Data&Hora,CONCENTRACAO_7,CONCENTRACAO_12"));
    // The factory's lambda refers to the local variable grafico, so it must be removed before the
    // test returns.
    corvane::GraphProgram::setFactory({});
}

TEST_F(ResultadosTransporte, StationGraphAndTableOfTheChosenStations)
{
    // 'Foz ' is stored with a trailing space and is expected without it in the dialog, in the
    // plot's name and in the column heading. Foz also comes before Barra, so the order is not
    // alphabetical.
    exec(
        QStringLiteral("INSERT INTO EstacaoModTransp2DH (ESTNOME, ESTNUMERO, MALID, MT2ID, NONUMERO) VALUES "
                       "('Foz ', 1, 1, 23, 3), ('Barra', 2, 1, 23, 4)"));
    std::shared_ptr<corvane::GraphApplication> grafico;
    corvane::GraphProgram::setFactory([&grafico] {
        grafico = std::make_shared<corvane::GraphApplication>();
        return grafico;
    });
    // Station n holds 10n + r at record r: 10, 11, 12 for the first and 20, 21, 22 for the second,
    // so a mix-up of the two files shows at once.
    for (int n = 1; n <= 2; ++n) {
        corvane::ClientDataSet ds;
        ds.addFieldDef(QStringLiteral("tempo"), corvane::FieldType::Double);
        ds.addFieldDef(QStringLiteral("Concentracao"), corvane::FieldType::Double);
        ds.createDataSet();
        ds.appendRows(3);
        for (int r = 0; r < 3; ++r) {
            ds.setFloatAt(r, 0, r * 600000.0);
            ds.setFloatAt(r, 1, 10.0 * n + r);
        }
        ds.saveToFile(ArquivoEstacao(base + QStringLiteral("Resultados/MTE23"), n));
    }
    janela(0);
    vaiPara(23);
    TAcoesResultadosTransporte& a = acoes();
    a.arquivoRascunho = [this](const QString& n) { return scratch.path(n); };
    a.executaGrafico = [](TdlgGrapherPerfilTransporte& d) {
        EXPECT_EQ(d.bokLista->currentWidget(), d.tabEstacoes);
        EXPECT_EQ(d.estacoesSelecionadas(), QStringList{QStringLiteral("Foz")}); // the current station
        // Foz is already among the chosen stations, so row 0 of the list of those not chosen is
        // Barra.
        d.grdEstNaoSel->setCurrentRow(0);
        d.btnSelecionaEstacaoClick();
        return d.btnChamaGrapherClick();
    };
    a.btnGrapherPerfil->click();
    ASSERT_TRUE(grafico);
    corvane::GraphGraph& g = grafico->Documents().item(1).Shapes().item(QStringLiteral("Graph 1"));
    ASSERT_EQ(g.plotCount(), 2);
    EXPECT_EQ(g.plot(1).text(QStringLiteral("name")).toStdString(), "Foz");
    EXPECT_EQ(g.plot(2).text(QStringLiteral("name")).toStdString(), "Barra");
    EXPECT_EQ(g.plot(2).yColumn(), 6);
    QFile f(scratch.path(QStringLiteral("ESTACOES.TXT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].toStdString(), "Seg,Hora,dias,Data&Hora,CONC_ESTFoz,CONC_ESTBarra");
    // The last record, r = 2, has 10 + 2 = 12 for Foz and 20 + 2 = 22 for Barra, in the order of
    // the headings. The four lines are the heading and three records.
    EXPECT_TRUE(l[3].endsWith(QLatin1String(",12,22"))) << l[3].toStdString();
    corvane::GraphProgram::setFactory({});

    // The current station's series as a table.
    a.btnVePerfil->click();
    // Checked before back(), which must not be called on an empty list.
    ASSERT_FALSE(titulos.isEmpty());
    EXPECT_EQ(titulos.back().toStdString(), "Resultado da estação 1");
    EXPECT_EQ(visoes.back(), 6);
    EXPECT_EQ(coluna(QStringLiteral("CS")), (std::vector<double>{10, 11, 12}));
}

TEST_F(ResultadosTransporte, TheMapButtonWritesTheLayerOfTheFocusedTimeAndDrawsIt)
{
    auto servidor = std::make_shared<corvane::MapApplication>();
    auto surfer =
        std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [servidor] { return servidor; }});
    DefineSurferDoModulo(std::move(surfer));
    janela(0);
    vaiPara(23);
    TAcoesResultadosTransporte& a = acoes();
    a.arquivoRascunho = [this](const QString& n) { return scratch.path(n); };
    std::vector<TParamIsolinhas> camadas;
    std::vector<bool> finais;
    std::vector<double> referencias;
    // The isolines and the closing step are only recorded, but the field routine is wrapped: it
    // notes the reference and then does its real work, so the layer's text file is still written
    // and its extremes are real.
    a.ajustaRotinas = [&](TRotinasMapaTransporte& r) {
        r.isolinhas = [&](const TPlotDocumentoMapa&, int32_t&, bool&, const TParamIsolinhas& k) {
            camadas.push_back(k);
        };
        r.finaliza = [&](bool v, const TPlotDocumentoMapa&) { finais.push_back(v); };
        // The original routine is copied out before it is replaced, and the new one holds that
        // copy by value. Calling r.campo from inside would make it call itself, and a reference to
        // this local would outlive it.
        const auto campo = r.campo;
        r.campo = [&, campo](const TEntradaCampoEstatistico& e) {
            referencias.push_back(e.referencia);
            return campo(e);
        };
    };
    // Changed after the window is already on the model, so the 0.5 expected below shows that the
    // mesh's value is read when the map is made.
    exec(QStringLiteral("UPDATE MALHA SET MALDIFERENCARN = 0.5 WHERE MALID = 1"));
    a.executaMapa = [](TdlgSurferMapaTransporte& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Saída para o Surfer");
        d.chkMapaBase->setChecked(false);
        d.chkUsaRNProjeto_Surfer->setChecked(true);
        // The dialog is not shown, but its own handler runs, so its checks of the choices are part
        // of this test.
        return d.btnChamaSurferClick();
    };
    selecionaLinhas(2, 2);
    a.btnsurferConcentracao->click();
    ASSERT_EQ(camadas.size(), 1u);
    EXPECT_EQ(camadas[0].titulo, "Iso-Con");
    EXPECT_EQ(camadas[0].numPontos, 15);
    // The focused time is 1200 s, j = 2, where the values go from 1 + 2 = 3 to 15 + 2 = 17.
    EXPECT_DOUBLE_EQ(camadas[0].minimo, 3);
    EXPECT_DOUBLE_EQ(camadas[0].maximo, 17);
    EXPECT_EQ(finais, std::vector<bool>{true});
    EXPECT_EQ(referencias, std::vector<double>{0.5}); // "Adota RN de Projeto"
    QFile f(scratch.path(QStringLiteral("CONCENTRACAO.TXT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One heading line and one line for each of the 15 nodes.
    ASSERT_EQ(l.size(), 16);
    EXPECT_EQ(l[0].toStdString(), "X,Y,C");
    // The module's Surfer object would outlast the test, so it is dropped here together with the
    // hold it has on this map application.
    DefineSurferDoModulo(nullptr);
    delete corvane::MapViewer::forApplication(servidor); // the viewer the map program showed
}

TEST_F(ResultadosTransporte, TheMapDialogChecksItsChoicesInOrder)
{
    TdlgSurferMapaTransporte d(nullptr);
    // Turns the outcome into a text that can be compared: the message of a refusal, "kept open"
    // when the handler returns false, and an empty string when the choices are accepted.
    const auto mensagem = [&d]() -> std::string {
        try {
            return d.btnChamaSurferClick() ? "" : "kept open";
        } catch (const std::exception& x) {
            return x.what();
        }
    };
    d.prepara(1, 2, {QStringLiteral("OD")}, {QStringLiteral("0")}, 0, 1, QString(), QString());
    EXPECT_EQ(mensagem(), "Selecione pelo menos um tipo de valor para se desenhar a isolinha.");
    // With the isolines off, the value type is no longer asked for. With the base map off as well
    // there is nothing left to draw, and that is the next refusal.
    d.chkIsolinhas->setChecked(false);
    d.chkMapaBase->setChecked(false);
    EXPECT_EQ(mensagem(), "Selecione o tipo de visualização a ser feita.");
    d.chkMapaBase->setChecked(true);
    d.chkDefineLImites->setChecked(true);
    // Equal limits are refused, 5 against 5, so the minimum must be strictly smaller. Once X is
    // put right at 6, the same click gets as far as the Y limits, which shows that X is checked
    // first.
    d.txtXminimo->setText(QStringLiteral("5"));
    d.txtXmaximo->setText(QStringLiteral("5"));
    EXPECT_EQ(mensagem(), "O X mínimo do mapa deve ser menor que o X máximo.");
    d.txtXmaximo->setText(QStringLiteral("6"));
    EXPECT_EQ(mensagem(), "O Y mínimo do mapa deve ser menor que o Y máximo.");
    d.txtYMaximo->setText(QStringLiteral("1"));
    EXPECT_EQ(mensagem(), "");
    // Kind 0, target time without its value.
    d.prepara(1, 0, {}, {QStringLiteral("0")}, 0, 1, QString(), QString());
    // The isolines were turned off further up, so they are ticked here explicitly: the target
    // value belongs to them.
    d.chkIsolinhas->setChecked(true);
    d.rgrTipoIsolinhaEuleriano[2]->setChecked(true);
    EXPECT_TRUE(d.rgrTemposSaida[2]->isChecked()); // forced to days
    EXPECT_EQ(mensagem(), "A concentração alvo deve ser preenchida.");
}

// The alternative base map is no choice of an animation: its row goes, the
// caption with the field; a map and a probability map offer both.
TEST_F(ResultadosTransporte, TheAlternativeBaseMapRowGoesWithItsCaptionInAnAnimation)
{
    TdlgSurferMapaTransporte d(nullptr);
    QLabel* rotulo = nullptr;
    // The caption is found by its text among all labels of the dialog. The assertion after the
    // loop guards the uses of the pointer.
    for (QLabel* l : d.findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Mapa base alternativo"))
            rotulo = l;
    ASSERT_NE(rotulo, nullptr);
    // Tag 2 is the animation. One dialog goes through 2, 1, 2 and 3, so the row has to come back
    // after it was hidden, not just stay away.
    for (const int tag : {2, 1, 2, 3}) {
        d.prepara(tag, 0, {}, {QStringLiteral("0"), QStringLiteral("600")}, 0, 2, QString(), QString());
        // isHidden() is used because this dialog is never shown: isVisible() would be false for
        // every field in it, hidden or not.
        EXPECT_EQ(d.txtArqMapaBaseAlternativo->isHidden(), tag == 2) << tag;
        EXPECT_EQ(rotulo->isHidden(), tag == 2) << tag;
    }
}

// The map's limits take typing only while "Define Limites do Mapa" is
// ticked: unticked, each of them is disabled and a key typed in it is lost.
TEST_F(ResultadosTransporte, TheMapLimitsAreDisabledWhileTheirBoxIsUnticked)
{
    TdlgSurferMapaTransporte d(nullptr);
    d.prepara(1, 0, {}, {QStringLiteral("0")}, 0, 1, QString(), QString());
    d.show();
    // The alternative base map's field is in the list too, so it follows the same box as the four
    // limits.
    const std::vector<QLineEdit*> limites = {d.txtXminimo, d.txtXmaximo, d.txtYMinimo, d.txtYMaximo,
                                             d.txtArqMapaBaseAlternativo};
    // The first pass checks the state that prepara() leaves: setChecked(false) on a box already
    // unticked sends no signal that could disable the fields. The last pass checks that unticking
    // disables them again.
    for (const bool marcado : {false, true, false}) {
        d.chkDefineLImites->setChecked(marcado);
        for (QLineEdit* e : limites) {
            SCOPED_TRACE(e->objectName().toStdString() + (marcado ? " ticked" : " unticked"));
            EXPECT_EQ(e->isEnabled(), marcado);
            // clear() works on a disabled field as well, so the "7" typed in the ticked pass
            // cannot remain and spoil the last one.
            e->clear();
            e->setFocus();
            QTest::keyClicks(e, QStringLiteral("7"));
            EXPECT_EQ(e->text(), marcado ? QStringLiteral("7") : QString());
        }
    }
}

TEST_F(ResultadosTransporte, TheGraphDialogChecksItsChoicesInOrder)
{
    TdlgGrapherPerfilTransporte d(nullptr);
    // Gives the text of a refusal or an empty string. The handler's own result is dropped here, so
    // the case where it returns false is checked by a direct call further down.
    const auto mensagem = [&d]() -> std::string {
        try {
            d.btnChamaGrapherClick();
        } catch (const std::exception& x) {
            return x.what();
        }
        return "";
    };
    d.prepara(2, {QStringLiteral("OD"), QStringLiteral("DBO")}, true);
    EXPECT_EQ(mensagem(), "Selecione pelo menos um tipo de valor para se desenhar a isolinha.");
    // One ticked substance satisfies the first check, and the same click then stops at the missing
    // node.
    d.cmbTipoConcEst->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(mensagem(), "Selecione um nó.");
    // The station is passed with false and so starts among those not chosen. That is why the
    // dialog refuses until it is moved across by the button.
    d.prepara(0, {}, false, {{QStringLiteral("A"), false}});
    EXPECT_EQ(mensagem(), "Selecione uma estação.");
    d.grdEstNaoSel->setCurrentRow(0);
    d.btnSelecionaEstacaoClick();
    EXPECT_EQ(d.estacoesSelecionadas(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(mensagem(), "O nome do arquivo é de preenchimento obrigatório.");
    // The folder "falta" is not created, and the message must name the folder and not the whole
    // file path.
    d.txtArquivoPerfil->setText(scratch.path(QStringLiteral("falta/serie.txt")));
    EXPECT_EQ(QString::fromStdString(mensagem()),
              QStringLiteral("O caminho %1 não existe.").arg(scratch.path(QStringLiteral("falta"))));
    const QString existe = scratch.path(QStringLiteral("serie.txt"));
    // The file has to exist before the click, or the question about overwriting would not be
    // asked.
    escreve(existe);
    d.txtArquivoPerfil->setText(existe);
    QStringList perguntas;
    // Answers no in place of a message box and keeps the question. The handler must then return
    // false without an exception, having asked exactly once.
    d.pergunta = [&perguntas](const QString& p) {
        perguntas << p;
        return false;
    };
    EXPECT_FALSE(d.btnChamaGrapherClick());
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("O arquivo %1 já existe. Deseja sobrescreve-lo?").arg(existe)});
    // Kinds 4 and 6 have their only substance checked.
    d.prepara(4, {QStringLiteral("Salinidade")}, false);
    EXPECT_EQ(d.itensMarcados(), std::vector<bool>{true});
}

} // namespace
