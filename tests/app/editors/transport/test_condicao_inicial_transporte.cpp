// The initial conditions of a transport model: the column groups of each
// kind, the bulk edit by factor and offset, the text import keyed by node and
// the smoothing that keeps every value on its own node.
#include "TransporteFixture.h"

#include "CondicaoInicialTransporte.h"
#include "ConstrutorForm.h"
#include "LinhasIniciaisTransporte.h"
#include "MeshEngines.h"
#include "PaginasEntradaTransporte.h"
#include "ResultFileFixture.h"
#include "TMalha.h"
#include "filtro.h"

#include <QDir>
#include <QLineEdit>
#include <QTabBar>

#include <stdexcept>

using namespace transptest;

namespace {

// The smoothing engine linked into the test.
const corvane::FiltroBinding& filtroLigado()
{
    // Built once, on the first call, and kept until the program ends, so the address handed to
    // setFiltroEngines stays valid across tests. The macro runs over the engine's export list and
    // points each member at the global function of the same name, so a new export needs a member
    // with that name.
    static const corvane::FiltroBinding b = [] {
        corvane::FiltroBinding f;
#define CORVANE_LINK_SLOT(name) f.name = &::name;
        FILTRO_EXPORTS(CORVANE_LINK_SLOT)
#undef CORVANE_LINK_SLOT
        return f;
    }();
    return b;
}

// Gives model 21, of kind 2, one initial-condition row for each of the 15 nodes of mesh 1. Each
// temperature equals its node number, so a value that lands on the wrong node shows up at once.
class CondicaoInicialTransporte : public Transporte {
protected:
    // The connectivity lays the nodes out as three rows of five: 1 to 5, 6 to 10, 11 to 15. Each
    // element lists its corners, then its mid-side nodes, then its centre, as in 1 3 13 11, 2 8 12
    // 6, 7. The two share the side 3, 8, 13, so smoothing can carry a value across it.
    void preenche() override
    {
        Transporte::preenche();
        // The two 9-node quadrilaterals of mesh 1.
        exec(
            QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, "
                           "ELENO7, ELENO8, ELENO9) VALUES (1, 1, 1, 3, 13, 11, 2, 8, 12, 6, 7), (1, 2, 3, 5, 15, "
                           "13, 4, 10, 14, 8, 9)"));
    }
    void SetUp() override
    {
        // The base set-up runs first because the steps below use its connection and the rows of
        // preenche().
        Transporte::SetUp();
        setFiltroEngines(&filtroLigado());
        // The rows have to be created before the UPDATE, which would otherwise match none.
        CriaLinhasIniciais(conn(), 2, 21, 1);
        ExecutaSql(conn(), QStringLiteral("UPDATE CONDICAOINICIAL2DH SET CINCONCTEMP = NONUMERO, CINDELTAH = 1 WHERE "
                                          "MT2ID = 21"));
    }
    void TearDown() override
    {
        // The engine binding outlives a fixture object, so it is taken back here and does not leak
        // into tests that expect none.
        setFiltroEngines(nullptr);
        Transporte::TearDown();
    }
    // Joins the first field of each row with spaces, in the order the query returns them. A query
    // that may give several rows therefore needs its own ORDER BY; no rows give an empty string.
    QString coluna(const QString& sql)
    {
        QStringList l;
        TADOQueryZv q(&conn(), sql);
        for (q.Open(); !q.Eof(); q.Next())
            l << q.Fields(0).AsString();
        return l.join(QLatin1Char(' '));
    }
    // Four nodes are enough to tell edited from untouched ones; the fixture starts at "1 2 3 4".
    QString temperaturas()
    {
        return coluna(
            QStringLiteral("SELECT CINCONCTEMP FROM CONDICAOINICIAL2DH WHERE MT2ID = 21 "
                           "AND NONUMERO <= 4 ORDER BY NONUMERO"));
    }
};

TEST_F(CondicaoInicialTransporte, KindsProcessTheirColumnGroups)
{
    EXPECT_EQ(ColunasCondicaoInicialDoTipo(1).size(), 11u);
    EXPECT_EQ(ColunasCondicaoInicialDoTipo(10).size(), 11u);
    // The list holds C strings, and comparing those would compare pointers; the copies into
    // std::string compare the text.
    const auto nomes = [](int tipo) {
        std::vector<std::string> r;
        for (const char* c : ColunasCondicaoInicialDoTipo(tipo))
            r.emplace_back(c);
        return r;
    };
    EXPECT_EQ(nomes(2), (std::vector<std::string>{"CINCONCOD", "CINCONCDBO"}));
    EXPECT_EQ(nomes(4), (std::vector<std::string>{"CINCONCENTRACAOINICIAL"}));
    EXPECT_EQ(ColunasCondicaoInicialDoTipo(8).size(), 7u);
    // Organic carbon shares its column with the second constituent of kind 2, so a change to that
    // column's name touches both.
    EXPECT_STREQ(ColunaCondicaoInicial(TTipoSubstancia::CarbonoOrganico), "CINCONCDBO");
    EXPECT_STREQ(ColunaCondicaoInicial(TTipoSubstancia::Euleriano), "CINCONCENTRACAOINICIAL");
}

TEST_F(CondicaoInicialTransporte, BulkEditAppliesFactorAndOffsetToTheChosenNodes)
{
    TEdicaoCondicaoInicialTransporte e;
    e.valor = 1;
    e.fator = 2;
    // The factor applies before the offset: node 1 gives 1 * 2 + 1 = 3 and node 4 gives 4 * 2 + 1
    // = 9. The result is the number of rows changed, here the whole mesh.
    EXPECT_EQ(EditaCondicaoInicial(conn(), 21, 1, "CINCONCTEMP", e), 15);
    EXPECT_EQ(temperaturas(), QStringLiteral("3 5 7 9"));
    const std::vector<int> nos = {2, 4};
    // Value and factor keep their defaults, which leave the temperature alone, while delta h goes
    // from 1 to 1 * 3 + 0.5 = 3.5 on nodes 2 and 4.
    TEdicaoCondicaoInicialTransporte so;
    so.deltaH = 0.5;
    so.fatorDeltaH = 3;
    EXPECT_EQ(EditaCondicaoInicial(conn(), 21, 1, "CINCONCTEMP", so, &nos), 2);
    EXPECT_EQ(temperaturas(), QStringLiteral("3 5 7 9"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT CINDELTAH FROM CONDICAOINICIAL2DH WHERE MT2ID = 21 AND NONUMERO <= 4 "
                                    "ORDER BY NONUMERO")),
              QStringLiteral("1 3.5 1 3.5"));
    // An edit made of defaults changes nothing and reports 0 rows, even with no node list to
    // narrow it.
    EXPECT_EQ(EditaCondicaoInicial(conn(), 21, 1, "CINCONCTEMP", {}), 0);
}

TEST_F(CondicaoInicialTransporte, TextImportIsKeyedByTheNodeOfEachLine)
{
    // Blank lines and "#" lines, indented or not, are skipped, and a space or a comma may separate
    // the fields. Lines need not follow node order, and nodes the file does not name keep their
    // value: 2 and 4 here.
    EXPECT_FALSE(ImportaCondicaoInicial(conn(), 21, 1, "CINCONCTEMP", false,
                                        {QStringLiteral("# nó valor"), QString(), QStringLiteral("3 30.5"),
                                         QStringLiteral("1,10.5"), QStringLiteral("  # fim")},
                                        15)
                     .has_value());
    EXPECT_EQ(temperaturas(), QStringLiteral("10.5 2 30.5 4"));
    // A node outside the mesh, or a field that does not convert, refuses
    // the whole file naming its line.
    for (const QString& ruim : {QStringLiteral("16 1.0"), QStringLiteral("0 1.0"), QStringLiteral("2 x")}) {
        const auto erro = ImportaCondicaoInicial(conn(), 21, 1, "CINCONCTEMP", true,
                                                 {QStringLiteral("2 20 0.5"), QStringLiteral("#"), ruim}, 15);
        ASSERT_TRUE(erro.has_value());
        EXPECT_EQ(*erro, QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 3."));
        EXPECT_EQ(temperaturas(), QStringLiteral("10.5 2 30.5 4"));
    }
    // The same first line passes on its own, which ties the refusals above to the third line.
    EXPECT_FALSE(
        ImportaCondicaoInicial(conn(), 21, 1, "CINCONCTEMP", true, {QStringLiteral("2 20 0.5")}, 15).has_value());
    EXPECT_EQ(coluna(QStringLiteral("SELECT CINDELTAH FROM CONDICAOINICIAL2DH WHERE MT2ID = 21 AND NONUMERO = 2")),
              QStringLiteral("0.5"));
}

TEST_F(CondicaoInicialTransporte, SmoothingKeepsEveryValueOnItsNode)
{
    // The rows stored in reverse node order: a write by position would put
    // node 15's value on node 1.
    ExecutaSql(conn(), QStringLiteral("DELETE FROM CONDICAOINICIAL2DH WHERE MT2ID = 21"));
    // Node 15 alone holds 100 and the others 1, so the peak marks where its value ends up. The
    // second column is 5 everywhere, for the constant-field check.
    for (int no = 15; no >= 1; --no)
        ExecutaSql(conn(),
                   QStringLiteral("INSERT INTO CONDICAOINICIAL2DH (MT2ID, MALID, NONUMERO, CINNIVEL, CINCONCOD, "
                                  "CINCONCDBO, CINDELTAH) VALUES (21, 1, :NO, 0, :OD, 5, 0)"),
                   {{QStringLiteral("NO"), no}, {QStringLiteral("OD"), no == 15 ? 100.0 : 1.0}});
    const TMalha malha(1);
    TParamSuavizacao p;
    p.ponderaCoord = false;
    // Node 15 is held at its value while the others are smoothed.
    p.nosSelecionados = {15};
    SuavizaCondicaoInicial(conn(), 21, 1, ColunasCondicaoInicialDoTipo(2), malha.Elementos, malha.nos.XOriginal,
                           malha.nos.YOriginal, 15, p);
    EXPECT_EQ(coluna(QStringLiteral("SELECT CINCONCOD FROM CONDICAOINICIAL2DH WHERE MT2ID = 21 AND NONUMERO = 15")),
              QStringLiteral("100"));
    // Neighbours may take a part of the peak but must stay below 100; a second row at 100 or more
    // would mean a misplaced value.
    EXPECT_EQ(coluna(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIAL2DH WHERE MT2ID = 21 AND CINCONCOD >= 100")),
              QStringLiteral("1"));
    // A constant field stays constant.
    EXPECT_EQ(coluna(QStringLiteral("SELECT DISTINCT ROUND(CINCONCDBO, 9) FROM CONDICAOINICIAL2DH WHERE MT2ID = 21")),
              QStringLiteral("5"));
}

} // namespace

namespace {

// Adds model 31 of kind 1, with many constituents, and model 34 of kind 4, with a single one, both
// on mesh 1, so that the page can be driven for either.
class PaginaCondicaoInicial : public CondicaoInicialTransporte {
protected:
    void preenche() override
    {
        CondicaoInicialTransporte::preenche();
        exec(
            QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                           "MT2DIRETORIO, MT2ESTADOEXECUCAO, MT2TIPOCALCSALINIDADE, MT2TIPOCALCTEMPERATURA) VALUES "
                           "(31, 1, 1, 5, 1, 'q1', 'MQA31', 'NT', '1', '1'), (34, 1, 1, 5, 4, 'q4', 'MQA34', 'NT', "
                           "'1', '0')"));
    }
    // Needs a window opened by janela(). It throws because a fatal gtest assertion can't be used
    // in a function that returns a value.
    TPaginaCondicaoInicialTransporte& pagina()
    {
        auto* p = PaginaDaLista<TPaginaCondicaoInicialTransporte>(w->paginas());
        if (!p)
            throw std::logic_error("no initial-condition page");
        return *p;
    }
    // Opens model `id` of kind `tipo` with a smoothing that keeps node 15.
    void abre(int tipo, int id)
    {
        // The rows are made before the window opens, so the page finds them when it moves to the
        // model.
        CriaLinhasIniciais(conn(), tipo, id, 1);
        janela(tipo);
        vaiPara(id);
        // Stands in for the dialog: it fills the parameters, and returning true accepts them.
        pagina().pedeFiltragem = [](TParamSuavizacao& p) {
            p.ponderaCoord = false;
            p.nosSelecionados = {15};
            return true;
        };
        // Node 15 keeps the value it was created with while the other nodes become 1, and that
        // step is what the smoothing spreads to node 14. The statement does not filter by model,
        // so the rows of model 21 change as well.
        ExecutaSql(conn(), QStringLiteral("UPDATE CONDICAOINICIAL2DH SET CINCONCENTRACAOINICIAL = 1, CINCONCTEMP = 1, "
                                          "CINCONCOD = 1, CINCONCDBO = 1, CINCONCAMONIA = 1, CINCONCNITRATO = 1, "
                                          "CINCONCZOOPLANCTON = 1, CINCONCCLOROFILA = 1, CINCONCNITORG = 1, "
                                          "CINCONCFOSFORG = 1, CINCONCFOSFINORG = 1 WHERE NONUMERO <> 15"));
    }
    // The columns whose values moved at node 14 (next to the kept node 15).
    int mexidas(int id)
    {
        // Node 14 has one row per model, so each query adds 0 or 1 and the sum is a number of
        // columns. The list is that of kind 1, whatever the kind of model `id`.
        int n = 0;
        for (const char* c : ColunasCondicaoInicialDoTipo(1))
            n += conta(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIAL2DH WHERE MT2ID = %1 AND NONUMERO = 14 AND "
                                      "ABS(%2 - 1) > 1e-9")
                           .arg(id)
                           .arg(QLatin1String(c)));
        return n;
    }
};

TEST_F(PaginaCondicaoInicial, EditChangesTheTabsColumnOnThePickedNodes)
{
    janela(2);
    vaiPara(21);
    // Tab 1 of kind 2 is the temperature, and the edit below acts on the column of the current
    // tab.
    pagina().abas()->setCurrentIndex(1);
    // Kind 2 has no delta h, so the page must not ask for it.
    pagina().pedeEdicao = [](double& valor, double&, double& fator, double&, bool comDeltaH) {
        EXPECT_FALSE(comDeltaH);
        valor = 1;
        fator = 2;
        return true;
    };
    pagina().btnEditaCondicaoInicialClick();
    EXPECT_EQ(temperaturas(), QStringLiteral("3 5 7 9"));
    pagina().selecionaNos = [](int malid, std::vector<int>& sel, bool& mudou) {
        EXPECT_EQ(malid, 1);
        sel = {2, 3};
        mudou = true;
    };
    // The selection narrows the page's data set to the two picked nodes, and the next edit follows
    // it.
    pagina().btnSelNosCondIniClick();
    EXPECT_EQ(w->dados().sqlCondicaoInicial.RecordCount(), 2);
    pagina().btnEditaCondicaoInicialClick();
    // The second edit starts from the first one's results: node 2 gives 5 * 2 + 1 = 11 and node 3
    // gives 7 * 2 + 1 = 15, while 1 and 4 stay at 3 and 9.
    EXPECT_EQ(temperaturas(), QStringLiteral("3 11 15 9"));
    // Node 9 is in the mesh but not among the picked nodes 2 and 3, so the search covers the
    // selection.
    pagina().txtBuscaNo->setText(QStringLiteral("9"));
    pagina().btnBuscaNOClick();
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("O nó especificado não existe.")});
}

TEST_F(PaginaCondicaoInicial, TheImportsHintNamesTheColumnsOfTheKindsFile)
{
    // One window shown for kind 20, then for kind 2: the hint follows each showing.
    for (const auto& [tipo, colunas] : {std::pair{20, "três colunas"}, std::pair{2, "duas colunas"}}) {
        SCOPED_TRACE(tipo);
        janela(tipo, tipo == 20);
        const QString dica = pagina().btnImportaCondicaoInicial->toolTip();
        EXPECT_TRUE(dica.contains(QString::fromUtf8(colunas))) << dica.toStdString();
        // Checked both ways, so a hint left over from kind 20 would fail when kind 2 is shown.
        EXPECT_EQ(dica.contains(QStringLiteral("Delta-h")), tipo == 20) << dica.toStdString();
        EXPECT_TRUE(dica.contains(QStringLiteral("\"#\""))) << dica.toStdString();
        // Closed so that the next turn shows the window again, which is when the hint is set.
        w->close();
    }
}

TEST_F(PaginaCondicaoInicial, SmoothingAsksAboutTheOtherConstituentsByKind)
{
    // Kind 4 has a single constituent, so there are no others to ask about.
    abre(4, 34);
    pagina().btnFiltraCIClick();
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIAL2DH WHERE MT2ID = 34 AND NONUMERO = 14 AND "
                                   "ABS(CINCONCENTRACAOINICIAL - 1) > 1e-9")),
              1);
    // Starts over with a fresh database and window in mid-test. The calls stay paired because
    // gtest runs TearDown() once more at the end.
    TearDown();
    SetUp();
    perguntas.clear();
    abre(1, 31);
    pagina().btnFiltraCIClick();
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Aplica o mesmo processo de filtragem para os demais "
                                                    "constituintes?")});
    // Every column of kind 1 moved, not just that of the open tab, so the accepted question
    // reached them all.
    EXPECT_EQ(mexidas(31), 11);
}

} // namespace

namespace {

// Adds model 24 of kind 20, already run, with results expected every 600 s from 0 to 1200. State
// "OK" and a source starting at 50 are values the import must change, or leave alone when it
// refuses.
class ResultadoCondicaoInicial : public PaginaCondicaoInicial {
protected:
    void preenche() override
    {
        PaginaCondicaoInicial::preenche();
        exec(
            QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                           "MT2DIRETORIO, MT2ESTADOEXECUCAO, MT2TEMPOINICIALSIMULACAOTRANSP, "
                           "MT2TEMPOFINALSIMULACAOTRANSP, MT2INTTEMPORESULTESP, MT2INTTEMPOSIMULACAOTRANSP) VALUES "
                           "(24, 1, 1, 5, 20, 'sc', 'MSC24', 'OK', 0, 1200, 600, 60)"));
        exec(
            QStringLiteral("INSERT INTO FONTEBRISOL (FOEID, MT2ID, MALID, NONUMERO, FOETIPOCONC, FOETEMPOINICIAL) "
                           "VALUES (1, 24, 1, 7, 'E', 50)"));
    }
    // A "CON" file of the cohesive model at `t` with `n` records: node i
    // has concentration i and delta h i / 10.
    void resultado(double t, int n)
    {
        // Values derive from the node number, so a row can be traced back to its record; an `n`
        // below 15 makes a file too short for the mesh.
        std::vector<std::vector<double>> linhas;
        for (int i = 1; i <= n; ++i)
            linhas.push_back({double(i), i / 10.0});
        modeltest::writeResultFile(base + QStringLiteral("Resultados/MSC24"), QStringLiteral("CON"), t,
                                   modeltest::doubleColumns({"CONCENTRACAO", "HCORR"}), linhas);
    }
};

TEST_F(ResultadoCondicaoInicial, AStoredResultBecomesTheInitialCondition)
{
    resultado(0, 15);
    resultado(600, 15);
    resultado(1200, 14);
    CriaLinhasIniciais(conn(), 20, 24, 1);
    janela(20, true);
    vaiPara(24);
    std::vector<double> listados;
    pagina().escolheTempo = [&listados](const std::vector<double>& t) {
        listados = t;
        return std::optional<double>(600);
    };
    pagina().btnImportaCondInicialResultadoClick();
    // The field cut short at 1200 s is not offered; one warning names it.
    EXPECT_EQ(listados, (std::vector<double>{0, 600}));
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].contains(QStringLiteral("CON00001200m000.CDS tem 14 linhas e o modelo precisa de 15")))
        << mensagens[0].toStdString();
    // Both columns come from the file at 600 s: node 1 gets 1 and 0.1, node 15 gets 15 and 1.5.
    EXPECT_EQ(coluna(QStringLiteral("SELECT CINCONCENTRACAOINICIAL || '/' || CINDELTAH FROM CONDICAOINICIAL2DH WHERE "
                                    "MT2ID = 24 AND NONUMERO IN (1, 15) ORDER BY NONUMERO")),
              QStringLiteral("1.0/0.1 15.0/1.5"));
    // New initial conditions outdate the earlier run: the state falls back from "OK", the start
    // moves to the chosen 600 s, the source's start goes from 50 to -1 and the old result files
    // are removed.
    EXPECT_EQ(estado(24), QStringLiteral("NT"));
    EXPECT_EQ(conta(QStringLiteral("SELECT MT2TEMPOINICIALSIMULACAOTRANSP FROM MODELOTRANSPORTE2DH WHERE MT2ID = 24")),
              600);
    EXPECT_EQ(conta(QStringLiteral("SELECT FOETEMPOINICIAL FROM FONTEBRISOL WHERE FOEID = 1")), -1);
    EXPECT_TRUE(QDir(base + QStringLiteral("Resultados/MSC24")).entryList(QDir::Files).isEmpty());
}

TEST_F(ResultadoCondicaoInicial, AResultOfAnotherNodeCountIsRefused)
{
    resultado(0, 15);
    resultado(600, 14);
    CriaLinhasIniciais(conn(), 20, 24, 1);
    janela(20, true);
    vaiPara(24);
    // The list stops before the short field; a field cut after the list
    // was made (the choice below) is still refused by the import.
    std::vector<double> listados;
    // The choice returns 600 although the list offers just 0, which forces the import to check the
    // file itself.
    pagina().escolheTempo = [&listados](const std::vector<double>& t) {
        listados = t;
        return std::optional<double>(600);
    };
    pagina().btnImportaCondInicialResultadoClick();
    EXPECT_EQ(listados, std::vector<double>{0});
    // One message comes from building the list, the other from the refused import.
    ASSERT_EQ(mensagens.size(), 2);
    EXPECT_TRUE(mensagens[0].contains(QStringLiteral("CON00000600m000.CDS tem 14 linhas")))
        << mensagens[0].toStdString();
    EXPECT_EQ(mensagens[1], QStringLiteral("Não foi possível fazer a importação."));
    // A refusal leaves everything as it was: the rows keep their 0, the state stays "OK" and both
    // result files remain.
    EXPECT_EQ(coluna(QStringLiteral("SELECT DISTINCT CINCONCENTRACAOINICIAL FROM CONDICAOINICIAL2DH WHERE MT2ID = 24")),
              QStringLiteral("0"));
    EXPECT_EQ(estado(24), QStringLiteral("OK"));
    EXPECT_EQ(QDir(base + QStringLiteral("Resultados/MSC24")).entryList(QDir::Files).size(), 2);
}

} // namespace
