// Building and verifying the non-cohesive sediment model: formulas, filter
// codes, classes, bed composition, continuation condition and the checks.
#include "SedimentFixture.h"

#include "DatabaseError.h"
#include "TMalha.h"

namespace sedtest {
namespace {

// Each test writes the rows of a sediment model into a project base, opens it, builds a TModSed
// from those rows and compares its arrays, its error code and the messages caught by janela with
// known values. The per-node arrays are flat, with the classes of one node side by side, so class
// c of node n sits at classes * (n - 1) + c, counting c from 0. A stopped build or check is read
// from codErro() on the returned model. Tests that loop over cases either replace the rows or call
// TearDown and SetUp themselves to start from a new base.
class SedimentSetup : public SedimentFixture {};

TEST_F(SedimentSetup, FormulasAreTheSelectedOnesPlusTheHydrodynamicModelsAscending)
{
    struct Caso {
        Colunas colunas;
        QString hidro; // MDHCOMTOLVIK, MSDID, MDHFORMULATOLVIK of the hydrodynamic row
        std::vector<int32_t> formulas;
    };
    // The row written without overrides already selects formula 1, which the last case shows by
    // switching MSDACKERSWHITE off and getting an empty list. The hydrodynamic formula joins the
    // list when MDHCOMTOLVIK is '1' and MSDID is this model's id: with MSDID 0 the 5 stays out.
    // The third case expects a single 5, because a formula code appears once even where the
    // hydrodynamic row names it too.
    const std::vector<Caso> casos = {
        {{}, QStringLiteral("'1',1,5"), {1, 5}},
        {{{"MSDENGELUNDHANSEN", "'T'"}, {"MSDVANRIJN2007", "'T'"}}, QStringLiteral("'0',0,0"), {1, 2, 3}},
        {{{"MSDMEYERPETER", "'T'"}, {"MSDYALIN", "'T'"}}, QStringLiteral("'1',1,5"), {1, 5, 8}},
        {{{"MSDACKERSWHITE", "'F'"}}, QStringLiteral("'1',0,5"), {}},
    };
    escreveCanalSed();
    open();
    for (const Caso& c : casos) {
        // The base stays open across the cases, so the previous model row must go before the next
        // one is written under the same id.
        exec(QStringLiteral("DELETE FROM MODELOSEDIMENTO"));
        escreveModeloSed(c.colunas);
        // The pieces keep their SQL quotes, so "'1',1,5" puts the text '1' in the first column and
        // plain numbers in the other two.
        const QStringList h = c.hidro.split(',');
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHCOMTOLVIK=%1, MSDID=%2, MDHFORMULATOLVIK=%3")
                 .arg(h[0], h[1], h[2]));
        auto m = constroi();
        EXPECT_EQ(m->fFormula, c.formulas) << c.hidro.toStdString();
        EXPECT_EQ(m->fNumFormulas, static_cast<int32_t>(c.formulas.size()));
    }
}

TEST_F(SedimentSetup, FilterCodesFromModeAndTerm)
{
    escreveCanalSed();
    // The mode decides what becomes of the term: U negates it (3 gives -3), N keeps it (3 gives 3)
    // and O gives 0 although its term is 3 as well. One term is written unquoted, so a number and
    // a text must both be read.
    escreveModeloSed({{"MSDMODOFILTRO", "'U'"},
                      {"MSDTERMOFILTRO", "'3'"},
                      {"MSDMODOFILTRODHACUM", "'N'"},
                      {"MSDTERMOFILTRODHACUM", "3"},
                      {"MSDMODOFILTROVAZAOSOLIDA", "'O'"},
                      {"MSDTERMOFILTROVAZAOSOLIDA", "'3'"}});
    open();
    auto m = constroi();
    EXPECT_EQ(m->fDFI, -3);
    EXPECT_EQ(m->fDAFI, 3);
    EXPECT_EQ(m->fVSFI, 0);
}

// Only the model's classes, in CLSID order; a null diameter reads -1 and
// stops the verification with 10.
TEST_F(SedimentSetup, ClassesOfTheModelInIdentifierOrder)
{
    escreveTudoSed();
    // Class 5 is inserted after class 11 but has to come first, and class 99 belongs to model 2,
    // so it must not be counted.
    exec(QStringLiteral("INSERT INTO CLASSESEDIMENTO VALUES (5,1,'fina',NULL,2600,20,0.35),(99,2,'outra',1,1,1,1)"));
    open();
    auto m = constroi(true);
    EXPECT_EQ(m->fIdentClasse, (std::vector<int32_t>{5, 11}));
    EXPECT_EQ(m->fNumClasses, 2);
    EXPECT_EQ(m->fDiametroSed, (std::vector<double>{-1.0, 0.2}));
    EXPECT_DOUBLE_EQ(m->fTolerancia[0], 0.2);
    // Name, diameter and tolerance share the index of fIdentClasse, so index 0 is class 5 in each
    // of these arrays.
    EXPECT_EQ(m->fNomeSed[0], QStringLiteral("fina"));
    EXPECT_EQ(m->codErro(), 10);
}

// Each composition row goes to its node and class: a node whose region
// lacks a class shifts nothing onto the other nodes.
TEST_F(SedimentSetup, BedCompositionIsPlacedByNodeAndClass)
{
    escreveCanalSed();
    // Type 0 is the layered model, which accepts two classes; the same two classes under the
    // default type stop with 13 in ChecksStopWithTheirCodes.
    escreveModeloSed({{"MSDTIPOMODELO", "0"}});
    escreveClasses(2);
    // The limit differs from node to node (0.1 at node 1, 0.2 at node 2), so a thickness placed on
    // the wrong node shows up in SE0m.
    escreveLimite([](int n) { return 0.1 * n; });
    std::vector<int> resto = todosNos();
    // Node 1 is taken out of region 1 because it gets its own region 2 below, which holds class 12
    // alone at 100 percent.
    resto.erase(resto.begin());
    escreveFundo(resto, {30, 70}, 1);
    exec(QStringLiteral("INSERT INTO FUNDO VALUES (2,'só 12',1)"));
    exec(QStringLiteral("INSERT INTO CARACSEDIMENTO VALUES (2,100,12)"));
    exec(QStringLiteral("INSERT INTO NOSDOFUNDO VALUES (1,1,2,1)"));
    open();
    auto m = constroi();
    ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    // Node 1 has no row for class 11, so that slot stays 0 and class 12 still lands in slot 1. If
    // rows were stored in reading order, the 1.0 would fall into slot 0 and push the 0.3 and 0.7
    // of node 2 one place down.
    EXPECT_DOUBLE_EQ(m->fFracaoSed[0], 0.0);
    EXPECT_DOUBLE_EQ(m->fFracaoSed[1], 1.0);
    EXPECT_DOUBLE_EQ(m->fFracaoSed[2], 0.3);
    EXPECT_DOUBLE_EQ(m->fFracaoSed[3], 0.7);
    // The initial thickness is fraction times limit: 1.0 * 0.1 for class 12 at node 1, and 0.7 *
    // 0.2 for class 12 at node 2.
    EXPECT_DOUBLE_EQ(m->SE0m[1], 0.1);
    EXPECT_DOUBLE_EQ(m->SE0m[3], 0.7 * 0.2);
    EXPECT_EQ(m->fNosComFundo, std::vector<int32_t>(numNos(), 1));
}

// The continuation rows go to their node and class; they must give every
// node and class.
TEST_F(SedimentSetup, ContinuationConditionCoversEveryNodeAndClass)
{
    escreveTudoSed({{"MSDTIPOMODELO", "0"}, {"MSDCOMCONDCONTINUACAO", "1"}}, 2);
    QStringList v;
    // Nodes and classes are written in descending order, so a loader that trusted row order would
    // put the values in the wrong slots. The height 0.001 * n + c encodes both keys: 12.005 can
    // come from nothing but node 5, class 12.
    for (int n = numNos(); n >= 1; --n)
        for (int c : {12, 11})
            v << QStringLiteral("(1,1,%1,%2,%3,%4)").arg(n).arg(c).arg(0.001 * n + c).arg(c == 11 ? 40 : 60);
    exec(QStringLiteral("INSERT INTO CONDCONTINUAMODSED (MSDID,MALID,NONUMERO,CLSID,CCSALTURAERODIDA,CCSPERCENTAGEM) "
                        "VALUES ") +
         v.join(','));
    open();
    auto m = constroi();
    ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    EXPECT_DOUBLE_EQ(m->fCondInicial[0], 0.001 + 11);
    // Index 2 * 4 + 1 is the second class of node 5.
    EXPECT_DOUBLE_EQ(m->fCondInicial[2 * 4 + 1], 0.005 + 12);
    EXPECT_DOUBLE_EQ(m->fDSEm[2 * 4 + 1], 0.005 + 12);
    // The percentage is kept as it is read, 40 and not 0.4, whereas the bed composition is turned
    // into fractions.
    EXPECT_DOUBLE_EQ(m->fFracaoSed[2 * 4], 40);

    // One gap among all node and class pairs is enough to stop the next build with 16; the model
    // built before keeps the values it has already read.
    exec(QStringLiteral("DELETE FROM CONDCONTINUAMODSED WHERE NONUMERO=7 AND CLSID=12"));
    auto incompleto = constroi();
    EXPECT_EQ(incompleto->codErro(), 16);
    EXPECT_EQ(janela.received.back().number, ModelMessage::FimVerificacao);
    EXPECT_TRUE(
        textos(kErroModSed)
            .contains(QStringLiteral("Não foram definidas condições de continuação para todos nós e/ou classes.")));
}

TEST_F(SedimentSetup, MissingRowStopsTheBuild)
{
    escreveCanalSed();
    open();
    // No sediment model row has been written, and id 7 is asked for. The constructor does not
    // throw: it leaves 998 in codErro() for the caller to test.
    auto m = std::make_unique<TModSed>(nullptr, &janela, nullptr, 7, true, std::nullopt, std::nullopt, 0, false, -1);
    EXPECT_EQ(m->codErro(), 998);
}

// A build that fails where no check looks (here a velocity cycle of no
// length) does not come back as a good model.
TEST_F(SedimentSetup, FailureOutsideTheChecksFailsTheBuild)
{
    escreveTudoSed(
        {{"MSDCICLOVELOCIDADE", "'T'"}, {"MSDTEMPOINICIALCICLOVEL", "3600"}, {"MSDTEMPOFINALCICLOVEL", "3600"}});
    open();
    auto m = constroi(true);
    EXPECT_EQ(m->codErro(), 999);
    // value(0) gives an empty string when no error was sent, so the expectation fails cleanly
    // instead of reading past the end of the list.
    EXPECT_TRUE(textos(kErroModSed).value(0).startsWith(QStringLiteral("O ciclo de resultados a repetir")));
    EXPECT_EQ(janela.received.back().number, ModelMessage::FimVerificacao);
}

// The verification's error checks by code: the rows each case changes and
// the code it stops with.
TEST_F(SedimentSetup, ChecksStopWithTheirCodes)
{
    struct Caso {
        const char* nome;
        Colunas colunas;
        // Zero means no class rows at all. The other rows are then still written as for one class,
        // and the classes are deleted afterwards.
        int classes;
        QString sql; // run after the rows are written
        int codigo;
    };
    // Apart from its own change each case uses the complete default rows, so the code it names
    // must be the first stop the verification reaches. Velocity type 2 looks for a stored level
    // and type 3 for a stored depth; both report a missing one with 61.
    const std::vector<Caso> casos = {
        {"inicio negativo", {{"MSDTEMPOINICIAL", "-60"}}, 1, {}, 1},
        {"passo nulo", {{"MSDPASSOTEMPO", "0"}}, 1, {}, 3},
        {"intervalo espacial nulo", {{"MSDINTTEMPORESULTESP", "0"}}, 1, {}, 6},
        {"intervalo nao multiplo", {{"MSDINTTEMPORESULTESP", "90"}}, 1, {}, 7},
        {"hidro nao rodou", {}, 1, QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='NT'"), 42},
        {"fim depois do hidro", {{"MSDTEMPOFINAL", "9000"}}, 1, {}, 51},
        {"K de van Rijn", {{"MSDVANRIJN2007", "'T'"}, {"MSDCOEFICIENTEK", "20"}}, 1, {}, 21},
        {"estacao sem intervalo",
         {{"MSDINTTEMPORESULTTEMP", "0"}},
         1,
         QStringLiteral("INSERT INTO ESTACAOMODSED VALUES (1,1,'e',1,1,1,0,0,0)"),
         8},
        {"sem classes", {}, 0, {}, 14},
        {"camadas com duas formulas", {{"MSDTIPOMODELO", "0"}, {"MSDMEYERPETER", "'T'"}}, 1, {}, 12},
        {"unico com duas classes", {}, 2, {}, 13},
        {"densidade", {}, 1, QStringLiteral("UPDATE CLASSESEDIMENTO SET CLSMASSAESPSED=900"), 11},
        {"soma das classes",
         {{"MSDTIPOMODELO", "0"}},
         1,
         QStringLiteral("UPDATE CARACSEDIMENTO SET CSDESPESSURAINICIAL=90"),
         15},
        {"3D de 2DH", {{"MSDTIPOVELOCIDADE", "2"}, {"MSDNIVELVEL", "1"}}, 1, {}, 20},
        {"nivel 3D faltando",
         {{"MSDTIPOVELOCIDADE", "2"}},
         1,
         QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHNUMPONTOSVERTICAL=6; INSERT INTO PLANORESULTADO3D "
                        "(MDHID,PLAPLANO) VALUES (1,1),(1,3)"),
         61},
        {"profundidade 3D faltando",
         {{"MSDTIPOVELOCIDADE", "3"}},
         1,
         QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHNUMPONTOSVERTICAL=6; INSERT INTO PROFUNDIDADERESULTADO3D "
                        "(PROID,MDHID,PROPROFUNDIDADE) VALUES (1,1,0.5),(2,1,2)"),
         61},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The framework prepares the base once per test, not per case, so it is rebuilt here;
        // otherwise the rows of one case would remain for the next.
        TearDown();
        SetUp();
        janela.received.clear();
        escreveTudoSed(c.colunas, std::max(c.classes, 1));
        if (c.classes == 0)
            exec(QStringLiteral("DELETE FROM CLASSESEDIMENTO"));
        if (!c.sql.isEmpty())
            exec(c.sql);
        open();
        // A question met before the expected check must be answered with yes, because a refusal
        // stops the verification with 10000 and hides the code under test.
        janela.answerYes = true;
        auto m = constroi(true);
        EXPECT_EQ(m->codErro(), c.codigo) << m->msgErro().toStdString();
        // back() on an empty list is undefined, hence an assertion that leaves the test.
        ASSERT_FALSE(janela.received.empty());
        EXPECT_EQ(janela.received.back().number, ModelMessage::FimVerificacao);
        // lParam is 1 when the verification stopped on an error and 0 when it ended without one,
        // as the next test shows.
        EXPECT_EQ(janela.received.back().lParam, 1);
    }
}

TEST_F(SedimentSetup, CleanModelEndsTheVerificationWithoutError)
{
    escreveTudoSed();
    open();
    auto m = constroi(true, false);
    EXPECT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    const auto& fim = janela.received.back();
    EXPECT_EQ(fim.number, ModelMessage::FimVerificacao);
    EXPECT_EQ(fim.wParam, 0);
    EXPECT_EQ(fim.lParam, 0);
}

// Nodes outside every bed region are listed up to 512 characters.
TEST_F(SedimentSetup, NodesOutsideEveryRegionAreListedUpTo512Characters)
{
    nx = 12;
    ny = 4;
    struct Caso {
        int primeiro, ultimo; // nodes outside the region
        bool comLista;
    };
    // Nodes 99 to 201 take 2 + 102 * 3 = 308 digits and 102 separators of two characters, 512 in
    // all, which is still listed. Nodes 100 to 202 take 309 + 204 = 513 and get the short message
    // instead. The grid must therefore have at least 202 nodes.
    for (const Caso& c : {Caso{99, 201, true}, Caso{100, 202, false}}) {
        TearDown();
        SetUp();
        janela.received.clear();
        nx = 12;
        ny = 4;
        escreveCanalSed();
        escreveModeloSed({{"MSDTIPOMODELO", "0"}});
        escreveClasses(1);
        escreveLimite([](int) { return 0.5; });
        std::vector<int> dentro;
        QStringList fora;
        for (int n = 1; n <= numNos(); ++n) {
            if (n >= c.primeiro && n <= c.ultimo)
                fora << QString::number(n);
            else
                dentro.push_back(n);
        }
        escreveFundo(dentro, {100});
        escreveFronteiraSed({no(0, 0)}, 2, 0);
        open();
        auto m = constroi(true);
        // Both cases stop with the same code; the length of the list changes nothing but the text.
        EXPECT_EQ(m->codErro(), 9);
        const QString lista = fora.join(QStringLiteral(", "));
        EXPECT_EQ(lista.size(), c.comLista ? 512 : 513);
        EXPECT_EQ(textos(kErroModSed).value(0),
                  c.comLista ? QStringLiteral("O(s) nó(s): %1 não fazem parte de nenhum região.").arg(lista)
                             : QStringLiteral("Muitos nós não fazem parte de nenhuma região."));
    }
}

TEST_F(SedimentSetup, MorphologicalFactorBelowOneAsksWithDefaultNo)
{
    escreveTudoSed({{"MSDFATORACELERACAOMORFOLOGICA", "0.5"}});
    open();
    auto m = constroi(true);
    // The question is not answered with yes, so the verification stops with 10000, the code for a
    // refused question.
    EXPECT_EQ(m->codErro(), 10000);
    const auto& r = janela.received;
    const auto q = std::find_if(r.begin(), r.end(), [](const auto& x) { return x.number == ModelMessage::Pergunta; });
    // The iterator is dereferenced below, so a missing question has to end the test here.
    ASSERT_NE(q, r.end());
    EXPECT_EQ(q->status.DefaultBtnConf, mbNo);
    EXPECT_EQ(q->lParam, 19);
}

// A coupled model: no start, final or hydrodynamic-state checks, messages
// prefixed "MSnC: ", warnings 40 and 43 sent as they are, and a stop passed
// on to the caller.
TEST_F(SedimentSetup, CoupledModelSkipsItsOwnTimeChecksAndPrefixesItsMessages)
{
    escreveTudoSed({{"MSDTEMPOINICIAL", "-3600"}, {"MSDTEMPOFINAL", "-3600"}});
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='NT'"));
    exec(QStringLiteral("UPDATE CLASSESEDIMENTO SET CLSDIAMETROSEDIMENTO=25, CLSPOROSIDADE=0.2"));
    open();
    // Both coupled models receive the address of this object, so it is declared before them and
    // destroyed after them.
    TMalha malha(1);
    // The same rows in a model without a mesh stop with 1 for the negative start, which proves
    // that the coupled model below really skips that check.
    auto sozinho = constroi(true);
    EXPECT_EQ(sozinho->codErro(), 1);
    // The warnings compared below must come from the coupled model alone.
    janela.received.clear();
    TModSed m(nullptr, &janela, &malha, 1, true, std::nullopt, std::nullopt, 0, false, -1);
    ASSERT_EQ(m.codErro(), 0);
    EXPECT_TRUE(m.acoplado());
    // A coupled model is verified by an explicit call after construction. A diameter of 25 and a
    // porosity of 0.2 give warnings, which neither throw nor set a code.
    EXPECT_NO_THROW(m.Verifica(false));
    EXPECT_EQ(m.codErro(), 0) << m.msgErro().toStdString();
    EXPECT_EQ(textos(ModelMessage::Aviso),
              (QStringList{QStringLiteral("O sedimento 'areia 1' é muito graúdo!"),
                           QStringLiteral("O valor da porosidade do sedimento 'areia 1' é fora do comum.")}));
    // The coupled model leaves the closing message out, unlike the models built on their own.
    EXPECT_TRUE(textos(ModelMessage::FimVerificacao).isEmpty());

    exec(QStringLiteral("UPDATE CLASSESEDIMENTO SET CLSMASSAESPSED=900"));
    TModSed errado(nullptr, &janela, &malha, 1, true, std::nullopt, std::nullopt, 0, false, -1);
    // The density of 900 gives code 11 as in a model on its own, but here the stop also reaches
    // the caller as EAbort.
    EXPECT_THROW(errado.Verifica(false), corvane::EAbort);
    EXPECT_EQ(errado.codErro(), 11);
    EXPECT_TRUE(textos(kErroModSed).back().startsWith(QStringLiteral("MSnC: O valor da massa específica")));
}

// A sill keeps its gate kind in its own column and reaches the engine as
// 100 + that kind whatever its first coefficient holds; a duct as 200.
TEST_F(SedimentSetup, SillGateKindReachesTheEngineCode)
{
    escreveTudoSed({{"MSDCOMCONDINTERNA", "1"}});
    // CISTIPO 2 is a sill and 3 a duct; CISTIPOCOMPORTA holds the gate kind and is null for the
    // duct. Both sills have 0 as first coefficient, so their codes 102 and 101 can come from
    // nothing but the gate kind.
    exec(
        QStringLiteral("INSERT INTO CONDICAOINTERNAMODSED (MSDID, CISNOCONDICIONADO_A, CISNOCONDICIONADO_B, CISNO_A, "
                       "CISNO_B, CISTIPO, CISINTVARIACAO, CISCOEF_A, CISCOEF_B, CISVALORINDEPENDENTE, "
                       "CISTIPOCOMPORTA) VALUES (1, 2, 3, 4, 5, 2, 0, 0, 1.5, 0, 2), (1, 6, 7, 8, 9, 2, 0, 0, 1, 0, "
                       "1), (1, 10, 11, 12, 13, 3, 0, 0.4, 0.6, 0, NULL)"));
    open();
    auto m = constroi();
    const TCondicaoInternaMSNC& ci = *m->fCondInt;
    ASSERT_EQ(ci.fNumNosCond, 3);
    EXPECT_DOUBLE_EQ(ci.fPNCI[0], 102);
    EXPECT_DOUBLE_EQ(ci.fPNCI[1], 101);
    EXPECT_DOUBLE_EQ(ci.fPNCI[2], 200);
    // fPNCI holds one block per coefficient, each as long as the number of conditions, so the
    // second coefficients start at index 3.
    EXPECT_DOUBLE_EQ(ci.fPNCI[3 + 0], 1.5) << "the sill's second coefficient is kept";
}

} // namespace
} // namespace sedtest
