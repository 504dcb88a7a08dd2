// The internal conditions of a substance: the copy of the hydrodynamic
// model's sills and ducts (gates by the side they open towards), the text
// export, the series step removal with renumbering, and the page's import
// into every visible substance and its flag per substance.
#include "TransporteFixture.h"

#include "CondicoesInternasTransporte.h"
#include "ConstrutorForm.h"
#include "EditoresGrade.h"
#include "GridZv.h"
#include "PaginaCondicoesInternasTransporte.h"
#include "TframeCondicaoInterna.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStackedWidget>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTemporaryDir>

using namespace transptest;

namespace {

// Checks internal conditions against a test database, from copy and import through the stored rows
// to the export and the page's editors. preenche adds one sill and one duct of hydrodynamic model
// 5 to the base data, each with its own pair of nodes. SetUp replaces the import's dialogs with
// callbacks that record into erros and perguntasFeitas and answer with sim. The first three tests
// call the copy, export and removal functions directly and compare what they return or leave in
// the tables. The last one drives the page itself, whose questions arrive in the base fixture's
// perguntas instead.
class CondInternasTransporte : public Transporte {
protected:
    void preenche() override
    {
        Transporte::preenche();
        exec(
            QStringLiteral("INSERT INTO SOLEIRAMH (MDHID, SOLID, SOLCOTACRISTA, SOLNIVELNOA, SOLNIVELNOB, "
                           "SOLPORTABASCULANTE, SOLALTURACOMPORTA) VALUES (5, 1, -1.35, 2, 9, 'B', 0.8)"));
        exec(QStringLiteral("INSERT INTO NOSSOLEIRAMH (SOLID, NSLNOA, NSLNOB, MALID) VALUES (1, 3, 8, 1)"));
        exec(QStringLiteral("INSERT INTO DUTOMH (MDHID, DUTID, DUTNIVELNOA, DUTNIVELNOB) VALUES (5, 1, 4, 12)"));
        exec(QStringLiteral("INSERT INTO NOSDUTOMH (DUTID, NDTNOA, NDTNOB, MALID) VALUES (1, 5, 11, 1)"));
    }
    void SetUp() override
    {
        Transporte::SetUp();
        // The wait window is closed when the message shows.
        ui.showError = [this](const QString& m) { erros << m + (esperaAberta ? " (over the wait window)" : ""); };
        // esperaAberta follows the wait window between these two callbacks, so a message shown
        // while the window is still open gets the suffix from showError and fails the exact
        // comparison of erros.
        ui.waitStart = [this](int) { esperaAberta = true; };
        ui.waitClose = [this] { esperaAberta = false; };
        // The answer is read from sim when the question is asked, so a test changes it between two
        // calls just by setting the member.
        ui.confirm = [this](const QString& m) {
            perguntasFeitas << m;
            return sim;
        };
    }
    // "node:A/B/type/gate/NREB/NREC" of a model's conditions of a letter.
    QString condicoes(int mt2id, const QString& letra)
    {
        // Ordering by the result node fixes the position of each condition in the string: the
        // fixture's sill and duct come out as nodes 3, 5, 8 and 11.
        TADOQueryZv q(&conn(), QStringLiteral("SELECT NRENORESULT, NRENO_A, NRENO_B, NRETIPORECIRCULACAO, "
                                              "NRETIPOCOMPORTA, NREB, NREC FROM NOSRECIRCULACAO WHERE MT2ID = :M AND "
                                              "NRETIPOSUBSTANCIA = :L ORDER BY NRENORESULT"));
        q.SetParam(QStringLiteral("M"), mt2id);
        q.SetParam(QStringLiteral("L"), letra);
        q.Open();
        QStringList l;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            // Starts at 1 because column 0, the node, is written before the colon; the sill's
            // first row becomes "3:2/9/2/2/0.8/-1.35".
            for (int i = 1; i < q.FieldCount(); ++i)
                v << q.Fields(i).AsString();
            l << QStringLiteral("%1:%2").arg(q.Fields(0).AsInteger()).arg(v.join(QLatin1Char('/')));
        }
        return l.join(QLatin1Char(' '));
    }
    TImportacaoUi ui;
    QStringList erros, perguntasFeitas;
    bool sim = true, esperaAberta = false;
};

} // namespace

TEST_F(CondInternasTransporte, SillsAndDuctsGiveTwoConditionsEachWithTheGateOnTheRightSide)
{
    EXPECT_TRUE(CopiaSoleirasDutosMH(conn(), 21, 5, QStringLiteral("O"), ui));
    // The gate opens towards B: node A's condition sees it open from B into
    // itself (2, with the height), node B's from itself to B (1, none).
    EXPECT_EQ(condicoes(21, QStringLiteral("O")),
              QStringLiteral("3:2/9/2/2/0.8/-1.35 5:4/12/3/0/0/0 8:9/2/2/1/0/-1.35 11:12/4/3/0/0/0"));
    // The first copy finds no conditions to replace, so it must not ask.
    EXPECT_TRUE(perguntasFeitas.isEmpty());

    // Kept on No: the nodes have conditions, the copy rolls back whole.
    sim = false;
    EXPECT_FALSE(CopiaSoleirasDutosMH(conn(), 21, 5, QStringLiteral("O"), ui));
    EXPECT_EQ(perguntasFeitas, QStringList{QStringLiteral("Remove as condições internas existentes?")});
    // The exact text, without the suffix of showError, also proves that the wait window was closed
    // before the message.
    EXPECT_EQ(erros, QStringList{QStringLiteral("Não foi possível fazer a importação.")});
    // Still the four rows of the first copy, two from the sill and two from the duct.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM NOSRECIRCULACAO WHERE MT2ID = 21")), 4);
    EXPECT_FALSE(esperaAberta);

    // A gate towards A, on Yes: the other way round; only ducts without sills.
    sim = true;
    exec(QStringLiteral("UPDATE SOLEIRAMH SET SOLPORTABASCULANTE = 'A'"));
    EXPECT_TRUE(CopiaSoleirasDutosMH(conn(), 21, 5, QStringLiteral("O"), ui));
    // The Yes replaces the old rows instead of adding to them, so nodes 3 and 8 are still the
    // entries 0 and 2 of the string.
    EXPECT_EQ(condicoes(21, QStringLiteral("O")).section(QLatin1Char(' '), 0, 0), QStringLiteral("3:2/9/2/1/0/-1.35"));
    EXPECT_EQ(condicoes(21, QStringLiteral("O")).section(QLatin1Char(' '), 2, 2),
              QStringLiteral("8:9/2/2/2/0.8/-1.35"));
    // With no sill left the copy must still succeed with the duct's two rows; another model and
    // letter show that both arguments reach the stored rows.
    exec(QStringLiteral("DELETE FROM SOLEIRAMH"));
    EXPECT_TRUE(CopiaSoleirasDutosMH(conn(), 22, 5, QStringLiteral("E"), ui));
    EXPECT_EQ(condicoes(22, QStringLiteral("E")), QStringLiteral("5:4/12/3/0/0/0 11:12/4/3/0/0/0"));
}

TEST_F(CondInternasTransporte, ExportWritesTabsAndTheValuesOfEachType)
{
    EXPECT_TRUE(LinhasCondicoesInternas(conn(), 21, QStringLiteral("O")).isEmpty());
    // The 'O' rows cover types 0 to 3, each with the values its type exports. The 'D' row on node
    // 7 must stay out, as the export is per substance.
    exec(QStringLiteral(
        "INSERT INTO NOSRECIRCULACAO (MT2ID, NRENORESULT, NRETIPOSUBSTANCIA, NRENO_A, NRENO_B, NRETIPORECIRCULACAO, "
        "NREA, NREB, NREC, NREINTVARIACAO) VALUES (21, 3, 'O', 1, 2, '0', 0.5, 0.25, -1.5, NULL), (21, 4, 'O', 1, 2, "
        "'1', 0, 0, 0, 3600), (21, 5, 'O', 1, 2, '2', 0, 0, 2.125, NULL), (21, 6, 'O', 1, 2, '3', 0, 0, 0, NULL), "
        "(21, 7, 'D', 1, 2, '3', 0, 0, 0, NULL)"));
    // After the node, the pair and the type, type 0 writes NREA, NREB and NREC, type 1 the
    // interval, type 2 NREC and type 3 nothing. A value takes 12 characters with four decimals, so
    // 3600 is written as three spaces and 3600.0000.
    EXPECT_EQ(LinhasCondicoesInternas(conn(), 21, QStringLiteral("O")),
              (QStringList{QStringLiteral("3\t1\t2\t0\t      0.5000\t      0.2500\t     -1.5000"),
                           QStringLiteral("4\t1\t2\t1\t   3600.0000"), QStringLiteral("5\t1\t2\t2\t      2.1250"),
                           QStringLiteral("6\t1\t2\t3")}));
}

TEST_F(CondInternasTransporte, RemovingAStepRenumbersTheLaterOnesOfThatConditionOnly)
{
    // Both substances get a condition on the same node 3, so the removal has to tell their series
    // apart by the letter.
    exec(
        QStringLiteral("INSERT INTO NOSRECIRCULACAO (MT2ID, NRENORESULT, NRETIPOSUBSTANCIA, NRENO_A, NRENO_B, "
                       "NRETIPORECIRCULACAO) VALUES (21, 3, 'O', 1, 2, '1'), (21, 3, 'D', 1, 2, '1')"));
    // NVTA repeats the step's original number, so after the renumbering it still tells which row
    // is which.
    for (int p = 1; p <= 5; ++p)
        exec(QStringLiteral("INSERT INTO NOSRECIRCVARTEMPO (MT2ID, NRENORESULT, NRETIPOSUBSTANCIA, NVTPASSOTEMPO, "
                            "NVTA, NVTB, NVTC) VALUES (21, 3, 'O', %1, %1, 0, 0), (21, 3, 'D', %1, %1, 0, 0)")
                 .arg(p));
    RemovePassoCondInterna(conn(), 21, 3, QStringLiteral("O"), 3);
    const auto passos = [this](const char* l) {
        TADOQueryZv q(&conn(), QStringLiteral("SELECT NVTPASSOTEMPO, NVTA FROM NOSRECIRCVARTEMPO WHERE "
                                              "NRETIPOSUBSTANCIA = :L ORDER BY NVTPASSOTEMPO"));
        q.SetParam(QStringLiteral("L"), QString::fromLatin1(l));
        q.Open();
        QStringList s;
        for (q.First(); !q.Eof(); q.Next())
            s << QStringLiteral("%1:%2").arg(q.Fields(0).AsInteger()).arg(q.Fields(1).AsInteger());
        return s.join(QLatin1Char(' '));
    };
    // Old steps 4 and 5 now carry the numbers 3 and 4 but keep their own values.
    EXPECT_EQ(passos("O"), QStringLiteral("1:1 2:2 3:4 4:5"));
    EXPECT_EQ(passos("D"), QStringLiteral("1:1 2:2 3:3 4:4 5:5"));
}

TEST_F(CondInternasTransporte, PageImportsIntoEveryVisibleSubstanceAndShowsEachFlag)
{
    // The two flags are opposite, so a check box that did not follow the current tab would fail
    // one of the expectations below.
    exec(
        QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2COMCONDINTERNADBO = '1', MT2COMCONDINTERNAOD = '0' WHERE "
                       "MT2ID = 21"));
    janela(2);
    vaiPara(21);
    TPaginaCondicoesInternasTransporte* p = nullptr;
    for (const auto& q : w->paginas())
        if (auto* a = dynamic_cast<TPaginaCondicoesInternasTransporte*>(q.get()))
            p = a;
    ASSERT_NE(p, nullptr);
    QTabBar* abas = p->abas();
    abas->setCurrentIndex(11);
    EXPECT_EQ(p->letra(), QStringLiteral("R"));
    EXPECT_TRUE(p->frame->chkConsideraCondInterna->isChecked()) << "organic carbon shows the BOD flag";
    // This tab stays current for the rest of the test: the record count, the sheets and the type
    // edit below all concern its rows, stored under 'O'.
    abas->setCurrentIndex(2);
    EXPECT_FALSE(p->frame->chkConsideraCondInterna->isChecked());

    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("ci.txt"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The columns are in the order of the export: node 3, the pair 1 and 2, type 2 and the one
    // value of that type.
    f.write("3 1 2 2 -0.5\n");
    // Closing flushes the line to the disk before the page reads the file.
    f.close();
    p->escolheArquivo = [&] { return arquivo; };
    p->btnImportaCondicaoInternaClick();
    EXPECT_TRUE(perguntas.contains(QStringLiteral("Deseja impor usar as mesmas condições em todos os constituintes?")));
    int visiveis = 0;
    for (int i = 0; i < abas->count(); ++i)
        visiveis += abas->isTabVisible(i) ? 1 : 0;
    // One line in the file gives one row per substance, so the rows must equal the visible tabs.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM NOSRECIRCULACAO WHERE MT2ID = 21")), visiveis);
    // Salinity and temperature are not computed by this model: no tab, no rows.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM NOSRECIRCULACAO WHERE MT2ID = 21 AND NRETIPOSUBSTANCIA IN "
                                   "('S', 'T')")),
              0);
    // The sill's editor shows for the type-2 row.
    EXPECT_EQ(w->dmMQA->sqlNosRecirc.RecordCount(), 1);
    EXPECT_EQ(p->frame->bokCondInterna->currentWidget(), p->tabCISoleira);

    // The type column shows the vocabulary's caption and stores its sequence.
    TGridZv* g = p->frame->grdCondInterna;
    auto* tipos = dynamic_cast<TDelegadoLista*>(g->itemDelegateForColumn(3));
    ASSERT_NE(tipos, nullptr);
    const QModelIndex c = g->model()->index(0, 3);
    QStyleOptionViewItem o;
    tipos->initStyleOption(&o, c);
    EXPECT_EQ(o.text, QStringLiteral("Soleira"));
    std::unique_ptr<QWidget> editor(tipos->createEditor(g->viewport(), o, c));
    auto* lista = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(lista, nullptr);
    tipos->setEditorData(lista, c);
    EXPECT_EQ(lista->currentText(), QStringLiteral("Soleira"));
    QStringList legendas;
    for (int i = 0; i < lista->count(); ++i)
        legendas << lista->itemText(i);
    // The position in the list is the stored code, so the order matters: index 0 is type 0 and
    // index 3 is type 3, the duct.
    EXPECT_EQ(legendas, (QStringList{QStringLiteral("Permanente"), QStringLiteral("Variável"),
                                     QStringLiteral("Soleira"), QStringLiteral("Duto")}));
    lista->setCurrentIndex(3);
    tipos->setModelData(lista, g->model(), c);
    // setModelData changes the dataset's row; the post writes it to the table that the count
    // reads.
    w->dmMQA->sqlNosRecirc.Post();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM NOSRECIRCULACAO WHERE MT2ID = 21 AND NRETIPOSUBSTANCIA = "
                                   "'O' AND NRETIPORECIRCULACAO = '3'")),
              1);
    EXPECT_EQ(p->frame->bokCondInterna->currentWidget(), p->tabCIDuto);
}
