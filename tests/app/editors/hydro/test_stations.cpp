// Result stations and 3D result levels of the hydrodynamic window: naming
// and renumbering, the checks of a station (nearby node, outside the mesh,
// one station per node) and the level and depth lists.
#include "DatabaseError.h"
#include "GridZv.h"
#include "HydroFixture.h"
#include "PaginaEstacoes.h"
#include "TADOQueryZv.h"
#include "TemposModelo.h"
#include "TfrmModeloHidrodinamico.h"

#include <QEventLoop>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

using hydrotest::HydroProject;

class Stations : public HydroProject {
protected:
    void SetUp() override
    {
        HydroProject::SetUp();
        // The two 9-node quadrilaterals: corners first, then mid-sides, centre.
        exec(
            "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, ELENO7, ELENO8, "
            "ELENO9) VALUES (1,1,1,3,13,11,2,8,12,6,7),(1,2,3,5,15,13,4,10,14,8,9)");
        exec("UPDATE [NO] SET NORUGOSIDADE=0.02 WHERE MALID=1");
        exec("UPDATE MODELOHIDRODINAMICO SET MDHNUMPONTOSVERTICAL=11, MDHCALCULOPERFILVELOCIDADE='MA' WHERE MDHID=12");
        w = std::make_unique<TfrmModeloHidrodinamico>();
        caixas.pergunta = [this](const QString& t) {
            perguntas << t;
            return resposta;
        };
        caixas.aviso = [this](const QString& t, TMsgDlgType) { mensagens << t; };
        w->show();
        p = w->paginaDe<TPaginaEstacoes>();
        ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    }
    void TearDown() override
    {
        w.reset();
        HydroProject::TearDown();
    }
    TField& est(const char* f) { return p->sqlEstacao.FieldByName(QString::fromLatin1(f)); }
    void novaNoNo(int no)
    {
        p->btnInsereEstacaoClick();
        est("NONUMERO").setValue(no);
        p->sqlEstacao.Post();
    }
    QStringList nomesENumeros()
    {
        TADOQueryZv q(&conn(), "SELECT ESTNOME, ESTNUMERO FROM ESTACAO WHERE MDHID=12 ORDER BY ESTNUMERO");
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.Fields(0).AsString() + q.Fields(1).AsString();
        return r;
    }

    std::unique_ptr<TfrmModeloHidrodinamico> w;
    TPaginaEstacoes* p = nullptr;
    hydrotest::CaixasJanela caixas;
    QStringList perguntas, mensagens;
    bool resposta = true;
};

TEST_F(Stations, NamedInOrderAndRenumberedOnRemoval)
{
    for (int no : {1, 2, 3, 4})
        novaNoNo(no);
    EXPECT_EQ(nomesENumeros(), (QStringList{"A1", "B2", "C3", "D4"}));
    // The node gave the station its coordinates.
    ASSERT_TRUE(p->sqlEstacao.Locate("ESTNOME", {"C"}));
    EXPECT_DOUBLE_EQ(est("ESTCOORDENADAX").AsFloat(), 20);
    ASSERT_TRUE(p->sqlEstacao.Locate("ESTNOME", {"B"}));
    p->btnRemoveEstacaoClick();
    EXPECT_EQ(nomesENumeros(), (QStringList{"A1", "C2", "D3"}));
}

TEST_F(Stations, ChecksOfAStation)
{
    // Near node 7 (within 0.05 % of the extent): offered; declined, the
    // containing element is stored.
    resposta = false;
    p->btnInsereEstacaoClick();
    est("ESTCOORDENADAX").setValue(10.01);
    est("ESTCOORDENADAY").setValue(10.005);
    p->sqlEstacao.Post();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].contains(QString::fromUtf8("próxima da posição do nó 7.")));
    EXPECT_TRUE(est("NONUMERO").IsNull());
    EXPECT_EQ(est("ESTELEMENTO").AsInteger(), 1);
    EXPECT_EQ(est("MALID_ELEMENTO").AsInteger(), 1);
    // Accepted, the station becomes node 7's.
    resposta = true;
    p->btnInsereEstacaoClick();
    est("ESTCOORDENADAX").setValue(29.99);
    est("ESTCOORDENADAY").setValue(10.0);
    p->sqlEstacao.Post();
    EXPECT_EQ(est("NONUMERO").AsInteger(), 9);
    EXPECT_TRUE(est("ESTELEMENTO").IsNull());

    const auto recusa = [&](const std::function<void()>& prepara) -> QString {
        p->btnInsereEstacaoClick();
        prepara();
        QString texto;
        try {
            p->sqlEstacao.Post();
        } catch (const corvane::ComponentError& e) {
            texto = e.message();
        } catch (const corvane::EAbort&) {
            texto = mensagens.isEmpty() ? QString() : mensagens.last();
        }
        EXPECT_TRUE(corvane::isEditing(p->sqlEstacao));
        p->sqlEstacao.Cancel();
        return texto;
    };
    EXPECT_EQ(recusa([&] {
                  est("ESTCOORDENADAX").setValue(50.0);
                  est("ESTCOORDENADAY").setValue(5.0);
              }),
              QString::fromUtf8("As coordenadas dadas são de um ponto fora da malha! De coordenadas de ponto dentro da "
                                "malha."));
    EXPECT_EQ(recusa([&] { est("NONUMERO").setValue(9); }),
              QString::fromUtf8("Já existe uma estação no nó especificado."));
    EXPECT_EQ(recusa([&] { est("NONUMERO").setValue(0); }), QString::fromUtf8("O número do nó não pode ser 0."));
    EXPECT_EQ(recusa([&] { est("NONUMERO").setValue(16); }),
              QString::fromUtf8("O Número do nó não pode ser maior que o total de nós da malha (15)."));
    EXPECT_EQ(recusa([] {}), QString::fromUtf8("As coordenadas da estação ou o número do nó são de preenchimento "
                                               "obrigatório."));
}

TEST_F(Stations, LevelsAndDepths)
{
    QStringList esperado{QString::fromUtf8("Superfície")};
    for (int i = 1; i <= 9; ++i)
        esperado << QString::number(i) + " Abaixo";
    esperado << "Fundo";
    EXPECT_EQ(p->NiveisOferecidos(), esperado);
    EXPECT_EQ(IndicePlano("9 Abaixo", 11), "9");
    EXPECT_EQ(IndicePlano("Fundo", 11), "10");
    p->btnInsereNivel3dClick();
    p->sqlPlanoresultado3D.FieldByName("PLAPLANO").setValue(IndicePlano("Fundo", 11).toInt());
    p->sqlPlanoresultado3D.Post();
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Atenção: No fundo a velocidade é sempre nula.")});
    EXPECT_EQ(p->NiveisOferecidos().size(), 10);
    EXPECT_FALSE(p->NiveisOferecidos().contains("Fundo"));

    p->btnInsereProfundidade3DClick();
    p->sqlProfundidadeResultado3D.FieldByName("PROPROFUNDIDADE").setValue(2.5);
    p->sqlProfundidadeResultado3D.Post();
    p->btnInsereProfundidade3DClick();
    p->sqlProfundidadeResultado3D.FieldByName("PROPROFUNDIDADE").setValue(2.5);
    EXPECT_THROW(p->sqlProfundidadeResultado3D.Post(), corvane::EAbort);
    EXPECT_EQ(mensagens.last(), QString::fromUtf8("Já foi cadastra esta profundidade."));
    p->sqlProfundidadeResultado3D.Cancel();
    EXPECT_EQ(p->sqlProfundidadeResultado3D.RecordCount(), 1);
}

TEST_F(Stations, ImportSkipsCommentsAndReportsFailedLines)
{
    const QString arquivo = scratch.path("estacoes.txt");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("# name\tnode\tx\ty\nP1\t3\t\t\n\nP2\t\t15.0\t5.0\nP3\t\t99\t99\n");
    f.close();
    p->ImportaEstacoes(arquivo);
    EXPECT_EQ(nomesENumeros(), (QStringList{"P11", "P22"}));
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Não foi possível incluir a estação P3.")});
}

} // namespace

namespace {

// The stations grid of a model without stations yet, on a page taller than
// the window: a click into the grid, and a Tab onto it, leave the page where
// the user had it.
TEST_F(Stations, TheGridTakenByTheMouseOrTheKeyboardKeepsItsPageWhereItIs)
{
    TGridZv* grade = p->grdEstacao;
    QWidget* pagina = grade;
    while (pagina && w->bokModelo->indexOf(pagina) < 0)
        pagina = pagina->parentWidget();
    ASSERT_NE(pagina, nullptr);
    w->bokModelo->setCurrentWidget(pagina);
    // The window grows to show the page; the user makes it short again.
    QApplication::processEvents();
    QApplication::processEvents();
    w->resize(w->width(), 300);
    QApplication::processEvents();
    auto* area = w->findChild<QScrollArea*>(QStringLiteral("rolModelo"));
    ASSERT_NE(area, nullptr);
    QScrollBar* barra = area->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0) << "the page scrolls";
    // The grid's top rows in sight at the bottom of the view, the rest below.
    const auto topoDaGrade = [&] { return grade->mapTo(area->viewport(), QPoint(0, 0)).y(); };
    barra->setValue(barra->value() + topoDaGrade() - area->viewport()->height() + 70);
    QApplication::processEvents();
    ASSERT_LT(topoDaGrade(), area->viewport()->height());
    ASSERT_GT(topoDaGrade() + grade->height(), area->viewport()->height()) << "the grid is partly out of sight";
    const int antes = barra->value();
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), grade);
    EXPECT_EQ(barra->value(), antes) << "a click";
    // Tab from the page's control before the grid onto the grid partly in sight.
    QWidget* anterior = grade->previousInFocusChain();
    while (anterior != grade && !(anterior->isVisible() && anterior->isEnabled() &&
                                  (anterior->focusPolicy() & Qt::TabFocus) && area->widget()->isAncestorOf(anterior)))
        anterior = anterior->previousInFocusChain();
    ASSERT_NE(anterior, grade);
    grade->setTabKeyNavigation(false);
    anterior->setFocus(Qt::OtherFocusReason);
    barra->setValue(antes);
    QApplication::processEvents();
    QTest::keyClick(anterior, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), grade);
    EXPECT_EQ(barra->value(), antes) << "a Tab onto a grid partly in sight";
}

// A station row left for a button is questioned once: the button's own post
// asks in a message box, whose loop must not run the grid's deferred save
// of the same row (which would ask again, inside the first question).
TEST_F(Stations, ARowLeftForAButtonIsQuestionedOnce)
{
    QWidget* pagina = p->grdEstacao;
    while (pagina && w->bokModelo->indexOf(pagina) < 0)
        pagina = pagina->parentWidget();
    ASSERT_NE(pagina, nullptr);
    w->bokModelo->setCurrentWidget(pagina);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    caixas.pergunta = [this](const QString& t) {
        perguntas << t;
        QApplication::processEvents(); // a message box runs the event loop
        return false;
    };
    p->btnInsereEstacaoClick();
    est("ESTCOORDENADAX").setValue(10.01);
    est("ESTCOORDENADAY").setValue(10.005);
    p->grdEstacao->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), p->grdEstacao);
    QTest::mouseClick(p->btnInsereEstacao, Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    ASSERT_EQ(perguntas.size(), 1) << perguntas.join(" | ").toStdString();
    EXPECT_TRUE(perguntas[0].contains(QString::fromUtf8("próxima da posição do nó 7.")));
    EXPECT_EQ(nomesENumeros(), (QStringList{"A1"}));
    p->sqlEstacao.Cancel();
}

// "Remove a estação selecionada..." clicked from an empty new station row:
// the question stands alone, the row's refusal neither before it (with a
// pause between press and release) nor inside it (its box runs an event loop
// of its own, as a modal box does); Yes gives the row up, No keeps it and its
// refusal follows the question.
TEST_F(Stations, TheRemoveButtonClickedFromAnEmptyNewRowAsksAlone)
{
    QWidget* pagina = p->grdEstacao;
    while (pagina && w->bokModelo->indexOf(pagina) < 0)
        pagina = pagina->parentWidget();
    ASSERT_NE(pagina, nullptr);
    w->bokModelo->setCurrentWidget(pagina);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QStringList naCaixa;
    bool perguntando = false;
    caixas.aviso = [&](const QString& t, TMsgDlgType) {
        mensagens << t;
        if (perguntando)
            naCaixa << t;
    };
    caixas.pergunta = [&](const QString& t) {
        perguntas << t;
        perguntando = true;
        QEventLoop caixa;
        QTimer::singleShot(150, &caixa, &QEventLoop::quit);
        caixa.exec();
        perguntando = false;
        return resposta;
    };
    const QStringList antes = nomesENumeros();
    for (const bool pausa : {false, true})
        for (const bool sim : {true, false}) {
            SCOPED_TRACE(sim ? "Yes" : "No");
            SCOPED_TRACE(pausa ? "pressed, then released" : "clicked");
            resposta = sim;
            mensagens.clear();
            perguntas.clear();
            p->btnInsereEstacaoClick();
            ASSERT_EQ(p->sqlEstacao.State(), dsInsert);
            p->grdEstacao->setFocus();
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), p->grdEstacao);
            if (pausa) {
                // the press takes the focus from the grid; a hand lets go later
                QTest::mousePress(p->btnRemoveEstacao, Qt::LeftButton);
                ASSERT_EQ(QApplication::focusWidget(), p->btnRemoveEstacao);
                QTest::qWait(200);
                EXPECT_TRUE(mensagens.isEmpty())
                    << "before the button's action: " << mensagens.join(" | ").toStdString();
                QTest::mouseRelease(p->btnRemoveEstacao, Qt::LeftButton);
            } else {
                QTest::mouseClick(p->btnRemoveEstacao, Qt::LeftButton);
            }
            QTest::qWait(300);
            EXPECT_EQ(perguntas, QStringList{QStringLiteral("Confirma a remoção da estação?")});
            EXPECT_TRUE(naCaixa.isEmpty()) << naCaixa.join(" | ").toStdString();
            if (sim) {
                EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
                EXPECT_EQ(p->sqlEstacao.State(), dsBrowse);
            } else {
                EXPECT_EQ(mensagens,
                          QStringList{QStringLiteral(
                              "As coordenadas da estação ou o número do nó são de preenchimento obrigatório.")});
                EXPECT_EQ(p->sqlEstacao.State(), dsInsert);
                p->sqlEstacao.Cancel();
            }
            EXPECT_EQ(nomesENumeros(), antes);
        }
}

} // namespace
