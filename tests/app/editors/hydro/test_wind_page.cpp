// The wind page in the window: a new wind row's values, the kind-13 map
// button, the node-point checks, the coordinate decimals, the inserts and the
// renumbering removal, the series' time columns and the selected time, and a
// wind map of a triangle mesh built through the model.
#include "DatabaseError.h"
#include "EditNum.h"
#include "EntradasFixture.h"
#include "GridZv.h"
#include "MapProgram.h"
#include "PaginaVento.h"
#include "PlainButtons.h"
#include "TfrmModeloHidrodinamico.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// Each test starts with wind 50 of model 12: kind 21, a general interval of 3600 s, and three
// steps whose intensities are 1, 2 and 3. Tests that need another kind or a station change the
// base before they open the window.
class WindPage : public hydrotest::PaginasProject {
protected:
    void SetUp() override
    {
        PaginasProject::SetUp();
        exec(QStringLiteral(
            "INSERT INTO VENTO (VENID, MDHID, VENTIPODISTGERAL, VENTIPODISTESPECIFICO, VENTIPODIRECAOGERAL, "
            "VENTIPODIRECAOESPECIFICO, VENINTTEMPOGERAL, VENINTTEMPOESPECIFICO, VENINTENSIDADE, VENANGULO) "
            "VALUES (50, 12, 21, 14, 1, 1, 3600, 600, 4, 90)"));
        exec(QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO VALUES (50, 1, 1, 10), (50, 2, 2, 20), (50, 3, 3, 30)"));
    }
    // The rose, the dialog and the winds: each answered by the test when it
    // says, else the program's.
    class SaidasTeste : public TSaidasVento {
    public:
        // With rosa set, the call is handed to the test and nothing is drawn.
        void desenhaRosa(TGrapher& g, int venid, int evhid, int eveid, int tipo, int direcao, double norte) override
        {
            rosa ? rosa(venid, evhid, eveid, tipo, direcao, norte)
                 : TSaidasVento::desenhaRosa(g, venid, evhid, eveid, tipo, direcao, norte);
        }
        // The return value says whether the map goes ahead; the test's function may also change
        // the request, as the dialog would.
        bool pedeMapa(TPaginaVento& p, TPedidoMapaVento& pedido) override
        {
            return dialogo ? dialogo(pedido) : TSaidasVento::pedeMapa(p, pedido);
        }
        // pedidoDados only listens: the program's own data is built in either case, so the map is
        // still drawn from real values.
        TDadosMapaVento dadosMapa(int mdhid, double t) override
        {
            if (pedidoDados)
                pedidoDados(mdhid, t);
            return TSaidasVento::dadosMapa(mdhid, t);
        }
        std::function<void(int venid, int evhid, int eveid, int tipo, int direcao, double norte)> rosa;
        std::function<bool(TPedidoMapaVento&)> dialogo;
        std::function<void(int mdhid, double t)> pedidoDados;
    };

    // Shows the window first, then looks the page up; the result is null if the window has none.
    // The page gets the fixture's saidas, so a test can set its functions after this call too.
    TPaginaVento* pagina(TfrmModeloHidrodinamico& w)
    {
        mostra(w);
        TPaginaVento* p = w.paginaDe<TPaginaVento>();
        if (p)
            p->saidas = saidas;
        return p;
    }
    // The page on the uniform series in hours, its second step selected.
    TPaginaVento* serieEmHoras(TfrmModeloHidrodinamico& w)
    {
        TPaginaVento* p = pagina(w);
        TfraVento* f = p->fraVento;
        f->bokVento->setCurrentWidget(f->tabGeral);
        // A wind of kind 21 must bring up the tab of the uniform series by itself.
        EXPECT_EQ(f->bokVentoGeral->currentWidget(), f->tabInstavelHomogeneo);
        // Step 2 starts at 3700 s, the time the tests built on this helper expect.
        p->tblVentoVariavelTempo.setRecNo(2);
        f->rgrHorasVentoVarTempo->click();
        return p;
    }
    // The recording map program as the data module's.
    static void programaMapas()
    {
        // Installs a map program that records instead of drawing. It belongs to the data module
        // and not to the fixture, so each test that calls this takes it out again with
        // DefineSurferDoModulo(nullptr).
        DefineSurferDoModulo(std::make_unique<TAppSurfer>(
            corvane::MapServerFactory{nullptr, nullptr, [] { return std::make_shared<corvane::MapApplication>(); }}));
    }
    static TAccessLevel nivel(TPaginaVento* p, const char* b)
    {
        return p->fraVento->botao(QString::fromLatin1(b))->S()->AccessLevel();
    }
    // Starts an edit only when the row is at rest, so a second call goes on in the same edit. The
    // new kind is not posted.
    static void tipo(TPaginaVento* p, int k)
    {
        if (p->sqlVento.State() == dsBrowse)
            p->sqlVento.Edit();
        poe(p->sqlVento, "VENTIPODISTGERAL", k);
    }

    std::shared_ptr<SaidasTeste> saidas = std::make_shared<SaidasTeste>();
};

TEST_F(WindPage, TabSitsInTheMeteorologicalPageAndANewWindRowGetsItsDefaults)
{
    TfrmModeloHidrodinamico w;
    TPaginaVento* p = pagina(w);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->bokVariaveisMeteorologicas->parentWidget(), w.pagina(QStringLiteral("tabVariaveisMeteorologicas")));
    EXPECT_EQ(p->bokVariaveisMeteorologicas->tabText(0), QStringLiteral("&Vento"));
    // The row is deleted behind the page, so the query has to be read again before the append
    // starts from an empty list.
    exec(QStringLiteral("DELETE FROM VENTO"));
    p->sqlVento.Requery();
    p->sqlVento.Append();
    QStringList v;
    for (const char* c :
         {"MDHID", "VENTIPODISTGERAL", "VENTIPODISTESPECIFICO", "VENTIPODIRECAOESPECIFICO", "VENTIPODIRECAOGERAL",
          "VENPOTENCIA", "VENDISTMINIMA", "VENPARAMETROCWESPECIFICO", "VENPARAMETROCWGERAL"})
        v << p->sqlVento.FieldValues(QString::fromLatin1(c)).toString();
    // In the order of the names above: model 12, general kind 0, specific kind 14, and so on. They
    // are read before Post, so the defaults are there as soon as the row is appended.
    EXPECT_EQ(v.join(QLatin1Char('|')), QStringLiteral("12|0|14|1|1|2|1|1|1"));
    p->sqlVento.Post();
    EXPECT_TRUE(p->fraVento->bokVentoGeral->isHidden()); // kind 0: no general field
    EXPECT_EQ(nivel(p, "btnDesenhaVento"), alReadOnly);
    EXPECT_EQ(nivel(p, "btnDesenhaRosaDosVentos"), alReadOnly);
    w.close();
}

TEST_F(WindPage, KindThirteenMapButtonWantsAStationCountOtherThanOne)
{
    struct Caso {
        int estacoes;
        TAccessLevel esperado;
    };
    // A window is opened for each count, so the button's level is worked out afresh: no station
    // leaves it enabled, one disables it, two enable it again.
    for (const Caso c : {Caso{0, alFull}, Caso{1, alReadOnly}, Caso{2, alFull}}) {
        exec(QStringLiteral("DELETE FROM ESTACAOVENTO"));
        for (int i = 0; i < c.estacoes; ++i)
            exec(QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID, VENID, EVHESTACAO, EVHCOORDX, EVHCOORDY) "
                                "VALUES (%1, 50, 'e', 1, 2)")
                     .arg(70 + i));
        TfrmModeloHidrodinamico w;
        TPaginaVento* p = pagina(w);
        // Set after the window is open: the button and the visible tab must follow the unposted
        // value.
        tipo(p, 13);
        EXPECT_EQ(nivel(p, "btnDesenhaVento"), c.esperado) << c.estacoes;
        EXPECT_EQ(p->fraVento->bokVentoGeral->currentWidget(), p->fraVento->tabEstacaoPermanente);
        if (c.estacoes == 2) {
            // The station list moving: kind 13 loses the button, kind 23 keeps it.
            p->sqlEstacaoVento.Next();
            EXPECT_EQ(nivel(p, "btnDesenhaVento"), alReadOnly);
            tipo(p, 23);
            // Moving the list makes the page work the level out again, now with kind 23.
            p->sqlEstacaoVento.First();
            EXPECT_EQ(nivel(p, "btnDesenhaVento"), alFull);
            EXPECT_EQ(nivel(p, "btnDesenhaRosaDosVentos"), alFull);
        }
        // Drops the unposted kind, so the row in the base is still of kind 21 for the next case.
        p->sqlVento.Cancel();
        w.close();
    }
}

TEST_F(WindPage, NodePointChecksRefuseZeroTooLargeAndRepeatedNodes)
{
    // Node 3 is taken already, which sets up the repeated number below.
    exec(QStringLiteral("INSERT INTO ESTACAOVENTONOESP (EVEID, VENID, MALID, NONUMERO) VALUES (70, 50, 1, 3)"));
    TfrmModeloHidrodinamico w;
    TPaginaVento* p = pagina(w);
    TADOQueryZv& e = p->sqlEstacaoVentoEsp;
    p->fraVento->botao(QStringLiteral("btnInsereEstacaoVentoPermEsp"))->click();
    ASSERT_EQ(e.State(), dsInsert);
    poe(e, "NONUMERO", 0);
    // A refused post leaves the row in insert state, so each following value goes into the same
    // new row.
    EXPECT_EQ(refusal([&] { e.Post(); }), QStringLiteral("O número do nó não pode ser 0."));
    // One more than the mesh's 15 nodes, the smallest number that is too large.
    poe(e, "NONUMERO", 16);
    EXPECT_EQ(refusal([&] { e.Post(); }),
              QStringLiteral("O Número do nó não pode ser maior que o total de nós da malha (15)."));
    poe(e, "NONUMERO", 3);
    caixas.clear();
    // The repeated node is reported in a message box and then ends in a silent EAbort, so the text
    // is looked for in caixas and not in the exception.
    EXPECT_THROW(e.Post(), corvane::EAbort);
    EXPECT_EQ(caixas, QStringList{QStringLiteral("Este nó já foi inserido.")});
    EXPECT_EQ(e.State(), dsInsert);
    poe(e, "NONUMERO", 5);
    e.Post();
    // The test never sets MALID; the page fills in the mesh when a row with a node number is
    // posted.
    EXPECT_EQ(valor(QStringLiteral("SELECT MALID FROM ESTACAOVENTONOESP WHERE NONUMERO=5")), QStringLiteral("1"));
    EXPECT_EQ(estado(), QStringLiteral("NT"));
    // An empty node number posts, without a mesh.
    p->fraVento->botao(QStringLiteral("btnInsereEstacaoVentoPermEsp"))->click();
    e.Post();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ESTACAOVENTONOESP WHERE NONUMERO IS NULL AND MALID IS NULL")),
              QStringLiteral("1"));
    w.close();
}

TEST_F(WindPage, CoordinatesShowEightDecimalsOnAGeographicMeshAndFourOtherwise)
{
    exec(
        QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID, VENID, EVHESTACAO, EVHCOORDX, EVHCOORDY) "
                       "VALUES (70, 50, 'e', 1.5, -48.123456789)"));
    exec(QStringLiteral("INSERT INTO ESTACAOVENTONOESP (EVEID, VENID, MALID, NONUMERO) VALUES (71, 50, 1, 2)"));
    // The flag is changed before the window opens, and a new window is made for each value.
    for (const int geo : {1, 0}) {
        exec(QStringLiteral("UPDATE MALHA SET MALUSALONGLAT=%1").arg(geo));
        TfrmModeloHidrodinamico w;
        TPaginaVento* p = pagina(w);
        TGridZv* g = p->fraVento->grdEstacaoVentoPermanente;
        // Column 2 holds the Y of a station typed by coordinates; in the grid of node points,
        // column 1 holds the X looked up from node 2, which is 10.
        const QString y = g->model()->data(g->model()->index(0, 2)).toString();
        TGridZv* n = p->fraVento->grdEstacaoVentoPermEsp;
        const QString x = n->model()->data(n->model()->index(0, 1)).toString();
        // -48.123456789 is rounded, not cut: -48.12345679 with eight places and -48.1235 with
        // four.
        EXPECT_EQ(y, geo ? QStringLiteral("-48.12345679") : QStringLiteral("-48.1235"));
        EXPECT_EQ(x, geo ? QStringLiteral("10.00000000") : QStringLiteral("10.0000"));
        w.close();
    }
}

TEST_F(WindPage, NodeColumnsOfferTheMeshNodesAndStoreThePickedOne)
{
    exec(QStringLiteral("INSERT INTO ESTACAOVENTONOESP (EVEID, VENID, MALID, NONUMERO) VALUES (71, 50, 1, 2)"));
    TfrmModeloHidrodinamico w;
    TPaginaVento* p = pagina(w);
    // Both grids show the same rows, one for the steady and one for the varying wind, so both must
    // offer the list of 15 nodes with the row's node 2 selected.
    for (TGridZv* g : {p->fraVento->grdEstacaoVentoPermEsp, p->fraVento->grdEstacaoVentoVarEsp}) {
        QStringList nos;
        ASSERT_TRUE(hydrotest::EditaCelula(g, 0, 0, [&](QWidget* e) {
            auto* c = qobject_cast<QComboBox*>(e);
            ASSERT_NE(c, nullptr);
            for (int k = 0; k < c->count(); ++k)
                nos << c->itemText(k);
            EXPECT_EQ(c->currentText(), QStringLiteral("2"));
        }));
        EXPECT_EQ(nos.size(), 15);
        EXPECT_EQ(nos.back(), QStringLiteral("15"));
    }
    // Picks by text and not by position, so the test does not depend on how the list is ordered.
    ASSERT_TRUE(hydrotest::EditaCelula(p->fraVento->grdEstacaoVentoPermEsp, 0, 0, [](QWidget* e) {
        auto* c = static_cast<QComboBox*>(e);
        c->setCurrentIndex(c->findText(QStringLiteral("7")));
    }));
    EXPECT_TRUE(p->fraVento->grdEstacaoVentoPermEsp->postRow()); // the user leaves the row
    EXPECT_EQ(valor(QStringLiteral("SELECT NONUMERO FROM ESTACAOVENTONOESP WHERE EVEID=71")), QStringLiteral("7"));
    w.close();
}

TEST_F(WindPage, EveryInsertButtonAddsOneRowAndTypedInsertsAddNone)
{
    // The series of stations and node points hang on a parent row, so one station and one node
    // point must exist before their insert buttons can add a step.
    exec(
        QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID, VENID, EVHESTACAO, EVHCOORDX, EVHCOORDY) "
                       "VALUES (70, 50, 'e', 1, 2)"));
    exec(QStringLiteral("INSERT INTO ESTACAOVENTONOESP (EVEID, VENID, MALID, NONUMERO) VALUES (71, 50, 1, 2)"));
    TfrmModeloHidrodinamico w;
    TPaginaVento* p = pagina(w);
    struct Caso {
        const char* botao;
        TADOQueryZv* lista;
        const char* passo;
    };
    // passo names the step column of a series and is null for lists without steps. The step
    // expected is the old count plus one: 4 for the uniform series, 1 for the two empty ones.
    for (const Caso c : {Caso{"btnInsereVentoVariavel", &p->tblVentoVariavelTempo, "VVTPASSOTEMPO"},
                         Caso{"btnInsereVentoVar", &p->sqlVentoVarTempoEstacao, "EVTPASSOTEMPO"},
                         Caso{"btnInsereValorEsp", &p->sqlVentoVarTempoNoEsp, "VVEPASSOTEMPO"},
                         Caso{"btnInsEstacaoPermanente", &p->sqlEstacaoVento, nullptr},
                         Caso{"btnInsereEstacaoVentoVar", &p->sqlEstacaoVento, nullptr},
                         Caso{"btnInsEstVarEsp", &p->sqlEstacaoVentoEsp, nullptr}}) {
        const int antes = c.lista->RecordCount();
        p->fraVento->botao(QString::fromLatin1(c.botao))->click();
        EXPECT_EQ(c.lista->RecordCount(), antes + 1) << c.botao;
        if (c.passo) {
            EXPECT_EQ(c.lista->FieldValues(QString::fromLatin1(c.passo)).toInt(), antes + 1) << c.botao;
        }
        // The new row is dropped before the direct Append(), which must be refused; the count then
        // has to be back at its old value.
        c.lista->Cancel();
        EXPECT_THROW(c.lista->Append(), corvane::EAbort) << c.botao;
        EXPECT_EQ(c.lista->RecordCount(), antes) << c.botao;
    }
    w.close();
}

TEST_F(WindPage, RemovingAStepRenumbersTheSeriesAndInvalidates)
{
    TfrmModeloHidrodinamico w;
    TPaginaVento* p = pagina(w);
    verificado();
    // Makes the window's model row take in what verificado() left in the base.
    w.tblModelo().Requery();
    p->tblVentoVariavelTempo.setRecNo(1);
    p->fraVento->botao(QStringLiteral("btnRemoveVentoVariavel"))->click();
    // Old steps 2 and 3 become 1 and 2 and keep their intensities, 2 and 3.
    EXPECT_EQ(linhas(QStringLiteral("SELECT VVTPASSOTEMPO, VVTINTENSIDADE FROM VENTOVARIAVELNOTEMPO ORDER BY 1")),
              (QStringList{"1|2", "2|3"}));
    EXPECT_EQ(p->tblVentoVariavelTempo.RecordCount(), 2);
    // The model row is posted before its state is read, because estado() is checked against the
    // base.
    w.tblModelo().Post();
    EXPECT_EQ(estado(), QStringLiteral("NT"));
    w.close();
}

TEST_F(WindPage, TimeColumnsFollowTheIntervalAndTheSelectedTimeIsInTheGridsUnit)
{
    TfrmModeloHidrodinamico w;
    TPaginaVento* p = serieEmHoras(w);
    TfraVento* f = p->fraVento;
    TADOQueryZv& s = p->tblVentoVariavelTempo;
    EXPECT_EQ(f->grdVentoVariavelTempo->Columns().front().FieldName, QStringLiteral("TEMPOHRS"));
    TTempoSelecionado t = f->TempoSelecionado();
    // The series starts at 100 s and the interval is 3600 s, so step n is at 100 + (n - 1) * 3600.
    // The hours column gives the same time divided by 3600.
    EXPECT_DOUBLE_EQ(t.segundos, 3700); // step 2: one interval after the start, 100 s
    EXPECT_DOUBLE_EQ(t.tempo.toDouble(), 3700.0 / 3600);
    EXPECT_FALSE(t.ehData);
    // A new interval moves every time column; step 1 stays at the start.
    p->sqlVento.Edit();
    // The interval is not posted; the columns must follow the value being edited. Step 3 moves to
    // 100 + 2 * 1800 = 3700 s.
    poe(p->sqlVento, "VENINTTEMPOGERAL", 1800);
    s.setRecNo(3);
    EXPECT_DOUBLE_EQ(s.FieldValues(QStringLiteral("TEMPO")).toDouble(), 3700);
    EXPECT_DOUBLE_EQ(s.FieldValues(QStringLiteral("TEMPODIAS")).toDouble(), 3700.0 / 86400);
    s.setRecNo(1);
    EXPECT_DOUBLE_EQ(s.FieldValues(QStringLiteral("TEMPO")).toDouble(), 100);
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHDATAINICIALMODELO='2020-03-01 00:00:00' WHERE MDHID=12"));
    w.tblModelo().Requery();
    // The start date was changed directly in the base, so the page has to be told about it by
    // hand.
    p->campoAlterado(QStringLiteral("MDHDATAINICIALMODELO"));
    f->rgrDataHoraVentoVarTempo->click();
    s.setRecNo(3);
    t = f->TempoSelecionado();
    EXPECT_TRUE(t.ehData);
    // 3700 s after midnight is 01:01:40; the text stops at the minutes.
    EXPECT_EQ(t.tempo.toString(), QStringLiteral("01/03/2020 01:01"));
    // The series of a station: the same interval, read from the wind row.
    exec(
        QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID, VENID, EVHESTACAO, EVHCOORDX, EVHCOORDY) "
                       "VALUES (70, 50, 'e', 1, 2)"));
    exec(QStringLiteral("INSERT INTO ESTACAOVENTOVARTEMPO VALUES (70, 1, 0, 1), (70, 2, 0, 1)"));
    // Throws the 1800 s interval away. The station's second step is then at 100 + 3600 = 3700 s
    // again; with the edit still open it would be at 1900 s.
    p->sqlVento.Cancel();
    p->sqlVento.Requery();
    p->sqlVentoVarTempoEstacao.setRecNo(2);
    EXPECT_DOUBLE_EQ(p->sqlVentoVarTempoEstacao.FieldValues(QStringLiteral("TEMPO")).toDouble(), 3700);
    // The node-values tab answers no time.
    f->bokVento->setCurrentWidget(f->tabEspecifico);
    // -1 stands for no time, the value the map request also carries for a steady wind.
    EXPECT_DOUBLE_EQ(f->TempoSelecionado().tempo.toDouble(), -1);
    w.close();
}

TEST_F(WindPage, MapOfASteadyUniformWindThroughTheModel)
{
    programaMapas();
    // Changed before the window opens, so the page loads the row as kind 11.
    exec(QStringLiteral("UPDATE VENTO SET VENTIPODISTGERAL=11"));
    TfrmModeloHidrodinamico w;
    TPaginaVento* p = pagina(w);
    bool pediu = false;
    saidas->dialogo = [&](TPedidoMapaVento& pedido) {
        pediu = true;
        EXPECT_DOUBLE_EQ(pedido.tempo.tempo.toDouble(), -1); // a steady kind shows no time
        // Leaves the base map out, so the test needs no map file.
        pedido.config.comMapaBase = false;
        return true;
    };
    p->fraVentobtnDesenhaVentoClick();
    EXPECT_TRUE(pediu);
    QFile f(base + QStringLiteral("Rascunho/Vetor.TXT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList l = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    // A header line plus one line per triangle. Fatal, because the loop below indexes by this
    // size.
    ASSERT_EQ(l.size(), 21); // the fixture's twenty triangles
    // Azimuth 90 (from the east) with north along the mesh X axis (angle 0):
    // AngVento_X = 0 + 180 - 90, blowing along +Y.
    for (int i = 1; i < l.size(); ++i)
        EXPECT_EQ(l[i].section('\t', 2, 3), QStringLiteral("4\t90")) << l[i].toStdString();
    DefineSurferDoModulo(nullptr);
    w.close();
}

TEST_F(WindPage, MapTimeIsTheTypedTimeInTheGridsUnitAndTheCheckBoundsIt)
{
    TfrmModeloHidrodinamico w;
    TPaginaVento* p = serieEmHoras(w);
    double t = -1;
    int qual = 0;
    QStringList recusas;
    saidas->dialogo = [&](TPedidoMapaVento& pedido) {
        EXPECT_DOUBLE_EQ(pedido.tempo.tempo.toDouble(), 3700.0 / 3600);
        for (const char* texto : {"0", "3", "2"}) { // hours: 0 s, 10800 s (last: 7300 s), 7200 s
            // checa() refuses by throwing and returns quietly when the time is good, so the text
            // "2" adds nothing and two refusals are expected.
            try {
                pedido.checa(QString::fromLatin1(texto));
            } catch (const std::exception& e) {
                recusas << QString::fromUtf8(e.what());
            }
        }
        // The map must use this typed text, 2 h = 7200 s, and not the selected time of 3700 s that
        // came with the request.
        pedido.textoTempo = QStringLiteral("2");
        return true;
    };
    programaMapas();
    saidas->pedidoDados = [&](int mdhid, double tempo) {
        EXPECT_EQ(mdhid, 12);
        ++qual;
        t = tempo;
    };
    p->fraVentobtnDesenhaVentoClick();
    // One click asks for the data once; the refused times were only checked and must not have
    // asked for it.
    EXPECT_EQ(qual, 1);
    EXPECT_DOUBLE_EQ(t, 7200);
    EXPECT_EQ(recusas, (QStringList{QStringLiteral("O tempo deve ser maior que o tempo inicial da simulação"),
                                    QStringLiteral("O tempo deve ser menor que o tempo 7300 ,que é o tempo da "
                                                   "última informação de vento do modelo.")}));
    DefineSurferDoModulo(nullptr);
    w.close();
}

TEST_F(WindPage, RoseButtonsHandTheSeriesAndTheDirectionConvention)
{
    // Both updates come before the window opens. The 30 degrees must arrive as the last argument,
    // norte, and the 0 as direcao.
    exec(QStringLiteral("UPDATE MALHA SET MALANGULOENTRENORTEEIXOX=30"));
    exec(QStringLiteral("UPDATE VENTO SET VENTIPODIRECAOGERAL=0"));
    exec(
        QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID, VENID, EVHESTACAO, EVHCOORDX, EVHCOORDY) "
                       "VALUES (70, 50, 'e', 1, 2)"));
    TfrmModeloHidrodinamico w;
    TPaginaVento* p = pagina(w);
    QStringList chamadas;
    saidas->rosa = [&](int venid, int evhid, int eveid, int tipo, int direcao, double norte) {
        chamadas
            << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(venid).arg(evhid).arg(eveid).arg(tipo).arg(direcao).arg(norte);
    };
    p->fraVento->botao(QStringLiteral("btnDesenhaRosaDosVentosInstavelHomogeneo"))->click();
    p->fraVento->botao(QStringLiteral("btnDesenhaRosaDosVentos"))->click();
    // The button of the uniform series passes 0 for the station and the node point; the other
    // passes the current station, 70.
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("50 0 0 21 0 30"), QStringLiteral("50 70 0 21 0 30")}));
    w.close();
}

// Looks through the widgets of the whole application, since the dialog is not reachable from the
// page. Hidden ones are skipped, so null also means that the dialog is not showing yet.
template <class W>
W* widgetNamed(const char* nome)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String(nome) && w->isVisible())
            if (auto* x = qobject_cast<W*>(w))
                return x;
    return nullptr;
}

TEST_F(WindPage, MapDialogStaysOpenOnATimePastTheSeriesAndMapsTheTypedTime)
{
    TfrmModeloHidrodinamico w;
    TPaginaVento* p = serieEmHoras(w);
    double t = -1;
    // dialogo is left empty on purpose for this test: the program's own dialog opens, and only the
    // time it passes on is recorded.
    saidas->pedidoDados = [&](int, double tempo) { t = tempo; };
    programaMapas();
    int passos = 0;
    double mostrado = -1;
    // Runs from timers while the click below is held in the dialog. It tries again every 10 ms
    // until the field and the button are visible, then types a bad time on its first pass and a
    // good one on the second.
    std::function<void()> age = [&] {
        auto* txt = widgetNamed<TEditNumKqz>("txtTempo");
        auto* ok = widgetNamed<QPushButton>("btnDesenhaVentoSurfer");
        if (!txt || !ok) {
            QTimer::singleShot(10, age);
            return;
        }
        if (passos++ == 0) {
            mostrado = txt->Value();
            txt->setValue(5); // 18000 s, past the last value at 7300 s
            ok->click();
            QTimer::singleShot(10, age);
        } else {
            txt->setValue(1.5);
            ok->click();
        }
    };
    // Queued before the click, because fraVentobtnDesenhaVentoClick() does not return until the
    // dialog is closed.
    QTimer::singleShot(0, age);
    caixas.clear();
    p->fraVentobtnDesenhaVentoClick();
    // The second pass needs the dialog still visible, so 2 shows that the refused time did not
    // close it.
    EXPECT_EQ(passos, 2);
    // Looser than the other comparisons, as the value is read back from an edit field.
    EXPECT_NEAR(mostrado, 3700.0 / 3600, 1e-4);
    EXPECT_EQ(caixas, QStringList{QStringLiteral("O tempo deve ser menor que o tempo 7300 ,que é o tempo da última "
                                                 "informação de vento do modelo.")});
    // The accepted time, 1.5 h * 3600 = 5400 s; the refused 18000 s must not reach the map.
    EXPECT_DOUBLE_EQ(t, 5400);
    DefineSurferDoModulo(nullptr);
    w.close();
}

} // namespace
