// 3D station series and vertical profiles from synthetic E2D and E3D files.
#include "DateTimeDays.h"
#include "Series3D.h"
#include "SeriesFixture.h"
#include "SharedRoutines.h"

namespace {

using namespace seriestest;
using Tipo = EscolhaSerie3D::Tipo;

constexpr int kNpv = 5; // levels 0 (surface) to 4 (bed), 0.5 m apart over 2 m

// U at level k and time index i: 1 at the surface, 0.2 less per level, plus i / 10000.
double uNivel(int i, int k)
{
    // The small time term gives each time index its own values: reading a neighbouring row is off
    // by 1e-4, far above the 1e-12 tolerance of the table checks.
    return 1.0 - 0.2 * k + 1e-4 * i;
}

class Series3D : public SeriesFixture {
protected:
    EscolhaSerie3D escolha;
    ArgumentosSeries3D args;
    TEstacaoArray estacoes;

    void SetUp() override
    {
        SeriesFixture::SetUp();
        ctx.numPontosVertical = kNpv;
        // An end far beyond the synthetic series, so that it does not cut them. The long-series
        // test sets its own.
        ctx.tempoFinalSimulacao = 1e9;
    }

    QString saida() const { return caminho("3d.txt"); }

    // Station `numero` on `no`: n times every dt seconds, E2D of `campos` fields.
    void gravaEstacao(int numero, int no, int n, double dt, int campos = 4, double E = 0)
    {
        TEstacao e;
        e.nome = QStringLiteral("S%1").arg(numero);
        e.numero = numero;
        e.no = no;
        // Nodes count from 1 and the coordinate vectors from 0.
        e.coordx = xc[no - 1];
        e.coordy = yc[no - 1];
        estacoes.push_back(e);
        gravaE2D(numero, campos, serie(n, dt, [E](int) { return LinhaE2D{0, E, 0, 0, 0.5, 1.25, 0.1, 7, 1}; }));
        std::vector<double> tempos;
        // The 3D file takes its times in milliseconds, while `dt` is in seconds. The product is
        // made in double, so it does not overflow on long series.
        for (int i = 0; i < n; ++i)
            tempos.push_back(i * dt * 1000.0);
        gravaE3D(numero, tempos, kNpv, [](int i, int k) { return std::pair{uNivel(i, k), 0.0}; });
    }

    int escreve(ModoSaidaSerie modo, int* w = nullptr)
    {
        args.modoSaida = modo;
        // Starts at -1, which is not a valid column count, so a call that left it unset would be
        // noticed by the caller.
        int colunas = -1;
        const int n = ReconstituiEstacoesTemporais3D(saida(), estacoes, escolha, args, colunas, ctx);
        if (w)
            *w = colunas;
        return n;
    }

    // Reads one field back from the output file, row by row. It needs a preceding `escreve` in
    // Tabela mode, since the other modes write text.
    std::vector<double> tabela(const char* campo) const
    {
        ClientDataSet ds(saida());
        ds.open();
        std::vector<double> v;
        for (std::size_t r = 0; r < ds.rowCount(); ++r)
            v.push_back(ds.floatAt(r, ds.fieldIndex(campo)));
        return v;
    }
};

TEST_F(Series3D, WaveColumnsFollowTheFirstStationsFieldCount)
{
    struct Caso {
        int campos, W, bloco;
    };
    // The block is 9 columns per station plus the W wave columns, after 4 leading ones: 6 fields
    // give 4 + 9 + 2 = 15 columns. The header is held to the same count as the rows.
    for (const Caso c : {Caso{4, 0, 9}, Caso{6, 2, 11}, Caso{9, 3, 12}}) {
        SCOPED_TRACE(c.campos);
        // `gravaEstacao` appends, so without this the second case would write two stations and
        // twice the block.
        estacoes.clear();
        gravaEstacao(1, 1, 3, 600, c.campos);
        int w = -1;
        EXPECT_EQ(escreve(ModoSaidaSerie::Planilha, &w), 3);
        EXPECT_EQ(w, c.W);
        for (const QString& l : lerLinhas(saida()))
            EXPECT_EQ(l.split(',').size(), 4 + c.bloco);
        if (c.W == 3) {
            EXPECT_TRUE(lerLinhas(saida())[0].endsWith(",ATOS1,DPOS1,TPS1"));
        }
    }
    // The table of one station has the wave fields too.
    escreve(ModoSaidaSerie::Tabela);
    EXPECT_EQ(tabela("TP"), (std::vector<double>{7, 7, 7}));
    // The 0.5 written in the 2D file comes out in degrees: 0.5 × 180 / π = 28.6479.
    EXPECT_NEAR(tabela("DPO")[0], 28.6478897565, 1e-9);
}

TEST_F(Series3D, ProfileRunsFromTheSurfaceToTheBed)
{
    gravaEstacao(1, 1, 3, 600);
    h[1] = 4; // the second station's own column: 4 m, 1 m per layer
    gravaEstacao(2, 2, 3, 600);
    escolha.tipo = Tipo::Perfil;
    // In milliseconds: 1200 s at 600 s a row is time index 2, the one used in the expected values
    // below.
    escolha.tempoPerfil = 1200000;
    EXPECT_EQ(escreve(ModoSaidaSerie::Planilha), kNpv);
    const QStringList l = lerLinhas(saida());
    ASSERT_EQ(l.size(), kNpv + 1);
    EXPECT_TRUE(l[0].startsWith("Profundidade,ElevaçãoS1,US1,VS1"));
    // Heights are fractions of the water column, 1 - r / 4, so stations of different depths can
    // share this first column.
    const char* alturas[] = {"1.0000000", "0.7500000", "0.5000000", "0.2500000", "0.0000000"};
    for (int r = 0; r < kNpv; ++r) {
        const QStringList c = l[r + 1].split(',');
        EXPECT_EQ(c[0], QString(alturas[r]).rightJustified(16));
        EXPECT_EQ(c[1], "0.0");
        EXPECT_EQ(c[2], FormataReal("0.000000E+00", uNivel(2, r)));
        // Each station's discharges use the height of the level above its own bed.
        EXPECT_EQ(c[6], FormataReal("0.000000E+00", uNivel(2, r) * (2.0 - 0.5 * r)));
        // The second station's block starts 9 columns later, 6 + 9 = 15. At r = 1 the velocity
        // 0.8002 gives 0.8002 × 1.5 = 1.2003 for the first station and 0.8002 × 3 = 2.4006 for
        // this one.
        EXPECT_EQ(c[15], FormataReal("0.000000E+00", uNivel(2, r) * (4.0 - 1.0 * r)));
    }
    // `gravaEstacao` does not set the depth, so these values were filled in by the call.
    EXPECT_DOUBLE_EQ(estacoes[0].prof, 2.0);
    EXPECT_DOUBLE_EQ(estacoes[1].prof, 4.0);
}

TEST_F(Series3D, DepthSeriesInterpolatesBetweenLevelsAndIsZeroOutsideTheColumn)
{
    gravaEstacao(1, 1, 2, 600);
    escolha.tipo = Tipo::Profundidade;
    struct Caso {
        double d, U;
    };
    // 0.75 m down lies halfway between levels 1 and 2; -0.5 is 0.5 m above the
    // bed, on level 3; 3 m down is below the bed, 3 m above the bed is above
    // the surface and 2 m down is the bed itself.
    for (const Caso c : {Caso{0.75, 0.7}, Caso{-0.5, 0.4}, Caso{3, 0}, Caso{-3, 0}, Caso{2, 0}}) {
        SCOPED_TRACE(c.d);
        escolha.profundidade = c.d;
        escreve(ModoSaidaSerie::Tabela);
        // Row 0 has no time term: at 0.75 m, (0.8 + 0.6) / 2 = 0.7. On the bed the file holds 0.2
        // for level 4, but the result is 0, so the bed counts as outside.
        EXPECT_NEAR(tabela("U")[0], c.U, 1e-12);
    }
}

TEST_F(Series3D, FortyDaysAtTenMinutesReadTheirLastRows)
{
    constexpr int n = 40 * 144 + 1; // past 2^31 ms
    gravaEstacao(1, 1, n, 600);
    ctx.tempoFinalSimulacao = 40 * 86400;
    escolha.tipo = Tipo::Nivel;
    escolha.nivel = 2;
    EXPECT_EQ(escreve(ModoSaidaSerie::Tabela), n);
    EXPECT_EQ(tabela("TEMPO").back(), 40 * 86400.0);
    EXPECT_NEAR(tabela("U").back(), uNivel(n - 1, 2), 1e-12);

    escolha.tipo = Tipo::Perfil;
    // The cast comes first so that the product, 3456000000, is made in 64 bits. In int it would
    // overflow.
    escolha.tempoPerfil = int64_t(40) * 86400 * 1000;
    EXPECT_EQ(escreve(ModoSaidaSerie::Tabela), kNpv);
    EXPECT_NEAR(tabela("U")[4], uNivel(n - 1, 4), 1e-12);

    escolha.tipo = Tipo::Profundidade;
    escolha.profundidade = 0.5;
    args.tempoFinal = 39 * 86400; // ends with the first row at or past it
    // Day 39 is row 39 × 144 = 5616, and counting row 0 makes 5617 rows.
    EXPECT_EQ(escreve(ModoSaidaSerie::Tabela), 39 * 144 + 1);
    EXPECT_NEAR(tabela("U").back(), uNivel(39 * 144, 1), 1e-12);
}

TEST_F(Series3D, BedChangeIsTakenByTime)
{
    gravaEstacao(1, 1, 4, 600);
    // One value every 1200 s from time 0. The rows at 0, 600, 1200 and 1800 s get 0, 0.1
    // (halfway), 0.2 and 0.2, the last value being held, and the change adds to the 2 m depth.
    ctx.seriesFundoEstacao = [](int) { return std::vector<SerieFundoEstacao>{{0, 1200, {0.0, 0.2}}}; };
    escolha.tipo = Tipo::Nivel;
    escreve(ModoSaidaSerie::Planilha);
    std::vector<QString> colunas;
    for (const QString& l : lerLinhas(saida()).mid(1))
        colunas.push_back(l.split(',')[8]);
    EXPECT_EQ(colunas, (std::vector<QString>{"2.000000E+00", "2.100000E+00", "2.200000E+00", "2.200000E+00"}));
}

TEST_F(Series3D, ListFormWritesAPointInEveryLocale)
{
    FormatoBrasileiro br;
    gravaEstacao(1, 1, 2, 1.5);
    escolha.tipo = Tipo::Nivel;
    escolha.nivel = 1;
    escreve(ModoSaidaSerie::Lista);
    // Time, U and V separated by tabs, with no header. Level 1 gives 0.8 and then 0.8001.
    EXPECT_EQ(lerLinhas(saida()), (QStringList{"0\t0.8\t0", "1.5\t0.8001\t0"}));
}

TEST_F(Series3D, UnreadableStationFileNamesTheFile)
{
    gravaEstacao(1, 1, 2, 600);
    // The file is removed after it was written, so the station is still listed and the failure
    // comes from reading its results.
    QFile::remove(caminho(NomeArquivoEstacao(2, 1)));
    try {
        escreve(ModoSaidaSerie::Tabela);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Não foi possivel ler os resultados da estação. Verifique o arquivo " +
                                                   caminho(NomeArquivoEstacao(2, 1)) + ".");
    }
}

TEST_F(Series3D, ProfileTimeFromTheComboText)
{
    FormatoBrasileiro br;
    const double inicio = corvane::daysFromDateTime(QDateTime(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(TempoPerfilMilissegundos("3600,000", 0, inicio), 3600000);
    EXPECT_EQ(TempoPerfilMilissegundos("1,5", 1, inicio), 5400000);
    // 40 days in milliseconds exceed 32 bits, hence the 64-bit expected value.
    EXPECT_EQ(TempoPerfilMilissegundos("40,00", 2, inicio), int64_t(3456000000));
    // A date counts from `inicio`: one day and 6 h 30 min later is 30.5 hours.
    EXPECT_EQ(TempoPerfilMilissegundos("02/01/2023 06:30", 3, inicio), int64_t(30.5 * 3600000));
    EXPECT_ANY_THROW(TempoPerfilMilissegundos("xx/01/2023 06:30", 3, inicio));
}

} // namespace
