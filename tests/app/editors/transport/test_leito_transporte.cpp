// The cohesive bed page of a kind-20 model: the settling-velocity tester on
// the model row's law, and the region grid, strata and water density that
// follow the bed type.
#include "TransporteFixture.h"

#include "ConstrutorForm.h"
#include "GridZv.h"
#include "ImportaNosRegiao.h"
#include "PaginasEntradaTransporte.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>

#include <stdexcept>

using namespace transptest;

namespace {

// These tests drive the bed page of model 24, on a mesh of 15 nodes where region 1 holds nodes 3
// and 9 and region 2 holds node 5. Each opens the window for kind 20 and moves to model 24 before
// it looks up controls. It then edits the model row or runs the page's handlers, and checks the
// controls, the datasets or the rows read back from the database. Callbacks replace the file
// picker and the mesh view, and the questions asked collect in perguntas. Import, selection and
// removal act on the current region, so region 1 is located first.
class LeitoTransporte : public Transporte {
protected:
    void preenche() override
    {
        // The base rows come first: the UPDATE of mesh 1 below would change nothing, without an
        // error, if that mesh were not there yet. After that the order is parent before child:
        // model, regions, then nodes.
        Transporte::preenche();
        exec(QStringLiteral(
            "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, MT2DIRETORIO, "
            "MT2ESTADOEXECUCAO, MT2PARAMALFA, MT2PARAMN, MT2VELSEDIMENTACAOMINIMA, MT2TIPOLEITO) VALUES (24, 1, 1, "
            "5, 20, 'sc', 'MSC24', 'NT', 0.0015, 1.3333333333333333, 0.00001, '1')"));
        exec(QStringLiteral("UPDATE MALHA SET MALNUMNOS = 15 WHERE MALID = 1"));
        exec(QStringLiteral(
            "INSERT INTO REGIAOLEITOBRISOL (RLTID, MT2ID, RLTNOME) VALUES (1, 24, 'r1'), (2, 24, 'r2')"));
        exec(
            QStringLiteral("INSERT INTO NOSDAREGIAOLEITO (RLTID, MALID, NONUMERO, MT2ID) VALUES (1, 1, 3, 24), (1, 1, "
                           "9, 24), (2, 1, 5, 24)"));
    }
    // Finds the page by its type. It throws when there is none because a reference cannot be null,
    // and the exception fails the test.
    TPaginaSedimentosFinos& pagina()
    {
        for (const auto& p : w->paginas())
            if (auto* s = dynamic_cast<TPaginaSedimentosFinos*>(p.get()))
                return *s;
        throw std::logic_error("no bed page");
    }
    // Imports a file of `linhas` into region 1; the region's nodes afterwards.
    QString importa(const QString& linhas)
    {
        const QString f = scratch.path(QStringLiteral("nos.txt"));
        QFile arq(f);
        EXPECT_TRUE(arq.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arq.write(linhas.toUtf8());
        arq.close();
        // The handler asks this callback for the file name, so no file dialog opens and the rest
        // of the import runs as for a user.
        pagina().escolheArquivo = [f] { return f; };
        // Cleared on each call, so an empty erro afterwards means that this import, not an earlier
        // one, raised nothing.
        erro.clear();
        try {
            pagina().btnImportaNosClick();
        } catch (const corvane::ComponentError& e) {
            // A refusal is kept as text and does not end the test, so the caller can check both
            // the message and that the region's nodes did not change.
            erro = QString::fromUtf8(e.what());
        }
        return nos(1);
    }
    // Reads through the connection and not through the grid's dataset, so it shows what is stored.
    // The result looks like "3 9", and is an empty string for a region without nodes.
    QString nos(int regiao)
    {
        QStringList l;
        for (int n : NosDaRegiao(conn(), regiao))
            l << QString::number(n);
        return l.join(QLatin1Char(' '));
    }
    QString erro;
    template <class W>
    W* controle(const char* nome)
    {
        // findChild also gives null when the name exists on a widget of another type. EXPECT_NE
        // records the failure but does not stop the test, so callers that go on to use the pointer
        // need their own check.
        auto* c = w->findChild<W*>(QString::fromLatin1(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    QString captionRegiao(int i)
    {
        return controle<TGridZv>("grdRegiao")->Columns().at(static_cast<size_t>(i)).Caption;
    }
};

} // namespace

TEST_F(LeitoTransporte, TesterShowsTheLawOfTheModelRowOrItsMinimum)
{
    janela(20, true);
    vaiPara(24);
    auto* c = controle<QLineEdit>("txtConcTeste");
    auto* v = controle<QLineEdit>("txtVelSedTeste");
    ASSERT_TRUE(c && v);
    EXPECT_TRUE(v->isReadOnly());
    // 5000 gives 0.0015 * 5^(4/3), about 0.012825. For 10 the law gives 0.0015 * 0.01^(4/3), about
    // 3.2e-6, which is below the row's minimum of 0.00001, so the minimum is shown.
    c->setText(QStringLiteral("5000"));
    EXPECT_EQ(v->text(), QStringLiteral("1.2825E-02"));
    c->setText(QStringLiteral("10"));
    EXPECT_EQ(v->text(), QStringLiteral("1.0000E-05"));
    // A change of the law shows at once.
    c->setText(QStringLiteral("5000"));
    w->tblModelo().Edit();
    // The edit is not posted: the tester has to follow the pending value. Doubling the factor from
    // 0.0015 to 0.003 doubles the result for the same 5000.
    w->tblModelo().FieldByName(QStringLiteral("MT2PARAMALFA")).setValue(0.003);
    EXPECT_EQ(v->text(), QStringLiteral("2.5650E-02"));
    // Drops the pending edit, so the row keeps its values and is not left in edit state.
    w->tblModelo().Cancel();
}

TEST_F(LeitoTransporte, BedTypeSwitchesStrataWaterDensityAndRegionTexts)
{
    janela(20, true);
    vaiPara(24);
    auto* estratos = controle<TGridZv>("grdEstratos");
    auto* agua = controle<QLineEdit>("txtMassaEspAgua");
    ASSERT_TRUE(estratos && agua);
    // isHidden reports only whether the widget itself was hidden. isVisible would also be false
    // when another tab is in front, and the check would then depend on the page showing.
    EXPECT_FALSE(estratos->isHidden());
    EXPECT_FALSE(agua->isReadOnly());
    EXPECT_EQ(captionRegiao(3), QStringLiteral("T. de erosão (N/m²)"));
    EXPECT_TRUE(
        controle<TGridZv>("grdRegiao")->whatsThis().contains(QStringLiteral("Valor presumido é de 0.05 N/m².")));

    w->tblModelo().Edit();
    // Model 24 starts with bed type 1. Type 0 hides the strata, locks the water density and
    // changes the erosion column's caption and presumed value, all before the edit is posted.
    w->tblModelo().FieldByName(QStringLiteral("MT2TIPOLEITO")).setValue(QStringLiteral("0"));
    EXPECT_TRUE(estratos->isHidden());
    EXPECT_TRUE(agua->isReadOnly());
    EXPECT_EQ(captionRegiao(3), QStringLiteral("T.crítica de erosão (N/m²)"));
    const QString ajuda = controle<TGridZv>("grdRegiao")->whatsThis();
    EXPECT_TRUE(ajuda.contains(QStringLiteral("Valor presumido é de 0.1 N/m².")));
    // The help text must be replaced and not added to: the value for the other bed type may not
    // remain beside the new one.
    EXPECT_FALSE(ajuda.contains(QStringLiteral("0.05 N/m²")));
    EXPECT_EQ(captionRegiao(0), QStringLiteral("Região"));
}

// The bed page's grids show what the user edits under its caption, never a
// table's key column.
TEST_F(LeitoTransporte, BedGridsShowCaptionsNotColumnNames)
{
    janela(20, true);
    vaiPara(24);
    const auto cabecalhos = [this](const char* nome) {
        QStringList l;
        auto* g = controle<TGridZv>(nome);
        // Headers are read from the model for columns that are not hidden, so a key column left
        // showing would appear in the list. A missing grid gives an empty list, after controle has
        // already recorded the failure.
        for (int c = 0; g && c < g->model()->columnCount(); ++c)
            if (!g->isColumnHidden(c))
                l << g->model()->headerData(c, Qt::Horizontal).toString();
        return l;
    };
    // The node table also holds region, mesh and model numbers; the node number is the one column
    // that may show.
    EXPECT_EQ(cabecalhos("grdNosRegiao"), QStringList{QStringLiteral("Nó")});
    EXPECT_EQ(cabecalhos("grdRegiao"),
              (QStringList{QStringLiteral("Região"), QStringLiteral("Massa Espec. Seca (Kg/m³)"),
                           QStringLiteral("Limite de Erosão (m)"), QStringLiteral("T. de erosão (N/m²)")}));
    EXPECT_EQ(cabecalhos("grdEstratos").size(), 3);
}

TEST_F(LeitoTransporte, RegionNodeFileAddsWhatIsMissingAndMovesOnlyWhenAsked)
{
    janela(20, true);
    vaiPara(24);
    // The import writes to the dataset's current region, so region 1 must be current before the
    // first call.
    ASSERT_TRUE(w->dmMQA->sqlRegiao.Locate(QStringLiteral("RLTID"), {1}));

    // Every node already there: nothing added, nothing asked.
    EXPECT_EQ(importa(QStringLiteral("9\n3\n")), QStringLiteral("3 9"));
    EXPECT_TRUE(perguntas.isEmpty());

    // The mesh's last node is accepted; one past it refuses the whole file.
    EXPECT_EQ(importa(QStringLiteral("16\n1\n")), QStringLiteral("3 9"));
    // Node 16 is past the limit of 15. Node 1 in the same file is valid but is not stored either,
    // so the check has to cover the whole file before anything is written.
    EXPECT_EQ(erro, QStringLiteral("O Número do nó não pode ser maior que o total de nós da malha (15)."));
    // Blank lines are skipped and only the first field of a line counts, so this file adds nodes
    // 15 and 1 to the 3 and 9 already there.
    EXPECT_EQ(importa(QStringLiteral("15\n\n  \n1\t0.3\n")), QStringLiteral("1 3 9 15"));
    EXPECT_TRUE(erro.isEmpty());
    // The dataset behind the grid must show the four nodes too, not just the database.
    EXPECT_EQ(w->dmMQA->sqlNosdaRegiao.RecordCount(), 4);

    // A node of another region (unsorted file): No leaves it there, Yes moves it.
    respostaSim = false;
    EXPECT_EQ(importa(QStringLiteral("7\n5\n")), QStringLiteral("1 3 7 9 15"));
    // Node 7 is free and goes in whatever the answer; the question names only node 5. A list of
    // exactly one entry also proves that none of the earlier imports asked anything.
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Os nós 5 não foram inseridos pois já fazem parte de outra região. "
                                                    "Deseja que eles mudem para esta região?")});
    EXPECT_EQ(nos(2), QStringLiteral("5"));
    respostaSim = true;
    EXPECT_EQ(importa(QStringLiteral("5\n")), QStringLiteral("1 3 5 7 9 15"));
    // A move takes the node out of its old region, so a node is never in both.
    EXPECT_EQ(nos(2), QString());

    // A field that is not a node number writes nothing.
    EXPECT_EQ(importa(QStringLiteral("2\nquatro\n")), QStringLiteral("1 3 5 7 9 15"));
    // Node 2 comes before the bad line and is still not stored: a file that cannot be read to its
    // end leaves the region as it was.
    EXPECT_EQ(erro, QStringLiteral("Formato de arquivo incorreto"));
}

TEST_F(LeitoTransporte, RemovingARegionRemovesItsNodesAndStrataOnlyWhenConfirmed)
{
    // Region 2 gets a stratum too, so the count of 2 below shows that the strata dataset follows
    // the current region and does not list them all.
    exec(
        QStringLiteral("INSERT INTO ESTRATOSREGIAOLEITO (RLTID, ERLALTURA, ERLTENSAOCRITICA, ERLMASSAESPECIFICA) "
                       "VALUES (1, 0.1, 0.2, 300), (1, 0.5, 0.4, 500), (2, 0.1, 0.3, 350)"));
    janela(20, true);
    vaiPara(24);
    // Counts region 1's rows directly in the named table, so rows left behind by the removal would
    // be found even if no grid shows them.
    auto conta = [this](const char* tabela) {
        return ValorSql(conn(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE RLTID = 1").arg(QLatin1String(tabela)))
            .toInt();
    };
    ASSERT_TRUE(w->dmMQA->sqlRegiao.Locate(QStringLiteral("RLTID"), {1}));
    EXPECT_EQ(w->dmMQA->sqlEstratos.RecordCount(), 2);
    auto* remove = controle<QAbstractButton>("btnremoveRegiao");
    ASSERT_NE(remove, nullptr);
    respostaSim = false;
    // A No must leave the region in place, and the question must have been asked exactly once.
    remove->click();
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Confirma a remoção da Região?")});
    EXPECT_EQ(conta("REGIAOLEITOBRISOL"), 1);
    respostaSim = true;
    remove->click();
    EXPECT_EQ(conta("REGIAOLEITOBRISOL"), 0);
    EXPECT_EQ(conta("NOSDAREGIAOLEITO"), 0);
    EXPECT_EQ(conta("ESTRATOSREGIAOLEITO"), 0);
    // The removal is limited to the current region: region 2 keeps its node.
    EXPECT_EQ(nos(2), QStringLiteral("5"));

    // The strata buttons show with the stratified bed only.
    EXPECT_FALSE(controle<QWidget>("btnInsereEstrato")->isHidden());
    w->tblModelo().Edit();
    w->tblModelo().FieldByName(QStringLiteral("MT2TIPOLEITO")).setValue(QStringLiteral("0"));
    EXPECT_TRUE(controle<QWidget>("btnInsereEstrato")->isHidden());
    EXPECT_TRUE(controle<QWidget>("btnRemoveEstrato")->isHidden());
    w->tblModelo().Cancel();
}

TEST_F(LeitoTransporte, MeshViewSelectionReplacesTheRegionsNodesAndAsksBeforeATransfer)
{
    janela(20, true);
    vaiPara(24);
    ASSERT_TRUE(w->dmMQA->sqlRegiao.Locate(QStringLiteral("RLTID"), {1}));
    int mdhid = 0;
    std::vector<int> outrosVistos;
    // Takes the place of the mesh view. It is given the nodes held by other regions and the
    // current selection, and hands its result back through the two references: the new selection
    // and whether it changed.
    pagina().selecionaNos = [&](int, int mdh, const std::vector<int>& outros, std::vector<int>& sel, bool& mudou) {
        mdhid = mdh;
        outrosVistos = outros;
        EXPECT_EQ(sel, (std::vector<int>{3, 9}));
        // One selection covers each case, out of order: 9 is kept, 3 is dropped, 4 is free and 5
        // belongs to region 2.
        sel = {9, 4, 5};
        mudou = true;
    };
    // No to the transfer: node 5 stays in region 2.
    respostaSim = true;
    int vez = 0;
    w->pergunta = [&](const QString& t) {
        perguntas << t;
        // Yes to the first question, which saves the selection, and No to the second, which would
        // transfer node 5.
        return ++vez == 1;
    };
    pagina().btnSelecionaNosRegiaoClick();
    // 5 is the MDHID stored in model 24's row, not the node number.
    EXPECT_EQ(mdhid, 5);
    EXPECT_EQ(outrosVistos, std::vector<int>{5});
    EXPECT_EQ(perguntas, (QStringList{QStringLiteral("A composição de nós da região foi modificada. Deseja salvar as "
                                                     "alterações?"),
                                      QStringLiteral("Os nós 5 não foram inseridos pois já fazem parte de outra "
                                                     "região. Deseja que eles mudem para esta região?")}));
    // Refusing the transfer holds back node 5 alone; dropping 3 and adding 4 are still saved.
    EXPECT_EQ(nos(1), QStringLiteral("4 9"));
    EXPECT_EQ(nos(2), QStringLiteral("5"));
    // Yes to both: the node moves.
    w->pergunta = [&](const QString& t) {
        perguntas << t;
        return true;
    };
    // Starting from 4 and 9, this drops 4 and asks for node 5 again. With Yes to both questions,
    // region 2 is left empty.
    pagina().selecionaNos = [](int, int, const std::vector<int>&, std::vector<int>& sel, bool& mudou) {
        sel = {5, 9};
        mudou = true;
    };
    pagina().btnSelecionaNosRegiaoClick();
    EXPECT_EQ(nos(1), QStringLiteral("5 9"));
    EXPECT_EQ(nos(2), QString());
    EXPECT_EQ(w->dmMQA->sqlNosdaRegiao.RecordCount(), 2);
}

TEST_F(LeitoTransporte, SettlingPanelsAndThePrandtlLockFollowTheirSwitches)
{
    janela(20, true);
    vaiPara(24);
    auto* prandtl = controle<QLineEdit>("txtNumeroPrandtl");
    // The row of model 24 is inserted without either switch, so these two checks cover what the
    // page shows before anyone sets them.
    EXPECT_EQ(pagina().bokVelSed->currentWidget(), pagina().pnlVelSedVariavel);
    EXPECT_TRUE(prandtl->isReadOnly());
    auto& m = w->tblModelo();
    m.Edit();
    // The two fields act separately: the first chooses the settling-velocity panel, the second
    // unlocks the Prandtl number. Both must take effect while the edit is still pending.
    m.FieldByName(QStringLiteral("MT2TIPOVELSED")).setValue(QStringLiteral("1"));
    m.FieldByName(QStringLiteral("MT2CALCCONCFUNDO")).setValue(QStringLiteral("1"));
    EXPECT_EQ(pagina().bokVelSed->currentWidget(), pagina().pnlVelSedConstante);
    EXPECT_FALSE(prandtl->isReadOnly());
    m.Cancel();
}
