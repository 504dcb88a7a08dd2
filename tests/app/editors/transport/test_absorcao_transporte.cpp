// The weights of an absorption group's nodes written to the project: the
// nodes a rotated rectangle covers (skipping those of another group, named by
// its title) and the weights recomputed about a pivot node.
#include "TransporteFixture.h"

#include "ConstrutorForm.h"
#include "EditoresGrade.h"
#include "GridZv.h"
#include "ImportaAbsorcao.h"
#include "NosAbsorcao.h"
#include "PaginasEntradaTransporte.h"
#include "TdlgCoefAbsorcao.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionViewItem>

#include <cmath>

using namespace transptest;

namespace {

// Fixture for the absorption tests. It adds groups and their nodes on top of the base project, and
// keeps the mesh coordinates in memory for the functions that take them as vectors. Stored weights
// are checked as text through nos(), read back from the project rather than from the window's
// datasets.
class AbsorcaoTransporte : public Transporte {
protected:
    void preenche() override
    {
        // The base rows come first because the groups below refer to transport models 21 and 22,
        // which it inserts.
        Transporte::preenche();
        // Groups 1 and 2 share model 21, so they compete for nodes; group 3 belongs to model 22.
        // Group 2 starts without nodes, and tests fill it as they need.
        exec(QStringLiteral(
            "INSERT INTO GRUPOABSORCAOMT (GRAID, MT2ID, GRATIPOABSORCAO, GRATITULO) VALUES (1, 21, 0, 'Baía'), (2, 21, "
            "0, '2'), (3, 22, 0, '1')"));
        // Node 8 is taken within model 21, node 9 only within model 22. The pair tells a check
        // made per model from one made over the whole table.
        exec(
            QStringLiteral("INSERT INTO NOSGRUPOABSORCAOMT (GRAID, NGQNO, MALID, NGQCOEFICIENTE, MT2ID) VALUES (1, 8, "
                           "1, 0.5, 21), (3, 9, 1, 0.5, 22)"));
    }
    void SetUp() override
    {
        Transporte::SetUp();
        // The fixture's mesh: node j*5 + i + 1 at (10 i, 10 j).
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 5; ++i) {
                // The inner loop runs along x, so node n lands at index n - 1: node 8 is i = 2, j
                // = 1, index 7, at (20, 10). Swapping the loops would give the nodes other
                // positions.
                x.push_back(10.0 * i);
                y.push_back(10.0 * j);
            }
    }
    // "no:coeficiente" of the group's nodes.
    QString nos(int grupo)
    {
        // Ordering by node makes the text independent of insertion order, and four fixed decimals
        // keep rounding noise out of the comparison. A group without nodes gives an empty string.
        TADOQueryZv q(&conn(), QStringLiteral("SELECT NGQNO, NGQCOEFICIENTE FROM NOSGRUPOABSORCAOMT WHERE GRAID = "
                                              ":GRAID ORDER BY NGQNO"));
        q.SetParam(QStringLiteral("GRAID"), grupo);
        q.Open();
        QStringList l;
        for (q.First(); !q.Eof(); q.Next())
            l << QStringLiteral("%1:%2").arg(q.Fields(0).AsInteger()).arg(q.Fields(1).AsFloat(), 0, 'f', 4);
        return l.join(QLatin1Char(' '));
    }
    // Coordinates by node number minus one; both vectors must stay the same length and in the same
    // order.
    std::vector<double> x, y;
};

} // namespace

TEST_F(AbsorcaoTransporte, RectangleAddsTheNodesItCoversAndSkipsThoseOfOtherGroups)
{
    // Group 2 of model 21 on mesh 1.
    const TGrupoAbsorcaoModelo g{2, 21, 1};
    // Largest weight 1, exponent 2, form 1. With r the relative distance, form 1 gives 1 - r^2 and
    // form 2 gives (1 - r)^2, as the expected values below show.
    const TLeiAbsorcao lei{1, 2, 1};
    int passos = 0;
    // Around the middle row: nodes 7, 8, 9; node 8 is group "Baía"'s. Node 9
    // of another model's group does not count.
    const QStringList ignorados =
        InsereNosAutoAbsorcao(conn(), g, {20, 10, 0, 25, 5}, lei, x, y, [&](int) { ++passos; });
    EXPECT_EQ(ignorados, QStringList{QStringLiteral("O nó 8 não foi incluído pois já faz parte do grupo Baía.")});
    // The callback runs once per mesh node, 5 x 3 = 15, not once per node covered.
    EXPECT_EQ(passos, 15);
    // u = 10 over L/2 = 12.5: 1 - 0.8^2.
    EXPECT_EQ(nos(2), QStringLiteral("7:0.3600 9:0.3600"));
    // The skipped node keeps its old weight in its own group.
    EXPECT_EQ(nos(1), QStringLiteral("8:0.5000"));

    // A rectangle turned a right angle along the column x = 20 takes 3 and 13.
    EXPECT_TRUE(InsereNosAutoAbsorcao(conn(), {1, 21, 1}, {20, 10, 90, 25, 5}, {1, 2, 2}, x, y).size() == 1);
    // Here r is again 10 / 12.5 = 0.8, but form 2 gives (1 - 0.8)^2 = 0.04. Node 8 is covered too
    // and already sits in group 1 itself: it is reported, and its 0.5 is not recomputed.
    EXPECT_EQ(nos(1), QStringLiteral("3:0.0400 8:0.5000 13:0.0400"));

    // A rectangle covering no node adds nothing.
    EXPECT_TRUE(InsereNosAutoAbsorcao(conn(), g, {5, 5, 30, 2, 2}, lei, x, y).isEmpty());
    // The centre (5, 5) is about 7.07 from the nearest nodes, while the 2 x 2 rectangle reaches
    // only about 1.41. The earlier rows also survive, so a run adds to the group instead of
    // replacing it.
    EXPECT_EQ(nos(2), QStringLiteral("7:0.3600 9:0.3600"));
}

TEST_F(AbsorcaoTransporte, PivotWeightsRewriteEveryNodeOfTheGroupOnly)
{
    // The rows go in without a coefficient, so each weight read afterwards comes from the
    // recalculation.
    ExecutaSql(conn(),
               QStringLiteral("INSERT INTO NOSGRUPOABSORCAOMT (GRAID, NGQNO, MALID, MT2ID) VALUES (2, 6, 1, 21), "
                              "(2, 11, 1, 21), (2, 7, 1, 21)"));
    // Pivot 6 at (0, 10); node 7 at (10, 10) and 11 at (0, 20): the largest
    // distances are 10 on each axis.
    RecalculaCoeficientesPivo(conn(), 2, 6, {0.8, 2, 2}, x, y);
    // The largest distance is stretched by 1.05, so the farthest node has r = 10 / 10.5 and keeps
    // a small weight instead of zero: 0.8 * (1 - 0.952)^2 is about 0.0018. The pivot has r = 0 and
    // gets the full 0.8.
    const double k = 0.8 * std::pow(1 - 1 / 1.05, 2);
    EXPECT_EQ(nos(2), QStringLiteral("6:0.8000 7:%1 11:%1").arg(k, 0, 'f', 4));
    EXPECT_EQ(nos(1), QStringLiteral("8:0.5000"));

    // A group on the vertical line x = 0: every a is 0, no division by zero.
    ExecutaSql(conn(), QStringLiteral("DELETE FROM NOSGRUPOABSORCAOMT WHERE GRAID = 2 AND NGQNO = 7"));
    RecalculaCoeficientesPivo(conn(), 2, 6, {1, 2, 1}, x, y);
    // Form 1 at the same r gives 1 - 0.907, about 0.0930, from the vertical distance alone.
    EXPECT_EQ(nos(2), QStringLiteral("6:1.0000 11:%1").arg(1 - std::pow(1 / 1.05, 2), 0, 'f', 4));
}

// The page's grids show what the user edits under its caption, never a
// table's key column; a group's kind reads as its name.
TEST_F(AbsorcaoTransporte, GridsShowCaptionsNotColumnNames)
{
    janela(2);
    vaiPara(21);
    // Collects the captions of the visible columns only. An unknown grid name gives an empty list,
    // so the comparison fails instead of a null pointer being followed.
    const auto cabecalhos = [this](const char* nome) {
        QStringList l;
        auto* g = w->findChild<TGridZv*>(QString::fromLatin1(nome));
        for (int c = 0; g && c < g->model()->columnCount(); ++c)
            if (!g->isColumnHidden(c))
                l << g->model()->headerData(c, Qt::Horizontal).toString();
        return l;
    };
    EXPECT_EQ(cabecalhos("grdGrupoAbsorcao"), (QStringList{"Grupo", "Tipo"}));
    EXPECT_EQ(cabecalhos("grdNosGrupoAbsorcao"), (QStringList{"Nó", "Coeficiente"}));
    const QStringList serie = cabecalhos("grdAbsorcaoVariavel");
    // Must stop the test on a mismatch, since first() below needs a list that is not empty.
    ASSERT_EQ(serie.size(), 12);
    EXPECT_EQ(serie.first(), "Tempo (s)");
    EXPECT_EQ(serie.filter(QRegularExpression(QStringLiteral("^(CVG|GRAID)"))), QStringList());
    auto* grupos = w->findChild<TGridZv*>(QStringLiteral("grdGrupoAbsorcao"));
    ASSERT_TRUE(grupos);
    const QModelIndex tipo = grupos->model()->index(0, 1);
    auto* delegado = dynamic_cast<TDelegadoGrade*>(grupos->itemDelegateForColumn(1));
    ASSERT_TRUE(delegado);
    QStyleOptionViewItem o;
    // The stored kind is the number 0; the delegate turns it into a name when it fills the style
    // option, so the text is read there and not from the model.
    delegado->initStyleOption(&o, tipo);
    EXPECT_EQ(o.text, "Permanente");
}

TEST_F(AbsorcaoTransporte, PageButtonsRunTheDialogsOnTheCurrentGroup)
{
    janela(2);
    vaiPara(21);
    TPaginaAbsorcaoTransporte* p = nullptr;
    for (const auto& q : w->paginas())
        if (auto* a = dynamic_cast<TPaginaAbsorcaoTransporte*>(q.get()))
            p = a;
    ASSERT_NE(p, nullptr);
    // The page's buttons work on the dataset's current row, so group 2 has to be selected before
    // any click.
    ASSERT_TRUE(w->dmMQA->sqlGrupoAbsorcao.Locate(QStringLiteral("GRAID"), {2}));

    // The rectangle's checks keep the dialog open; Cancel writes nothing.
    QStringList avisos;
    // Stands in for running the dialog modally: the lambda fills the fields, emits the button
    // box's signal itself, and its return value tells the page whether to go on.
    p->executaDialogo = [&](TdlgCoefAbsorcao& d) {
        d.avisa = [&](const QString& m) { avisos << m; };
        d.edtX->setText(QStringLiteral("20"));
        d.edtY->setText(QStringLiteral("10"));
        d.edtComprimento->setText(QStringLiteral("0"));
        // Length 0 is refused first; once it is 25, the next attempt reaches the width, which has
        // not been filled in. One warning appears per attempt.
        d.botoes->accepted();
        d.edtComprimento->setText(QStringLiteral("25"));
        d.botoes->accepted();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        return false;
    };
    p->btnAutoNosClick();
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("O comprimento deve ser preenchido com um valor maior que 0"),
                                   QStringLiteral("A largura deve ser preenchido com um valor maior que 0")}));
    EXPECT_EQ(nos(2), QString());

    // Only position and size are set. The fields left alone must amount to angle 0, weight 1,
    // exponent 2 and form 1 for the result to be 0.36 again.
    p->executaDialogo = [](TdlgCoefAbsorcao& d) {
        d.edtX->setText(QStringLiteral("20"));
        d.edtY->setText(QStringLiteral("10"));
        d.edtComprimento->setText(QStringLiteral("25"));
        d.edtLargura->setText(QStringLiteral("5"));
        d.botoes->accepted();
        return d.result() == QDialog::Accepted;
    };
    p->btnAutoNosClick();
    EXPECT_EQ(nos(2), QStringLiteral("7:0.3600 9:0.3600"));
    // Skipped nodes are reported through the window's message hook, while the dialog's own
    // warnings went to its avisa and do not show up here.
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("O nó 8 não foi incluído pois já faz parte do grupo Baía.")});
    // The page's dataset must have been reloaded, since the rows were written to the table by
    // separate SQL.
    EXPECT_EQ(w->dmMQA->sqlNosGrupoAbs.RecordCount(), 2);

    // The pivot: none chosen is refused; node 7 with type 2.
    avisos.clear();
    p->executaDialogo = [&](TdlgCoefAbsorcao& d) {
        d.avisa = [&](const QString& m) { avisos << m; };
        d.botoes->accepted();
        // The list offers the group's own nodes, 7 and 9, so index 0 is node 7.
        EXPECT_EQ(d.cmbNoPrincipal->count(), 2);
        d.cmbNoPrincipal->setCurrentIndex(0);
        d.rbTipo2->setChecked(true);
        d.botoes->accepted();
        return d.result() == QDialog::Accepted;
    };
    p->btnCalculaCoefNosAbsorcaoClick();
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Selecione um nó para ser o nó pivot.")});
    // Node 9 is 20 away and also the farthest, so r = 20 / 21 = 1 / 1.05, the same ratio as with a
    // distance of 10.
    EXPECT_EQ(nos(2), QStringLiteral("7:1.0000 9:%1").arg(std::pow(1 - 1 / 1.05, 2), 0, 'f', 4));
}

namespace {

// "passo:valores" of the group's series on `colunas`.
QString serie(TADOConnectionZV& db, int grupo, const QString& colunas)
{
    // Column names cannot be bound as parameters, so they are put into the SQL text; the group is
    // bound.
    TADOQueryZv q(&db, QStringLiteral("SELECT CVGPASSOTEMPO, %1 FROM CONCVARGRUPOABSMT WHERE GRAID = :GRAID ORDER BY "
                                      "CVGPASSOTEMPO")
                           .arg(colunas));
    q.SetParam(QStringLiteral("GRAID"), grupo);
    q.Open();
    QStringList l;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList v;
        // Starts at 1 because field 0 is the step, printed before the colon. A null shows as "-",
        // which keeps a column that was not imported apart from a stored zero.
        for (int i = 1; i < q.FieldCount(); ++i)
            v << (q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString());
        l << QStringLiteral("%1:%2").arg(q.Fields(0).AsInteger()).arg(v.join(QLatin1Char('/')));
    }
    return l.join(QLatin1Char(' '));
}

} // namespace

TEST_F(AbsorcaoTransporte, SeriesImportReadsTheKindsColumnsAndFailsWhole)
{
    QStringList erros, perguntasFeitas;
    TImportacaoUi ui;
    ui.showError = [&](const QString& m) { erros << m; };
    ui.confirm = [&](const QString& m) {
        perguntasFeitas << m;
        return true;
    };
    // Kind 2 reads oxygen and BOD after the informative field.
    EXPECT_TRUE(ImportaConcentracoesAbsorcao(
        {QStringLiteral("# t OD DBO"), QStringLiteral("0 5.5 2"), QStringLiteral("3600\t6\t2.5")}, 2, 2, ui));
    // The line starting with # is skipped, and spaces and tabs both separate fields. Steps are
    // numbered 1, 2 by line; the times 0 and 3600 are not used for them.
    EXPECT_EQ(serie(conn(), 2, QStringLiteral("CVGCONCOD, CVGCONCDBO, CVGCONCSALINIDADE")),
              QStringLiteral("1:5.5/2/- 2:6/2.5/-"));
    EXPECT_TRUE(perguntasFeitas.isEmpty());

    // A blank line is a step without its values: the import fails whole.
    EXPECT_FALSE(ImportaConcentracoesAbsorcao({QStringLiteral("0 1 1"), QString(), QStringLiteral("2 1 1")}, 2, 2, ui));
    EXPECT_EQ(erros.size(), 1);
    // The question was answered Yes before the bad line ended the import, yet the check below
    // still finds the old series: a failure must not leave it deleted.
    EXPECT_EQ(perguntasFeitas, QStringList{QStringLiteral("Deseja remover as concentrações existentes?")});
    EXPECT_EQ(serie(conn(), 2, QStringLiteral("CVGCONCOD, CVGCONCDBO")), QStringLiteral("1:5.5/2 2:6/2.5"));

    // Kind 7 reads the two phosphorus values only, and a line holds no more;
    // Yes replaces the series.
    EXPECT_FALSE(ImportaConcentracoesAbsorcao({QStringLiteral("0 0.1 0.2 9")}, 2, 7, ui));
    // Three fields are the time and two phosphorus values, so the fourth is an error. value(1)
    // gives an empty string, not a crash, if no second error was recorded.
    EXPECT_EQ(erros.value(1), QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 1: a linha tem "
                                             "mais campos que os 3 do formato."));
    EXPECT_TRUE(ImportaConcentracoesAbsorcao({QStringLiteral("0 0.1 0.2")}, 2, 7, ui));
    EXPECT_EQ(serie(conn(), 2, QStringLiteral("CVGCONCFOSFORG, CVGCONCFOSFINORG, CVGCONCOD")),
              QStringLiteral("1:0.1/0.2/-"));
    // Kind 8: five nitrogen-cycle values, then phosphorus.
    EXPECT_TRUE(ImportaConcentracoesAbsorcao({QStringLiteral("0 1 2 3 4 5 6 7")}, 2, 8, ui));
    // Distinct values expose any swapped column. The second and fourth values, 2 and 4, go to
    // columns not selected here.
    EXPECT_EQ(serie(conn(), 2,
                    QStringLiteral("CVGCONCAMONIA, CVGCONCZOOPLANCTON, CVGCONCNITROGENIOORG, CVGCONCFOSFORG, "
                                   "CVGCONCFOSFINORG")),
              QStringLiteral("1:1/3/5/6/7"));
}

TEST_F(AbsorcaoTransporte, PageImportsTheSeriesOfTheCurrentGroup)
{
    janela(2);
    vaiPara(21);
    TPaginaAbsorcaoTransporte* p = nullptr;
    for (const auto& q : w->paginas())
        if (auto* a = dynamic_cast<TPaginaAbsorcaoTransporte*>(q.get()))
            p = a;
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(w->dmMQA->sqlGrupoAbsorcao.Locate(QStringLiteral("GRAID"), {1}));
    const QString f = scratch.path(QStringLiteral("serie.txt"));
    QFile arq(f);
    ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
    arq.write("# t OD DBO\n0 7 1\n1800 7.5 1.5\n");
    // Closing writes the buffered bytes out, so the import that opens the path by name finds the
    // whole text.
    arq.close();
    // Replaces the file chooser. The window's kind, 2, decides that the columns are oxygen and
    // BOD.
    p->escolheArquivo = [f] { return f; };
    p->btnImportaConcentracaoAbsorcaoClick();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(serie(conn(), 1, QStringLiteral("CVGCONCOD, CVGCONCDBO")), QStringLiteral("1:7/1 2:7.5/1.5"));
    EXPECT_EQ(w->dmMQA->sqlAbsorcaoVariavel.RecordCount(), 2);
}

TEST_F(AbsorcaoTransporte, SeriesStepsKeepTheirGapAfterARemoval)
{
    exec(
        QStringLiteral("INSERT INTO CONCVARGRUPOABSMT (GRAID, CVGID, CVGPASSOTEMPO, CVGCONCOD) VALUES (1, 101, 1, 5), "
                       "(1, 102, 2, 6), (1, 103, 3, 7)"));
    janela(2);
    vaiPara(21);
    TPaginaAbsorcaoTransporte* p = nullptr;
    for (const auto& q : w->paginas())
        if (auto* a = dynamic_cast<TPaginaAbsorcaoTransporte*>(q.get()))
            p = a;
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(w->dmMQA->sqlGrupoAbsorcao.Locate(QStringLiteral("GRAID"), {1}));
    corvane::SqlDataset& v = w->dmMQA->sqlAbsorcaoVariavel;
    ASSERT_TRUE(v.Locate(QStringLiteral("CVGPASSOTEMPO"), {2}));
    respostaSim = true;
    p->btnRemoveConcVariavelClick();
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Confirma a remoção da concentração ?")});
    EXPECT_EQ(serie(conn(), 1, QStringLiteral("CVGCONCOD")), QStringLiteral("1:5 3:7"));
    // A new step follows the last one, never doubling step 3.
    p->btnInsereConcVariavelClick();
    v.FieldByName(QStringLiteral("CVGCONCOD")).setValue(8.0);
    v.Post();
    // The new step is the last one plus one, 3 + 1 = 4. Counting the two remaining rows would have
    // given 3, which is taken.
    EXPECT_EQ(serie(conn(), 1, QStringLiteral("CVGCONCOD")), QStringLiteral("1:5 3:7 4:8"));
}

TEST_F(AbsorcaoTransporte, MeshViewSelectionInsertsRemovesAndMovesOnRequest)
{
    // Gives group 2 nodes 3 and 4 with a known weight, so a kept node can be told from one
    // inserted anew.
    ExecutaSql(conn(), QStringLiteral("INSERT INTO NOSGRUPOABSORCAOMT (GRAID, NGQNO, MALID, NGQCOEFICIENTE, MT2ID) "
                                      "VALUES (2, 3, 1, 0.5, 21), (2, 4, 1, 0.5, 21)"));
    janela(2);
    vaiPara(21);
    TPaginaAbsorcaoTransporte* p = nullptr;
    for (const auto& q : w->paginas())
        if (auto* a = dynamic_cast<TPaginaAbsorcaoTransporte*>(q.get()))
            p = a;
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(w->dmMQA->sqlGrupoAbsorcao.Locate(QStringLiteral("GRAID"), {2}));
    EXPECT_EQ(p->bokAbsorcao->currentWidget(), p->tabGrupoPermanente);
    std::vector<int> outrosVistos;
    // Keep 4, drop 3, add 7 and node 8 of group "Baía" (node 9 of another
    // model's group is no concern of this model).
    p->selecionaNos = [&](int malid, const std::vector<int>& outros, std::vector<int>& sel, bool& mudou) {
        EXPECT_EQ(malid, 1);
        outrosVistos = outros;
        EXPECT_EQ(sel, (std::vector<int>{3, 4}));
        sel = {4, 7, 8, 9};
        mudou = true;
    };
    p->btnSelecionaNosClick();
    // Node 9 is missing here because its group belongs to model 22, so it is later inserted
    // without a question.
    EXPECT_EQ(outrosVistos, std::vector<int>{8});
    EXPECT_EQ(perguntas, (QStringList{QStringLiteral("A composição de nós da região foi modificada. Deseja salvar as "
                                                     "alterações?"),
                                      QStringLiteral("Os nós 8 não foram inseridos pois já fazem parte de outro "
                                                     "grupo. Deseja que eles mudem para este grupo?")}));
    // Node 4 keeps its 0.5 and node 8 arrives with the 0.5 it had in group 1, while the new nodes
    // 7 and 9 read as 0. Node 3 is gone.
    EXPECT_EQ(nos(2), QStringLiteral("4:0.5000 7:0.0000 8:0.5000 9:0.0000"));
    EXPECT_EQ(nos(1), QString());
    EXPECT_EQ(w->dmMQA->sqlNosGrupoAbs.RecordCount(), 4);

    // An empty selection empties the group; No keeps it.
    respostaSim = false;
    p->selecionaNos = [](int, const std::vector<int>&, std::vector<int>& sel, bool& mudou) {
        sel.clear();
        mudou = true;
    };
    p->btnSelecionaNosClick();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM NOSGRUPOABSORCAOMT WHERE GRAID = 2")), 4);
    respostaSim = true;
    // The same empty selection is still installed; only the answer differs from the click before.
    p->btnSelecionaNosClick();
    EXPECT_EQ(nos(2), QString());

    // A variable group shows its series.
    auto& g = w->dmMQA->sqlGrupoAbsorcao;
    g.Edit();
    g.FieldByName(QStringLiteral("GRATIPOABSORCAO")).setValue(1);
    // Checked before Post: the page follows the edited field at once, not the stored row.
    EXPECT_EQ(p->bokAbsorcao->currentWidget(), p->tabGrupoVariavel);
    g.Post();
}
