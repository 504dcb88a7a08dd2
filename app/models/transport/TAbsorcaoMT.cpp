/*
 * Supplies the concentrations of the absorption node groups of a transport model. The constructor
 * reads groups and nodes and fills the constant concentrations once; Recupera then updates the
 * groups of type 1 at each requested time from a window of three stored steps, CONC1 to CONC3,
 * which LeProximoPasso moves forward only. CONCABS is laid out by substance and then node, the
 * window levels by group and then substance.
 */
#include "TAbsorcaoMT.h"

#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TAbsorcao.h"
#include "TConsultaAmostra.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <algorithm>
#include <cmath>

namespace {

// The concentration columns of a group row after its first five fields, and
// of a series row: salinity, temperature, ammonia, nitrate, zooplankton,
// organic nitrogen, inorganic and organic phosphorus, BOD, dissolved oxygen
// and chlorophyll. A substance beyond them gets nothing.
int32_t Colunas(int32_t numSubstancias)
{
    return std::min(numSubstancias, TAbsorcaoMT::kColunas);
}

} // namespace

TAbsorcaoMT::TAbsorcaoMT(int32_t mt2id, int32_t numSubstancias, double intTempo)
    : intervalo(intTempo), fNumSubstancias(std::max(numSubstancias, 0))
{
    TADOQueryZv contagem(
        &ProjectConnection(),
        QStringLiteral("SELECT GA.GRAID,COUNT(CVGPASSOTEMPO) FROM GRUPOABSORCAOMT GA,CONCVARGRUPOABSMT "
                       "CA WHERE GA.GRAID=CA.GRAID AND GA.MT2ID=%1 GROUP BY GA.GRAID")
            .arg(mt2id));
    contagem.Open();
    // The smallest step count among the groups that have stored steps limits them all: counts of
    // 12 and 9 give 9. The large start value only serves the minimum, and without rows the limit
    // is 0.
    fNumMaxInf = contagem.RecordCount() == 0 ? 0 : 1000000000;
    for (int r = 0; r < contagem.RecordCount(); ++r)
        fNumMaxInf = std::min(fNumMaxInf, contagem.valueAt(r, 1).toInt());

    TADOQueryZv nos(&ProjectConnection(),
                    QStringLiteral("SELECT N.GRAID,NGQNO, NGQCOEFICIENTE,GRATIPOABSORCAO,GRATITULO, GRASALINIDADE,"
                                   "GRATEMPERATURA,GRAAMONIA,GRANITRATO,GRAZOOPLANCTON,GRANITROGENIOORG,"
                                   "GRAFOSFINORGANICO,GRAFOSFORGANICO,GRADBO,GRAOD,GRACLOROFILA FROM "
                                   "NOSGRUPOABSORCAOMT N, GRUPOABSORCAOMT G WHERE N.GRAID=G.GRAID AND G.MT2ID=%1 "
                                   "ORDER BY N.GRAID ")
                        .arg(mt2id));
    nos.Open();
    fNumNos = nos.RecordCount();
    const auto n = static_cast<size_t>(fNumNos);
    LISTA.assign(n, 0);
    COEFABSOR.assign(n, -1.0);
    CONCABS.assign(n * static_cast<size_t>(fNumSubstancias), 0.0);
    for (int r = 0; r < fNumNos; ++r) {
        const auto campo = [&](int c) { return nos.valueAt(r, c); };
        const int32_t graid = campo(0).toInt();
        // The query's order by GRAID is what makes this work: a changed id opens a new group. Rows
        // with ids 5, 5, 8 give two groups with NNAG 2 and 1, and the nodes of a group stay
        // contiguous in LISTA and CONCABS.
        if (GRAID.empty() || GRAID.back() != graid) {
            GRAID.push_back(graid);
            NNAG.push_back(0);
            TIPOABS.push_back(campo(3).toInt());
            Titulo.push_back(campo(4).toString());
        }
        ++NNAG.back();
        const auto i = static_cast<size_t>(r);
        LISTA[i] = campo(1).toInt();
        // A null coefficient keeps the -1 set above, which tells it apart from a stored 0.
        if (!campo(2).isNull())
            COEFABSOR[i] = campo(2).toDouble();
        // Only type 0 takes its concentrations from the group row; the others keep 0 here.
        if (TIPOABS.back() == 0)
            for (int32_t k = 0; k < Colunas(fNumSubstancias); ++k)
                CONCABS[static_cast<size_t>(k) * n + i] = campo(5 + k).toDouble();
    }
    fNumGrupos = static_cast<int32_t>(GRAID.size());
    intervaloTempo.assign(static_cast<size_t>(fNumGrupos), intervalo);
    const size_t niveis = static_cast<size_t>(fNumGrupos) * static_cast<size_t>(fNumSubstancias);
    CONC1.assign(niveis, 0.0);
    CONC2.assign(niveis, 0.0);
    CONC3.assign(niveis, 0.0);
    sqlConcAbs = std::make_unique<TConsultaAmostra>(
        ProjectConnection().fileName(),
        QStringLiteral("SELECT CVGCONCSALINIDADE, CVGCONCTEMPERATURA, CVGCONCAMONIA, CVGCONCNITRATO,"
                       "CVGCONCZOOPLANCTON, CVGCONCNITROGENIOORG, CVGCONCFOSFINORG,CVGCONCFOSFORG,  CVGCONCDBO,"
                       "CVGCONCOD, CVGCONCCLOROFILA FROM CONCVARGRUPOABSMT WHERE GRAID=:NO AND "
                       "CVGPASSOTEMPO=:PASSOTEMPO"));
}

TAbsorcaoMT::~TAbsorcaoMT() = default;

// The levels move down one step; a step that is not stored reads as 0.
void TAbsorcaoMT::LeProximoPasso()
{
    ++PassoTempo;
    CONC1 = CONC2;
    CONC2 = CONC3;
    const auto ns = static_cast<size_t>(fNumSubstancias);
    for (size_t g = 0; g < GRAID.size(); ++g) {
        sqlConcAbs->abre(PassoTempo, GRAID[g]);
        const bool tem = sqlConcAbs->proxima();
        for (int32_t k = 0; k < Colunas(fNumSubstancias); ++k)
            CONC3[g * ns + static_cast<size_t>(k)] = tem ? sqlConcAbs->valor(k) : 0.0;
        sqlConcAbs->fecha();
    }
}

void TAbsorcaoMT::Recupera(const TModelo& modTransp, double tempo)
{
    const double d = intervalo;
    const double tIni = modTransp.TempoInicialModelo();
    if (PassoTempo == 0) {
        // Without a positive interval there is no time axis to divide by: PassoTempo stays 0 and
        // CONCABS keeps the constructor's values.
        if (!(d > 0))
            return;
        PassoTempo = static_cast<int32_t>(std::trunc((modTransp.Tempo() - tIni) / d));
        // Leaves room for three reads within the stored steps: with a limit of 10, a start of 8
        // becomes 7 and steps 8, 9 and 10 are read. The max below covers limits under 3.
        if (PassoTempo + 3 > fNumMaxInf)
            PassoTempo = fNumMaxInf - 3;
        PassoTempo = std::max(PassoTempo, 0);
        LeProximoPasso();
        LeProximoPasso();
    }
    // t0 is the time of CONC1, step 1 lying at the initial time. With d = 600 and 2500 elapsed,
    // PassoTempo starts at 4 and two reads make it 6, so t0 is 1800 after the start; the loop then
    // reads step 7, which completes the window, and s becomes 100.
    double t0 = tIni + d * (PassoTempo - 3);
    // A model step longer than the interval never leaves the window behind.
    while (tempo >= t0 + d && PassoTempo < fNumMaxInf) {
        LeProximoPasso();
        t0 += d;
    }
    const double s = tempo - t0;
    const auto n = static_cast<size_t>(fNumNos);
    const auto ns = static_cast<size_t>(fNumSubstancias);
    size_t primeiro = 0;
    for (size_t g = 0; g < GRAID.size(); ++g) {
        const auto nos = static_cast<size_t>(NNAG[g]);
        if (TIPOABS[g] == 1)
            for (int32_t k = 0; k < Colunas(fNumSubstancias); ++k) {
                const size_t j = g * ns + static_cast<size_t>(k);
                const double v = ParabolaAbsorcao(CONC1[j], CONC2[j], CONC3[j], d, s);
                std::fill_n(CONCABS.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(k) * n + primeiro), nos,
                            v);
            }
        // Advances for every type, since the nodes of constant groups also take up places in
        // CONCABS.
        primeiro += nos;
    }
}

void RegistraAbsorcaoMT()
{
    // Until this has run, the factory does not have this class as its absorption builder.
    FabricaAbsorcao::define([](const TCriaAbsorcao& a) -> std::unique_ptr<TAbsorcaoTransporte> {
        return std::make_unique<TAbsorcaoMT>(a.mt2id, a.numSubstancias, a.intTempo);
    });
}
