#include "PrevMare.h"

#include "DadosMare.h"
#include "ModelEngines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

TPrevMare::TPrevMare(const TConstanteMare& CteMare, const QDate& dataInicial, int NN1, double lat, double dt,
                     double TEMPOINICIOSIMULACAO, double TEMPOREINICIO, double tempoFinal)
    : fcteMare(CteMare)
{
    const int ntc = CteMare.ntc;
    twoc.assign(ntc, 0.0);
    sig.assign(ntc, 0.0);
    indx.assign(ntc, 0);
    fNumPontos = std::max(NN1, 0);
    ch.assign(static_cast<std::size_t>(fNumPontos) * ntc, 0.0);
    chp.assign(ch.size(), 0.0);
    fLatitude = lat;
    fpassoTempoModelo = dt;
    fTEMPOINICIOSIMULACAO = TEMPOINICIOSIMULACAO;
    fTempoReinicio = TEMPOREINICIO;
    ftempoFinal = tempoFinal;

    const TDadosMare& d = DadosMare();
    fFreq = d.freqKonall;
    for (int i = 0; i < ntc; ++i) {
        const auto it = std::find(d.konall.begin(), d.konall.end(), CteMare.kon[i]);
        if (it == d.konall.end())
            continue;
        const auto j = it - d.konall.begin();
        indx[i] = static_cast<int32_t>(j + 1);
        sig[i] = d.freqKonall[j];
    }
    fTime = TEMPOINICIOSIMULACAO;
    IYY0 = dataInicial.year();
    IMM0 = dataInicial.month();
    IDD0 = dataInicial.day();
}

int32_t TPrevMare::chamaMONTACHD(double tempo, double passo, const std::vector<double>& phabv1)
{
    const TDadosMare& d = DadosMare();
    const TConstanteMare& c = fcteMare;
    return modelEngines().kelvra.MONTACHD(
        // station phases and amplitudes; frequencies and tables of the constituent set
        c.pha.data(), c.amp.data(), fFreq.data(), d.ampsat.data(), d.ph.data(), d.coef.data(), d.semi.data(),
        // terms, point offsets, recurrence factors and frequencies
        ch.data(), chp.data(), phabv1.data(), twoc.data(), sig.data(),
        // station and table codes, components, Doodson numbers, satellites; positions
        c.kon.data(), d.konall.data(), d.konco.data(), d.ii.data(), d.jj.data(), d.kk.data(), d.ll.data(), d.mm.data(),
        d.nn.data(), d.nj.data(), d.ldel.data(), d.mdel.data(), d.ndel.data(), d.ir.data(), indx.data(),
        // latitude and times
        fLatitude, tempo, passo, fTEMPOINICIOSIMULACAO, fTempoReinicio, ftempoFinal,
        // counts
        c.ntc, d.ntotal, d.ntidal, d.nsat, d.ncar, static_cast<int32_t>(phabv1.size()),
        // reference date and the month of the last build
        IDD0, IMM0, IYY0, &IMMP);
}

// The set-up builds the terms at one step before the simulation start and,
// called exactly at the restart time of a continued run, marches them there by
// whole steps; the time of ch follows the same rule as the engine.
void TPrevMare::montaNoReinicio(double tempo, double passo, const std::vector<double>& phabv1)
{
    fMontado = chamaMONTACHD(tempo, passo, phabv1) == 0;
    fPassoRecorrencia = passo;
    fPassos = 0;
    const double inicio = fTEMPOINICIOSIMULACAO;
    if (inicio == fTempoReinicio) {
        fTempoBase = tempo - passo;
        return;
    }
    const double N = (tempo - inicio) / 3600.0;
    const double dth = passo / 3600.0;
    long marcha = 0;
    if (tempo == fTempoReinicio && N > 0 && dth > 0)
        marcha = static_cast<long>(std::ceil(N / dth - 1e-6));
    fTempoBase = inicio + static_cast<double>(marcha) * passo - passo;
}

// Forward: ch := twoc·ch − chp; backward, the same recurrence solved for the
// older term: chp := twoc·chp − ch.
void TPrevMare::move(long passos)
{
    const std::size_t n = static_cast<std::size_t>(fNumPontos);
    const bool forward = passos > 0;
    for (long s = 0; s < std::labs(passos); ++s)
        for (std::size_t k = 0; k < ch.size(); ++k) {
            double& newer = forward ? ch[k] : chp[k];
            double& older = forward ? chp[k] : ch[k];
            const double next = twoc[k / n] * newer - older;
            older = newer;
            newer = next;
        }
    fPassos += passos;
}

// A term x(t) = A·cos(ωt + φ) known at t and t − Δ is, at t + τ,
// [x(t)·sin(ω(Δ + τ)) − x(t − Δ)·sin(ωτ)] / sin(ωΔ); a constituent too slow
// for that quotient is carried on by its chord.
void TPrevMare::soma(double tau, std::vector<double>& Nivel) const
{
    const std::size_t n = static_cast<std::size_t>(fNumPontos);
    const double passo = fPassoRecorrencia;
    for (int j = 0; j < fcteMare.ntc; ++j) {
        const double w = 2 * std::numbers::pi * sig[j] / 3600.0;
        const double s = std::sin(w * passo);
        const bool exato = tau == 0;
        const bool lento = std::fabs(s) < 1e-12;
        const double a = exato || lento ? 1.0 : std::sin(w * (passo + tau)) / s;
        const double b = exato || lento ? 0.0 : std::sin(w * tau) / s;
        for (std::size_t i = 0; i < n; ++i) {
            const double x = ch[i + j * n];
            const double xp = chp[i + j * n];
            Nivel[i] += lento && !exato ? x + (x - xp) * tau / passo : a * x - b * xp;
        }
    }
}

void TPrevMare::Calcula(double tempo, double /*PassoTempoExec*/, const std::vector<double>& phabv1,
                        std::vector<double>& Nivel)
{
    const int n = static_cast<int>(phabv1.size());
    Nivel.assign(n, 0.0);
    const double passo = fpassoTempoModelo;
    if (fcteMare.ntc == 0 || n == 0 || passo <= 0)
        return;
    if (n != fNumPontos) {
        fNumPontos = n;
        ch.assign(static_cast<std::size_t>(n) * fcteMare.ntc, 0.0);
        chp.assign(ch.size(), 0.0);
        fMontado = false;
    }
    if (fMontado && fPassoRecorrencia != passo)
        fMontado = false;

    if (std::fabs(tempo - fTempoReinicio) < 0.001) {
        montaNoReinicio(tempo, passo, phabv1);
    } else {
        if (!fMontado)
            montaNoReinicio(fTempoReinicio, passo, phabv1);
        const int32_t mesAnterior = IMMP;
        if (!fMontado || chamaMONTACHD(tempo, passo, phabv1) != 0) {
            fMontado = false;
            return;
        }
        if (IMMP != mesAnterior) { // rebuilt for a new month: ch is at tempo − Δ
            fTempoBase = tempo - passo;
            fPassos = 0;
        }
    }
    if (!fMontado)
        return;

    const long k = static_cast<long>(std::floor((tempo - TempoTermos()) / passo + 1e-6));
    move(k);
    double tau = tempo - TempoTermos();
    if (std::fabs(tau) < 1e-6 * passo)
        tau = 0;
    soma(tau, Nivel);
    fTime = tempo;
}

void TPrevMare::MontaConstituintes(double passoTempo, const std::vector<double>& phabv1)
{
    const int n = static_cast<int>(phabv1.size());
    if (fcteMare.ntc == 0 || n == 0)
        return;
    if (n != fNumPontos) {
        fNumPontos = n;
        ch.assign(static_cast<std::size_t>(n) * fcteMare.ntc, 0.0);
        chp.assign(ch.size(), 0.0);
    }
    montaNoReinicio(fTempoReinicio, passoTempo, phabv1);
}
