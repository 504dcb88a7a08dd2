// The table buttons of the sediment window's results: a station's series
// and a node's series shown in the result window ("result.cds" in the
// scratch folder), and their refusals without a station or a node.
#include "JanelaSedFixture.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "PaginaEstacoesSed.h"
#include "PaginasSed.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TextFileLines.h"

#include <QComboBox>
#include <QTableWidget>

namespace {

using namespace sedtest;
using editortest::Caixas;

// Base of the result tests. Each test replaces the page's mostraResultado with a function that
// notes the title and the kind number, so no result window has to open, and then reads what the
// page wrote from "result.cds" with tabela().
class TabelasSed : public JanelaSed {
protected:
    // The station's name has blanks around it on purpose: the title expected later is "Resultado
    // da estação A", without them. Its number 1 goes with the series file EMS00001.CDS.
    void linhas() override
    {
        modelo(1, QStringLiteral("OK"));
        exec(
            QStringLiteral("INSERT INTO ESTACAOMODSED (EMSID, MSDID, EMSNOME, MALID, NONUMERO, EMSNUMERO, "
                           "EMSCOORDENADAX, EMSCOORDENADAY) VALUES (1, 1, ' A ', 1, 7, 1, 20, 10)"));
    }
    // The base SetUp runs first because it gives the folder in base. The scratch folder is then
    // created and made the current one before a test writes a table there.
    void SetUp() override
    {
        JanelaSed::SetUp();
        rascunho = base + QStringLiteral("Rascunho");
        QDir().mkpath(rascunho);
        setDiretorioRascunho(rascunho);
    }
    // Loads the file anew at each call. The pages write each table to the same name, so a test has
    // to call this again after each one, and a table already loaded keeps the earlier contents.
    std::unique_ptr<corvane::ClientDataSet> tabela()
    {
        auto t = std::make_unique<corvane::ClientDataSet>();
        t->loadFromFile(rascunho + QStringLiteral("/result.cds"));
        return t;
    }
    QString rascunho;
    // Title and kind of each table shown, in order; its size also tells whether a refused request
    // showed anything.
    std::vector<std::pair<QString, int>> mostrados;
};

TEST_F(TabelasSed, StationAndNodeTables)
{
    // The station's series file: one formula (Meyer-Peter), two times.
    {
        QDir().mkpath(DiretorioResultados(QStringLiteral("sed1")));
        corvane::ClientDataSet d;
        for (const char* c : {"TEMPO", "HCORR_MP", "QSRX_MP", "QSRY_MP"})
            d.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
        d.createDataSet();
        d.appendRows(2);
        // Column 0 is the time in milliseconds, 0 and 3600000, and the other three columns hold
        // 0.5.
        for (int i = 0; i < 2; ++i)
            for (int c = 0; c < 4; ++c)
                d.setFloatAt(i, c, c == 0 ? 3600000.0 * i : 0.5);
        d.saveToFile(DiretorioResultados(QStringLiteral("sed1")) + QStringLiteral("EMS00001.CDS"));
    }
    abre();
    vaiPara(1);
    // Collects the texts of the message boxes, so that refusals can be checked without a user.
    Caixas caixas;
    auto* estacoes = w->paginaEstacoes();
    estacoes->mostraResultado = [&](const QString& t, int k) { mostrados.push_back({t, k}); };
    estacoes->VePerfil();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].first, "Resultado da estação A");
    EXPECT_EQ(mostrados[0].second, 18);
    auto t = tabela();
    EXPECT_EQ(t->rowCount(), 2u);
    EXPECT_EQ(t->field(1).fieldName(), "DELTAH_MP");

    // The node table at the selected times (one selected row: every time).
    auto* r = w->paginaResultados();
    r->mostraResultado = [&](const QString& t, int k) { mostrados.push_back({t, k}); };
    r->MostraTempos({0, 3600, 7200}, QDateTime());
    std::vector<double> lidos;
    // Stands in for the results file and notes which times are asked for. The arrays hold one
    // value for each of the 15 nodes, and q = (3, 4) gives a modulus of 5, the value expected in
    // the table.
    r->leResultado = [&](double tempo) {
        lidos.push_back(tempo);
        TResultadoEspacialMS s;
        s.dh.assign(15, 0.25);
        s.qx.assign(15, 3);
        s.qy.assign(15, 4);
        return s;
    };
    // Both the index and the typed text are cleared, since the box is editable and either could
    // name a node. The refusal has to come before any result is read, hence the check that lidos
    // is empty.
    r->cmbNoNodal->setCurrentIndex(-1);
    r->cmbNoNodal->setEditText(QString());
    r->VeNoNodal();
    EXPECT_EQ(caixas.textos.back(), "Selecione um nó.");
    EXPECT_TRUE(lidos.empty());
    EXPECT_EQ(r->cmbNoNodal->count(), 15) << "the mesh's nodes";
    r->cmbNoNodal->setEditText(QStringLiteral("7"));
    r->VeNoNodal();
    EXPECT_EQ(lidos, std::vector<double>({0, 3600, 7200}));
    ASSERT_EQ(mostrados.size(), 2u);
    EXPECT_EQ(mostrados[1].first, "Resultado da série nodal do nó 7");
    t = tabela();
    ASSERT_EQ(t->rowCount(), 3u);
    // Last time, third column: the modulus of (3, 4).
    EXPECT_DOUBLE_EQ(t->floatAt(2, 2), 5.0);
    // Rows 2 and 3 selected: those two times.
    lidos.clear();
    // In multi-selection mode the second selectRow adds to the first; in the other modes it would
    // replace it and only 7200 would stay selected.
    r->vieResult->clearSelection();
    r->vieResult->setSelectionMode(QAbstractItemView::MultiSelection);
    r->vieResult->selectRow(1);
    r->vieResult->selectRow(2);
    r->VeNoNodal();
    EXPECT_EQ(lidos, std::vector<double>({3600, 7200}));

    // Without stations the station table is refused.
    ExecutaSql(conn(), QStringLiteral("DELETE FROM ESTACAOMODSED"));
    // The page's query still holds the station after the DELETE, so it has to be run again before
    // the refusal can be seen.
    estacoes->sqlEstacao.Requery();
    estacoes->VePerfil();
    EXPECT_EQ(caixas.textos.back(), "Selecione antes uma estação");
    // The three are the station table and the two node tables above; the refused call added none.
    EXPECT_EQ(mostrados.size(), 3u) << "no table shown";
}

} // namespace

#include <QApplication>
#include <QImage>
#include "DialogoGraficoSed.h"
#include "EditNum.h"
#include "GraphProgram.h"
#include "GraphViewer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

// Adds a second station and a model with two van Rijn formulas, so that curves, columns and
// sections over more than one station and formula can be checked.
class GraficoSed : public TabelasSed {
protected:
    // The inherited rows come first because the updates change them. Station 1 is renamed to a
    // plain 'A', which the exact search in the dialog's list needs. Meyer-Peter is switched off so
    // that its check box can be tested as disabled.
    void linhas() override
    {
        TabelasSed::linhas();
        exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDMEYERPETER='F', MSDVANRIJN2007='T', MSDVANRIJN='T'"));
        exec(QStringLiteral("UPDATE ESTACAOMODSED SET EMSNOME='A'"));
        exec(
            QStringLiteral("INSERT INTO ESTACAOMODSED (EMSID, MSDID, EMSNOME, MALID, NONUMERO, EMSNUMERO, "
                           "EMSCOORDENADAX, EMSCOORDENADAY) VALUES (2, 1, 'B', 1, 9, 2, 40, 10)"));
    }
    // Station e's series of formulas 3 and 7 at three times.
    void estacao(int e)
    {
        QDir().mkpath(DiretorioResultados(QStringLiteral("sed1")));
        corvane::ClientDataSet d;
        // The fields of formula 7 stand before those of formula VR, and each formula has the
        // height and the two components of q.
        for (const char* c : {"TEMPO", "HCORR_V7", "QSRX_V7", "QSRY_V7", "HCORR_VR", "QSRX_VR", "QSRY_VR"})
            d.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
        d.createDataSet();
        d.appendRows(3);
        // All values but the time are 0.1 e, so station 2 carries twice the values of station 1.
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < 7; ++c)
                d.setFloatAt(i, c, c == 0 ? 3600000.0 * i : 0.1 * e);
        // The station number is padded with zeros to five digits: station 2 gives EMS00002.CDS.
        d.saveToFile(DiretorioResultados(QStringLiteral("sed1")) +
                     QStringLiteral("EMS%1.CDS").arg(e, 5, 10, QChar('0')));
    }
};

TEST_F(GraficoSed, StationGraphFromTheWindow)
{
    estacao(1);
    estacao(2);
    abre();
    vaiPara(1);
    Caixas caixas;
    w->paginaResultados()->MostraTempos({0, 3600, 7200}, QDateTime());
    QStringList vistos;
    // Takes the place of running the dialog: the function sets the controls as a user would and
    // returns what aceita() gives, true meaning that the graph is to be made.
    w->executaDialogoGrapher = [&](TdlgGrapherPerfilSed& d) {
        vistos << d.txtArquivoPerfil->text();
        // Nothing to plot, then Delta h and the modulus of van Rijn (1984) for both stations.
        d.chkHCorrigido->setChecked(false);
        // With Delta h unticked there is no variable left, so the dialog refuses and its message
        // becomes the first in caixas.
        EXPECT_FALSE(d.aceita());
        d.chkHCorrigido->setChecked(true);
        d.chkModulovazaoSolida->setChecked(true);
        for (QCheckBox* c : d.chkFormulas)
            c->setChecked(false);
        d.chkFormulas[0]->setChecked(true);
        EXPECT_TRUE(d.chkFormulas[0]->isEnabled());
        EXPECT_FALSE(d.chkFormulas[1]->isEnabled()) << "Meyer-Peter is not computed";
        // A click moves the current station to the other list, so row 0 is a new one at each turn
        // and the loop ends when the list is empty.
        while (d.grdEstNaoSel->count() > 0) {
            d.grdEstNaoSel->setCurrentRow(0);
            d.btnSelecionaEstacao->click();
        }
        return d.aceita();
    };
    std::shared_ptr<corvane::GraphApplication> feito;
    // The factory hands the graph program an object that records its calls, and the test keeps a
    // share of it to read them afterwards. It refers to the local feito, so it is taken out again
    // as soon as the click is over.
    corvane::GraphProgram::setFactory([&] {
        feito = std::make_shared<corvane::GraphApplication>();
        return feito;
    });
    w->paginaEstacoes()->btnGrapherPerfil->click();
    corvane::GraphProgram::setFactory({});
    ASSERT_EQ(vistos.size(), 1) << caixas.textos.join('|').toStdString();
    EXPECT_EQ(vistos[0], rascunho + "/ESTACOES.TXT");
    EXPECT_EQ(caixas.textos.value(0), "Selecione uma variável a ser plotada.");
    ASSERT_TRUE(feito);
    const QString chamadas = feito->callTexts().join('\n');
    // Columns count from 1: four of time, then five per formula for each station. Station A has
    // formula 7 in 5 to 9 and van Rijn 1984 in 10 to 14, so its Delta h is 10 and its modulus 12.
    // Station B starts ten columns later, at 20 and 22. The file keeps the columns of formula 7
    // although only the other one is ticked.
    for (const char* c :
         {"Name = Delta-h_vRijn-84 :A", "YCol = 10", "YCol = 12", "YCol = 20", "YCol = 22", "Name = Qs_vRijn-84 :B"})
        EXPECT_TRUE(chamadas.contains(QString::fromUtf8(c))) << c << "\n" << chamadas.toStdString();
    QStringList l;
    ASSERT_TRUE(readUserTextLines(rascunho + "/ESTACOES.TXT", l));
    // The header and one line for each of the three times.
    EXPECT_EQ(l.size(), 4);

    // The node graph: the "Série Nodal" node joins the list once.
    auto* r = w->paginaResultados();
    r->cmbNoNodal->setEditText(QStringLiteral("7"));
    w->executaDialogoGrapher = [&](TdlgGrapherPerfilSed& d) {
        EXPECT_EQ(d.pontos(), QStringList({"7"}));
        return false;
    };
    // The second call with node 7 must not add it again. The function returns false, so the dialog
    // counts as cancelled, yet its list of nodes lives on and node 9 joins it below.
    w->SaidaGrapher(true);
    w->SaidaGrapher(true);
    r->cmbNoNodal->setEditText(QStringLiteral("9"));
    w->executaDialogoGrapher = [&](TdlgGrapherPerfilSed& d) {
        EXPECT_EQ(d.pontos(), QStringList({"7", "9"}));
        return false;
    };
    w->SaidaGrapher(true);
}

// The graph dialog as a window's showing leaves it: the time series, every
// formula the model computes ticked, so that accepting it at once draws the
// Delta h curves of both formulas at both stations. Without a formula it
// says so instead of opening an empty graph. The legend's columns come from
// its entries by real division: three entries take two columns.
TEST_F(GraficoSed, DefaultGraphDrawsItsCurves)
{
    estacao(1);
    estacao(2);
    abre();
    vaiPara(1);
    Caixas caixas;
    w->paginaResultados()->MostraTempos({0, 3600, 7200}, QDateTime());
    std::shared_ptr<corvane::GraphApplication> feito;
    corvane::GraphProgram::setFactory([&] {
        feito = std::make_shared<corvane::GraphApplication>();
        return feito;
    });
    const auto todasEstacoes = [](TdlgGrapherPerfilSed& d) {
        while (d.grdEstNaoSel->count() > 0) {
            d.grdEstNaoSel->setCurrentRow(0);
            d.btnSelecionaEstacao->click();
        }
    };
    // Takes the curve names out of the recorded calls, in the order they were made. It gives an
    // empty list when no graph was created, so it can be called before feito is checked.
    const auto curvas = [&] {
        QStringList nomes;
        for (const QString& c : feito ? feito->callTexts() : QStringList())
            if (c.contains(QStringLiteral("Name = ")))
                nomes << c.section(QStringLiteral("Name = "), 1);
        return nomes;
    };
    w->executaDialogoGrapher = [&](TdlgGrapherPerfilSed& d) {
        // These are the states the window must set by itself; only the stations are chosen here
        // before accepting.
        EXPECT_TRUE(d.rgrSerieTemporal->isChecked());
        EXPECT_EQ(d.bokEixos->currentIndex(), 0);
        EXPECT_EQ(d.bokParamSelecao->currentIndex(), 0);
        todasEstacoes(d);
        return d.aceita();
    };
    w->paginaEstacoes()->btnGrapherPerfil->click();
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join('|').toStdString();
    // Curves go station by station, and within a station in the order of the dialog's check boxes,
    // 1984 before 2007. The columns of the file have the formulas the other way round.
    EXPECT_EQ(curvas(), QStringList({"Delta-h_vRijn-84 :A", "Delta-h_vRijn_07 :A", "Delta-h_vRijn-84 :B",
                                     "Delta-h_vRijn_07 :B"}));
    // "sed_grafico_padrao.png": the graph program's window at 1366x768, in the test's folder.
    {
        // The block ends the viewer's life before feito is reset below.
        corvane::GraphViewer janelaGrafico(feito, feito.get());
        janelaGrafico.refresh();
        janelaGrafico.resize(1366, 768);
        janelaGrafico.show();
        QApplication::processEvents();
        EXPECT_TRUE(janelaGrafico.grab().toImage().save(QStringLiteral("sed_grafico_padrao.png")));
    }

    // No formula ticked: the message, and no graph.
    feito.reset();
    w->executaDialogoGrapher = [&](TdlgGrapherPerfilSed& d) {
        for (QCheckBox* c : d.chkFormulas)
            c->setChecked(false);
        return d.aceita();
    };
    w->paginaEstacoes()->btnGrapherPerfil->click();
    EXPECT_EQ(caixas.textos.value(0), "Selecione um método de cálculo.");
    EXPECT_FALSE(feito);

    // Shown again, the window ticks the boxes again; three curves of one
    // station make a legend of two columns.
    w->close();
    // Reopening the window must undo the unticking done just above. The model is then chosen and
    // the times listed again before the dialog is used.
    w->show();
    vaiPara(1);
    w->paginaResultados()->MostraTempos({0, 3600, 7200}, QDateTime());
    w->executaDialogoGrapher = [&](TdlgGrapherPerfilSed& d) {
        EXPECT_TRUE(d.chkFormulas[0]->isChecked() && d.chkFormulas[5]->isChecked());
        d.chkFormulas[5]->setChecked(false);
        d.chkDeltaZ->setChecked(true);
        d.chkModulovazaoSolida->setChecked(true);
        // The dialog may still hold the stations chosen at an earlier opening, so the list is
        // emptied first and then just one station is taken.
        while (d.grdEstSel->count() > 0) {
            d.grdEstSel->setCurrentRow(0);
            d.btnDesselecionaEstacao->click();
        }
        d.grdEstNaoSel->setCurrentRow(0);
        d.btnSelecionaEstacao->click();
        return d.aceita();
    };
    w->paginaEstacoes()->btnGrapherPerfil->click();
    // Delta h is still ticked by default, so with Delta z and the modulus there are three
    // variables, for one formula and one station.
    EXPECT_EQ(curvas().size(), 3) << curvas().join('|').toStdString();
    ASSERT_TRUE(feito);
    const QStringList colunas = feito->callTexts().filter(QStringLiteral("ColumnCount"));
    ASSERT_FALSE(colunas.isEmpty());
    EXPECT_TRUE(colunas.front().endsWith(QStringLiteral("= 2"))) << colunas.join('|').toStdString();
    corvane::GraphProgram::setFactory({});
}

// The section discharge through stations A (20, 10) and B (40, 10) as the
// window writes it: reversing the list keeps it when the angle is given and
// changes its sign with the default angle, from the first to the last station.
TEST_F(GraficoSed, SectionDischargeByTheOrderAndTheAngle)
{
    estacao(1);
    estacao(2);
    abre();
    vaiPara(1);
    Caixas caixas;
    w->paginaResultados()->MostraTempos({0, 3600, 7200}, QDateTime());
    // The graph itself is not looked at in this test, only the text file written for it, so nobody
    // keeps the object.
    corvane::GraphProgram::setFactory([] { return std::make_shared<corvane::GraphApplication>(); });
    // The last column (the total discharge) of the last time.
    const auto vazao = [&](bool invertida, bool defineAngulo) {
        w->executaDialogoGrapher = [&](TdlgGrapherPerfilSed& d) {
            d.rgrVazaoSecao->setChecked(true);
            for (QCheckBox* c : d.chkFormulas)
                c->setChecked(false);
            d.chkFormulas[0]->setChecked(true);
            d.chkDefineAngulo->setChecked(defineAngulo);
            d.txtAnguloFluxo->setValue(30);
            // Stations left from the call before would keep their old places, so they are all put
            // back before the new order is built.
            while (d.grdEstSel->count() > 0) {
                d.grdEstSel->setCurrentRow(0);
                d.btnDesselecionaEstacao->click();
            }
            const QStringList ordem = invertida ? QStringList({"B", "A"}) : QStringList({"A", "B"});
            // The order of the clicks is the order of the section, which the check on pontos()
            // confirms before accepting.
            for (const QString& e : ordem) {
                const auto achados = d.grdEstNaoSel->findItems(e, Qt::MatchExactly);
                if (achados.isEmpty())
                    return false;
                d.grdEstNaoSel->setCurrentItem(achados.front());
                d.btnSelecionaEstacao->click();
            }
            EXPECT_EQ(d.pontos(), ordem);
            return d.aceita();
        };
        w->paginaEstacoes()->btnGrapherPerfil->click();
        QStringList l;
        EXPECT_TRUE(readUserTextLines(rascunho + "/ESTACOES.TXT", l));
        // An unreadable or empty file gives 0, which the check on the size of ida then reports.
        return l.isEmpty() ? 0.0 : l.last().section(',', -1).toDouble();
    };
    for (const bool defineAngulo : {true, false}) {
        SCOPED_TRACE(defineAngulo ? "angle given" : "default angle");
        const double ida = vazao(false, defineAngulo), volta = vazao(true, defineAngulo);
        // A discharge of zero would pass both comparisons below, as 0 equals -0, so it has to be
        // clearly different from zero first.
        EXPECT_GT(std::abs(ida), 1) << caixas.textos.join('|').toStdString();
        // From A to B the section points along +X and from B to A along -X, so the default angle
        // turns by 180 degrees and the sign changes. With 30 given both times the angle stays and
        // so does the value. The tolerance is relative to the discharge.
        EXPECT_NEAR(volta, defineAngulo ? ida : -ida, 1e-9 * std::abs(ida));
    }
    corvane::GraphProgram::setFactory({});
}

} // namespace

namespace {

// Covers the table of all nodes at one time, first for one sediment and then for several classes,
// where the kind number and the columns change.
TEST_F(TabelasSed, ResultsOfTheFocusedTime)
{
    abre();
    vaiPara(1);
    auto* r = w->paginaResultados();
    r->mostraResultado = [&](const QString& t, int k) { mostrados.push_back({t, k}); };
    r->MostraTempos({0, 3600}, QDateTime());
    std::vector<double> lidos;
    r->leResultado = [&](double tempo) {
        lidos.push_back(tempo);
        TResultadoEspacialMS s;
        for (int n = 1; n <= 15; ++n) {
            s.dh.push_back(0.01 * n);
            s.qx.push_back(3);
            s.qy.push_back(4);
        }
        return s;
    };
    // The current cell decides the time, and row 1 is 3600. The list of times read shows that no
    // other one is loaded.
    r->vieResult->setCurrentCell(1, 0);
    r->VeMapas();
    EXPECT_EQ(lidos, std::vector<double>({3600}));
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].second, 17) << "per formula";
    EXPECT_TRUE(mostrados[0].first.startsWith("Resultado do tempo 3600"));
    auto t = tabela();
    ASSERT_EQ(t->rowCount(), 15u);
    ASSERT_EQ(t->fieldCount(), 6);
    EXPECT_EQ(t->field(2).fieldName(), "SED");
    EXPECT_EQ(t->field(3).fieldName(), "DELTAH_MP");
    EXPECT_EQ(t->field(5).fieldName(), "NO");
    // Rows count from 0 and follow the node numbers, so row 6 is node 7: its Delta h is 0.01 * 7 =
    // 0.07 and its modulus, from (3, 4), is 5.
    EXPECT_DOUBLE_EQ(t->floatAt(6, 0), 10) << "node 7 at x = 10";
    EXPECT_NEAR(t->floatAt(6, 3), 0.07, 1e-12);
    EXPECT_DOUBLE_EQ(t->floatAt(6, 4), 5);

    // Several classes: one discharge module per class, kind 22.
    ExecutaSql(conn(), QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDTIPOMODELO = 0"));
    ExecutaSql(conn(), QStringLiteral("INSERT INTO CLASSESEDIMENTO (CLSID, MSDID, CLSNOME) VALUES (11, 1, 'fina'), "
                                      "(12, 1, 'grossa')"));
    r->leResultado = [&](double) {
        TResultadoEspacialMS s;
        // Delta h has one value per node, but q has one per node and class, with the class running
        // fastest. Node 7 of 'grossa' is at index 6 * 2 + 1 = 13 and holds (2, 0), hence the
        // modulus 2 checked at the end.
        for (int n = 1; n <= 15; ++n) {
            s.dh.push_back(0.01 * n);
            for (int c = 0; c < 2; ++c) {
                s.qx.push_back(c + 1.0);
                s.qy.push_back(0);
            }
        }
        return s;
    };
    r->VeMapas();
    ASSERT_EQ(mostrados.size(), 2u);
    EXPECT_EQ(mostrados[1].second, 22);
    t = tabela();
    ASSERT_EQ(t->fieldCount(), 6);
    EXPECT_EQ(t->field(2).fieldName(), "NO");
    EXPECT_EQ(t->field(5).fieldName(), "QSR_grossa");
    EXPECT_DOUBLE_EQ(t->floatAt(6, 5), 2);
}

} // namespace

#include "EsperaModelo.h"
#include "PlainButtons.h"

namespace {

// A wait window that cancels at a given step.
class EsperaFalsa : public TEsperaModelo {
public:
    // With -1 the wait never reports a cancel, because the count of steps starts at 0. A
    // configurado of -1 means that configura was not called.
    int cancelaNoPasso = -1, passos = 0, configurado = -1;
    QStringList textos;
    void configura(int p) override { configurado = p; }
    void passo(const QString& t, int) override
    {
        textos << t;
        ++passos;
    }
    // True only while the count is exactly at the chosen step, so a caller has to ask before it
    // moves on to the next one.
    bool cancelado() const override { return passos == cancelaNoPasso; }
    void fecha() override {}
};

// Follows the filter rows as they are added and removed, then the share of times at which the
// filter holds, and last a cancelled run.
TEST_F(TabelasSed, OccurrenceRowsAndTable)
{
    abre();
    vaiPara(1);
    auto* r = w->paginaResultados();
    r->mostraResultado = [&](const QString& t, int k) { mostrados.push_back({t, k}); };
    // Both lists are replaced before the first row is inserted, because the combo boxes of a row
    // offer these names.
    r->variaveisFiltro = [] { return QStringList{"Delta-h Nielsen", "V.Sólida Nielsen"}; };
    r->legendasFormulas = [] { return QStringList{"Nielsen"}; };
    r->MostraTempos({0, 3600, 7200, 10800}, QDateTime());
    const std::vector<double> dh{0.1, -0.2, 0.3, 0.0};
    r->leResultado = [&](double tempo) {
        TResultadoEspacialMS s;
        // The time picks the value: 7200 / 3600 = 2 gives 0.3. All nodes share it, so any row of
        // the table can be checked.
        s.dh.assign(15, dh[static_cast<std::size_t>(tempo / 3600)]);
        s.qx.assign(15, 0);
        s.qy.assign(15, 0);
        return s;
    };
    // Two rows, then one removed: "Delta-h Nielsen" > 0 remains, its link empty.
    r->InsereFiltro();
    r->InsereFiltro();
    // "E" links the first row to the second. When the second goes there is nothing left to link,
    // and the cell has to be emptied.
    EXPECT_EQ(r->vieFiltro->item(0, 3)->text(), "E");
    EXPECT_EQ(qobject_cast<QComboBox*>(r->vieFiltro->cellWidget(1, 1))->currentText(), ">");
    EXPECT_EQ(qobject_cast<QComboBox*>(r->vieFiltro->cellWidget(1, 0))->currentText(), "Delta-h Nielsen");
    r->vieFiltro->setCurrentCell(1, 0);
    r->RemoveFiltro();
    EXPECT_TRUE(r->vieFiltro->item(0, 3)->text().isEmpty());
    EXPECT_TRUE(r->btnRemoveFiltro2d->isEnabled());

    auto espera = std::make_shared<EsperaFalsa>();
    // The wait window is set for the whole program, not for this page, so it is taken out again
    // with nullptr once the cancel has been tested.
    DefineEsperaModelo(espera);
    r->VeResultadoProbabilidade();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0], std::make_pair(QStringLiteral("Resultado de % Ocorrência"), 26));
    // Four times are read but the wait is set up with 3, one less than their number.
    EXPECT_EQ(espera->configurado, 3);
    EXPECT_EQ(espera->textos.value(1), "Recuperando valores no tempo: 3600.0000");
    auto t = tabela();
    ASSERT_EQ(t->fieldCount(), 4);
    EXPECT_EQ(t->field(2).fieldName(), "PROBABILIDADE");
    // Delta h is 0.1, -0.2, 0.3 and 0.0 over the four times. Only 0.1 and 0.3 are above 0, as the
    // comparison is strict, so 2 of 4 gives 50 %.
    EXPECT_DOUBLE_EQ(t->floatAt(6, 2), 50);

    // A cancel at the second time shows no table.
    espera->passos = 0;
    espera->cancelaNoPasso = 2;
    r->VeResultadoProbabilidade();
    EXPECT_EQ(mostrados.size(), 1u);
    DefineEsperaModelo(nullptr);

    // Removing the last row leaves the filter empty, and the button to remove rows has to go off
    // with it.
    r->vieFiltro->setCurrentCell(0, 0);
    r->RemoveFiltro();
    EXPECT_FALSE(r->btnRemoveFiltro2d->isEnabled());
}

} // namespace

#include "DialogoMapaSed.h"

namespace {

TEST_F(TabelasSed, MapDialogOpeningReadsTheProject)
{
    abre();
    vaiPara(1);
    // 'grossa' is inserted before 'fina' on purpose: the list expected below is not in the order
    // of insertion.
    ExecutaSql(conn(), QStringLiteral("INSERT INTO CLASSESEDIMENTO (CLSID, MSDID, CLSNOME) VALUES (12, 1, 'grossa'), "
                                      "(11, 1, 'fina')"));
    const int malid = w->IdMalha();
    // Two 9-node quadrilaterals.
    ExecutaSql(conn(), QStringLiteral("DELETE FROM ELEMENTO WHERE MALID=:M"), {{QStringLiteral("M"), malid}});
    for (int e : {1, 2})
        ExecutaSql(conn(),
                   QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, "
                                  "ELENO6, ELENO7, ELENO8, ELENO9) VALUES (:M, :E, 1, 2, 3, 4, 5, 6, 7, 8, 9)"),
                   {{QStringLiteral("M"), malid}, {QStringLiteral("E"), e}});
    TPreparoMapaSed p = LePreparoMapaSed(conn(), 1, malid);
    EXPECT_EQ(p.classes, QStringList({"fina", "grossa"}));
    EXPECT_FALSE(p.temTriangulo);
    // A zero in ELENO7 marks a triangle. One such element out of two is enough to turn the flag
    // on.
    ExecutaSql(conn(), QStringLiteral("UPDATE ELEMENTO SET ELENO7=0 WHERE MALID=:M AND ELENUMERO=1"),
               {{QStringLiteral("M"), malid}});
    EXPECT_TRUE(LePreparoMapaSed(conn(), 1, malid).temTriangulo);
    ExecutaSql(conn(), QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MSDID=1, MDHFORMULATOLVIK=3"));
    // An UPDATE that matches no row raises no error, so the count makes sure that a hydrodynamic
    // model is really linked to model 1 before its formula is checked.
    const int hidro =
        ValorSql(conn(), QStringLiteral("SELECT COUNT(*) FROM MODELOHIDRODINAMICO WHERE MSDID=1")).toInt();
    ASSERT_GT(hidro, 0);
    EXPECT_EQ(LePreparoMapaSed(conn(), 1, malid).formulaHidro, 3);
}

} // namespace

#include "DialogoMapaSed.h"
#include "GridZv.h"
#include "TFrameAnimacao.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

// The node grids of the erosion limits, the continuation condition and the
// land boundary offer, first in their menus, the copy with the nodes' mesh
// coordinates; the map dialog's animation frame writes in Arial Narrow.
TEST_F(TabelasSed, NodeGridsCopyWithMeshCoordinates)
{
    abre();
    vaiPara(1);
    for (const char* nome : {"vieLimiteErosao", "grdCondContinuacao", "vieFronteiraTerra"}) {
        SCOPED_TRACE(nome);
        auto* g = w->findChild<TGridZv*>(QString::fromLatin1(nome));
        ASSERT_TRUE(g);
        ASSERT_TRUE(g->popupMenu());
        const QList<QAction*> itens = g->popupMenu()->actions();
        ASSERT_FALSE(itens.isEmpty());
        EXPECT_EQ(itens.front()->objectName(), QStringLiteral("popExportaComCoordMalha"));
        EXPECT_EQ(itens.front()->text(), QStringLiteral("Copiar tabela com &x,y,h,rh"));
        // Cleared for each grid, since the text copied from the one before would otherwise pass
        // the check for the next.
        QGuiApplication::clipboard()->clear();
        itens.front()->trigger();
        EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Coordenada_X\tCoordenada_Y")));
    }
    // The family shown is what this machine's fonts give for "Arial Narrow"
    // (itself, a metric twin such as Nimbus Sans Narrow, or the default face):
    // the same box given the same request tells.
    QFontComboBox* fonte = w->dlgSurferMapa().fraAnima->cmbFonte;
    QFontComboBox pedido;
    // The filters are copied before the font is asked for, because they decide which families the
    // box can offer.
    pedido.setFontFilters(fonte->fontFilters());
    pedido.setCurrentFont(QFont(QStringLiteral("Arial Narrow")));
    EXPECT_EQ(fonte->currentFont().family(), pedido.currentFont().family());
}

// The formula names of the map and graph dialogs show their ampersand: a
// single "&" in a button's text would underline the next letter instead.
TEST_F(TabelasSed, FormulaNamesShowTheirAmpersand)
{
    abre();
    QStringList textos;
    // The list type is spelled out because the two dialogs are of different classes and are
    // handled here through their common base.
    for (QDialog* d : std::initializer_list<QDialog*>{&w->dlgSurferMapa(), &w->dlgGrapherPerfil()})
        for (const QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
            if (qobject_cast<const QPushButton*>(b))
                continue; // push buttons keep their mnemonics
            textos << b->text();
            // The doubled ampersands are taken out first, so one that is left over is a mnemonic:
            // "Ackers && White" leaves none, "Ackers & White" would leave one.
            EXPECT_FALSE(QString(b->text()).remove(QStringLiteral("&&")).contains(QLatin1Char('&')))
                << b->text().toStdString();
        }
    // The texts of both dialogs are gathered in one list, so a name found twice is expected once
    // in each.
    for (const char* t : {"Ackers && White", "Engelund && Hansen", "Meyer-Peter && Müller"})
        EXPECT_EQ(textos.count(QString::fromUtf8(t)), 2) << t << " in both dialogs";
}

// The mesh choice lists the study's meshes under its caption, with the
// current one chosen, and can be cancelled.
TEST_F(TabelasSed, MeshChoiceListsTheStudysMeshes)
{
    // The fixture's meshes belong to the study, as an imported mesh does.
    ExecutaSql(conn(), QStringLiteral("UPDATE MALHA SET ESTID = 1"));
    abre();
    vaiPara(1);
    // The first turn cancels and the second accepts, with the same checks on what the dialog
    // shows.
    for (const bool aceita : {false, true}) {
        QStringList vistos, rotulos;
        QString atual;
        QSize tamanho;
        // The choice blocks in the dialog's own event loop, so the answer is queued beforehand and
        // runs once that loop starts. It notes what is shown in the locals of this turn and then
        // clicks the button that ends the dialog.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            tamanho = d->sizeHint();
            auto* cmb = d->findChild<QComboBox*>(QStringLiteral("cmbMalha"));
            ASSERT_TRUE(cmb);
            for (int i = 0; i < cmb->count(); ++i)
                vistos << cmb->itemText(i);
            atual = cmb->currentText();
            for (QLabel* l : d->findChildren<QLabel*>())
                rotulos << l->text();
            auto* b = d->findChild<QPushButton*>(aceita ? QStringLiteral("btnAceitaMalha")
                                                        : QStringLiteral("btnCancelaMalha"));
            ASSERT_TRUE(b);
            b->click();
        });
        // The window's own choice (the fixture's window answers for the user).
        TfrmModeloSedimentos propria;
        const int escolhida = propria.escolheMalha(1);
        // Accepting without touching the list returns 1, the mesh passed in; cancelling returns 0.
        EXPECT_EQ(escolhida, aceita ? 1 : 0);
        // Mesh 1 is "duas" and stands second, so the preselected entry is not simply the first of
        // the list.
        EXPECT_EQ(vistos, QStringList({"copia", "duas"}));
        EXPECT_EQ(atual, QStringLiteral("duas")) << "the current mesh chosen";
        EXPECT_EQ(rotulos, QStringList({"Malha"}));
        EXPECT_GE(tamanho.width(), 250);
    }
}

} // namespace
