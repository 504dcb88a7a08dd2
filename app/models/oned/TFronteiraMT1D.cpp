/*
 * Loads the concentrations imposed at one boundary of a transport model and brings them to the
 * model time. Construction reads the distribution kind and interval of each substance, then the
 * constants per section, then the series, which needs the kinds already known. For a variable
 * substance CalculaQtdInformacoes has to run before Recupera, because the sample window advances
 * only up to the count it leaves in fNumMaxInf. Recupera slides three samples along the series, or
 * copies node values from the 2DH solution, and leaves the result in fValor; a permanent substance
 * keeps the values loaded at construction.
 */
#include "TFronteiraMT1D.h"

#include "Controles1D.h"

#include "ColunasSubstancia1D.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TModTransporte1D.h"
#include "TdmKqz.h"

#include <algorithm>
#include <map>

namespace {

// Takes the null pointer of an absent column as well as a null value; both read as 0.
double valorOuZero(const TField* f)
{
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

// Codes in ISubst start at 1 and the column table at 0, so code 3 is ordinal 2.
int ordinalDe(int codigo)
{
    return codigo - 1;
}

} // namespace

QString NomeFronteira1D(TTipoFronteira1D t)
{
    switch (t) {
    case TTipoFronteira1D::Montante:
        return QStringLiteral("Montante");
    case TTipoFronteira1D::Aberta:
        return QStringLiteral("Aberta");
    case TTipoFronteira1D::Lateral:
        break;
    }
    // Lateral leaves the switch by its break, so the function returns a name on every path.
    return QStringLiteral("Lateral");
}

TFronteiraMT1D::TFronteiraMT1D(TModTransporte1D& modTransp1D, TTipoFronteira1D tipo)
    : fTipo(tipo), fmodTransp(modTransp1D), fNumSecoes(modTransp1D.NumSecoes())
{
    leDistribuicoes();
    leValores();
    leSeries();
}

void TFronteiraMT1D::leDistribuicoes()
{
    const auto& subst = fmodTransp.ISubst();
    const std::size_t n = subst.size();
    fIntervaloTempo.assign(n, 0.0);
    fTipoDist.assign(n, Permanente);
    fPassoTempo.assign(n, 0);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT * FROM FRONTEIRA1D WHERE MT1ID=:MT1ID AND FR1TIPO=:FR1TIPO"));
    q.SetParam(QStringLiteral("MT1ID"), fmodTransp.id(), ftInteger);
    q.SetParam(QStringLiteral("FR1TIPO"), static_cast<int>(fTipo), ftInteger);
    q.Open();
    // Without a row the defaults above stand: permanent kind and interval 0, unless the coupling
    // test below changes the kind.
    const bool temLinha = !q.IsEmpty();
    for (std::size_t i = 0; i < n; ++i) {
        const TColunasSubstancia1D& c = ColunasSubstancia1D(ordinalDe(subst[i]));
        if (temLinha) {
            fTipoDist[i] = static_cast<uint8_t>(valorOuZero(q.FindField(QString::fromLatin1(c.distribuicao))));
            fIntervaloTempo[i] = valorOuZero(q.FindField(QString::fromLatin1(c.intervalo)));
        }
        // In a coupled model the open boundary takes its values from the 2D side, whatever kind
        // the row gives.
        if (fmodTransp.acoplado2D() && fTipo == TTipoFronteira1D::Aberta)
            fTipoDist[i] = Acoplada;
    }
}

void TFronteiraMT1D::leValores()
{
    const auto& subst = fmodTransp.ISubst();
    const std::size_t n = subst.size(), N = static_cast<std::size_t>(fNumSecoes);
    // The hydrodynamic model id is tested in the ON clause, not in WHERE, so a section without a
    // lateral inflow row still comes back, with a null flow that reads as 0.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT C.*,F.FLTVAZAO FROM CONDFRONTEIRASORVEL C LEFT JOIN FRONTLATERALPRADUN F ON "
                                 "(C.SE1ID=F.SE1ID AND F.MH1ID=:MH1ID) WHERE C.MT1ID = :MT1ID AND C.FR1TIPO=:FR1TIPO "
                                 "ORDER BY C.SE1ID"));
    q.SetParam(QStringLiteral("MH1ID"), fmodTransp.Kelvra() ? fmodTransp.Kelvra()->id() : 0, ftInteger);
    q.SetParam(QStringLiteral("MT1ID"), fmodTransp.id(), ftInteger);
    q.SetParam(QStringLiteral("FR1TIPO"), static_cast<int>(fTipo), ftInteger);
    q.Open();
    fNumValores = q.RecordCount();
    fValor.assign(n, std::vector<double>(N, 0.0));
    fValorCte = fValor;
    fPosicao.assign(static_cast<std::size_t>(fNumValores), 0);
    fTempoTransicao.assign(static_cast<std::size_t>(fNumValores), 0.0);
    if (fTipo == TTipoFronteira1D::Lateral)
        fVazao.assign(N, 0.0);
    fValT1.assign(n, {});
    fValT2.assign(n, {});
    fValT3.assign(n, {});
    const TSecoes* sec = fmodTransp.Secoes();
    // j advances on skipped rows too, which keeps fPosicao and fTempoTransicao aligned with the
    // query's SE1ID order.
    for (int j = 0; !q.Eof(); q.Next(), ++j) {
        const int p =
            sec ? sec->BuscaPosicao(static_cast<int32_t>(q.FieldByName(col::SECAO1D::SE1ID).AsInteger())) : -1;
        fmodTransp.TestaCondicao1D(
            p < 0, kControlesTransporte1D(50), 50,
            QStringLiteral("A condição de fronteira de %1 esta inconsistente.").arg(NomeFronteira1D(fTipo)));
        if (p < 0)
            continue; // a failure already recorded lets the check pass
        const auto up = static_cast<std::size_t>(p);
        fPosicao[static_cast<std::size_t>(j)] = p;
        for (std::size_t k = 0; k < n; ++k) {
            const TColunasSubstancia1D& c = ColunasSubstancia1D(ordinalDe(subst[k]));
            // fValor starts equal to the constant, and Recupera leaves it so for a permanent
            // substance; fValorCte stays untouched as the base to which a series is added.
            fValorCte[k][up] = fValor[k][up] = valorOuZero(q.FindField(QString::fromLatin1(c.constante)));
        }
        if (fTipo == TTipoFronteira1D::Lateral)
            fVazao[up] = valorOuZero(q.FindField(QStringLiteral("FLTVAZAO")));
        fTempoTransicao[static_cast<std::size_t>(j)] = valorOuZero(q.FindField(QStringLiteral("CT1TEMPOTRANSICAO")));
    }
}

// The series of every substance of kind 1, read in the window thread so
// that the run reads no database.
void TFronteiraMT1D::leSeries()
{
    const auto& subst = fmodTransp.ISubst();
    fSerie.assign(subst.size(), {});
    for (std::size_t i = 0; i < subst.size(); ++i) {
        if (fTipoDist[i] != Variavel)
            continue;
        const QString coluna = QString::fromLatin1(ColunasSubstancia1D(ordinalDe(subst[i])).serie);
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT CFVPASSOTEMPO, %1 FROM CONDFRONTSORVELVARTEMPO WHERE MT1ID=:MT1ID AND "
                                     "FR1TIPO=:FR1TIPO ORDER BY CFVPASSOTEMPO, SE1ID")
                          .arg(coluna));
        q.SetParam(QStringLiteral("MT1ID"), fmodTransp.id(), ftInteger);
        q.SetParam(QStringLiteral("FR1TIPO"), static_cast<int>(fTipo), ftInteger);
        q.Open();
        auto& serie = fSerie[i];
        for (; !q.Eof(); q.Next()) {
            const int passo = q.Fields(0).AsInteger();
            // Steps count from 1 and are stored at index step - 1, so a lower number has no slot.
            if (passo < 1)
                continue;
            // A jump in the step numbers leaves empty steps in between; lePasso then gets no new
            // sample from them.
            if (serie.size() < static_cast<std::size_t>(passo))
                serie.resize(static_cast<std::size_t>(passo));
            // The query sorts by step and then by SE1ID, so each step holds its values in section
            // order. Recupera pairs value m with fPosicao[m], which follows the same order;
            // changing either ORDER BY breaks the pairing.
            serie[static_cast<std::size_t>(passo) - 1].push_back(q.Fields(1).IsNull() ? 0.0 : q.Fields(1).AsFloat());
        }
    }
}

// Takes the smallest count over the sections, so counts of 10 and 8 give 8. Null values are not
// counted, and with no rows the result is 0. fNumMaxInf holds the count of the last variable
// substance asked for, and that is the one ExistemValoresSuficientes compares with.
void TFronteiraMT1D::CalculaQtdInformacoes(int tipo, double)
{
    const auto i = static_cast<std::size_t>(fmodTransp.IndiceSubstancia(tipo));
    // A negative index becomes a huge size_t, so the size test covers it as well.
    if (i >= fTipoDist.size() || fTipoDist[i] != Variavel)
        return;
    const QString coluna = QString::fromLatin1(ColunasSubstancia1D(tipo).serie);
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT SE1ID,COUNT(%1) FROM CONDFRONTSORVELVARTEMPO WHERE "
                                                       "MT1ID=:MT1ID AND FR1TIPO=:FR1TIPO AND %1 IS NOT NULL GROUP BY "
                                                       "SE1ID")
                                            .arg(coluna));
    q.SetParam(QStringLiteral("MT1ID"), fmodTransp.id(), ftInteger);
    q.SetParam(QStringLiteral("FR1TIPO"), static_cast<int>(fTipo), ftInteger);
    q.Open();
    fNumMaxInf = 0;
    for (bool primeiro = true; !q.Eof(); q.Next(), primeiro = false) {
        const int c = q.Fields(1).AsInteger();
        fNumMaxInf = primeiro ? c : std::min(fNumMaxInf, c);
    }
}

// Step k of a series stands for the model's initial time + (k - 1) intervals.
bool TFronteiraMT1D::ExistemValoresSuficientes(int tipo, double tempoSimulacao) const
{
    const auto i = static_cast<std::size_t>(fmodTransp.IndiceSubstancia(tipo));
    if (i >= fTipoDist.size() || fTipoDist[i] != Variavel)
        return true;
    // With 5 steps and an interval of 600 the last value lies 2400 after the initial time; 1e-6
    // absorbs rounding.
    return tempoSimulacao <= fmodTransp.TempoInicialModelo() + (fNumMaxInf - 1) * fIntervaloTempo[i] + 1e-6;
}

bool TFronteiraMT1D::temTipoAcoplamento() const
{
    return std::find(fTipoDist.begin(), fTipoDist.end(), Acoplada) != fTipoDist.end();
}

// Shifts the three samples of substance i and takes series step fPassoTempo + 1.
void TFronteiraMT1D::lePasso(int i)
{
    const auto ui = static_cast<std::size_t>(i);
    const int32_t passo = ++fPassoTempo[ui];
    const auto& serie = fSerie[ui];
    // Past the end, or in a step with fewer values, C keeps its old value: samples 4, 6, 9 become
    // 6, 9, 9.
    const std::vector<double>* linha = passo >= 1 && static_cast<std::size_t>(passo) <= serie.size()
                                           ? &serie[static_cast<std::size_t>(passo) - 1]
                                           : nullptr;
    auto &A = fValT1[ui], &B = fValT2[ui], &C = fValT3[ui];
    for (std::size_t m = 0; m < A.size(); ++m) {
        // A is overwritten before B and B before C; in another order a sample would be lost before
        // it is shifted.
        A[m] = B[m];
        B[m] = C[m];
        if (linha && m < linha->size())
            C[m] = (*linha)[m];
    }
}

// The window only moves forward, so the calls for one substance need times that do not decrease.
void TFronteiraMT1D::Recupera(const TModTransporte1D& modTransp1D, double tempoModelo, int subst,
                              const TAcoplamento1D* acp, const double* conc, int numNos)
{
    const int i = modTransp1D.IndiceSubstancia(subst);
    const auto ui = static_cast<std::size_t>(i);
    if (ui >= fTipoDist.size())
        return;
    const double dt = fIntervaloTempo[ui];
    if (fTipoDist[ui] == Variavel) {
        // The first call seeks the place in the series. With dt 600 and 1500 elapsed the quotient
        // is 2; the two opening reads take steps 3 and 4 and the loop takes step 5, which leaves
        // samples at 1200, 1800 and 2400.
        if (fPassoTempo[ui] == 0 && dt > 0) {
            fPassoTempo[ui] = static_cast<int32_t>((tempoModelo - modTransp1D.TempoInicialModelo()) / dt);
            // Near the end the seek moves back so that three steps are left to read: with 10 steps
            // it starts at 7 at the latest.
            if (fPassoTempo[ui] + 3 > fNumMaxInf)
                fPassoTempo[ui] = std::max(0, fNumMaxInf - 3);
        }
        // Empty samples mark a window not yet read. Its width is that of the longest step, and two
        // reads fill B and C; the loop below brings the third sample.
        if (fValT1[ui].empty()) {
            std::size_t M = 0;
            for (const auto& passo : fSerie[ui])
                M = std::max(M, passo.size());
            fValT1[ui].assign(M, 0.0);
            fValT2[ui].assign(M, 0.0);
            fValT3[ui].assign(M, 0.0);
            lePasso(i);
            lePasso(i);
        }
        // Time of the oldest sample, A: step fPassoTempo is C, two intervals later.
        double t0 = dt * (fPassoTempo[ui] - 3) + modTransp1D.TempoInicialModelo();
        // A model step longer than the interval reads as many steps as it needs.
        while (tempoModelo >= t0 + dt - 1e-9 && fPassoTempo[ui] < fNumMaxInf && dt > 0) {
            lePasso(i);
            t0 += dt;
        }
        const double tau = tempoModelo - t0;
        const auto& A = fValT1[ui];
        const auto& B = fValT2[ui];
        const auto& C = fValT3[ui];
        for (std::size_t m = 0; m < A.size() && m < fPosicao.size(); ++m) {
            const auto p = static_cast<std::size_t>(fPosicao[m]);
            // Parabola through A, B and C at tau = 0, dt and 2 dt; without an interval A stands
            // alone.
            double v = A[m];
            if (dt > 0)
                v += (-3 * A[m] + 4 * B[m] - C[m]) / (2 * dt) * tau +
                     (A[m] - 2 * B[m] + C[m]) / (2 * dt * dt) * tau * tau;
            // The parabola can leave the range of its samples: 10, 10, 0 gives 11.25 at half an
            // interval, cut back to 10.
            v = std::clamp(v, std::min({A[m], B[m], C[m]}), std::max({A[m], B[m], C[m]}));
            fValor[ui][p] = v + fValorCte[ui][p];
        }
    } else if (fTipoDist[ui] == Acoplada && acp && conc) {
        // conc holds one block of numNos values per ordinal, and nodes count from 1: ordinal 2
        // with 100 nodes and central node 5 reads index 204. Ordinal 12 reads from the first
        // block.
        const std::size_t desloc = subst == 12 ? 0 : static_cast<std::size_t>(subst) * static_cast<std::size_t>(numNos);
        for (std::size_t e = 0; e < acp->secao.size() && e < acp->noCentral.size(); ++e) {
            const auto p = static_cast<std::size_t>(acp->secao[e]);
            // A position outside the network is skipped. Unlike a series value, the coupled one
            // replaces the constant instead of being added to it.
            if (p < fValor[ui].size())
                fValor[ui][p] = conc[static_cast<std::size_t>(acp->noCentral[e] - 1) + desloc];
        }
    }
}
