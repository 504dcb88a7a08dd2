// The bed page of the sediment window: the critical stress and tolerance
// suggestion of the classes, the class checks, the rows that follow a new
// class or region, and the region nodes
// (import, mesh pick, transfer between regions).
#include "JanelaSedFixture.h"

#include "ClassesSed.h"
#include "DatabaseError.h"
#include "PaginaFundoSed.h"
#include "PaginaNosNulosSed.h"
#include "SchemaColumns.h"

#include <cmath>

namespace {

using namespace sedtest;
using editortest::Caixas;

// ---- the grain calculations, apart from the window

TEST(ClassesSedCalculo, CriticalStressOfAFineSand)
{
    // The diameter goes in as millimetres. D* = 0.0002 * (1.65 * 9.81 / 1e-12)^(1/3) = 5.0592,
    // which lies between 4.5 and 10.2, so theta = 0.14 * 5.0592^-0.64 = 0.049604. The stress is
    // then 0.049604 * (2650 - 1000) * 9.81 * 0.0002 = 0.16058.
    const TTensaoCriticaSed t = TensaoCriticaSed(0.2, 2650, 1000, 9.81, 1e-6);
    EXPECT_NEAR(t.dEstrela, 5.0592, 1e-4);
    EXPECT_NEAR(t.theta, 0.049604, 1e-6);
    EXPECT_NEAR(t.tensao, 0.16058, 1e-4);
}

// The branches do not quite meet at their limits, so a limit on the wrong side shows up. At D* =
// 4.5 the lower branch would give 0.225 * 4.5^-0.95 = 0.05390 and the upper one gives 0.05347, a
// gap far above the 1e-12 tolerance.
TEST(ClassesSedCalculo, ShieldsBranchesTakeTheirBoundsOnTheNextBranch)
{
    struct Caso {
        double dEstrela, theta;
    };
    // New branches start at 4.5, 10.2, 17.9 and 145; 144.9 still reads the last power law, just
    // below the constant 0.055. Zero is a case of its own, since 0 raised to a negative power
    // would be infinite.
    const Caso casos[] = {
        {0, 0},
        {2, 0.225 * std::pow(2.0, -0.95)},
        {4.5, 0.14 * std::pow(4.5, -0.64)},
        {10.2, 0.04 * std::pow(10.2, -0.1)},
        {17.9, 0.013 * std::pow(17.9, 0.29)},
        {144.9, 0.013 * std::pow(144.9, 0.29)},
        {145, 0.055},
        {1000, 0.055},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(ShieldsCritico(c.dEstrela), c.theta, 1e-12) << "D* " << c.dEstrela;
}

TEST(ClassesSedCalculo, ZeroDensityOrViscosityGivesNoStress)
{
    // A zero water density or viscosity would otherwise be a divisor, and a zero grain density
    // makes the submerged weight negative. The stress comes back as exactly 0, not as an infinity
    // or a NaN.
    EXPECT_EQ(TensaoCriticaSed(0.2, 2650, 0, 9.81, 1e-6).tensao, 0);
    EXPECT_EQ(TensaoCriticaSed(0.2, 0, 1000, 9.81, 1e-6).tensao, 0);
    EXPECT_EQ(TensaoCriticaSed(0.2, 2650, 1000, 9.81, 0).tensao, 0);
    // Grains lighter than the water: no threshold, rather than a cube root of
    // a negative number.
    EXPECT_EQ(TensaoCriticaSed(0.2, 900, 1000, 9.81, 1e-6).tensao, 0);
}

TEST(ClassesSedCalculo, ToleranceSuggestion)
{
    // The suggestion is a percentage: half the gap to the neighbouring class over that neighbour's
    // stress. For 0.2 beside 0.3 it is 0.1 * 0.5 / 0.3 * 100 = 16.67. A lone class gets 20, and so
    // does the stronger one of the pair.
    EXPECT_NEAR(SugestaoToleranciaSed({0.3}, 0), 20, 1e-12);
    EXPECT_NEAR(SugestaoToleranciaSed({0.2, 0.3}, 0), 16.6667, 1e-4);
    EXPECT_NEAR(SugestaoToleranciaSed({0.2, 0.3}, 1), 20, 1e-12);
    // Close classes: never below 10.
    EXPECT_NEAR(SugestaoToleranciaSed({0.30, 0.31}, 0), 10, 1e-12);
    // The nearest class at least as strong wins over a weaker one.
    EXPECT_NEAR(SugestaoToleranciaSed({0.1, 0.2, 0.5, 0.3}, 1), std::fabs((0.3 - 0.2) * 0.5 / 0.3) * 100, 1e-9);
}

TEST(ClassesSedCalculo, ClassChecksInTheirOrder)
{
    // The limits are not treated alike: a diameter of exactly 0.01 is refused, while 1000 and 3000
    // for the density and 0.1 and 0.9 for the porosity pass. The last case breaks all three rules
    // and must answer with the diameter's message, which fixes the order.
    const QString diametro = QStringLiteral("O valor do diâmetro do sedimento deve ser maior que 0.01");
    const QString massa =
        QStringLiteral("O valor da massa específica do sedimento deve estar compreendido entre 1000 e 3000.");
    const QString poros = QStringLiteral("O valor da porosidade do sedimento deve estar compreendido entre 0.1 e 0.9.");
    struct Caso {
        double d, m, p;
        QString erro;
    };
    const Caso casos[] = {
        {0.01, 2650, 0.33, diametro}, {0.0101, 2650, 0.33, {}}, {0.2, 1000, 0.33, {}}, {0.2, 3000, 0.33, {}},
        {0.2, 999, 0.33, massa},      {0.2, 3001, 0.33, massa}, {0.2, 2650, 0.1, {}},  {0.2, 2650, 0.9, {}},
        {0.2, 2650, 0.05, poros},     {0.2, 2650, 0.95, poros}, {0.0, 0, 0, diametro},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ChecaClasseSed(c.d, c.m, c.p), c.erro) << c.d << " " << c.m << " " << c.p;
    // The argument is the number of classes already there; the name carries that count plus one.
    EXPECT_EQ(NomeNovaClasseSed(0), QStringLiteral("Sedimento 1"));
    EXPECT_EQ(NomeNovaClasseSed(3), QStringLiteral("Sedimento 4"));
}

// ---- the page in the window

class FundoSed : public JanelaSed {
protected:
    // The page's critical stress needs the viscosity, the water density and the gravity stored
    // here. With a density or viscosity of zero it would be 0, and the grid test could not find
    // 0.16058.
    void linhas() override
    {
        modelo(1, QStringLiteral("NT"), QStringLiteral(", MSDVISCSINEMATICA"), QStringLiteral(", 1e-6"));
        exec(QStringLiteral("UPDATE MALHA SET MALMASSAESPECIFICAAGUA = 1000, MALCONSTANTEDAGRAVIDADE = 9.81"));
        // The boundary rows a stored model has on its mesh.
        exec(
            QStringLiteral("INSERT INTO CONDFRONTMODSED (MALID, NONUMERO, MSDID, FTSPOSICAO, FTSTIPONO, CONID) "
                           "SELECT MALID, NONUMERO, 1, FROPOSICAO, '0', CONID FROM FRONTEIRA WHERE MALID = 1"));
    }
    void regiao(int funid, const QString& nome)
    {
        exec(QStringLiteral("INSERT INTO FUNDO (FUNID, FUNNOME, MSDID) VALUES (%1, '%2', 1)").arg(funid).arg(nome));
    }
    // The parameters run region then node, but the statement takes the node first, hence the order
    // of the args.
    void noNaRegiao(int funid, int no)
    {
        exec(QStringLiteral("INSERT INTO NOSDOFUNDO (MALID, NONUMERO, FUNID, MSDID) VALUES (1, %1, %2, 1)")
                 .arg(no)
                 .arg(funid));
    }
    TPaginaFundoSed& fundo() { return *w->paginaFundo(); }
    // Asks the database, not the page's dataset, so a test sees what was really stored; the
    // sorting lets it compare with a literal list.
    std::vector<int> nosDe(int funid)
    {
        std::vector<int> r;
        TADOQueryZv q(&conn(),
                      QStringLiteral("SELECT NONUMERO FROM NOSDOFUNDO WHERE FUNID=%1 ORDER BY NONUMERO").arg(funid));
        q.Open();
        for (; !q.Eof(); q.Next())
            r.push_back(q.Fields(0).AsInteger());
        return r;
    }
    // Import, mesh pick and typed nodes go to the region on the current row, so a test comes here
    // before it uses them.
    void vaiParaRegiao(int funid) { ASSERT_TRUE(fundo().sqlFundo.Locate(QStringLiteral("FUNID"), {funid})); }
};

// The counts rest on four classes, two regions and a mesh with 12 boundary nodes: 4 * 2 = 8
// composition rows and 4 * 12 = 48 discharge rows. The first two regions exist before the classes,
// so the classes bring the rows; the region added at the end takes the opposite path.
TEST_F(FundoSed, NewClassesAreNamedInTurnAndTakeTheirRows)
{
    regiao(101, QStringLiteral("a"));
    regiao(102, QStringLiteral("b"));
    abre();
    Caixas caixas;
    auto& p = fundo();
    for (int k = 1; k <= 4; ++k) {
        // The new row has its name and defaults filled in but is not stored until Post, where the
        // class check runs. Diameters of 0.1 * k are above the 0.01 limit, so all four posts go
        // through.
        p.InsereClasse();
        EXPECT_EQ(p.sqlClasseSedimento.FieldByName("CLSNOME").AsString(), QStringLiteral("Sedimento %1").arg(k));
        EXPECT_DOUBLE_EQ(p.sqlClasseSedimento.FieldByName("CLSMASSAESPSED").AsFloat(), 2650);
        EXPECT_DOUBLE_EQ(p.sqlClasseSedimento.FieldByName("CLSPOROSIDADE").AsFloat(), 0.33);
        p.sqlClasseSedimento.FieldByName("CLSDIAMETROSEDIMENTO").setValue(0.1 * k);
        p.sqlClasseSedimento.Post();
    }
    const int clsid = p.sqlClasseSedimento.FieldByName("CLSID").AsInteger();
    // Every region gets the class at 0 %, every boundary node of the mesh a
    // constant zero discharge of it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CARACSEDIMENTO WHERE CLSID=%1").arg(clsid)), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE CLSID=%1 AND VTSPASSOTEMPO=0 AND "
                                   "VTSVAZAOSOLIDA=0 AND MSDID=1")
                        .arg(clsid)),
              12);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CARACSEDIMENTO")), 8);
    // An edit of a stored class makes no rows.
    p.sqlClasseSedimento.Edit();
    p.sqlClasseSedimento.FieldByName("CLSNOME").setValue(QStringLiteral("grossa"));
    p.sqlClasseSedimento.Post();
    // Were the rows made on an edit too, the totals would grow from 8 to 10 and from 48 to 60.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CARACSEDIMENTO")), 8);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED WHERE MSDID=1")), 48);

    // A new region of a model with four classes: four composition rows, and
    // its total shown.
    p.InsereRegiao();
    p.sqlFundo.FieldByName("FUNNOME").setValue(QStringLiteral("c"));
    p.sqlFundo.Post();
    const int funid = p.sqlFundo.FieldByName("FUNID").AsInteger();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CARACSEDIMENTO WHERE FUNID=%1").arg(funid)), 4);
    // Starts at -1 so that the 0 compared below must come from TotalRegiaoSed: four classes at 0 %
    // add up to it.
    double total = -1;
    ASSERT_TRUE(TotalRegiaoSed(conn(), funid, total));
    EXPECT_EQ(total, 0);
}

TEST_F(FundoSed, ClassGridShowsTheCriticalStressAndRefusesABadClass)
{
    // Written straight to the table before the window opens, so this class has no discharge rows.
    // The counts of 0 and then 12 further down depend on that.
    exec(
        QStringLiteral("INSERT INTO CLASSESEDIMENTO (CLSID, MSDID, CLSNOME, CLSDIAMETROSEDIMENTO, CLSMASSAESPSED, "
                       "CLSPOROSIDADE) VALUES (11, 1, 'areia', 0.2, 2650, 0.33)"));
    abre();
    Caixas caixas;
    auto& p = fundo();
    ASSERT_EQ(p.sqlClasseSedimento.RecordCount(), 1);
    EXPECT_NEAR(p.TensaoCritica(0), 0.16058, 1e-4);
    const QModelIndex celula = p.grdClassificacaoSedimento->model()->index(0, 5);
    EXPECT_EQ(celula.data().toString().isEmpty(), false);
    // The only class: the suggestion is 20, written on Yes.
    p.SugereTolerancia();
    ASSERT_FALSE(caixas.textos.isEmpty());
    EXPECT_TRUE(caixas.textos.back().contains(QStringLiteral("20"))) << caixas.textos.back().toStdString();
    // No answer was queued in caixas and the tolerance is stored all the same: an unqueued
    // question counts as Yes here.
    EXPECT_NEAR(valor(QStringLiteral("SELECT CLSTOLERANCIA FROM CLASSESEDIMENTO WHERE CLSID=11")).toDouble(), 20, 1e-9);

    p.InsereClasse();
    // Exactly the limit, which is refused. Post throws before the class or its discharge rows
    // reach the database, and the pending row can be corrected and posted again without a second
    // InsereClasse.
    p.sqlClasseSedimento.FieldByName("CLSDIAMETROSEDIMENTO").setValue(0.01);
    EXPECT_ANY_THROW(p.sqlClasseSedimento.Post());
    EXPECT_EQ(p.sqlClasseSedimento.State(), dsInsert) << "the refused row stays in edit";
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLASSESEDIMENTO")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED")), 0);
    p.sqlClasseSedimento.FieldByName("CLSDIAMETROSEDIMENTO").setValue(0.0101);
    p.sqlClasseSedimento.Post();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLASSESEDIMENTO")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VAZAOMODSED")), 12) << "the rows follow the corrected post";
}

TEST_F(FundoSed, ImportMergesNodesAndOffersThoseOfOtherRegions)
{
    regiao(101, QStringLiteral("a"));
    regiao(102, QStringLiteral("b"));
    noNaRegiao(101, 3);
    noNaRegiao(102, 9);
    abre();
    Caixas caixas;
    auto& p = fundo();
    vaiParaRegiao(101);
    // 7, 3, 5 with 3 already in the region: 7 and 5 come; a comma line and
    // a blank line are read too.
    p.ImportaNosDeLinhas({QStringLiteral("7 x"), QStringLiteral("  "), QStringLiteral("3"), QStringLiteral("5, 1")});
    // The first field of a line is the node and the rest is ignored: "7 x" gives 7, and "5, 1"
    // gives 5 without adding node 1. Node 3 is already here and passes without a message.
    EXPECT_EQ(nosDe(101), (std::vector<int>{3, 5, 7}));
    EXPECT_TRUE(caixas.textos.isEmpty());

    // A node of region b: No leaves it there, Yes moves it.
    caixas.respostas = {mrNo};
    // Node 11 is free and goes in whatever the answer; the question concerns node 9 alone.
    p.ImportaNosDeLinhas({QStringLiteral("9"), QStringLiteral("11")});
    ASSERT_EQ(caixas.textos.size(), 1);
    EXPECT_EQ(caixas.textos.back(), QStringLiteral("Os nós 9 não foram inseridos pois já fazem parte de outra região. "
                                                   "Deseja que eles mudem para esta região?"));
    EXPECT_EQ(nosDe(101), (std::vector<int>{3, 5, 7, 11}));
    EXPECT_EQ(nosDe(102), (std::vector<int>{9}));
    caixas.respostas = {mrYes};
    p.ImportaNosDeLinhas({QStringLiteral("9")});
    EXPECT_EQ(nosDe(101), (std::vector<int>{3, 5, 7, 9, 11}));
    EXPECT_TRUE(nosDe(102).empty());
    EXPECT_EQ(p.sqlNosdoFundo.RecordCount(), 5) << "the node list follows";

    // A header line, or a node outside the mesh (past it, 0 or negative),
    // stops the import before anything is stored.
    struct Caso {
        QStringList linhas;
        QString erro;
    };
    // The mesh has 15 nodes, so 16 is the first one past it. Node 1 is valid and not yet in the
    // region: an import that stored line by line would leave it behind in the second and third
    // cases, and the list checked after the case would show it.
    const Caso casos[] = {
        {{QStringLiteral("No"), QStringLiteral("1")}, QStringLiteral("Formato de arquivo incorreto")},
        {{QStringLiteral("1"), QStringLiteral("16")}, QStringLiteral("Número de nó inválido.")},
        {{QStringLiteral("1"), QStringLiteral("0")}, QStringLiteral("Número de nó inválido.")},
        {{QStringLiteral("-5"), QStringLiteral("3")}, QStringLiteral("Número de nó inválido.")},
    };
    for (const Caso& c : casos) {
        caixas.textos.clear();
        p.ImportaNosDeLinhas(c.linhas);
        ASSERT_EQ(caixas.textos.size(), 1);
        EXPECT_EQ(caixas.textos.back(), c.erro);
        EXPECT_EQ(nosDe(101), (std::vector<int>{3, 5, 7, 9, 11}));
    }
}

TEST_F(FundoSed, SavedMeshSelectionReplacesTheRegionsNodes)
{
    regiao(101, QStringLiteral("a"));
    regiao(102, QStringLiteral("b"));
    for (int n : {1, 2, 3})
        noNaRegiao(101, n);
    noNaRegiao(102, 8);
    abre();
    Caixas caixas;
    auto& p = fundo();
    vaiParaRegiao(101);
    std::vector<int> vistosRegiao, vistosOutros;
    // Takes the place of the mesh window: it receives the other regions' nodes and the current
    // selection, hands the new selection back through sel and reports a change through mudou.
    p.selecionaNos = [&](int malid, const TIntArray& outros, TIntArray& sel, bool& mudou) {
        EXPECT_EQ(malid, 1);
        vistosOutros = outros;
        // Copied before sel is overwritten, as sel is both the input and the result.
        vistosRegiao = sel;
        sel = {2, 4, 8};
        mudou = true;
    };
    // No: nothing changes.
    caixas.respostas = {mrNo};
    p.SelecionaNos();
    EXPECT_EQ(vistosRegiao, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(vistosOutros, (std::vector<int>{8}));
    EXPECT_EQ(nosDe(101), (std::vector<int>{1, 2, 3}));
    // Yes: the deselected nodes leave; 8 of region b is offered, refused here.
    caixas.respostas = {mrYes, mrNo};
    // The answers are used in order, Yes for saving and No for the transfer. Going from {1, 2, 3}
    // to {2, 4, 8}, nodes 1 and 3 leave, 2 stays, 4 is free and comes in, and 8 remains in region
    // b.
    p.SelecionaNos();
    EXPECT_EQ(nosDe(101), (std::vector<int>{2, 4}));
    EXPECT_EQ(nosDe(102), (std::vector<int>{8}));
    // Nothing selected empties the region.
    p.selecionaNos = [](int, const TIntArray&, TIntArray& sel, bool& mudou) {
        sel.clear();
        mudou = true;
    };
    caixas.respostas = {mrYes};
    p.SelecionaNos();
    EXPECT_TRUE(nosDe(101).empty());
}

TEST_F(FundoSed, TypedNodeOfAnotherRegionIsTransferredOnYes)
{
    regiao(101, QStringLiteral("a"));
    regiao(102, QStringLiteral("b"));
    noNaRegiao(102, 6);
    abre();
    Caixas caixas;
    auto& p = fundo();
    vaiParaRegiao(101);
    caixas.respostas = {mrNo};
    p.InsereNo();
    p.sqlNosdoFundo.FieldByName("NONUMERO").setValue(6);
    // The question is asked inside Post. On No, Post throws, which keeps the row in insert state
    // and the node in region b.
    EXPECT_ANY_THROW(p.sqlNosdoFundo.Post());
    ASSERT_EQ(caixas.textos.size(), 1);
    EXPECT_EQ(caixas.textos.back(),
              QStringLiteral("O nó 6 já existe em outra região. Deseja transferi-lo para esta região?"));
    EXPECT_EQ(p.sqlNosdoFundo.State(), dsInsert);
    EXPECT_EQ(nosDe(102), (std::vector<int>{6}));
    caixas.respostas = {mrYes};
    // The pending row still holds node 6, so posting it again repeats the question. Yes moves the
    // node, so it ends in one region and not in both.
    p.sqlNosdoFundo.Post();
    EXPECT_EQ(nosDe(101), (std::vector<int>{6}));
    EXPECT_TRUE(nosDe(102).empty());
}

} // namespace

namespace {

using namespace sedtest;
using editortest::Caixas;

class NosNulosSed : public JanelaSed {
protected:
    // Both models share mesh 1 and start with nodes 3 and 8. The second is of type EX, which the
    // window treats as not editable.
    void linhas() override
    {
        modelo(1);
        modelo(2, QStringLiteral("EX"));
        for (int m : {1, 2})
            for (int n : {3, 8})
                exec(QStringLiteral("INSERT INTO NOSTRANSPTRANSVNULO (MSDID, MALID, NONUMERO) VALUES (%1, 1, %2)")
                         .arg(m)
                         .arg(n));
    }
    std::vector<int> nulos(int msdid)
    {
        std::vector<int> r;
        TADOQueryZv q(&conn(), QStringLiteral("SELECT NONUMERO FROM NOSTRANSPTRANSVNULO WHERE MSDID=%1 ORDER BY "
                                              "NONUMERO")
                                   .arg(msdid));
        q.Open();
        for (; !q.Eof(); q.Next())
            r.push_back(q.Fields(0).AsInteger());
        return r;
    }
};

TEST_F(NosNulosSed, PickedNodesReplaceOrJoinTheListAsAnswered)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    TPaginaNosNulosSed& p = *w->paginaNosNulos();
    ASSERT_NE(p.grpValoresNulos->parentWidget(), nullptr);
    std::vector<int> vistos;
    p.selecionaNosMalha = [&](int malid, TIntArray& sel, bool& mudou) {
        EXPECT_EQ(malid, 1);
        vistos = sel;
        sel = {8, 12};
        mudou = true;
    };
    struct Caso {
        int removeExistentes;
        std::vector<int> esperado;
    };
    // No joins the lists, {3, 8} and {8, 12} giving {3, 8, 12} with 8 stored once; Yes leaves just
    // the picked nodes.
    const Caso casos[] = {{mrNo, {3, 8, 12}}, {mrYes, {8, 12}}};
    for (const Caso& c : casos) {
        // Puts the list back to {3, 8}. The DELETE removes the 12 left by an earlier case, the
        // INSERT brings 3 back should a Yes have dropped it, and OR IGNORE covers the passes where
        // 3 is still there. Node 8 survives both answers.
        exec(QStringLiteral("DELETE FROM NOSTRANSPTRANSVNULO WHERE MSDID=1 AND NONUMERO=12"));
        exec(QStringLiteral("INSERT OR IGNORE INTO NOSTRANSPTRANSVNULO (MSDID, MALID, NONUMERO) VALUES (1, 1, 3)"));
        // The two statements went round the dataset, so it is read again before the page offers
        // its nodes to the pick.
        p.sqlNosNulos.Requery();
        caixas.textos.clear();
        caixas.respostas = {mrYes, c.removeExistentes};
        p.SelecionaNos();
        EXPECT_EQ(vistos, (std::vector<int>{3, 8}));
        EXPECT_EQ(nulos(1), c.esperado);
        EXPECT_EQ(caixas.textos, (QStringList{QStringLiteral("A composição de nós foi modificada. Deseja salvar as "
                                                             "alterações?"),
                                              QStringLiteral("Deseja remover os nós já existentes?")}));
        EXPECT_EQ(p.sqlNosNulos.RecordCount(), static_cast<int>(c.esperado.size()));
    }
}

TEST_F(NosNulosSed, ReadOnlyModelStoresNoPick)
{
    abre();
    vaiPara(2);
    ASSERT_FALSE(w->Editavel());
    Caixas caixas;
    TPaginaNosNulosSed& p = *w->paginaNosNulos();
    bool aberto = false;
    // Reports a change on purpose: the empty box list and the untouched nodes below then show that
    // the read-only state stops the pick, not an unchanged selection.
    p.selecionaNosMalha = [&](int, TIntArray& sel, bool& mudou) {
        aberto = true;
        sel = {1};
        mudou = true;
    };
    p.SelecionaNos();
    EXPECT_TRUE(aberto) << "the view still opens";
    EXPECT_TRUE(caixas.textos.isEmpty());
    EXPECT_EQ(nulos(2), (std::vector<int>{3, 8}));
}

} // namespace
