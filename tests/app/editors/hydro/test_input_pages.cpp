// The input pages in the window: internal conditions, ducts, sills (their
// tabs, defaults, checks at post, calculators and invalidation).
#include "DatabaseError.h"
#include "EditNum.h"
#include "EntradasFixture.h"
#include "MessageDlg.h"
#include "PaginaCondicaoInterna.h"
#include "PaginaDutos.h"
#include "PaginaSoleiras.h"
#include "TframeCondicaoInterna.h"
#include "TfrmModeloHidrodinamico.h"

#include <QLineEdit>
#include <QTabWidget>

namespace {

// Opens the model window over a test database and works its input pages by calling the click
// handlers and setting fields of the queries behind them. Checks made when a record is posted are
// read through refusal, which gives the text of the refused post, and results are read from the
// widgets or from the stored rows. A refused record stays in edit, so a test corrects the wrong
// field and posts again. Rows a page has to show at the start are inserted before the window is
// created.
class InputPages : public hydrotest::PaginasProject {};

TEST_F(InputPages, TabsFollowTheBoundaryPage)
{
    // The model notebook keeps its nine pages: internal conditions, ducts
    // and sills are pages of the boundary notebook, after the contours.
    TfrmModeloHidrodinamico w;
    EXPECT_EQ(w.bokModelo->count(), 9);
    QWidget* contorno = w.pagina(QStringLiteral("tabContorno"));
    ASSERT_NE(contorno, nullptr);
    // A QTabWidget keeps its pages inside an inner stacked widget, so the notebook is the
    // grandparent of the page, not its parent.
    auto* bok = qobject_cast<QTabWidget*>(contorno->parentWidget()->parentWidget());
    ASSERT_NE(bok, nullptr);
    const int f = bok->indexOf(contorno);
    EXPECT_EQ(bok->indexOf(w.pagina(QStringLiteral("tabCondInterna"))), f + 1);
    EXPECT_EQ(bok->indexOf(w.pagina(QStringLiteral("tabDutos"))), f + 2);
    EXPECT_EQ(bok->indexOf(w.pagina(QStringLiteral("tabSoleiras"))), f + 3);
}

TEST_F(InputPages, NewConditionDefaultsChecksAndInvalidation)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaCondicaoInterna>();
    ASSERT_NE(p, nullptr);
    p->fraCondInternabtnInsereNoRecirculacaoClick();
    TADOQueryZv& c = p->sqlCondInterna;
    EXPECT_EQ(c.FieldValues(QStringLiteral("CIHCOEFA")).toDouble(), 0.5);
    EXPECT_EQ(c.FieldValues(QStringLiteral("CIHCOEFB")).toDouble(), 0.5);
    EXPECT_EQ(c.FieldValues(QStringLiteral("CIHCOEFC")).toDouble(), 0.0);
    EXPECT_EQ(p->fraCondInterna->bokCondInterna->currentWidget(), p->fraCondInterna->tabCIPermanente);
    poe(c, "CIHNONUMERO", 5);
    // Node A equals the conditioned node 5. Setting the field is accepted; the refusal comes with
    // the post.
    poe(c, "CIHNOA", 5);
    poe(c, "CIHNOB", 6);
    EXPECT_EQ(refusal([&] { c.Post(); }), QStringLiteral("O nó A deve ser diferente do nó condicionado."));
    poe(c, "CIHNOA", 4);
    // Changing the type from its default to 1 makes the page show the tab of the time-varying
    // values.
    poe(c, "CIHTIPO", 1);
    c.Post();
    EXPECT_EQ(p->fraCondInterna->bokCondInterna->currentWidget(), p->fraCondInterna->tabCIVariavel);
    // Storing a condition must mark the model as NT, since its inputs have changed.
    EXPECT_EQ(valor(QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=12")),
              QStringLiteral("NT"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CIHTIPOVALOR FROM CONDICAOINTERNAMH WHERE CIHNONUMERO=5")),
              QStringLiteral("0"));
    w.close();
}

TEST_F(InputPages, ConditionStepsGetTheirTimesAndRenumber)
{
    exec(
        QStringLiteral("INSERT INTO CONDICAOINTERNAMH (MDHID, CIHNONUMERO, CIHTIPOVALOR, CIHNOA, CIHNOB, CIHTIPO, "
                       "CIHINTVARIACAO) VALUES (12, 5, 0, 4, 6, 1, 600)"));
    // CVHCOEFC equals the original step number, so a row can still be recognised after
    // renumbering.
    for (int k = 1; k <= 5; ++k)
        exec(QStringLiteral("INSERT INTO CONDINTERNAMHVARTEMPO (MDHID, CIHNONUMERO, CIHTIPOVALOR, CIHPASSOTEMPO, "
                            "CVHCOEFC) VALUES (12, 5, 0, %1, %1)")
                 .arg(k));
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaCondicaoInterna>();
    TADOQueryZv& s = p->sqlNosCondInternaVarTempo;
    ASSERT_EQ(s.RecordCount(), 5);
    s.setRecNo(3);
    EXPECT_EQ(s.FieldValues(QStringLiteral("TEMPO")).toDouble(), 1300); // 2 intervals after 100 s
    // Removing step 2 moves the old step 3 into its place: it keeps coefficient 3 but its time
    // becomes 100 + 1 x 600 = 700.
    s.setRecNo(2);
    p->fraCondInternabtnremoveVarTempoCondIntClick();
    ASSERT_EQ(s.RecordCount(), 4);
    s.setRecNo(2);
    EXPECT_EQ(s.FieldValues(QStringLiteral("CVHCOEFC")).toDouble(), 3);
    EXPECT_EQ(s.FieldValues(QStringLiteral("TEMPO")).toDouble(), 700); // one interval earlier
    // A new interval moves the column at once.
    TADOQueryZv& c = p->sqlCondInterna;
    c.Edit();
    poe(c, "CIHINTVARIACAO", 60);
    c.Post();
    s.setRecNo(2);
    // With the new interval, step 2 falls at 100 + 1 x 60 = 160, without reopening the query.
    EXPECT_EQ(s.FieldValues(QStringLiteral("TEMPO")).toDouble(), 160);
    // A step is added only through its button.
    EXPECT_THROW(s.Append(), corvane::EAbort);
    p->fraCondInternabtnInsereVarTempoCondInternaClick();
    // Four steps are left after the removal, so the new one is number 5. It is cancelled below and
    // not stored.
    EXPECT_EQ(s.FieldValues(QStringLiteral("CIHPASSOTEMPO")).toInt(), 5);
    s.Cancel();
    w.close();
}

TEST_F(InputPages, NewDuctCalculatorAndLandBoundaryReference)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaDutos>();
    ASSERT_NE(p, nullptr);
    // With no duct in the list there is nothing to remove, so the button is read-only until one is
    // stored.
    EXPECT_EQ(p->btnRemoveDuto->S()->AccessLevel(), alReadOnly);
    p->btnInsereDutoClick();
    TADOQueryZv& d = p->sqlDuto;
    EXPECT_EQ(d.FieldValues(QStringLiteral("DUTTEMPOTRANSICAO")).toDouble(), 600);
    EXPECT_EQ(d.FieldValues(QStringLiteral("DUTPORTABASCULANTE")).toString(), QStringLiteral("S"));
    poe(d, "DUTAREAHIDRAULICA", 1.0);
    poe(d, "DUTRAIOHIDRAULICO", 0.25);
    poe(d, "DUTCOMPRIMENTO", 100.0);
    poe(d, "DUTRUGOSIDADE", 0.01);
    poe(d, "DUTPERDACARGANOA", 0.5);
    poe(d, "DUTPERDACARGANOB", 0.5);
    poe(d, "DUTOUTRASPERDASCARGA", 0.5);
    poe(d, "DUTNIVELNOA", 1); // on the land boundary: refused when stored
    EXPECT_EQ(refusal([&] { d.Post(); }),
              QStringLiteral("O nó A pertence a fronteira de terra, não pode ser usado como referência de nível."));
    poe(d, "DUTNIVELNOA", 8);
    d.Post();
    EXPECT_EQ(p->btnRemoveDuto->S()->AccessLevel(), alFull);
    p->txtNivelADuto->setValue(1);
    // The head is 1 and 6R/ε = 6 x 0.25 / 0.01 = 150. With C = 18 log10(150) = 39.17, friction is
    // 8 x 9.81 / C² x 100 / (4 x 0.25) = 5.115; the three local losses add 1.5. The flow is the
    // square root of 2 x 9.81 / 6.615, about 1.7222.
    EXPECT_EQ(p->txtQDuto->text(), QStringLiteral("1.7222"));
    d.Edit();
    poe(d, "DUTRUGOSIDADE", 1.5); // 6R/ε = 1
    // The logarithm of 1 is 0, so there is no flow to show and a dash appears. The text follows
    // the field before any post.
    EXPECT_EQ(p->txtQDuto->text(), QStringLiteral("—"));
    d.Cancel();
    p->btnInsereNosDutoClick();
    poe(p->sqlNosDuto, "NDTNOA", 2);
    poe(p->sqlNosDuto, "NDTNOB", 2);
    EXPECT_EQ(refusal([&] { p->sqlNosDuto.Post(); }), QStringLiteral("O nó A deve ser diferente do nó B."));
    poe(p->sqlNosDuto, "NDTNOB", 12);
    p->sqlNosDuto.Post();
    // The test does not set MALID; the page fills in mesh 1 itself.
    EXPECT_EQ(valor(QStringLiteral("SELECT MALID || '|' || NDTNOA || '|' || NDTNOB FROM NOSDUTOMH")),
              QStringLiteral("1|2|12"));
    w.close();
}

TEST_F(InputPages, NewSillAbsentGateAndSearch)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaSoleiras>();
    ASSERT_NE(p, nullptr);
    p->btnInsereSoleiraClick();
    TADOQueryZv& s = p->sqlSoleira;
    EXPECT_EQ(s.FieldValues(QStringLiteral("SOLCOEFFLUXO")).toDouble(), 0.4);
    EXPECT_EQ(s.FieldValues(QStringLiteral("SOLTEMPOTRANSICAO")).toDouble(), 600);
    EXPECT_EQ(s.FieldValues(QStringLiteral("SOLALTURACOMPORTA")).toDouble(), 0);
    poe(s, "SOLALTURACOMPORTA", 2.5);
    poe(s, "SOLCOTACRISTA", 1.0);
    s.Post();
    // The height of 2.5 entered above does not survive the post, which puts it back to 0.
    EXPECT_EQ(s.FieldValues(QStringLiteral("SOLALTURACOMPORTA")).toDouble(), 0);
    p->txtNivelASoleira->setValue(2.0);
    p->txtNivelBSoleira->setValue(0.5);
    // Level A is 1 above the crest and level B is below it, so B does not hold the flow back: 0.4
    // x sqrt(2 x 9.81) x 1^1.5 = 1.7718 per unit of width.
    EXPECT_EQ(p->txtVazaoSoleira->text(), QStringLiteral("1.7718"));
    p->txtBuscaNoSoleira->setValue(9);
    p->btnBuscaNoSoleiraClick();
    // Comparing the whole list also shows that the search raised exactly one message box and that
    // nothing earlier in the test raised another.
    EXPECT_EQ(caixas, QStringList{QStringLiteral("O nó 9 não faz parte de nenhuma soleira.")});
    w.close();
}

} // namespace
