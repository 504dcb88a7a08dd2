// The continuation condition of the sediment window: the stored times of a
// run up to its first missing file, and the rows taken from one run (or
// extrapolated from three) for one sediment and for several classes matched
// by diameter, refused whole when the classes do not match or the run lacks
// the formula's column.
#include "JanelaSedFixture.h"

#include "ClientDataSet.h"
#include "ContinuacaoSed.h"
#include "DatabaseError.h"
#include "PaginaCondicaoInicialSed.h"
#include "StudyFolders.h"

#include <QComboBox>
#include <QFile>
#include <QStackedWidget>

#include <cmath>
#include <limits>

namespace {

using namespace sedtest;
using editortest::Caixas;

constexpr int kNos = 15;

class ContinuacaoSed : public JanelaSed {
protected:
    void linhas() override
    {
        // Model 1: one sediment (Meyer-Peter), coupled to hydrodynamic model 1
        // that uses Meyer-Peter (code 5); runs 2, 3, 4 of the same kind.
        for (int m : {1, 2, 3, 4}) {
            modelo(m);
            classes(m, 1);
        }
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MSDID = 1, MDHFORMULATOLVIK = 5 WHERE MDHID = 1"));
        // Model 5 of two classes (0.2 and 0.5 mm); run 6 with the same
        // diameters in the other id order, fam 2; model 7 of other diameters.
        for (int m : {5, 6, 7}) {
            modelo(m);
            classes(m, 2);
        }
        exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDTIPOMODELO = 0 WHERE MSDID IN (5, 6, 7)"));
        exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDFATORACELERACAOMORFOLOGICA = 2 WHERE MSDID = 6"));
        exec(
            QStringLiteral("UPDATE CLASSESEDIMENTO SET CLSDIAMETROSEDIMENTO = CASE CLSID WHEN 51 THEN 0.2 WHEN 52 "
                           "THEN 0.5 WHEN 61 THEN 0.5 WHEN 62 THEN 0.2 WHEN 71 THEN 0.3 ELSE 0.2 END"));
        // Run 6 started from a condition of its own.
        exec(
            QStringLiteral("INSERT INTO CONDCONTINUAMODSED (MSDID, MALID, NONUMERO, CLSID, CCSALTURAERODIDA, "
                           "CCSPERCENTAGEM) SELECT 6, 1, NONUMERO, 61, 0.01 * NONUMERO, 50 FROM [NO] WHERE MALID = 1"));
    }
    // The spatial result of model `dir` at time t with the given columns,
    // column j of node n holding valor(j, n).
    void msd(const QString& dir, double t, const QStringList& colunas, const std::function<double(int, int)>& valor)
    {
        QDir().mkpath(DiretorioResultados(dir));
        corvane::ClientDataSet ds;
        for (const QString& c : colunas)
            ds.addFieldDef(c, corvane::FieldType::Double);
        ds.createDataSet();
        ds.appendRows(kNos);
        for (int n = 1; n <= kNos; ++n)
            for (int j = 0; j < colunas.size(); ++j)
                ds.setFloatAt(static_cast<std::size_t>(n - 1), j, valor(j, n));
        ds.saveToFile(DiretorioResultados(dir) + NomeArquivoResultado(QStringLiteral("MSD"), t));
    }
    TImportacaoContinuacaoSed importacao(int msdid, std::optional<int> ano2 = {}, std::optional<int> ano3 = {})
    {
        TImportacaoContinuacaoSed p;
        p.rodada = *RodadaContinuacaoSed(conn(), msdid);
        if (ano2)
            p.ano2 = RodadaContinuacaoSed(conn(), *ano2);
        if (ano3)
            p.ano3 = RodadaContinuacaoSed(conn(), *ano3);
        p.tempo = 3600;
        return p;
    }
    TPaginaCondicaoInicialSed& pagina() { return *w->paginaDe<TPaginaCondicaoInicialSed>(); }
    double altura(int msdid, int no, int clsid)
    {
        return valor(QStringLiteral("SELECT CCSALTURAERODIDA FROM CONDCONTINUAMODSED WHERE MSDID=%1 AND NONUMERO=%2 "
                                    "AND CLSID=%3")
                         .arg(msdid)
                         .arg(no)
                         .arg(clsid))
            .toDouble();
    }
};

TEST_F(ContinuacaoSed, TimesUpToTheFirstMissingFile)
{
    exec(
        QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDTEMPOFINAL = 86400, MSDINTTEMPORESULTESP = 3600 WHERE MSDID = "
                       "2"));
    for (int k = 0; k <= 12; ++k)
        resultado(QStringLiteral("sed2"), k * 3600.0);
    resultado(QStringLiteral("sed2"), 15 * 3600.0);
    abre();
    vaiPara(1);
    const std::vector<double> t = TemposContinuacaoSed(QStringLiteral("sed2"), 0, 86400, 3600);
    ASSERT_EQ(t.size(), 13u);
    EXPECT_DOUBLE_EQ(t.back(), 43200);
    EXPECT_TRUE(TemposContinuacaoSed(QStringLiteral("sed2"), 0, 86400, 0).empty());

    TdlgImportaCondContinuacao d(nullptr, 1);
    QStringList vistos;
    d.mostraErro = [&](const QString& e) { vistos << e; };
    TImportacaoContinuacaoSed p;
    EXPECT_FALSE(d.escolha(p));
    EXPECT_EQ(vistos, QStringList({"O tempo do modelo é de preenchimento obrigatório."}));
    d.cmbTolvikmentos->setCurrentIndex(d.cmbTolvikmentos->findData(2));
    ASSERT_EQ(d.cmbTempoModSed->count(), 13);
    EXPECT_EQ(d.cmbTempoModSed->itemText(12), "43200.000");
    d.cmbTempoModSed->setCurrentIndex(1);
    ASSERT_TRUE(d.escolha(p));
    EXPECT_EQ(p.rodada.msdid, 2);
    EXPECT_DOUBLE_EQ(p.tempo, 3600) << "the time as a number, not as text";
    EXPECT_FALSE(p.ano2.has_value());
}

// The list walked its times until one passed the end or lacked its file: an
// interval far below a second named the same stored file for ever, and times
// a step could not move repeated one time. They are refused naming the
// results folder, as is a run holding more times than the list shows; an
// end time far past the stored files still lists them up to the first
// missing one.
TEST_F(ContinuacaoSed, TimesThatWouldNeverEndTheListAreRefusedNamingTheFolder)
{
    const QString pasta = DiretorioResultados(QStringLiteral("sed2"));
    for (int k = 0; k <= 12; ++k)
        resultado(QStringLiteral("sed2"), k * 3600.0);
    const auto vazio = [&](double t) {
        QFile(pasta + NomeArquivoResultado(QStringLiteral("MSD"), t)).open(QIODevice::WriteOnly);
    };
    vazio(1e17);
    for (int s = 1; s <= 1000; ++s)
        vazio(s);
    const QString iguais = QString::fromUtf8(
                               "O intervalo de resultados espaciais é pequeno demais para os tempos dos "
                               "resultados da pasta %1: dois tempos seguidos da lista seriam iguais.")
                               .arg(pasta);
    const QString demais =
        QString::fromUtf8("Os resultados da pasta %1 guardam mais de 1000000 tempos: a lista dos tempos não os mostra.")
            .arg(pasta);
    const struct {
        double inicio, fim, intervalo;
        QString recusa;
        std::size_t tempos;
    } casos[] = {
        {0, 86400, 1e-9, iguais, 0},      {0, 86400, 1e-4, iguais, 0},
        {1e17, 1e17 + 1e6, 1, iguais, 0}, {0, 86400, 0.001, demais, 0},
        {0, 1e300, 3600, {}, 13},         {0, std::numeric_limits<double>::infinity(), 3600, {}, 13},
        {1e300, 1e300, 1, {}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.inicio) + " to " + std::to_string(c.fim) + " by " + std::to_string(c.intervalo));
        try {
            EXPECT_EQ(TemposContinuacaoSed(QStringLiteral("sed2"), c.inicio, c.fim, c.intervalo).size(), c.tempos);
            EXPECT_TRUE(c.recusa.isEmpty());
        } catch (const corvane::ComponentError& e) {
            EXPECT_EQ(e.message(), c.recusa);
        }
    }

    // The dialog shows the refusal and keeps the list empty.
    exec(
        QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDTEMPOINICIAL = 0, MSDTEMPOFINAL = 86400, "
                       "MSDINTTEMPORESULTESP = 1e-9 WHERE MSDID = 2"));
    abre();
    TdlgImportaCondContinuacao d(nullptr, 1);
    QStringList vistos;
    d.mostraErro = [&](const QString& e) { vistos << e; };
    d.cmbTolvikmentos->setCurrentIndex(d.cmbTolvikmentos->findData(2));
    EXPECT_EQ(vistos, QStringList{iguais});
    EXPECT_EQ(d.cmbTempoModSed->count(), 0);
}

TEST_F(ContinuacaoSed, OneSedimentTakesTheCoupledFormulasColumn)
{
    // Three runs; column 0 is Ackers & White, column 3 Meyer-Peter.
    const QStringList colunas{"HCORR_AW", "QSRX_AW", "QSRY_AW", "HCORR_MP", "QSRX_MP", "QSRY_MP"};
    for (int m : {2, 3, 4})
        msd(QStringLiteral("sed%1").arg(m), 3600, colunas,
            [m](int j, int n) { return j == 3 ? 0.001 * n * m : (j == 0 ? 99.0 : 0.0); });
    abre();
    vaiPara(1);
    auto& p = pagina();
    int invalidado = 0;
    p.aoImportar = [&] { ++invalidado; };
    p.Importa(importacao(2));
    EXPECT_EQ(invalidado, 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDCONTINUAMODSED WHERE MSDID=1")), kNos);
    EXPECT_NEAR(altura(1, 7, 11), 0.014, 1e-12) << "D1 of Meyer-Peter";
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDCONTINUAMODSED WHERE MSDID=1 AND CCSPERCENTAGEM=100")),
              kNos);
    // With all three runs: D1 + 3 (D3 - D2).
    p.Importa(importacao(2, 3, 4));
    EXPECT_NEAR(altura(1, 7, 11), 0.014 + 3 * (0.028 - 0.021), 1e-12);
    // Only one further run: D1.
    p.Importa(importacao(2, 3));
    EXPECT_NEAR(altura(1, 7, 11), 0.014, 1e-12);
    EXPECT_EQ(p.sqlCondContinuacao.RecordCount(), kNos);

    // A run without the formula's column is refused and the rows stay.
    msd(QStringLiteral("sed4"), 3600, {"HCORR_AW", "QSRX_AW", "QSRY_AW"}, [](int, int) { return 5.0; });
    try {
        ImportaContinuacaoSed(conn(), 1, 1, importacao(4));
        FAIL() << "refused";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Erro na leitura do arquvio de sedimentos"));
    }
    EXPECT_NEAR(altura(1, 7, 11), 0.014, 1e-12);
}

TEST_F(ContinuacaoSed, SeveralClassesMatchedByDiameter)
{
    // Run 6: class 61 (0.5 mm) then 62 (0.2 mm), columns QSRX, QSRY, DSE, E per class.
    const auto campos = [](int j, int n) {
        const int c = j / 4, campo = j % 4;
        return campo == 2 ? 0.1 * n + c : campo == 3 ? (c == 0 ? 30.0 : 70.0) : 0.0;
    };
    msd(QStringLiteral("sed6"), 3600, {"QSRX_1", "QSRY_1", "DSE1", "E1", "QSRX_2", "QSRY_2", "DSE2", "E2"}, campos);
    abre();
    vaiPara(5);
    auto& p = pagina();
    TImportacaoContinuacaoSed i = importacao(6);
    i.fator = 1.5;
    p.Importa(i);
    // ((E1 - base) fam + base) F, base of class 61 only (0.01 n), fam 2.
    const int n = 4;
    EXPECT_NEAR(altura(5, n, 52), ((0.1 * n - 0.01 * n) * 2 + 0.01 * n) * 1.5, 1e-12) << "0.5 mm: class 52";
    EXPECT_NEAR(altura(5, n, 51), ((0.1 * n + 1) * 2) * 1.5, 1e-12) << "0.2 mm: class 51";
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT CCSPERCENTAGEM FROM CONDCONTINUAMODSED WHERE MSDID=5 AND "
                                          "NONUMERO=4 AND CLSID=52"))
                         .toDouble(),
                     30.0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDCONTINUAMODSED WHERE MSDID=5")), 2 * kNos);

    // Model 7's classes do not match: refused, the previous rows remain.
    exec(
        QStringLiteral("INSERT INTO CONDCONTINUAMODSED (MSDID, MALID, NONUMERO, CLSID, CCSALTURAERODIDA, "
                       "CCSPERCENTAGEM) VALUES (7, 1, 1, 71, 0.5, 100)"));
    try {
        ImportaContinuacaoSed(conn(), 7, 1, importacao(6));
        FAIL() << "refused";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "As classes de sedimento não correspondem.");
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDCONTINUAMODSED WHERE MSDID=7")), 1);
}

TEST_F(ContinuacaoSed, TheSwitchShowsTheRows)
{
    abre();
    vaiPara(1);
    auto& p = pagina();
    EXPECT_EQ(p.bokCondicaoContinuacao->currentWidget(), p.tabregiao);
    p.chkComCondContinuacao->click();
    EXPECT_EQ(campo("MSDCOMCONDCONTINUACAO").AsInteger(), 1);
    EXPECT_EQ(p.bokCondicaoContinuacao->currentWidget(), p.tabImportaCondCont);
}

} // namespace
