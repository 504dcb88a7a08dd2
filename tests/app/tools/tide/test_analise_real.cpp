// End to end with the real engines: 30 days at 10 minutes predicted for a
// station of seven constituents, written as a text file, imported, analysed,
// copied to a prediction station and predicted again from the copied
// constants and the analysed mean level: the heights agree within 1 mm.
#include "AnaliseMare.h"
#include "CopiaConstantesPrevisao.h"
#include "DadosMare.h"
#include "EngineBindings.h"
#include "ImportaMedicoesMare.h"
#include "ModelEngines.h"
#include "TADOQueryZv.h"
#include "TideFixture.h"
#include "previsao.h"

#include <QFile>

#include <cmath>

using namespace tidetest;

namespace {

struct Constante {
    int32_t numero;
    double amp, fase;
};

constexpr double kLat = -22.9;
constexpr double kIntervalo = 10;
constexpr int kDias = 30;

// Heights every 10 minutes over 30 days from 1 March 2021 00:00 (the last
// at 31 March 00:00) of the constants given.
std::vector<double> preve(const std::vector<Constante>& cs, std::vector<int32_t>& dias, std::vector<double>& horas)
{
    TabReal freq, semi, ph, ampsat, coef;
    TabInt kontab, par, konall, konco, num, ii, jj, kk, ll, mm, nn, nj, ldel, mdel, ndel, ir;
    int32_t mtot, ntotal, ncar, ntidal, nsat;
    LeConstituintesMare(mtot, ntotal, ncar, ntidal, nsat, freq, semi, ph, ampsat, coef, kontab, par, konall, konco, num,
                        ii, jj, kk, ll, mm, nn, nj, ldel, mdel, ndel, ir);
    const int n = kDias * 144 + 1;
    std::vector<double> h(static_cast<size_t>(n)), f(static_cast<size_t>(ntotal));
    dias.assign(size_t(n), 0);
    horas.assign(size_t(n), 0);
    std::vector<int32_t> kon;
    std::vector<double> amp, g;
    for (const Constante& c : cs) {
        kon.push_back(c.numero);
        amp.push_back(c.amp);
        g.push_back(c.fase);
    }
    int32_t ext = 0;
    PrevisaoArgs a{};
    a.ntotal = ntotal;
    a.ntidal = ntidal;
    a.nsat = nsat;
    a.ncar = ncar;
    a.M = int32_t(kon.size());
    a.AnoIniAlt = a.AnoIniExt = 2021;
    a.mesIniAlt = a.mesIniExt = 3;
    a.diaIniAlt = a.diaIniExt = 1;
    a.adjt = 0;
    a.maxreg = n;
    a.NRegExt = &ext;
    a.lat = kLat;
    a.DTALT = kIntervalo;
    a.DTEXT = 0;
    a.MinIniAlt = 0;
    a.MinFimAlt = kDias * 1440 + kIntervalo;
    a.minFimExt = 0;
    a.ii = ii.data();
    a.jj = jj.data();
    a.kk = kk.data();
    a.ll = ll.data();
    a.mm = mm.data();
    a.nn = nn.data();
    a.nj = nj.data();
    a.ldel = ldel.data();
    a.mdel = mdel.data();
    a.ndel = ndel.data();
    a.ir = ir.data();
    a.DATE = dias.data();
    a.freq = f.data();
    a.semi = semi.data();
    a.ampsat = ampsat.data();
    a.ph = ph.data();
    a.coef = coef.data();
    a.amp = amp.data();
    a.G = g.data();
    a.HGTK = h.data();
    a.TIME = horas.data();
    a.konall = konall.data();
    a.konco = konco.data();
    a.kon = kon.data();
    EXPECT_EQ(a.callWith(PREVISAO), PREVISAO_OK);
    return h;
}

class AnaliseReal : public TideBase {
protected:
    void SetUp() override
    {
        TideBase::SetUp();
        tabelas_.analise.ANALISE = &ANALISE;
        setModelEngines(&tabelas_);
        FormatSettings().DecimalSeparator = QLatin1Char('.');
        FormatSettings().DateSeparator = QLatin1Char('/');
        FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    }
    corvane::EngineBindings tabelas_;
};

TEST_F(AnaliseReal, AnalysedConstantsPredictTheOriginalSeriesAgain)
{
    const std::vector<Constante> estacao = {{216, 0.8, 0},  {42, 0.6, 120}, {49, 0.25, 150}, {37, 0.12, 100},
                                            {18, 0.08, 60}, {11, 0.06, 80}, {76, 0.03, 200}};
    std::vector<int32_t> dias;
    std::vector<double> horas;
    const std::vector<double> original = preve(estacao, dias, horas);
    // The series as a measured record: "dd/mm/yyyy hh:mm level".
    QStringList linhas{"# série prevista"};
    for (size_t k = 0; k < original.size(); ++k) {
        const QDateTime t = QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC)
                                .addDays(dias[k] - 693960)
                                .addSecs(qRound64(horas[k] * 3600));
        linhas << t.toString("dd/MM/yyyy HH:mm") + QStringLiteral(" %1").arg(original[k], 0, 'f', 6);
    }
    QFile arquivo(dir_.path("medido.txt"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(linhas.join('\n').toUtf8());
    arquivo.close();

    novaAnalise(10, QDate(2021, 3, 1), 0, QDate(2021, 3, 31), 0, kIntervalo);
    ImportaMedicoesMare(10, linhas, false);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MEDICOES_MARE WHERE ANMID=10").toInt(), int(original.size()));
    EXPECT_EQ(ExecutaAnaliseMare(10, false), "Analise concluída. ");
    const double nivelMedio = valor("SELECT ANMNIVELMEDIO FROM ANALISEMARE WHERE ANMID=10").toDouble();
    EXPECT_NEAR(nivelMedio, 0.8, 1e-4);
    EXPECT_NEAR(valor("SELECT RAMAMPLITUDE FROM RESULANALISEMARE WHERE ANMID=10 AND RAMCONSTANTE=42").toDouble(), 0.6,
                1e-4);

    EXPECT_EQ(CopiaConstantesPrevisao(10, {}), "Cópia concluída com sucesso.");
    exec(QStringLiteral("UPDATE PREVISAOMARE SET PRMNIVELMEDIO=%1").arg(nivelMedio, 0, 'g', 17));
    TADOQueryZv q(&module_->bdKqzADO,
                  "SELECT C.NCMNUMERO, C.CDAAMPLITUDE, C.CDAFASE, P.PRMNIVELMEDIO FROM CONSTANTESDAPREVISAO C, "
                  "PREVISAOMARE P WHERE C.PRMID=P.PRMID");
    q.Open();
    std::vector<Constante> copiadas;
    double z0 = 0;
    for (; !q.Eof(); q.Next()) {
        copiadas.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat()});
        z0 = q.Fields(3).AsFloat();
    }
    ASSERT_GE(copiadas.size(), 6u);
    copiadas.push_back({216, z0, 0});
    const std::vector<double> denovo = preve(copiadas, dias, horas);
    double pior = 0;
    for (size_t k = 0; k < original.size(); ++k)
        pior = std::max(pior, std::abs(denovo[k] - original[k]));
    EXPECT_LT(pior, 0.001);
}

} // namespace
