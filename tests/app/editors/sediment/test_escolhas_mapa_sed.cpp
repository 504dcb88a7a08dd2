// The result map dialog's decisions: class colours wrapping at 30, the method
// preselected from the hydrodynamic model or the preference order, the
// triangle test that sets the vector position, and the accept checks in their
// order with the overwrite question.
#include "EscolhasMapaSed.h"

#include <gtest/gtest.h>
#include <QStringList>

#include <set>

namespace {

// The table is read through a reference and the panels' colours as a separate object, so one can
// be checked against the other. An entry packs one byte per component: 204 | (51 << 8) is 13260.
TEST(EscolhasMapaSed, ClassColoursWrapAndPanelsStartWithTheirOwnTwo)
{
    const TCoresClassesSed& t = CoresClassesSedPadrao();
    EXPECT_EQ(t[0], 204 | (51 << 8));
    EXPECT_EQ(t[29], 204 | (153 << 8) | (204 << 16));
    EXPECT_EQ(CorClasseSed(t, 30), t[0]); // class 31 takes entry 1
    // 61 lies two full turns past entry 1 (61 - 2 * 30), so taking 30 off once would not be
    // enough.
    EXPECT_EQ(CorClasseSed(t, 61), t[1]);
    const TCoresClassesSed p = CoresPaineisClassesSed();
    EXPECT_EQ(p[7], 128 | (128 << 16));
    EXPECT_EQ(p[10], 128 << 8);
    // Read after CoresPaineisClassesSed has run: had it written its own colours into the shared
    // table, this entry would now hold 128 | (128 << 16).
    EXPECT_EQ(t[7], 153 | (204 << 16)); // the table keeps its own
    EXPECT_EQ(p[8], t[8]);
}

// Formula codes start at 1 and the expected items at 0, so code 7 is item 6 and code 5 is item 4.
// An empty list gives -1, no selection.
TEST(EscolhasMapaSed, MethodPreselection)
{
    struct Caso {
        bool porFormula;
        int hidro;
        std::vector<int> formulas;
        int item;
    } casos[] = {
        {true, 3, {3, 7}, 2},     // MDHFORMULATOLVIK wins for per-formula results
        {true, 0, {3, 7}, 6},     // no value: van Rijn (1984) first
        {false, 3, {1, 3}, 2},    // per class: the order, van Rijn (2007) before Ackers & White
        {true, -1, {1, 2, 5}, 4}, // Meyer-Peter & Müller before Engelund & Hansen
        {true, 0, {1, 4}, 3},     // Madsen before Ackers & White
        {false, 0, {}, -1},       // none checked
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MetodoPreSelecionadoSed(c.porFormula, c.hidro, c.formulas), c.item) << c.hidro;
}

TEST(EscolhasMapaSed, TriangleFoundByTheFourthOrSeventhColumn)
{
    // Two elements, 11 columns column-major: a 9-node quadrilateral and,
    // second, a 6-node triangle (7th column 0) or a 3-node one (4th column 0).
    auto malha = [](int coluna) {
        // Two elements by 11 columns make 22 entries. All start as 1 because the test looks for
        // zeros, and coluna 0 adds none.
        std::vector<int32_t> nod(22, 1);
        // A column holds one entry per element, so column 7 of the second element is at (7 - 1) *
        // 2 + 1 = 13. With the zero in the second element, a search that stopped at the first
        // would miss it.
        if (coluna > 0)
            nod[static_cast<std::size_t>(coluna - 1) * 2 + 1] = 0;
        return nod;
    };
    EXPECT_FALSE(MalhaTemTrianguloSed(malha(0), 2));
    EXPECT_TRUE(MalhaTemTrianguloSed(malha(7), 2));
    EXPECT_TRUE(MalhaTemTrianguloSed(malha(4), 2));
    EXPECT_FALSE(MalhaTemTrianguloSed(malha(9), 2)); // the 9th node of a quadrilateral is no sign
}

// Plays the disk and the overwrite question for the checks: names in existentes count as existing
// files, and each question is logged before it gets the fixed answer.
struct Checagem {
    std::set<QString> existentes;
    bool resposta = true;
    QStringList perguntas;
    // Both functions capture this, so the Checagem has to outlive the object returned; the tests
    // keep it in a local and pass the result straight into the call.
    TArquivosMapaSed arquivos()
    {
        return {[this](const QString& a) { return existentes.count(a) > 0; },
                [this](const QString& q) {
                    perguntas << q;
                    return resposta;
                }};
    }
};

// Each row starts from choices that pass, changes them with muda and names the message expected.
// An empty erro means they must still be accepted, as with limits that are filled in but not
// switched on.
TEST(EscolhasMapaSed, AcceptChecksInOrder)
{
    struct Caso {
        const char* nome;
        std::function<void(TEscolhasMapaSed&)> muda;
        QString erro;
    } casos[] = {
        {"aceita", [](TEscolhasMapaSed&) {}, {}},
        {"niveis sem nome", [](TEscolhasMapaSed& e) { e.usaPadraoIsolinha = true; },
         QStringLiteral("Especifique o arquivo de níveis para padrão de isolinhas, que será utilizado pelo Surfer.")},
        {"niveis ausente",
         [](TEscolhasMapaSed& e) {
             e.usaPadraoIsolinha = true;
             // No file exists in these rows, so the name passes the check for a blank one and
             // fails the check on the disk.
             e.arquivoNiveis = QStringLiteral("x.lvl");
         },
         QStringLiteral("O arquivo x.lvl não foi encontrado")},
        {"niveis sem isolinhas",
         [](TEscolhasMapaSed& e) {
             e.usaPadraoIsolinha = e.isolinhas = false;
             // With isolines off, the mesh is the map kind that is left; without it the row would
             // end at the message about choosing a kind.
             e.malha = true;
         },
         {}},
        {"classe por formula", [](TEscolhasMapaSed& e) { e.tipoIsolinha = 5; },
         QStringLiteral("A isolinha por % de classe de sedimento só pode ser usada no modelo de multisedimento.")},
        {"classe vazia",
         [](TEscolhasMapaSed& e) {
             e.tipoIsolinha = 5;
             e.porFormula = false;
         },
         QStringLiteral("Selecione uma classe para fazer a isolinha por % de classe de sedimento.")},
        {"vetores sem arquivo", [](TEscolhasMapaSed& e) { e.vetores = true; },
         QStringLiteral("Especifique o arquivo de vetores, que será utilizado pelo Surfer.")},
        {"elementos sem arquivo", [](TEscolhasMapaSed& e) { e.malha = e.numElementos = true; },
         QStringLiteral("Especifique o arquivo de numeração dos elementos, que será utilizado pelo Surfer.")},
        {"propriedades sem arquivo", [](TEscolhasMapaSed& e) { e.malha = e.numPropriedades = true; },
         QStringLiteral("Especifique o arquivo de numeração das propriedades, que será utilizado pelo Surfer.")},
        {"numeracao sem malha", [](TEscolhasMapaSed& e) { e.numElementos = e.numPropriedades = true; }, {}},
        {"nenhum tipo", [](TEscolhasMapaSed& e) { e.isolinhas = false; },
         QStringLiteral("Selecione o tipo de visualização a ser feita.")},
        {"so classes",
         [](TEscolhasMapaSed& e) {
             e.isolinhas = false;
             e.classes = true;
         },
         {}},
        {"metodo nao rodado", [](TEscolhasMapaSed& e) { e.metodo = 4; },
         QStringLiteral("O método de Meyer Peter não foi rodado.")},
        {"ackers nao rodado", [](TEscolhasMapaSed& e) { e.metodo = 0; },
         QStringLiteral("O método de Ackers & White não foi rodado.")},
        {"animacao sem nome", [](TEscolhasMapaSed& e) { e.paginaAnimacao = e.geraAnimacao = true; },
         QStringLiteral("Especifique o nome do arquivo de animação a ser gerado.")},
        {"animacao sem data", [](TEscolhasMapaSed& e) { e.paginaAnimacao = e.informacaoTempoData = true; },
         QStringLiteral("A data de início da informação de tempo deve ser preenchida.")},
        {"x iguais",
         [](TEscolhasMapaSed& e) {
             e.defineLimites = true;
             // Equal limits are refused too, 5 not being less than 5. yMax = 1 keeps the Y pair
             // valid, so the message can come from X alone.
             e.xMin = e.xMax = 5;
             e.yMax = 1;
         },
         QStringLiteral("O X mínimo do mapa deve ser menor que o X máximo.")},
        {"y invertidos",
         [](TEscolhasMapaSed& e) {
             e.defineLimites = true;
             e.xMax = 1;
             e.yMin = 2;
         },
         QStringLiteral("O Y mínimo do mapa deve ser menor que o Y máximo.")},
        {"limites nao definidos", [](TEscolhasMapaSed& e) { e.xMin = 3; }, {}},
        // The first failure wins: no map kind is checked before the method.
        {"primeira falha",
         [](TEscolhasMapaSed& e) {
             e.isolinhas = false;
             e.metodo = 0;
         },
         QStringLiteral("Selecione o tipo de visualização a ser feita.")},
    };
    for (const Caso& c : casos) {
        TEscolhasMapaSed e;
        // Item 6 is formula code 7, which is in the list below, so the method counts as run. Rows
        // that set 4 or 0 point at codes 5 and 1, which are not in it.
        e.metodo = 6;
        e.formulas = {3, 7};
        c.muda(e);
        Checagem ch;
        QString erro;
        EXPECT_EQ(ChecaEscolhasMapaSed(e, ch.arquivos(), erro), c.erro.isEmpty()) << c.nome;
        EXPECT_EQ(erro, c.erro) << c.nome;
        EXPECT_TRUE(ch.perguntas.isEmpty()) << c.nome;
    }
}

TEST(EscolhasMapaSed, ExistingFilesAskBeforeOverwrite)
{
    TEscolhasMapaSed e;
    e.metodo = 6;
    e.formulas = {7};
    e.vetores = e.malha = e.numElementos = true;
    e.arquivoVetores = QStringLiteral("VETORES.DAT");
    e.arquivoNumElementos = QStringLiteral("NUMELEM.DAT");
    e.paginaAnimacao = e.geraAnimacao = true;
    e.arquivoAnimacao = QStringLiteral("a.gif");
    Checagem ch;
    // The set sorts its names, NUMELEM.DAT first, while VETORES.DAT is expected to be asked about
    // first, so the order tested is that of the checks.
    ch.existentes = {QStringLiteral("VETORES.DAT"), QStringLiteral("NUMELEM.DAT"), QStringLiteral("a.gif")};
    QString erro;
    EXPECT_TRUE(ChecaEscolhasMapaSed(e, ch.arquivos(), erro));
    EXPECT_EQ(ch.perguntas, QStringList({QStringLiteral("O arquivo VETORES.DAT já existe. Deseja sobrescreve-lo?"),
                                         QStringLiteral("O arquivo NUMELEM.DAT já existe. Deseja sobrescreve-lo?"),
                                         QStringLiteral("O arquivo a.gif já existe. Deseja sobrescreve-lo?")}));
    // "No" keeps the dialog open with no message of its own and asks no more.
    Checagem nao;
    nao.existentes = ch.existentes;
    nao.resposta = false;
    EXPECT_FALSE(ChecaEscolhasMapaSed(e, nao.arquivos(), erro));
    EXPECT_TRUE(erro.isEmpty());
    // All three files exist here too, so a single question shows that the first No ended the
    // checks.
    EXPECT_EQ(nao.perguntas.size(), 1);
}

} // namespace
