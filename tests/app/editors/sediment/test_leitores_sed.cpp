// The sediment window's readers of stored results: one time's spatial result
// of either kind, and the station series with the solid discharge through a
// section, against hand-worked values; files written by hand.
#include "JanelaSedFixture.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "LeitoresModSed.h"

#include <QFileInfo>

#include <cmath>
#include <functional>

namespace {

using namespace sedtest;

using Colunas = std::vector<std::pair<QString, std::function<double(int)>>>;

// Writes a result file by hand in the form the readers open. The generator of a column is called
// with the zero-based row, so in a spatial file row i holds node i + 1. Fields are addressed by
// their position in the list, and the rows must exist before a value can be set.
void escreve(const QString& arquivo, int linhas, const Colunas& colunas)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    corvane::ClientDataSet d;
    for (const auto& c : colunas)
        d.addFieldDef(c.first, corvane::FieldType::Double);
    d.createDataSet();
    d.appendRows(static_cast<std::size_t>(linhas));
    for (int i = 0; i < linhas; ++i)
        for (int c = 0; c < static_cast<int>(colunas.size()); ++c)
            d.setFloatAt(static_cast<std::size_t>(i), c, colunas[static_cast<std::size_t>(c)].second(i));
    d.saveToFile(arquivo);
}

// A column with the same value in every row.
std::function<double(int)> k(double v)
{
    return [v](int) { return v; };
}

class LeitoresSed : public JanelaSed {
protected:
    // The trailing slash matters, since the tests append the file name directly to the result.
    QString pasta(const char* nome) { return base + QStringLiteral("Resultados/") + QLatin1String(nome) + '/'; }
};

TEST_F(LeitoresSed, SeveralClassesWithAContinuationAndALimit)
{
    // The two extra columns give an acceleration factor of 10 and switch the continuation
    // condition on; the expected bed change below depends on both.
    modelo(7, QStringLiteral("OK"), QStringLiteral(", MSDFATORACELERACAOMORFOLOGICA, MSDCOMCONDCONTINUACAO"),
           QStringLiteral(", 10, 1"));
    exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDTIPOMODELO=0 WHERE MSDID=7"));
    classes(7, 2);
    // Limits at nodes 1 and 2 only; a carried eroded height of 0.001 per class everywhere.
    exec(QStringLiteral(
        "INSERT INTO LIMITEEROSAOSED (MSDID, MALID, NONUMERO, LESLIMITE) VALUES (7,1,2,0.02),(7,1,1,1)"));
    // Both classes get 0.001 at each of the 15 nodes, so the carried height summed over the
    // classes is the s = 0.002 used below.
    for (int n = 1; n <= 15; ++n)
        exec(QStringLiteral("INSERT INTO CONDCONTINUAMODSED (MSDID, MALID, NONUMERO, CLSID, CCSALTURAERODIDA) VALUES "
                            "(7,1,%1,71,0.001),(7,1,%1,72,0.001)")
                 .arg(n));
    Colunas c;
    // Class columns are numbered from 1 in the file, while the arrays read back index the classes
    // from 0.
    for (int cl = 1; cl <= 2; ++cl) {
        c.push_back({QStringLiteral("QSRX_AW_%1").arg(cl), k(0.01 * cl)});
        c.push_back({QStringLiteral("QSRY_AW_%1").arg(cl), k(-0.02)});
        c.push_back({QStringLiteral("DSEm__%1").arg(cl), [](int i) { return -0.001 * i; }});
        c.push_back({QStringLiteral("Em__%1").arg(cl), k(0.5)});
    }
    escreve(pasta("sed7") + QStringLiteral("MSD00003600m000.CDS"), 15, c);
    abre();
    vaiPara(7);
    // The time is given as text with a decimal part and still has to find the file of second 3600.
    const TResultadoEspacialMS r = w->LeResultadoEspacial(QStringLiteral("3600.0"));
    ASSERT_EQ(r.dh.size(), 15u);
    // Bed change has one value per node, but the class quantities have 15 x 2 values, stored with
    // the class varying fastest: index 2 * node + class.
    ASSERT_EQ(r.DSEm.size(), 30u);
    EXPECT_EQ(r.classes.nomes, QStringList({"c1", "c2"}));
    // s = 0.002 at every node; ΣDSEm = -0.002 i: -(s + 10 (ΣDSEm - s)).
    for (int i : {0, 1, 5, 14}) {
        // Node index 0 gives -(0.002 + 10 * -0.002) = 0.018, under its limit of 1. Index 1 gives
        // 0.038 and is cut to 0.02, the one place where the limit acts. Indexes 5 and 14 have no
        // limit row, hence INFINITY, and keep 0.118 and 0.298.
        const double esperado = -(0.002 + 10 * (-0.002 * i - 0.002));
        const double limite = i == 0 ? 1.0 : i == 1 ? 0.02 : INFINITY;
        EXPECT_NEAR(r.dh[static_cast<std::size_t>(i)], std::min(esperado, limite), 1e-12) << i;
    }
    EXPECT_NEAR(r.DSEm[2 * 5 + 1], -0.005, 1e-15);
    EXPECT_NEAR(r.Em[3], 0.5, 1e-15);
    // The file holds kg/(m·s); 86400 s per day over 1000 kg per ton gives the factor 86.4, so 0.02
    // becomes 1.728.
    EXPECT_NEAR(r.qx[2 * 3 + 1], 0.02 * 86.4, 1e-12) << "ton/day/m";
    EXPECT_NEAR(r.qy[0], -0.02 * 86.4, 1e-12);
    // A missing time fails before anything is filled.
    EXPECT_ANY_THROW(w->LeResultadoEspacial(QStringLiteral("7200")));
}

TEST_F(LeitoresSed, SingleSedimentPerFormula)
{
    // Enabling this formula adds it to the one the model already has, so the file needs the
    // columns of both.
    modelo(7, QStringLiteral("OK"), QStringLiteral(", MSDACKERSWHITE"), QStringLiteral(", 'T'"));
    escreve(pasta("sed7") + QStringLiteral("MSD00000000m000.CDS"), 15,
            {{QStringLiteral("HCORR_AW"), k(-1)},
             {QStringLiteral("QSRX_AW"), k(1)},
             {QStringLiteral("QSRY_AW"), k(2)},
             {QStringLiteral("HCORR_MP"), [](int i) { return 0.1 * i; }},
             {QStringLiteral("QSRX_MP"), k(3)},
             {QStringLiteral("QSRY_MP"), k(4)}});
    abre();
    vaiPara(7);
    const TResultadoEspacialMS r = w->LeResultadoEspacial(QStringLiteral("0"));
    // The order of this list is also the order of the blocks in the result arrays.
    EXPECT_EQ(w->ListaFormulas, std::vector<int>({1, 5}));
    ASSERT_EQ(r.dh.size(), 30u);
    // Here the layout is formula-major: 15 nodes of the first formula, then 15 of the second.
    // Index 3 is -1 from HCORR_AW, and 15 + 3 is 0.1 * 3 from HCORR_MP.
    EXPECT_EQ(r.dh[3], -1.0);
    EXPECT_NEAR(r.dh[15 + 3], 0.3, 1e-12);
    EXPECT_NEAR(r.qx[15 + 2], 3 * 86.4, 1e-12);
    EXPECT_NEAR(r.qy[2], 2 * 86.4, 1e-12);
}

TEST_F(LeitoresSed, SectionDischargeOfTwoStationsByTheTrapezoid)
{
    const QString dir = pasta("sed7");
    // Single sediment, one formula: time, Δh, qx, qy; station 1 carries
    // q = (0, 1), station 2 q = (0, 2) kg/(m·s), at two times.
    for (int e : {1, 2})
        escreve(dir + QStringLiteral("EMS%1.CDS").arg(e, 5, 10, QLatin1Char('0')), 2,
                {{QStringLiteral("TEMPO"), [](int i) { return 600000.0 * i; }},
                 {QStringLiteral("HCORR_AW"), k(-0.1 * e)},
                 {QStringLiteral("QSRX_AW"), k(0)},
                 {QStringLiteral("QSRY_AW"), k(e)}});
    // Station number, then x and y. The number selects the file, such as EMS00002.CDS, and the two
    // points lie 10 apart along x.
    const std::vector<TEstacaoMS> estacoes{{1, 0, 0}, {2, 10, 0}};
    const double alfa = M_PI / 6;
    TLeitorSerieEstacaoMS leitor(dir, 1, 1, 1);
    std::vector<double> t, dh, qx, qy, Q;
    leitor.LeSerieEstacao(estacoes, 0, alfa, t, dh, qx, qy, Q);
    // The file stores times in milliseconds and the reader returns seconds, so 600000 becomes 600.
    EXPECT_EQ(t, std::vector<double>({0.0, 600.0}));
    EXPECT_EQ(Q, std::vector<double>({0.0, 0.0})) << "the first station of a section";
    // The second station closes the first interval of the section, so its discharge combines both
    // stations.
    leitor.LeSerieEstacao(estacoes, 1, alfa, t, dh, qx, qy, Q);
    EXPECT_NEAR(qy[1], 2 * 86.4, 1e-12);
    EXPECT_NEAR(dh[0], -0.2, 1e-15);
    // The spacing projected on the section: 10 cos(30°); the normal
    // discharges 86.4 sin(30° - 90°) and twice that.
    const double l = 10 * std::cos(M_PI / 6);
    // Both discharges point along +y, at 90°, and the section is at 30°, so the normal part is
    // sin(-60°): about -74.8 and -149.6. Their mean, -112.2, times the projected spacing of 8.66
    // gives -972.
    const double qn1 = 86.4 * std::sin(M_PI / 6 - M_PI / 2), qn2 = 2 * qn1;
    EXPECT_NEAR(Q[0], (qn1 + qn2) / 2 * l, 1e-9);
    EXPECT_NEAR(Q[0], -972.0, 1e-9) << "1.5 x 86.4 x sin 60° x 10 cos 30°";
    // No section: the discharge array stays as it is.
    std::vector<double> intacto{7, 7};
    // The angle 500 passed below stands for no section. The sentinel values 7 would reveal any
    // write to the discharge array.
    TLeitorSerieEstacaoMS semSecao(dir, 1, 1, 1);
    semSecao.LeSerieEstacao(estacoes, 1, 500, t, dh, qx, qy, intacto);
    EXPECT_EQ(intacto, std::vector<double>({7.0, 7.0}));
    try {
        // Station 3 has no file, which must raise the error with the text shown to the user.
        semSecao.LeSerieEstacao({{3, 0, 0}}, 0, 500, t, dh, qx, qy, intacto);
        ADD_FAILURE() << "no error";
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O arquivo com os resultados da estação não foi encontrado."));
    }
}

TEST_F(LeitoresSed, ClassesByNameOrById)
{
    // The names sort opposite to the ids (silte is 3, areia is 9), so each ordering gives a
    // different list and a mix-up cannot pass.
    exec(QStringLiteral("INSERT INTO MODELOSEDIMENTO (MSDID, ESTID, MALID, MSDTITULO) VALUES (7, 1, 1, 'x')"));
    exec(
        QStringLiteral("INSERT INTO CLASSESEDIMENTO (CLSID, MSDID, CLSNOME, CLSDIAMETROSEDIMENTO) VALUES "
                       "(3, 7, 'silte', 0.02), (9, 7, 'areia', 0.2)"));
    EXPECT_EQ(LeClassesSedimento(7, QStringLiteral("N")).nomes, QStringList({"areia", "silte"}));
    const TClassesModSed c = LeClassesSedimento(7, QStringLiteral("C"));
    EXPECT_EQ(c.ids, std::vector<int>({3, 9}));
    // The diameters must follow the same order as the ids, because the arrays are matched by
    // index.
    EXPECT_EQ(c.diametros, std::vector<double>({0.02, 0.2}));
}

} // namespace
