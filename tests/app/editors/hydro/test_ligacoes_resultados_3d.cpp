// The 3D results tab and the 2DH station group as the real window binds
// them, over synthetic station and 3D result files: the station tables
// through the series writers, the 2DH station graph in the graph program,
// and the 3D maps reading the velocities of the chosen level (a whole vector
// map run on the map program stand-in).
#include "Resultados3DFixture.h"

#include "ComposicaoMapa.h"
#include "DialogZv.h"
#include "DialogoGrapherPerfil.h"
#include "Estacoes.h"
#include "GraficosJanela.h"
#include "GraphProgram.h"
#include "GridZv.h"
#include "MapProgram.h"
#include "MapasResultado.h"
#include "PaginaEstacoesGrafico.h"
#include "PaginaMapasResultado.h"
#include "PaginaResultados3D.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "TAppSurfer.h"
#include "dlgSurferMapa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

using res3dtest::kNos;

// Each test here writes its result files first, then opens the window with abreJanela, and reaches
// the pages through w. The station tests go on to call estacoes(), which needs the open window and
// puts a recording fake where tables and graphs would be shown.
class Ligacoes3D : public res3dtest::Resultados3DJanela {
protected:
    // Station `numero`'s 2DH file: rows every 600 s from 0, elevation 0.2,
    // U 0.5 + row, V 0; its 3D file: U = 10 × level + row, V = -U, levels 0-10.
    void gravaEstacao(int numero, int linhas)
    {
        // Cells are set by column index below, so the order of these names must match the array v:
        // TEMPO, ELEVACAO, U, V.
        corvane::ClientDataSet e2d;
        for (const char* c : {"TEMPO", "ELEVACAO", "U", "V"})
            e2d.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
        e2d.createDataSet();
        corvane::ClientDataSet e3d;
        // Here too the position counts: the loop writes NIVEL as column 0, TEMPO as 1, U as 2 and
        // V as 3.
        CriaArquivoResultado(e3d, {{"NIVEL", corvane::FieldType::SmallInt, 0},
                                   {"TEMPO", corvane::FieldType::Double, 0},
                                   {"U", corvane::FieldType::Double, 0},
                                   {"V", corvane::FieldType::Double, 0}});
        for (int r = 0; r < linhas; ++r) {
            e2d.appendRows(1);
            // Times are stored in milliseconds, so row 2 holds 1200000 for 1200 s. The tests give
            // the window seconds and expect seconds back in the tables shown.
            const double v[4] = {r * 600000.0, 0.2, 0.5 + r, 0};
            for (int c = 0; c < 4; ++c)
                e2d.setFloatAt(std::size_t(r), c, v[c]);
            // Each time has eleven consecutive rows, one per level, with the level running
            // fastest. Time row 2 at level 4 is therefore file row 2 × 11 + 4 = 26, with U = 42
            // and V = -42.
            for (int k = 0; k < 11; ++k) {
                // The count taken before the append is the index of the row about to be added.
                const std::size_t i = e3d.rowCount();
                e3d.appendRows(1);
                e3d.setIntegerAt(i, 0, k);
                e3d.setFloatAt(i, 1, r * 600000.0);
                e3d.setFloatAt(i, 2, 10.0 * k + r);
                e3d.setFloatAt(i, 3, -10.0 * k - r);
            }
        }
        // The first argument picks the 2DH (2) or the 3D (3) file name of the same station, and
        // both go into the folder pasta.
        e2d.saveToFile(QDir(pasta).filePath(NomeArquivoEstacao(2, numero)));
        e3d.saveToFile(QDir(pasta).filePath(NomeArquivoEstacao(3, numero)));
    }
    // Call it before pressing a button that shows something. The callback keeps just the last
    // file, title and kind, so a second display overwrites the first and has to be checked after
    // it.
    TPaginaEstacoesGrafico* estacoes()
    {
        auto* p = w->paginaDe<TPaginaEstacoesGrafico>();
        saidas = hydrotest::SaidasFalsas::instala();
        saidas->aoMostrar = [this](const QString& a, const QString& t, int k) { arquivo = a, titulo = t, tipo = k; };
        return p;
    }
    // Replaces the earlier selection with the whole row, as a user's plain click would, so that
    // exactly one station is selected.
    static void seleciona(TGridZv* g, int linha)
    {
        g->selectionModel()->select(g->model()->index(linha, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Reads back the file that was last shown, finding the column by its name. It needs a display
    // to have happened, since arquivo is empty until then.
    std::vector<double> coluna(const char* campo)
    {
        corvane::ClientDataSet ds(arquivo);
        ds.open();
        std::vector<double> v;
        for (std::size_t r = 0; r < ds.rowCount(); ++r)
            v.push_back(ds.floatAt(r, ds.fieldIndex(campo)));
        return v;
    }
    QString arquivo, titulo;
    std::shared_ptr<hydrotest::SaidasFalsas> saidas;
    // Starts at a value that differs from both kinds the tests expect, 3 and 4, so a display that
    // never came cannot pass for one.
    int tipo = 0;
};

TEST_F(Ligacoes3D, StationTablesThroughTheSeriesWriters)
{
    gravaEstacao(1, 3);
    abreJanela({0, 600, 1200});
    TPaginaEstacoesGrafico* p = estacoes();
    auto* r3d = w->paginaDe<TPaginaResultados3D>();
    seleciona(p->grdGrafico, 0);
    ASSERT_NO_THROW(p->btnVePerfilClick());
    EXPECT_EQ(tipo, 3);
    // U is 0.5 + row in the 2DH file. The 3D file would give 0, 1, 2 at level 0, so the values
    // also tell which file was read.
    EXPECT_EQ(coluna("U"), (std::vector<double>{0.5, 1.5, 2.5})) << "station A's 2DH file";
    EXPECT_EQ(coluna("TEMPO"), (std::vector<double>{0, 600, 1200}));

    // The series at level 4 of the 3D file.
    seleciona(p->grdGrafico3D, 0);
    // Item 4 of the list stands for level 4, where U = 10 × 4 + row gives 40, 41, 42 and V the
    // same values negated.
    r3d->cmbNivelZGrafico->setCurrentIndex(4);
    ASSERT_NO_THROW(p->btnVeGrafico3dClick()) << caixas.join('|').toStdString();
    EXPECT_EQ(tipo, 4);
    EXPECT_EQ(titulo, QString::fromUtf8("Resultado da estação A"));
    EXPECT_EQ(coluna("U"), (std::vector<double>{40, 41, 42}));
    EXPECT_EQ(coluna("V"), (std::vector<double>{-40, -41, -42}));
}

TEST_F(Ligacoes3D, StationGraphOfTheTwoDHGroupInTheGraphProgram)
{
    gravaEstacao(1, 3);
    abreJanela({0, 600, 1200});
    TPaginaEstacoesGrafico* p = estacoes();
    seleciona(p->grdGrafico, 0);
    std::shared_ptr<corvane::GraphApplication> grapher;
    // The factory hands its program to the local grapher as well, so the documents can still be
    // examined after the click handler has returned.
    corvane::GraphProgram::setFactory([&grapher] {
        grapher = std::make_shared<corvane::GraphApplication>();
        return grapher;
    });
    TDialogoGrapherPerfil& d = DialogoGrapherPerfil(w.get());
    // With every variable cleared and one checked again, the graph must hold a single plot,
    // whatever the dialog checks by default.
    for (TCheckBoxZv* c : d.variaveis())
        c->setChecked(false);
    d.chkVelocidadeEmX->setChecked(true);
    // Queued before the dialog opens, because btnSurferPerfilClick returns only when the dialog
    // has ended. The timer fires in the dialog's own event loop and presses the button there.
    QTimer::singleShot(0, d.btnChamaGrapher, [&d] { d.btnChamaGrapher->click(); });
    ASSERT_NO_THROW(p->btnSurferPerfilClick());
    // Put back before the checks below, since a failing ASSERT leaves the test at once and the
    // factory refers to a local variable.
    corvane::GraphProgram::setFactory({});
    EXPECT_EQ(d.estacoesSelecionadas(), QStringList{"A"}) << "the view's selected row";
    EXPECT_EQ(d.rgrTipoTempo->title(), QStringLiteral("Eixo do Tempo"));
    ASSERT_TRUE(grapher);
    ASSERT_FALSE(grapher->documents().empty()) << caixas.join('|').toStdString();
    corvane::GraphGraph& g = *grapher->documents().back()->graphs().front();
    // Plots are numbered from 1, while the points inside one are numbered from 0. Point 2 is the
    // row at 1200 s, where U = 0.5 + 2 = 2.5.
    ASSERT_EQ(g.plotCount(), 1);
    ASSERT_EQ(g.plot(1).points().size(), 3u);
    EXPECT_DOUBLE_EQ(g.plot(1).points()[2].y(), 2.5);
}

// Escape and the close box on the station graph dialog cancel as "Cancela"
// does: the station file stays as it was and no graph is drawn.
TEST_F(Ligacoes3D, StationGraphDialogEndedWithoutItsAcceptDrawsNothing)
{
    gravaEstacao(1, 3);
    abreJanela({0, 600, 1200});
    TPaginaEstacoesGrafico* p = estacoes();
    seleciona(p->grdGrafico, 0);
    bool iniciado = false;
    // Asking for a program is enough to set the flag, so it catches a graph run that starts and
    // then draws nothing.
    corvane::GraphProgram::setFactory([&iniciado] {
        iniciado = true;
        return std::make_shared<corvane::GraphApplication>();
    });
    TDialogoGrapherPerfil& d = DialogoGrapherPerfil(w.get());
    const QString arquivo = QDir(rascunho).filePath(QStringLiteral("ESTACOES.TXT"));
    // Each way of ending the dialog is kept with its name, which the failure messages print. The
    // key press goes straight to the form, so the case does not depend on which window has the
    // focus.
    const std::pair<const char*, std::function<void()>> fins[] = {
        {"Escape",
         [&d] {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(d.dlgGrapherPerfil->FormInstance(), &esc);
         }},
        {"close box", [&d] { d.dlgGrapherPerfil->FormInstance()->close(); }},
        {"Cancela", [&d] { d.btnCancelaGrapher->click(); }},
    };
    for (const auto& [nome, fim] : fins) {
        {
            // A known text is put back before each case. The inner block closes the file, which
            // flushes it, before the dialog could write to the same path.
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("anterior");
        }
        // The copy fim = fim is needed because C++17 does not let a lambda capture a structured
        // binding directly. The visibility check proves that the dialog was really open when it
        // was ended.
        QTimer::singleShot(0, w.get(), [&d, fim = fim] {
            EXPECT_TRUE(d.dlgGrapherPerfil->Visible());
            fim();
        });
        ASSERT_NO_THROW(p->btnSurferPerfilClick()) << nome;
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        EXPECT_EQ(f.readAll(), QByteArray("anterior")) << nome << ": the station file is not rewritten";
        EXPECT_FALSE(iniciado) << nome << ": no graph";
    }
    corvane::GraphProgram::setFactory({});
}

TEST_F(Ligacoes3D, ThreeDMapsReadTheChosenLevel)
{
    gravaM(3600);
    gravaN(3600);
    abreJanela({3600});
    auto* mapas = w->paginaDe<TPaginaMapasResultado>();
    auto* r3d = w->paginaDe<TPaginaResultados3D>();
    ASSERT_TRUE(mapas && r3d);
    ASSERT_TRUE(mapas->escolha3D()) << "the 3D maps are bound";
    // This is a copy of the choice at this moment. It does not follow the combo box, which is why
    // it is fetched again after the level text changes.
    TEscolha3DMapa e = *mapas->escolha3D();
    EXPECT_TRUE(e.preparo.porNivel);
    EXPECT_TRUE(e.preparo.nivelVazio) << "the dialog refuses an empty level";
    EXPECT_EQ(e.preparo.cmbNivelZMapa, r3d->cmbNivelZMapa);

    // The level is typed as text, not picked from the list. The choice must keep the text as it is
    // and also take the number 5 out of it, giving the levels 0 and 5.
    r3d->cmbNivelZMapa->setEditText(QStringLiteral("5 Abaixo"));
    e = *mapas->escolha3D();
    EXPECT_FALSE(e.preparo.nivelVazio);
    EXPECT_EQ(e.vertical.textoNivel, QStringLiteral("5 Abaixo"));
    EXPECT_EQ(e.vertical.niveis, (std::vector<int32_t>{0, 5}));
    const TContextoMapasResultado c = mapas->contexto(true);
    ASSERT_EQ(c.tempos, std::vector<double>{3600});
    std::vector<double> profundidade(kNos);
    // Depths differ from node to node, 2.5 at node 1 and 6 at node 8, yet the velocities expected
    // below depend on the level, node and time alone.
    for (int n = 1; n <= kNos; ++n)
        profundidade[std::size_t(n - 1)] = 2.0 + n * 0.5;
    CamposTempo campos;
    c.criaLeitores()->campos(3600, profundidade, campos);
    ASSERT_EQ(campos.U.size(), std::size_t(kNos));
    // Nodes are numbered from 1 and the vectors from 0, hence n - 1. V is compared with the
    // negated U, so swapped components would fail.
    for (int n : {1, 8, 15}) {
        EXPECT_DOUBLE_EQ(campos.U[std::size_t(n - 1)], uNivel(5, n, 3600)) << "node " << n;
        EXPECT_DOUBLE_EQ(campos.V[std::size_t(n - 1)], -uNivel(5, n, 3600));
    }
}

TEST_F(Ligacoes3D, ThreeDVectorMapRunsAtTheChosenLevel)
{
    // The factory returns this same object at every request, so no external map program is
    // started.
    auto servidor = std::make_shared<corvane::MapApplication>();
    DefineSurferDoModulo(
        std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [servidor] { return servidor; }}));
    gravaM(3600);
    gravaN(3600);
    abreJanela({3600});
    auto* mapas = w->paginaDe<TPaginaMapasResultado>();
    auto* r3d = w->paginaDe<TPaginaResultados3D>();
    ASSERT_TRUE(mapas && r3d);
    r3d->cmbNivelZMapa->setEditText(QStringLiteral("5 Abaixo"));
    std::vector<double> u;
    // The real writer is copied before its slot is replaced. The wrapper notes the U values and
    // then calls it, so the map still gets its vector file and the run goes on to the end.
    const TGeraArquivoVetores escreve = mapas->geraArquivoVetores;
    mapas->geraArquivoVetores = [&](const QString& a, TPosicaoVetores pos, const TEntradaVetores& e) {
        u.assign(e.U.begin(), e.U.end());
        return escreve(a, pos, e);
    };
    // The dialog with vectors only, accepted once it shows.
    TdlgSurferMapa& d = *mapas->dlgSurferMapa;
    // Runs inside the dialog opened by btnsurferEUVClick. Isolines and mesh are switched off so
    // that the vector table is what the run has to produce.
    QTimer::singleShot(0, d.btnChamaSurfer, [&d] {
        d.chkVetores->setChecked(true);
        d.chkIsolinhas->setChecked(false);
        d.chkMalha->setChecked(false);
        d.btnChamaSurfer->click();
    });
    ASSERT_NO_THROW(mapas->btnsurferEUVClick(true));
    // Takes the map program away before the checks, so that an ASSERT leaving the test early
    // cannot pass it on to the next one.
    DefineSurferDoModulo(nullptr);
    EXPECT_TRUE(caixas.isEmpty()) << caixas.join('|').toStdString();
    ASSERT_EQ(u.size(), std::size_t(kNos)) << "the vector table of the 3D map";
    for (int n : {1, 15})
        EXPECT_DOUBLE_EQ(u[std::size_t(n - 1)], uNivel(5, n, 3600)) << "node " << n;
}

} // namespace
