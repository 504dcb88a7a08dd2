// The graph dialog of the result pages and the whole course of a graph: the
// dialog's preparation, its refusals in order, the lists, and the worksheet
// writer called before the recording graph program draws.
#include "GeraGraficoGrapher.h"

#include "DialogZv.h"
#include "EditNum.h"
#include "GraphProgram.h"
#include "Grapher.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "StrGdZv.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Presses the accept button's handler directly and turns a refusal into its text. An empty result
// means only that nothing was thrown: the dialog may have accepted or the user may have answered
// No, so callers need a second check to tell these apart.
QString refusa(TDialogoGrapherPerfil& d)
{
    try {
        d.btnChamaGrapherClick();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Members are destroyed in reverse order, so the dialog d goes before the window it was given, and
// the temporary folder outlives both. Each test adjusts the context c and then calls the
// preparation or the whole graph course with it.
class DialogoGrapher : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    QWidget janela;
    TDialogoGrapherPerfil d{&janela};
    // Stays empty until the factory runs, which lets a test prove that no graph program was
    // started.
    std::shared_ptr<corvane::GraphApplication> grapher;
    TGrapher app;
    std::vector<TPedidoPlanilha> pedidos;
    TContextoGrafico c;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        corvane::GraphProgram::setFactory([this] {
            grapher = std::make_shared<corvane::GraphApplication>();
            return grapher;
        });
        c.arquivoEstacoes = pasta.filePath(QStringLiteral("ESTACOES.TXT"));
        c.arquivoNos = pasta.filePath(QStringLiteral("NONODAL.TXT"));
        // The flag says whether a station starts in the selected list. The blank after A is
        // deliberate: the tests expect plain "A" back, so the preparation has to trim names.
        c.linhasEstacoes = {{QStringLiteral("A "), true}, {QStringLiteral("B"), false}, {QStringLiteral("C"), true}};
        // Node 1 sits at (0, 0) and any other node at (0, 100), so the line from node 1 to node 2
        // runs along the second axis. The discharge angle test relies on this.
        c.metricoNo = [](int no) { return std::pair<double, double>{0.0, no == 1 ? 0.0 : 100.0}; };
        c.metricoEstacao = [](const QString& e) { return std::pair<double, double>{e == "A" ? 0.0 : 50.0, 0.0}; };
        // The writer stand-in: one time-series worksheet of n blocks of 9 + W.
        c.escreve = [this](const TPedidoPlanilha& p) {
            // Recorded before the file is opened, so pedidos counts each request even if the
            // course refuses later.
            pedidos.push_back(p);
            const int n = p.nos ? int(p.listaNos.size()) : int(p.estacoes.size());
            const int W = p.nos ? (p.ondas ? 4 : 0) : (p.ondas ? 4 : 0);
            QFile f(p.arquivo);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            QStringList cab{"Seg", "Hora", "Dia", "Data"};
            // The header gets four time columns, then n blocks and one extra column. Two stations
            // without waves give 4 + 2 * 9 + 1 = 23 columns.
            for (int k = 0; k < n * (9 + W) + 1; ++k)
                cab << QStringLiteral("C%1").arg(k);
            f.write(cab.join(',').toUtf8() + '\n');
            for (int i = 0; i < 3; ++i) {
                QStringList l;
                // Rows follow the header's width. The value encodes its position: row 1, column 2
                // holds 1.02.
                for (int k = 0; k < cab.size(); ++k)
                    l << QString::number(i + 0.01 * k);
                f.write(l.join(',').toUtf8() + '\n');
            }
            return TPlanilhaEscrita{3, W, {}};
        };
    }
    // The factory captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { corvane::GraphProgram::setFactory({}); }
};

TEST_F(DialogoGrapher, RefusalsInTheirOrder)
{
    // Several faults are set up together: no variable, no station and no file name. Each repair
    // must reveal the next message, which proves the order of the checks and not just their
    // presence.
    PreparaDialogoGrapher(d, c);
    for (TCheckBoxZv* v : d.variaveis())
        v->setChecked(false);
    PreencheGradeNomes(*d.grdEstSel, {});
    d.txtArquivoPerfil->clear();
    EXPECT_EQ(refusa(d), QString::fromUtf8("Selecione uma variável a ser plotada."));
    d.chkVelocidadeEmX->setChecked(true);
    EXPECT_EQ(refusa(d), QString::fromUtf8("Selecione uma estação."));
    PreencheGradeNomes(*d.grdEstSel, {"A"});
    EXPECT_EQ(refusa(d), QString::fromUtf8("O nome do arquivo é de preenchimento obrigatório."));
    const QString existente = pasta.filePath(QStringLiteral("existe.txt"));
    // The temporary QFile closes at the end of the statement and leaves an empty file behind.
    QFile(existente).open(QIODevice::WriteOnly);
    d.txtArquivoPerfil->setText(existente);
    QStringList perguntas;
    d.pergunta = [&](const QString& t) {
        perguntas << t;
        return false;
    };
    EXPECT_EQ(refusa(d), "") << "No keeps the dialog open without a message";
    // The empty text above would also fit an accepted dialog; the single recorded question shows
    // that the No path was taken.
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], QString::fromUtf8("O arquivo %1 já existe. Deseja sobrescreve-lo?").arg(existente));
    // The missing part is the folder, and the message names the folder without the file.
    d.txtArquivoPerfil->setText(pasta.filePath(QStringLiteral("falta/x.txt")));
    EXPECT_EQ(refusa(d), QString::fromUtf8("O caminho %1 não existe.").arg(pasta.filePath("falta")));

    // Ellipses need no variable box; the node page wants a node.
    for (TCheckBoxZv* v : d.variaveis())
        v->setChecked(false);
    d.rgrTipoGrafico->setItemIndex(1);
    // The test calls the click handler itself; it is what switches the axis page and the Y
    // format's access level.
    d.rgrTipoGraficoClick();
    EXPECT_EQ(d.bokEixos->currentWidget(), d.tabElipse);
    EXPECT_EQ(d.grpFormatoEixoY->S()->InterfaceLevel(), alReadOnly);
    d.bokLista->setCurrentWidget(d.tabNos);
    // The file path still points into the missing folder, so the node check must come before the
    // path check.
    EXPECT_EQ(refusa(d), QString::fromUtf8("Selecione um nó."));
    d.rgrTipoGrafico->setItemIndex(2);
    d.rgrTipoGraficoClick();
    EXPECT_EQ(d.bokEixos->currentWidget(), d.tabVazao);
    EXPECT_EQ(d.grpFormatoEixoY->S()->InterfaceLevel(), alFull);
}

TEST_F(DialogoGrapher, PreparationListsAndWaveBoxes)
{
    // A model without waves: the four wave boxes read-only and unchecked.
    d.chkAlturaOnda->setChecked(true);
    // Checked beforehand so that the assertions below prove the preparation clears the box, rather
    // than finding it unchecked already.
    d.chkTP->setChecked(true);
    PreparaDialogoGrapher(d, c);
    for (TCheckBoxZv* w : {d.chkAlturaOnda, d.chkDirecaoOnda, d.chkTP, d.chkUbMax}) {
        EXPECT_EQ(w->S()->InterfaceLevel(), alReadOnly) << w->objectName().toStdString();
        EXPECT_FALSE(w->isChecked());
    }
    EXPECT_EQ(d.estacoesSelecionadas(), (QStringList{"A", "C"}));
    EXPECT_EQ(NomesDaGrade(*d.grdEstNaoSel), QStringList{"B"});
    EXPECT_EQ(d.txtArquivoPerfil->text(), c.arquivoEstacoes);
    EXPECT_FALSE(d.lblAvisoEstacao->isHidden());
    EXPECT_TRUE(d.lblAvisoNo->isHidden());
    // Moving B across empties the unselected grid but keeps its empty row.
    d.grdEstNaoSel->setCurrentCell(1, 0);
    d.btnSelecionaEstacaoClick();
    EXPECT_EQ(d.estacoesSelecionadas(), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(d.grdEstNaoSel->RowCount(), 2);
    // With nothing left to move, the select button is locked.
    EXPECT_EQ(d.btnSelecionaEstacao->S()->InterfaceLevel(), alReadOnly);
    d.grdEstSel->setCurrentCell(1, 0);
    d.btnDesselecionaEstacaoClick();
    // Row 1 held A. The others keep the order in which they were added, so B stays behind C.
    EXPECT_EQ(d.estacoesSelecionadas(), (QStringList{"C", "B"}));

    // Waves on: the boxes open. A 3D profile call: elevation, column and
    // stress denied, U and V checked, the kind hidden behind the profile label.
    c.comOndas = true;
    c.Is2DH = false;
    c.rgrTempo = true;
    // Checked first, so that a denied box is also seen to lose its mark.
    d.chkElevacao->setChecked(true);
    PreparaDialogoGrapher(d, c);
    EXPECT_EQ(d.chkTP->S()->InterfaceLevel(), alFull);
    EXPECT_EQ(d.chkElevacao->S()->InterfaceLevel(), alDenied);
    EXPECT_FALSE(d.chkElevacao->isChecked());
    EXPECT_EQ(d.chkTensaoFundo->S()->InterfaceLevel(), alDenied);
    EXPECT_TRUE(d.chkVelocidadeEmX->isChecked() && d.chkVelocidadeEmY->isChecked());
    EXPECT_TRUE(d.rgrTipoGrafico->isHidden());
    EXPECT_FALSE(d.lblPerfilVertical->isHidden());

    // Node mode: the page's node joins the list once.
    c.Nodes = true;
    // The blanks around the number must be trimmed, and the second preparation must find 7 already
    // listed instead of adding it again.
    c.noDaPagina = QStringLiteral(" 7 ");
    PreparaDialogoGrapher(d, c);
    PreparaDialogoGrapher(d, c);
    EXPECT_EQ(d.nosSelecionados(), QStringList{"7"});
    // Is2DH and rgrTempo are unchanged from the profile case above, so node mode alone brings the
    // kind back.
    EXPECT_FALSE(d.rgrTipoGrafico->isHidden()) << "node mode keeps the kind";
    EXPECT_EQ(d.bokLista->currentWidget(), d.tabNos);
    d.cmbNoSecao->setEditText(QStringLiteral("7"));
    // A node already in the list is refused with an exception, and so is an empty entry below;
    // neither changes the list.
    EXPECT_THROW(d.btnInsereNoListaClick(), std::runtime_error);
    d.cmbNoSecao->setEditText(QString());
    EXPECT_THROW(d.btnInsereNoListaClick(), std::runtime_error);
    d.cmbNoSecao->setEditText(QStringLiteral("9"));
    d.btnInsereNoListaClick();
    EXPECT_EQ(d.nosSelecionados(), (QStringList{"7", "9"}));
    // A successful insertion empties the entry box, ready for the next node.
    EXPECT_TRUE(d.cmbNoSecao->currentText().isEmpty());
    d.grdNoSel->setCurrentCell(1, 0);
    d.btnRemoveNoListaClick();
    EXPECT_EQ(d.nosSelecionados(), QStringList{"9"});
}

TEST_F(DialogoGrapher, CancelWritesNothingAndAcceptDrawsTheGraph)
{
    // Stands in for showing the dialog. A cancel must return before the worksheet writer or the
    // graph factory is touched.
    c.executa = [](TDialogoGrapherPerfil&) { return TModalResult(mrCancel); };
    EXPECT_FALSE(GeraGraficoGrapher(d, app, c));
    EXPECT_TRUE(pedidos.empty());
    EXPECT_FALSE(grapher) << "no graph program started";

    // The real dialog, accepted with U and V of the two selected stations.
    c.executa = {};
    // Queued before the call because GeraGraficoGrapher blocks while the dialog is open; the timer
    // fires once the dialog's event loop runs.
    QTimer::singleShot(0, [this] {
        EXPECT_TRUE(d.dlgGrapherPerfil->Visible());
        d.chkElevacao->setChecked(false);
        d.chkVelocidadeEmX->setChecked(true);
        d.chkVelocidadeEmY->setChecked(true);
        d.btnChamaGrapher->click();
        // If the click was refused the dialog would stay open and the test would hang; closing it
        // with cancel turns that into a failed assertion.
        if (d.dlgGrapherPerfil->Visible())
            d.dlgGrapherPerfil->Close(mrCancel);
    });
    ASSERT_TRUE(GeraGraficoGrapher(d, app, c));
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].estacoes, (QStringList{"A", "C"}));
    EXPECT_EQ(pedidos[0].angulo, 500.0) << "no section";
    ASSERT_TRUE(grapher);
    corvane::GraphGraph& g = *grapher->documents().back()->graphs().front();
    // Two stations times two variables. Plots are numbered from 1 and grouped by station, so plot
    // 3 is the first variable of C.
    ASSERT_EQ(g.plotCount(), 4);
    EXPECT_EQ(g.plot(3).displayName(), "U : C");
    EXPECT_EQ(g.plot(4).integer("symbol.index"), 13 + 32);

    // A section discharge between nodes 1 and 2 (north): 90 degrees.
    c.Nodes = true;
    c.noDaPagina = QStringLiteral("2");
    // Node 1 joins before the preparation adds the page's node 2, which gives the list 1, 2. From
    // (0, 0) to (0, 100) the direction is pi/2.
    d.acrescentaNo(QStringLiteral("1"));
    d.rgrTipoGrafico->setItemIndex(2);
    QFile::remove(c.arquivoNos);
    c.executa = [](TDialogoGrapherPerfil&) { return TModalResult(mrOk); };
    ASSERT_TRUE(GeraGraficoGrapher(d, app, c));
    EXPECT_NEAR(pedidos.back().angulo, std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(pedidos.back().listaNos, (std::vector<int>{1, 2})) << "the list keeps its order";
    // With a typed angle the dialog's degrees win.
    d.chkDefineAngulo->setChecked(true);
    d.chkDefineAnguloClick();
    EXPECT_EQ(d.txtAnguloFluxo->S()->InterfaceLevel(), alFull);
    // Typed in degrees but handed to the writer in radians: 45 becomes pi/4, replacing the pi/2
    // derived from the nodes.
    d.txtAnguloFluxo->setValue(45);
    ASSERT_TRUE(GeraGraficoGrapher(d, app, c));
    EXPECT_NEAR(pedidos.back().angulo, std::numbers::pi / 4, 1e-12);
}

TEST_F(DialogoGrapher, WaveVariablesWithoutWaveColumnsAreRefused)
{
    c.comOndas = true;
    // The capture copies the fixture's writer before the assignment replaces it, so the wrapper
    // calls the earlier function and not itself.
    c.escreve = [this, escreve = c.escreve](const TPedidoPlanilha& p) {
        TPlanilhaEscrita e = escreve(p);
        e.W = 0; // results of an older version: no wave columns
        return e;
    };
    c.executa = [](TDialogoGrapherPerfil& dd) {
        // The box is marked while the dialog would be showing, after the preparation, as a user
        // would do it.
        dd.chkAlturaOnda->setChecked(true);
        return TModalResult(mrOk);
    };
    try {
        GeraGraficoGrapher(d, app, c);
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QString::fromUtf8("Não é possível mostrar resultados de onda, pois os  resultados atuais foram "
                                    "gerados por uma versão anterior do Corvane."));
    }
    // The request was made before the refusal: the wave column count is known only from the
    // writer's result.
    EXPECT_EQ(pedidos.size(), 1u);
}

} // namespace
