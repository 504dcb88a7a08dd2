// The station views of the result tabs and their buttons in the window, the
// writers and the graph routine recorded: the check table (focus and text),
// the first selected station, kinds 4, 5 and 3 with their caption, the
// hour-glass given back when a writer fails, the graph dialog's time group
// caption, and the buttons' levels.
#include "Resultados3DFixture.h"

#include "DialogoGrapherPerfil.h"
#include "EditNum.h"
#include "GraficosJanela.h"
#include "GridZv.h"
#include "MapaVetoresFalso.h"
#include "PaginaEstacoesGrafico.h"
#include "PaginaResultados3D.h"
#include "PlainButtons.h"
#include "PlainChoices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>

#include <stdexcept>

namespace {

class EstacoesGrafico : public res3dtest::Resultados3DJanela {
protected:
    // The writers and the graph routine: what they are handed, the cursor
    // while they write, and a failure when asked.
    class Series : public TSeriesEstacoes {
    public:
        // Keeps a reference to the fixture and writes into its fields, so the tests read what was
        // recorded after the click.
        explicit Series(EstacoesGrafico& t) : t_(t) {}
        void escreve3D(const QString& a, TEstacaoArray& e, const EscolhaSerie3D& s,
                       const ArgumentosSeries3D& args) override
        {
            // Noted before the possible throw, so the cursor is known for failing writes too.
            t_.cursorDuranteEscrita = QApplication::overrideCursor() != nullptr;
            // Throwing before anything is recorded leaves the fields of the last good write as
            // they were.
            if (t_.falha)
                throw std::runtime_error("O arquivo da estação não pode ser lido.");
            t_.escrito = a, t_.estacoes = e, t_.escolha = s, t_.args3D = args;
        }
        void escreve2D(const QString& a, const TEstacaoArray& e, const ArgumentosSeriesEstacoes& args) override
        {
            t_.cursorDuranteEscrita = QApplication::overrideCursor() != nullptr;
            if (t_.falha)
                throw std::runtime_error("O arquivo com os resultados da estação não foi encontrado.");
            t_.escrito = a, t_.estacoes = e, t_.args2D = args;
        }
        // Requests pile up in order, unlike the writers' fields, which keep the last call. A test
        // can therefore compare two clicks.
        void grafico(const TPedidoGraficoEstacoes& g) override { t_.graficos.push_back(g); }

    private:
        EstacoesGrafico& t_;
    };

    // Opens the window with the given result times in seconds, finds the two pages and puts the
    // recorders in place. Call it after the test's changes to the database and before any use of
    // `p`, `r3d` or `saidas`. A failed ASSERT here leaves this helper, not the test that called
    // it.
    void abre(const std::vector<double>& tempos = {0, 5400})
    {
        abreJanela(tempos);
        p = w->paginaDe<TPaginaEstacoesGrafico>();
        r3d = w->paginaDe<TPaginaResultados3D>();
        ASSERT_TRUE(p && r3d && p->grdGrafico3D && p->grdGrafico);
        saidas = hydrotest::SaidasFalsas::instala();
        // What would be shown is caught here: the file, the caption and the kind of view.
        saidas->aoMostrar = [this](const QString& a, const QString& t, int k) { arquivo = a, titulo = t, tipo = k; };
        p->series = std::make_shared<Series>(*this);
    }
    // Selects `linhas` of a view (names in ESTNOME order: "A", "B").
    static void seleciona(TGridZv* g, std::initializer_list<int> linhas)
    {
        // Select adds to what is already chosen, so the old selection has to go first. An empty
        // list thus leaves nothing selected.
        g->selectionModel()->clearSelection();
        for (int r : linhas)
            g->selectionModel()->select(g->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Both pages are obtained from the window and stay null until `abre` has run.
    TPaginaEstacoesGrafico* p = nullptr;
    TPaginaResultados3D* r3d = nullptr;
    // `escrito` is the path given to the writer and `arquivo` the path given to the viewer; a test
    // compares the two.
    QString arquivo, titulo, escrito;
    std::shared_ptr<hydrotest::SaidasFalsas> saidas;
    int tipo = 0;
    // `falha` is set by a test to make the writers throw, and `cursorDuranteEscrita` is set by the
    // writers for the test to read.
    bool falha = false, cursorDuranteEscrita = false;
    TEstacaoArray estacoes;
    EscolhaSerie3D escolha;
    ArgumentosSeries3D args3D;
    ArgumentosSeriesEstacoes args2D;
    std::vector<TPedidoGraficoEstacoes> graficos;
};

TEST_F(EstacoesGrafico, StationTable3DChecksInTheTablesOrder)
{
    abre();
    EXPECT_EQ(p->grdGrafico3D->model()->rowCount(), 2) << "the model's stations";
    seleciona(p->grdGrafico3D, {});
    EXPECT_EQ(recusa([this] { p->btnVeGrafico3dClick(); }), QString::fromUtf8("Selecione antes uma estação"));
    // With a station selected, the check moves on to the level, which shows that the station is
    // asked for first.
    seleciona(p->grdGrafico3D, {0});
    EXPECT_EQ(recusa([this] { p->btnVeGrafico3dClick(); }), QString::fromUtf8("Selecione antes um nível de Z."));
    // Besides the message, the focus must land on the control the user has to fill in.
    EXPECT_EQ(w->focusWidget(), r3d->cmbNivelZGrafico);
    // A depth of 0 (shown blank) is refused here and by the graph, with the
    // map's own text from the graph group's map button.
    r3d->rgrProfundidadeGrafico->setChecked(true);
    r3d->txtProfundidade->setValue(0);
    const QString maior = QString::fromUtf8("Preencha a profundidade com um valor maior que 0.");
    EXPECT_EQ(recusa([this] { p->btnVeGrafico3dClick(); }), maior);
    EXPECT_EQ(w->focusWidget(), r3d->txtProfundidade);
    EXPECT_EQ(recusa([this] { p->btnGrapher3dClick(); }), maior);
    auto vetores = std::make_shared<hydrotest::MapaVetoresFalso>();
    vetores->aceita = false;
    r3d->vetores = vetores;
    // The map button refuses the same depth in other words, so the two texts must not be merged
    // into one.
    EXPECT_EQ(recusa([this] { r3d->btnMapaVetores3dClick(); }), QString::fromUtf8("Selecione antes uma profundidade."));
    EXPECT_TRUE(escrito.isEmpty() && graficos.empty()) << "nothing written after a refusal";
}

TEST_F(EstacoesGrafico, EmptyTimeListStopsEveryProfileAtTheTime)
{
    // An empty list of times replaces the default of two, so the time box has no item that could
    // be chosen.
    abre({});
    EXPECT_EQ(r3d->cmbTempo->count(), 0);
    r3d->rgrTempo->setChecked(true);
    // The station is selected so that its check passes and the missing time is what stops the
    // click.
    seleciona(p->grdGrafico3D, {0});
    const QString texto = QString::fromUtf8("Selecione antes um tempo.");
    EXPECT_EQ(recusa([this] { p->btnVeGrafico3dClick(); }), texto);
    EXPECT_EQ(w->focusWidget(), r3d->cmbTempo);
    // The graph button applies the same check as the table and gives the same text.
    EXPECT_EQ(recusa([this] { p->btnGrapher3dClick(); }), texto);
}

TEST_F(EstacoesGrafico, SeveralStationsSelectedTheTableTakesTheFirst)
{
    abre();
    // Row 1 is selected before row 0, yet station A in row 0 is used: the order in the view
    // counts, not the order of selection.
    seleciona(p->grdGrafico3D, {1, 0});
    r3d->cmbNivelZGrafico->setCurrentIndex(5);
    ASSERT_EQ(recusa([this] { p->btnVeGrafico3dClick(); }), QString());
    // Two rows are selected, but the table is written for a single station.
    ASSERT_EQ(estacoes.size(), 1u);
    EXPECT_EQ(estacoes[0].nome, QStringLiteral("A"));
    EXPECT_EQ(estacoes[0].no, 3);
    EXPECT_EQ(estacoes[0].numero, 1);
    EXPECT_EQ(escolha.tipo, EscolhaSerie3D::Tipo::Nivel);
    EXPECT_EQ(escolha.nivel, 5) << "the item index is the level";
    EXPECT_EQ(tipo, 4) << "a series at a level";
    EXPECT_EQ(titulo, QString::fromUtf8("Resultado da estação A"));
    EXPECT_EQ(escrito, rascunho + "/result.cds");
    // The viewer has to open the very file that the writer was given.
    EXPECT_EQ(arquivo, escrito);
    EXPECT_FALSE(args3D.comMeioPoroso || args3D.usaRN || args3D.comOndasNaTensao);
    EXPECT_EQ(args3D.anguloSecao, 500.0);

    // The profile at the chosen time, in the list's unit (hours): kind 5.
    w->findChild<QAbstractButton*>(QStringLiteral("rgrHoras3D"))->setChecked(true);
    // Choosing a time in place of a level turns the series into a profile, and the kind of view
    // from 4 into 5.
    r3d->rgrTempo->setChecked(true);
    r3d->cmbTempo->setCurrentIndex(1);
    seleciona(p->grdGrafico3D, {1});
    ASSERT_EQ(recusa([this] { p->btnVeGrafico3dClick(); }), QString());
    EXPECT_EQ(escolha.tipo, EscolhaSerie3D::Tipo::Perfil);
    // The second item stands for 5400 s, which is 1.5 in a list of hours. The choice carries it as
    // 5400000 ms, so the unit shown must not leak into the value.
    EXPECT_EQ(escolha.tempoPerfil, 5400000);
    EXPECT_EQ(tipo, 5);
    EXPECT_EQ(titulo, QString::fromUtf8("Resultado da estação B"));
    EXPECT_EQ(estacoes[0].elemento, 2);
    EXPECT_EQ(estacoes[0].coordx, 25.0);
}

TEST_F(EstacoesGrafico, StationTable2DHOnAGeographicMeshAndAFailingWriter)
{
    exec("UPDATE MALHA SET MALUSALONGLAT=1 WHERE MALID=1");
    // Scales the mesh to hundredths of a degree from (-48, -25). A node at x = 25 ends up at
    // -47.75, the longitude given to station B below.
    exec(
        "UPDATE [NO] SET NOCOORDENADAX = NOCOORDENADAX / 100.0 - 48, NOCOORDENADAY = NOCOORDENADAY / 100.0 - 25 "
        "WHERE MALID=1");
    exec("UPDATE ESTACAO SET ESTCOORDENADAX = -47.75, ESTCOORDENADAY = -24.95 WHERE ESTID = 2");
    // The value 2, not 1, shows that anything other than 0 turns the wave effect on.
    exec("UPDATE MODELOHIDRODINAMICO SET MDHINCLUIEFEITOONDAS=2 WHERE MDHID=11");
    abre();
    seleciona(p->grdGrafico, {});
    EXPECT_EQ(recusa([this] { p->btnVePerfilClick(); }), QString::fromUtf8("Selecione antes uma estação"));
    seleciona(p->grdGrafico, {1});
    ASSERT_EQ(recusa([this] { p->btnVePerfilClick(); }), QString());
    EXPECT_EQ(tipo, 3);
    EXPECT_EQ(titulo, QString::fromUtf8("Resultado da estação B"));
    ASSERT_EQ(estacoes.size(), 1u);
    // 0.25° east and 0.05° north of the mesh's origin (-48, -25), in metres.
    EXPECT_NEAR(estacoes[0].coordx, 25000.0, 2500.0);
    // 0.05° of latitude at about 111.2 km a degree is 5560 m. A degree of longitude shrinks with
    // the cosine of 25°, so 0.25° is about 25200 m; without that factor it would be 27800 m,
    // outside the tolerance.
    EXPECT_NEAR(estacoes[0].coordy, 5560.0, 100.0);
    EXPECT_TRUE(args2D.comOndasNaTensao) << "wave flag not 0";
    EXPECT_FALSE(args2D.comMeioPoroso || args2D.usaRN || args2D.textoGrapher);
    // Read from inside the writer, since the cursor is already restored when the click returns;
    // the next line checks that.
    EXPECT_TRUE(cursorDuranteEscrita) << "the hour-glass while the writer runs";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A writer that fails: its message, the cursor given back, nothing shown.
    falha = true;
    // The caption still holds the text of the good click. Once cleared, it stays empty unless a
    // view is shown.
    titulo.clear();
    EXPECT_EQ(recusa([this] { p->btnVePerfilClick(); }),
              QString::fromUtf8("O arquivo com os resultados da estação não foi encontrado."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A level is needed for the 3D click to get past its checks and reach the failing writer.
    r3d->cmbNivelZGrafico->setCurrentIndex(0);
    seleciona(p->grdGrafico3D, {0});
    EXPECT_FALSE(recusa([this] { p->btnVeGrafico3dClick(); }).isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Covers both failed clicks, 2DH and 3D: neither went on to show a view.
    EXPECT_TRUE(titulo.isEmpty());
}

TEST_F(EstacoesGrafico, GraphButtonsHandTheViewsRowsToTheGraph)
{
    abre();
    seleciona(p->grdGrafico3D, {1});
    r3d->cmbNivelZGrafico->setCurrentIndex(2);
    // Station and level are valid, so only the missing program can refuse the click, and no
    // request may be recorded.
    saidas->grapher = false;
    EXPECT_EQ(recusa([this] { p->btnGrapher3dClick(); }), QString::fromUtf8("O Programa Grapher não esta instalado."));
    EXPECT_TRUE(graficos.empty());
    saidas->grapher = true;
    ASSERT_EQ(recusa([this] { p->btnGrapher3dClick(); }), QString());
    // The reference is kept across the next click, so the second caption is read from the same
    // dialog.
    TDialogoGrapherPerfil& d = DialogoGrapherPerfil(w.get());
    EXPECT_EQ(d.rgrTipoTempo->title(), QStringLiteral("Eixo do Tempo"));
    // With a time chosen the graph is a profile, and the caption of the time group changes from an
    // axis to an indication of the time.
    r3d->rgrTempo->setChecked(true);
    r3d->cmbTempo->setCurrentIndex(1);
    ASSERT_EQ(recusa([this] { p->btnGrapher3dClick(); }), QString());
    EXPECT_EQ(d.rgrTipoTempo->title(), QString::fromUtf8("Indicação do Tempo"));
    // The refused click left no request, so index 0 is the level graph and index 1 the profile.
    ASSERT_EQ(graficos.size(), 2u);
    EXPECT_FALSE(graficos[0].is2DH);
    EXPECT_FALSE(graficos[0].rgrTempo);
    EXPECT_EQ(graficos[0].escolha3D.nivel, 2);
    EXPECT_TRUE(graficos[1].rgrTempo);
    EXPECT_EQ(graficos[1].escolha3D.tempoPerfil, 5400000);
    using Linhas = std::vector<std::pair<QString, bool>>;
    // The graph gets the view's rows with a flag for the selected ones, not just the selection: A
    // is passed along unselected.
    EXPECT_EQ(graficos[1].linhas, (Linhas{{"A", false}, {"B", true}}));

    // The 2DH graph takes several stations at once, unlike the tables, which take the first.
    seleciona(p->grdGrafico, {0, 1});
    p->btnSurferPerfilClick();
    ASSERT_EQ(graficos.size(), 3u);
    EXPECT_TRUE(graficos[2].is2DH);
    EXPECT_EQ(graficos[2].linhas, (Linhas{{"A", true}, {"B", true}}));
}

TEST_F(EstacoesGrafico, ButtonLevelsFollowStationsAndTheRunState)
{
    // Model 12 in debug with one station.
    exec("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='DE' WHERE MDHID=12");
    // Model 12 gets a station of its own, so that its run state and not an empty list decides the
    // levels checked first.
    exec(
        "INSERT INTO ESTACAO (ESTID, MALID, NONUMERO, MDHID, ESTCOORDENADAX, ESTCOORDENADAY, ESTNOME, ESTNUMERO) "
        "VALUES (3, 1, 5, 12, 40, 0, 'C', 1)");
    abre();
    const std::vector<TBitBtnZv*> botoes{p->btnVePerfil, p->btnSurferPerfil, p->btnVeGrafico3d, p->btnGrapher3d};
    // A model with results: every station button works.
    for (TBitBtnZv* b : botoes)
        EXPECT_EQ(b->S()->InterfaceLevel(), alFull) << b->objectName().toStdString();
    // In debug the inputs stay editable: the 2DH buttons and the 3D graph work, not the 3D table.
    ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    EXPECT_EQ(p->btnVePerfil->S()->InterfaceLevel(), alFull);
    EXPECT_EQ(p->btnSurferPerfil->S()->InterfaceLevel(), alFull);
    EXPECT_EQ(p->btnGrapher3d->S()->InterfaceLevel(), alFull);
    // The 3D table is the one button of the four that the debug state holds back.
    EXPECT_EQ(p->btnVeGrafico3d->S()->InterfaceLevel(), alReadOnly);
    // No stations: read-only.
    exec("DELETE FROM ESTACAO WHERE MDHID=12");
    // The DELETE goes straight to the database. Moving to model 11 and back makes the window work
    // out the levels for model 12 again.
    ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {11}));
    ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    // Without stations even the three buttons that worked in debug become read-only.
    for (TBitBtnZv* b : botoes)
        EXPECT_EQ(b->S()->InterfaceLevel(), alReadOnly) << b->objectName().toStdString();
}

} // namespace
