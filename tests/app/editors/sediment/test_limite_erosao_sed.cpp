// The erosion-limit page of the sediment window: one value for the rows the
// table shows (none filtered, one, a node list), the node pick on the mesh
// and the import of a node/limit file under the C and a decimal-comma locale.
#include "JanelaSedFixture.h"

#include "EditNum.h"
#include "PaginaLimiteErosaoSed.h"

#include <QLocale>

#include <map>

namespace {

using namespace sedtest;
using editortest::Caixas;

// Two models share mesh 1 and start with a limit of 5.0 at every node. The tests edit model 1
// only, so model 2 shows whether a change leaks across models.
class LimiteErosaoSed : public JanelaSed {
protected:
    void linhas() override
    {
        modelo(1);
        modelo(2);
        for (int m : {1, 2})
            exec(QStringLiteral("INSERT INTO LIMITEEROSAOSED (MSDID, MALID, NONUMERO, LESLIMITE) SELECT %1, 1, "
                                "NONUMERO, 5.0 FROM [NO] WHERE MALID = 1")
                     .arg(m));
    }
    // Reads the stored limits through a query of its own, so the checks see the database and not
    // the rows cached by the page. Indexing a missing node in the returned map yields 0.0, which
    // differs from the limits expected here.
    std::map<int, double> limites(int msdid)
    {
        std::map<int, double> r;
        TADOQueryZv q(&conn(),
                      QStringLiteral("SELECT NONUMERO, LESLIMITE FROM LIMITEEROSAOSED WHERE MSDID=%1").arg(msdid));
        q.Open();
        for (; !q.Eof(); q.Next())
            r[q.Fields(0).AsInteger()] = q.Fields(1).AsFloat();
        return r;
    }
    // Valid only after abre(), since the page belongs to the window.
    TPaginaLimiteErosaoSed& pagina() { return *w->paginaLimiteErosao(); }
};

TEST_F(LimiteErosaoSed, OneValueGoesToTheRowsShown)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    auto& p = pagina();
    std::optional<double> aberto;
    bool chamado = false;
    double proximo = 0;
    // Replaces the modal dialog. It records the value the dialog would open with and answers with
    // proximo, captured by reference, so each step sets its answer just before the edit.
    p.pedeLimite = [&](std::optional<double> inicial) -> std::optional<double> {
        chamado = true;
        aberto = inicial;
        return proximo;
    };
    // No filter: the dialog opens empty and every node of the model changes.
    proximo = 2.5;
    p.EditaLimite();
    // Without this flag, a dialog that never opened would look the same as one that opened empty.
    ASSERT_TRUE(chamado);
    EXPECT_FALSE(aberto.has_value());
    for (const auto& [no, v] : limites(1))
        EXPECT_DOUBLE_EQ(v, 2.5) << "node " << no;
    EXPECT_DOUBLE_EQ(limites(2)[1], 5.0) << "another model is untouched";

    // A filter of one row: the dialog opens with its value.
    p.filtro = TFiltroGrade::lista(QStringLiteral("NONUMERO"), {4});
    p.aplicaFiltro();
    // The dialog is prefilled only when a single row is shown, so the count is checked first.
    ASSERT_EQ(p.sqlLimiteErosao.RecordCount(), 1);
    proximo = 0.75;
    p.EditaLimite();
    ASSERT_TRUE(aberto.has_value());
    EXPECT_DOUBLE_EQ(*aberto, 2.5);
    EXPECT_DOUBLE_EQ(limites(1)[4], 0.75);
    // Node 5 is hidden by the filter and must keep the value of the first edit.
    EXPECT_DOUBLE_EQ(limites(1)[5], 2.5);

    // Many picked nodes (a long filter): exactly those rows.
    std::vector<int> muitos;
    for (int n = 1; n <= 15; n += 2)
        muitos.push_back(n);
    // Replaces the pick on the mesh. The list goes in with the nodes shown and comes back with the
    // picked ones; mudou tells the page to take them as its new filter.
    p.selecionaNosMalha = [&](int malid, int mdhid, TIntArray& sel, bool& mudou) {
        EXPECT_EQ(malid, 1);
        EXPECT_EQ(mdhid, 1);
        EXPECT_EQ(sel, (std::vector<int>{4})) << "the rows shown start the pick";
        sel = muitos;
        mudou = true;
    };
    p.SelecionaNos();
    // The odd nodes from 1 to 15 are eight rows.
    EXPECT_EQ(p.sqlLimiteErosao.RecordCount(), 8);
    proximo = -1.25;
    p.EditaLimite();
    for (const auto& [no, v] : limites(1))
        EXPECT_DOUBLE_EQ(v, no % 2 ? -1.25 : (no == 4 ? 0.75 : 2.5)) << "node " << no;
    // Cancelled: nothing changes.
    p.pedeLimite = [](std::optional<double>) { return std::optional<double>(); };
    // Node 1 is among the rows shown, so a write after a cancel would change the value checked
    // next.
    p.EditaLimite();
    EXPECT_DOUBLE_EQ(limites(1)[1], -1.25);
}

class ImportaLimiteSed : public LimiteErosaoSed, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // The default locale is global to the process. It is saved and replaced before the base
        // SetUp, so the fixture is prepared under the tested locale, and put back only after the
        // base TearDown, so later tests do not inherit it.
        anterior = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        LimiteErosaoSed::SetUp();
    }
    void TearDown() override
    {
        LimiteErosaoSed::TearDown();
        QLocale::setDefault(anterior);
    }
    QLocale anterior;
};

TEST_P(ImportaLimiteSed, TitleBlankAndCommaLinesAndAFailureThatKeepsTheOldValues)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    auto& p = pagina();
    // A leading # line is skipped, and a blank, a comma or a tab may separate the columns. The
    // comma separates under pt_BR too: "3,2.25" is node 3 with limit 2.25.
    p.ImportaLimiteDeLinhas(
        {QStringLiteral("# no limite"), QStringLiteral("1 1.5"), QStringLiteral("3,2.25"), QStringLiteral("6\t0.5")});
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join('|').toStdString();
    auto l = limites(1);
    EXPECT_DOUBLE_EQ(l[1], 1.5);
    EXPECT_DOUBLE_EQ(l[3], 2.25);
    EXPECT_DOUBLE_EQ(l[6], 0.5);
    // Node 2 is not in the file and keeps its limit.
    EXPECT_DOUBLE_EQ(l[2], 5.0);
    EXPECT_DOUBLE_EQ(p.sqlLimiteErosao.FieldByName("LESLIMITE").AsFloat(), 1.5) << "the table was read again";

    // A failing line, the last one or one in the middle, rolls the file back.
    struct Caso {
        QStringList linhas;
        int linha;
    };
    const Caso casos[] = {
        {{QStringLiteral("# t"), QStringLiteral("1 9"), QStringLiteral(""), QStringLiteral("3 9")}, 3},
        {{QStringLiteral("1 9"), QStringLiteral("3 9"), QStringLiteral("4")}, 3},
        {{QStringLiteral("1 9"), QStringLiteral("x 9")}, 2},
        {{QStringLiteral("1 9"), QStringLiteral(" # indented")}, 2},
    };
    for (const Caso& c : casos) {
        caixas.textos.clear();
        p.ImportaLimiteDeLinhas(c.linhas);
        ASSERT_EQ(caixas.textos.size(), 1);
        EXPECT_EQ(caixas.textos.back(),
                  QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha %1.").arg(c.linha));
        // Compares the whole map with the state left by the successful import.
        EXPECT_EQ(limites(1), l) << "nothing of the file remains";
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ImportaLimiteSed, ::testing::Values("C", "pt_BR"));

TEST_F(LimiteErosaoSed, EditDialogWaitsForAValue)
{
    // Shown with show() and not run modally, so each click returns here and the dialog's state can
    // be checked.
    TdlgEditaLimiteErosao d(nullptr);
    d.show();
    d.txtLimite->clear();
    d.btnAlteraLimiteErosao->click();
    EXPECT_TRUE(d.isVisible()) << "an empty value keeps the dialog open";
    d.txtLimite->setValue(-2.5);
    d.btnAlteraLimiteErosao->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(d.txtLimite->Value(), -2.5);
}

} // namespace
