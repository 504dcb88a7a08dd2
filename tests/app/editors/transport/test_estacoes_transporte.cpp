// The monitoring stations of a transport model: numbers and names, the
// removal that renumbers, placing a station at a node or a point of the mesh
// (also on a geographic mesh), the import lines and the copy of the
// hydrodynamic model's stations.
#include "TransporteFixture.h"

#include "ConstrutorForm.h"
#include "EditoresGrade.h"
#include "EstacoesTransporte.h"
#include "GridZv.h"
#include "MalhaModeloTransporte.h"
#include "MessageDlg.h"
#include "PaginaEstacoesTransporte.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <stdexcept>
#include <utility>

using namespace transptest;

namespace {

class EstacoesTransporte : public Transporte {
protected:
    void preenche() override
    {
        Transporte::preenche();
        exec(
            QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, "
                           "ELENO7, ELENO8, ELENO9) VALUES (1, 1, 1, 3, 13, 11, 2, 8, 12, 6, 7), (1, 2, 3, 5, 15, "
                           "13, 4, 10, 14, 8, 9)"));
        exec(
            QStringLiteral("INSERT INTO ESTACAO (ESTID, MDHID, MALID, NONUMERO, ESTCOORDENADAX, ESTCOORDENADAY, "
                           "ESTNUMERO, ESTNOME, ESTELEMENTO) VALUES (7, 5, 1, 3, 20, 0, 1, 'h1', NULL), (8, 5, NULL, "
                           "NULL, 15, 5, 2, 'h2', 1)"));
    }
    TPaginaEstacoesTransporte& pagina()
    {
        auto* p = PaginaDaLista<TPaginaEstacoesTransporte>(w->paginas());
        if (!p)
            throw std::logic_error("no station page");
        return *p;
    }
    QString estacoes(int mt2id = 21)
    {
        QStringList l;
        TADOQueryZv q(&conn(), QStringLiteral("SELECT ESTNUMERO || ESTNOME || ':' || IFNULL(NONUMERO, '-') || ':' || "
                                              "IFNULL(ESTELEMENTO, '-') FROM EstacaoModTransp2DH WHERE MT2ID = %1 "
                                              "ORDER BY ESTNUMERO")
                                   .arg(mt2id));
        for (q.Open(); !q.Eof(); q.Next())
            l << q.Fields(0).AsString();
        return l.join(QLatin1Char(' '));
    }
    // Inserts a station and gives it a node or a point; the refusal, if any.
    QString insere(std::optional<int> no, double x = 0, double y = 0)
    {
        pagina().btnInsereEstacaoClick();
        auto& ds = w->dados().sqlEstacao;
        if (no) {
            ds.FieldByName(QStringLiteral("NONUMERO")).setValue(*no);
        } else {
            ds.FieldByName(QStringLiteral("ESTCOORDENADAX")).setValue(x);
            ds.FieldByName(QStringLiteral("ESTCOORDENADAY")).setValue(y);
        }
        try {
            ds.Post();
        } catch (const std::exception& e) {
            ds.Cancel();
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

TEST_F(EstacoesTransporte, NumbersAndNamesStayDenseAfterARemoval)
{
    janela(2);
    vaiPara(21);
    EXPECT_EQ(insere(1), QString());
    EXPECT_EQ(insere(2), QString());
    EXPECT_EQ(insere(4), QString());
    EXPECT_EQ(estacoes(), QStringLiteral("1A:1:- 2B:2:- 3C:4:-"));
    auto& ds = w->dados().sqlEstacao;
    ASSERT_TRUE(ds.Locate(QStringLiteral("ESTNUMERO"), {2}));
    pagina().btnRemoveEstacaoClick();
    EXPECT_EQ(perguntas.value(0), QStringLiteral("Confirma a remoção da estação ?"));
    EXPECT_EQ(estacoes(), QStringLiteral("1A:1:- 2C:4:-"));
    EXPECT_EQ(insere(5), QString());
    EXPECT_EQ(estacoes(), QStringLiteral("1A:1:- 2C:4:- 3C:5:-"));
    EXPECT_EQ(NomeEstacao(27), QStringLiteral("["));
    // A typed node brings its coordinates.
    EXPECT_EQ(valor(QStringLiteral("SELECT ESTCOORDENADAX || ',' || ESTCOORDENADAY FROM EstacaoModTransp2DH WHERE "
                                   "NONUMERO = 4"))
                  .toString(),
              QStringLiteral("30.0,0.0"));
}

TEST_F(EstacoesTransporte, NodesAndPointsAreCheckedAgainstTheMesh)
{
    janela(2);
    vaiPara(21);
    EXPECT_EQ(insere(0), QStringLiteral("O número do nó não pode ser 0."));
    EXPECT_EQ(insere(16), QStringLiteral("O Número do nó não pode ser maior que o total de nós da malha (15)."));
    EXPECT_EQ(insere(std::nullopt, 50, 50),
              QStringLiteral("As coordenadas dadas são de um ponto fora da malha! De coordenadas de ponto dentro da "
                             "malha."));
    // A point inside element 2, and one within 0.1 of node 7 taken onto it.
    EXPECT_EQ(insere(std::nullopt, 33, 4), QString());
    respostaSim = true;
    EXPECT_EQ(insere(std::nullopt, 10.1, 9.95), QString());
    EXPECT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas.value(0).contains(QStringLiteral("posição do nó 7.")));
    EXPECT_EQ(estacoes(), QStringLiteral("1A:-:2 2B:7:-"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EstacaoModTransp2DH WHERE NONUMERO = 7 AND MALID = 1")), 1);
}

// "+" while the new row is still refused (neither node nor coordinates): the
// refusal shows over the window, which stays with the row and what was typed.
TEST_F(EstacoesTransporte, APlusAfterARefusedRowShowsTheRefusalAndKeepsTheRow)
{
    editortest::Caixas caixas;
    janela(2);
    vaiPara(21);
    auto* mais = w->findChild<QPushButton*>(QStringLiteral("btnInsereEstacao"));
    ASSERT_TRUE(mais);
    mais->click();
    auto& ds = w->dados().sqlEstacao;
    ds.FieldByName(QStringLiteral("ESTNOME")).setValue(QStringLiteral("foz"));
    mais->click();
    // Shown once, as the window's message (the program's box).
    EXPECT_EQ(
        mensagens,
        QStringList{QStringLiteral("O número do nó ou as coordenadas da estação é de preenchimento obrigatório.")});
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join(" | ").toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ds.State(), dsInsert);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ESTNOME")).AsString(), QStringLiteral("foz"));
    ds.FieldByName(QStringLiteral("NONUMERO")).setValue(3);
    mais->click();
    EXPECT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(caixas.textos.isEmpty());
    ds.Cancel();
    EXPECT_EQ(estacoes(), QStringLiteral("1foz:3:-"));
}

TEST_F(EstacoesTransporte, SnappingWorksInMetresOnAGeographicMesh)
{
    ExecutaSql(conn(), QStringLiteral("UPDATE MALHA SET MALUSALONGLAT = 1 WHERE MALID = 1"));
    ExecutaSql(conn(), QStringLiteral("UPDATE [NO] SET NOCOORDENADAX = -48 + NOCOORDENADAX * 1e-4, NOCOORDENADAY = "
                                      "-27 + NOCOORDENADAY * 1e-4 WHERE MALID = 1"));
    TMalhaTransporte m;
    m.carrega(1);
    ASSERT_EQ(m.totalNos(), 15);
    // Node 7 at (-47.999, -26.999): a point 1e-7 degrees off is some 1 cm away.
    TLinhaEstacao l;
    l.x = -47.999 + 1e-7;
    l.y = -26.999;
    int perguntou = 0;
    EXPECT_FALSE(ConfereEstacao(l, 1, 15, m, true, [&](const QString&) { return ++perguntou > 0; }).has_value());
    EXPECT_EQ(perguntou, 1);
    EXPECT_EQ(l.no, std::optional<int>(7));
    // Some 5 m away: not snapped, but inside the mesh.
    TLinhaEstacao longe;
    longe.x = -47.999 + 5e-5;
    longe.y = -26.999;
    EXPECT_FALSE(ConfereEstacao(longe, 1, 15, m, true, [](const QString&) { return true; }).has_value());
    EXPECT_FALSE(longe.no.has_value());
    EXPECT_EQ(longe.elemento, std::optional<int>(1));
}

TEST_F(EstacoesTransporte, CoordinatesShowWithThePlacesOfTheMeshsUnits)
{
    exec(QStringLiteral("INSERT INTO MALHA (MALID, MALNOME, MALUSALONGLAT) VALUES (2, 'geo', 1)"));
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                       "MT2DIRETORIO, MT2ESTADOEXECUCAO) VALUES (27, 1, 2, NULL, 2, 'geo', 'MQA27', 'NT')"));
    janela(2);
    auto* g = w->findChild<TGridZv*>(QStringLiteral("grdEstacao"));
    ASSERT_NE(g, nullptr);
    for (const auto& [id, textos] :
         {std::pair{21, QStringList{"15.1235", "-5.0000"}}, std::pair{27, QStringList{"15.12345679", "-5.00000000"}}}) {
        SCOPED_TRACE(id);
        vaiPara(id);
        for (int k : {3, 4}) {
            auto* d = dynamic_cast<TDelegadoGrade*>(g->itemDelegateForColumn(k));
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->legenda(k == 3 ? 15.123456789 : -5.0), textos[k - 3]);
        }
    }
}

TEST_F(EstacoesTransporte, ImportLinesAndTheCopyOfTheHydrodynamicStations)
{
    const auto a = LeLinhaEstacao(QStringLiteral("E1\t15\t\t"));
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->nome, QStringLiteral("E1"));
    EXPECT_EQ(a->no, std::optional<int>(15));
    const auto b = LeLinhaEstacao(QStringLiteral("E2\t\t12.5\t7"));
    ASSERT_TRUE(b.has_value());
    EXPECT_FALSE(b->no.has_value());
    EXPECT_DOUBLE_EQ(b->x, 12.5);
    EXPECT_FALSE(LeLinhaEstacao(QStringLiteral("# E3\t1")).has_value());
    EXPECT_FALSE(LeLinhaEstacao(QStringLiteral("   ")).has_value());
    EXPECT_ANY_THROW(LeLinhaEstacao(QStringLiteral("E4\tx\t\t")));

    // The import through the page: a bad node line is reported and skipped.
    janela(2);
    vaiPara(21);
    const QString f = scratch.path(QStringLiteral("est.txt"));
    QFile arq(f);
    ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
    arq.write("# nome\tno\tx\ty\nP1\t3\t\t\nP2\tx\t\t\nP3\t\t33\t4\n");
    arq.close();
    pagina().escolheArquivo = [f] { return f; };
    pagina().btnImportaEstacoesClick();
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Não foi possível incluir a estação P2.")});
    EXPECT_EQ(estacoes(), QStringLiteral("1P1:3:- 2P3:-:2"));

    // The hydrodynamic model's stations replace the model's, with new ids.
    EXPECT_EQ(CopiaEstacoesHidro(conn(), 21, 5), 2);
    EXPECT_EQ(estacoes(), QStringLiteral("1h1:3:- 2h2:-:1"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EstacaoModTransp2DH WHERE ESTID IN (7, 8)")), 0);
}

} // namespace

namespace {

TEST_F(EstacoesTransporte, TheHydrodynamicModelsStationsAreOffered)
{
    // A model stored for the first time from the hydrodynamic editor.
    janela(2);
    w->dados().modeloHidroId = 5;
    w->dados().malhaid = 1;
    const int id = novoModelo();
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Deseja copiar as estações do modelo hidrodinâmico?")});
    EXPECT_EQ(estacoes(id), QStringLiteral("1h1:3:- 2h2:-:1"));
    // A stored model given another hydrodynamic model, answered No.
    perguntas.clear();
    respostaSim = false;
    vaiPara(21);
    auto& t = w->tblModelo();
    t.Edit();
    t.FieldByName(QStringLiteral("MDHID")).setValue(QVariant());
    t.FieldByName(QStringLiteral("MDHID")).setValue(5);
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Deseja copiar as estações do modelo hidrodinâmico?")});
    EXPECT_EQ(estacoes(), QString());
    t.Cancel();
}

} // namespace

namespace {

TEST_F(EstacoesTransporte, APlusAfterARefusedEmptyRowKeepsTheRowAndItsMessage)
{
    janela(2);
    vaiPara(21);
    auto* mais = w->findChild<QAbstractButton*>(QStringLiteral("btnInsereEstacao"));
    ASSERT_NE(mais, nullptr);
    auto& ds = w->dados().sqlEstacao;
    mais->click();
    ASSERT_EQ(ds.State(), dsInsert);
    // The empty row cannot be stored: the second "+" says why and adds none.
    mais->click();
    EXPECT_EQ(
        mensagens,
        QStringList{QStringLiteral("O número do nó ou as coordenadas da estação é de preenchimento obrigatório.")});
    EXPECT_EQ(ds.State(), dsInsert);
    EXPECT_EQ(estacoes(), QString());
    // Given a node, the row is stored by the next "+", which adds the next one.
    ds.FieldByName(QStringLiteral("NONUMERO")).setValue(3);
    mais->click();
    EXPECT_EQ(mensagens.size(), 1);
    EXPECT_EQ(ds.State(), dsInsert);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EstacaoModTransp2DH WHERE MT2ID = 21")), 1);
    ds.Cancel();
}

// "+" clicked with the mouse while the refused row is in the grid: the
// refusal shows once, although its message box runs the event loop where the
// grid's deferred save of the row it left waits.
TEST_F(EstacoesTransporte, APlusClickedFromTheGridShowsTheRefusalOnce)
{
    janela(2);
    vaiPara(21);
    w->mensagem = [this](const QString& t, TMsgDlgType) {
        mensagens << t;
        QApplication::processEvents(); // a message box runs the event loop
    };
    auto* mais = w->findChild<QAbstractButton*>(QStringLiteral("btnInsereEstacao"));
    auto* grade = w->findChild<TGridZv*>(QStringLiteral("grdEstacao"));
    ASSERT_TRUE(mais && grade);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    mais->click();
    auto& ds = w->dados().sqlEstacao;
    ASSERT_EQ(ds.State(), dsInsert);
    grade->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), grade);
    QTest::mouseClick(mais, Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_EQ(
        mensagens,
        QStringList{QStringLiteral("O número do nó ou as coordenadas da estação é de preenchimento obrigatório.")});
    EXPECT_EQ(ds.State(), dsInsert);
    ds.Cancel();
}

} // namespace

namespace {

// "−" clicked from an empty new station row: the question stands alone, the
// row's refusal neither before it (the press takes the focus from the grid,
// and a hand lets go some time later) nor inside it (its box runs an event
// loop of its own, as a modal box does); Yes gives the row up, No keeps it
// and its refusal follows the question.
TEST_F(EstacoesTransporte, AMinusClickedFromAnEmptyNewRowAsksAlone)
{
    janela(2);
    vaiPara(21);
    QStringList naCaixa;
    bool perguntando = false;
    const auto mostra = [&](const QString& t) {
        mensagens << t;
        if (perguntando)
            naCaixa << t;
    };
    w->mensagem = [&](const QString& t, TMsgDlgType) { mostra(t); };
    // the grid shows a refused row in the program's box
    corvane::setMessageBoxHook([&](const corvane::MessageRequest& r) {
        mostra(r.text);
        return int(mrOk);
    });
    struct SemGancho {
        ~SemGancho() { corvane::setMessageBoxHook({}); }
    } semGancho;
    w->pergunta = [&](const QString& t) {
        perguntas << t;
        perguntando = true;
        QEventLoop caixa;
        QTimer::singleShot(150, &caixa, &QEventLoop::quit);
        caixa.exec();
        perguntando = false;
        return respostaSim;
    };
    auto* mais = w->findChild<QAbstractButton*>(QStringLiteral("btnInsereEstacao"));
    auto* menos = w->findChild<QAbstractButton*>(QStringLiteral("btnRemoveEstacao"));
    auto* grade = w->findChild<TGridZv*>(QStringLiteral("grdEstacao"));
    ASSERT_TRUE(mais && menos && grade);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    auto& ds = w->dados().sqlEstacao;
    const QString antes = estacoes();
    for (const bool pausa : {false, true})
        for (const bool sim : {true, false}) {
            SCOPED_TRACE(sim ? "Yes" : "No");
            SCOPED_TRACE(pausa ? "pressed, then released" : "clicked");
            respostaSim = sim;
            mensagens.clear();
            perguntas.clear();
            mais->click();
            ASSERT_EQ(ds.State(), dsInsert);
            grade->setFocus();
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), grade);
            ASSERT_TRUE(menos->isEnabled());
            if (pausa) {
                QTest::mousePress(menos, Qt::LeftButton);
                ASSERT_EQ(QApplication::focusWidget(), menos);
                QTest::qWait(200);
                EXPECT_TRUE(mensagens.isEmpty())
                    << "before the button's action: " << mensagens.join(" | ").toStdString();
                QTest::mouseRelease(menos, Qt::LeftButton);
            } else {
                QTest::mouseClick(menos, Qt::LeftButton);
            }
            QTest::qWait(300);
            EXPECT_EQ(perguntas, QStringList{QStringLiteral("Confirma a remoção da estação ?")});
            EXPECT_TRUE(naCaixa.isEmpty()) << naCaixa.join(" | ").toStdString();
            if (sim) {
                EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
                EXPECT_EQ(ds.State(), dsBrowse);
            } else {
                EXPECT_EQ(mensagens,
                          QStringList{QStringLiteral(
                              "O número do nó ou as coordenadas da estação é de preenchimento obrigatório.")});
                EXPECT_EQ(ds.State(), dsInsert);
                ds.Cancel();
            }
            EXPECT_EQ(estacoes(), antes);
        }
}

// "+" then Escape on the grid gives the new row up, though the button gave
// it a number and a name: nothing was typed in it, and the window stays.
// With a coordinate typed, Escape leaves the row to the window.
TEST_F(EstacoesTransporte, EscapeGivesUpANewStationRowNothingWasTypedIn)
{
    janela(2);
    vaiPara(21);
    corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
        mensagens << r.text;
        return int(mrOk);
    });
    struct SemGancho {
        ~SemGancho() { corvane::setMessageBoxHook({}); }
    } semGancho;
    auto* mais = w->findChild<QAbstractButton*>(QStringLiteral("btnInsereEstacao"));
    auto* grade = w->findChild<TGridZv*>(QStringLiteral("grdEstacao"));
    ASSERT_TRUE(mais && grade);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    auto& ds = w->dados().sqlEstacao;
    const QString antes = estacoes();
    mais->click();
    QApplication::processEvents();
    ASSERT_EQ(ds.State(), dsInsert);
    ASSERT_EQ(QApplication::focusWidget(), grade);
    QTest::keyClick(grade, Qt::Key_Escape);
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    EXPECT_EQ(estacoes(), antes);

    mais->click();
    QApplication::processEvents();
    ds.FieldByName(QStringLiteral("ESTCOORDENADAX")).setValue(10.0);
    QTest::keyClick(grade, Qt::Key_Escape);
    // the window's close stores it, or refuses it and keeps it
    EXPECT_TRUE((ds.Active() && ds.State() == dsInsert) || estacoes() != antes)
        << "a row with something typed was given up";
    if (ds.Active() && ds.State() == dsInsert)
        ds.Cancel();
}

} // namespace
