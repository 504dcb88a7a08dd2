/*
 * Builds a straight rectangular channel in steady flow and runs SORVELMC on it, one substance at a
 * time. The vectors and the fixed settings are filled once; before each call the settings are
 * copied and completed with pointers into the vectors, the time and the substance code. A step
 * calls the routine for the listed substances in order and stops at the first error code.
 * Concentrations are stored column by column, n sections to a column, with code 13 in column 1.
 */
#include "channel_case.h"

namespace sorvel_test {

ChannelCase ChannelCase::straight(int32_t n, double dx, double U)
{
    ChannelCase c;
    c.n = n;
    const auto N = static_cast<std::size_t>(n);
    for (auto* v : {&c.x,    &c.upstream, &c.open, &c.K,     &c.latOld, &c.lat,   &c.qLatOld, &c.qLat, &c.transition,
                    &c.eOld, &c.e,        &c.uOld, &c.u,     &c.qOld,   &c.q,     &c.aOld,    &c.a,    &c.rhOld,
                    &c.rh,   &c.D1,       &c.D,    &c.T0Rio, &c.T0Mar,  &c.C0Rio, &c.C0Mar})
        v->assign(N, 0.0);
    // Twelve columns of n values each, which must agree with fNColunas and fNSecoes below.
    for (auto* v : {&c.cc2, &c.cc1, &c.cc0})
        v->assign(N * 12, 0.0);
    c.df.assign(N * 3, 0.0);
    c.d2f.assign(N * 3, 0.0);
    for (auto* v : {&c.J1, &c.J2, &c.J3, &c.tipo, &c.con1, &c.con2, &c.perfil, &c.perfilInic})
        v->assign(N, 0);
    // Hydraulic radius: area over the wetted perimeter of the bed and two side walls.
    const double area = c.width * c.depth, radius = area / (c.width + 2 * c.depth);
    for (int32_t i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        c.x[k] = (i - 1) * dx;
        // An end section borrows the three-section group of its neighbour: with n = 5, section 1
        // gets 1, 2, 3 and section 5 gets 3, 4, 5. This needs n to be at least 3, or the indices
        // leave the channel.
        const int32_t mid = i == 1 ? 2 : i == n ? n - 1 : i;
        c.J1[k] = mid - 1, c.J2[k] = mid, c.J3[k] = mid + 1;
        c.tipo[k] = i == 1 ? 6 : i == n ? 1 : 2;
        // Each section has two profile points, and perfilInic is the number, counted from 1, of
        // its first: section 3 starts at point 5. The three insertions below must therefore add
        // exactly two values per section.
        c.perfil[k] = 2, c.perfilInic[k] = 2 * i - 1;
        c.dist.insert(c.dist.end(), {0.0, c.width});
        c.bed.insert(c.bed.end(), {-c.depth, -c.depth});
        c.rough.insert(c.rough.end(), {0.05, 0.05});
        // Old and new values are equal, so the flow is steady from the first step.
        c.u[k] = c.uOld[k] = U;
        c.a[k] = c.aOld[k] = area;
        c.q[k] = c.qOld[k] = U * area;
        c.rh[k] = c.rhOld[k] = radius;
    }
    c.substances = {13};
    c.positions = {1};
    SorvelSorvelmcArgs& s = c.args;
    s.fpassoTempoExec = 60.0;
    s.fCmin = 0.0, s.fCmax = 1e30;
    s.fNumPeclet = 1e30, s.fALFA = 1.0;
    s.fmassaEspAgua = 1000.0, s.fTEMP1 = 1.0, s.fRIs = 300.0, s.fTEMP3 = 80.0, s.fFDN = 0.5;
    s.tolConvExec = 1e-12, s.tolPermExec = 1e-12, s.fForcaFiltro = 0.5;
    s.fNColunas = 12, s.fNSecoes = n, s.fNPontos = 2 * n;
    s.fdia = 1, s.fmes = 1, s.fano = 2021, s.fTipoRadiacaoSolar = 2, s.fTipoMet = 1;
    s.fModo = 0, s.fTipoEquacao = 1, s.fnFiltro = 0, s.numTermosExec = 10;
    return c;
}

// Writes the same values to all three matrices, so the column starts without any change in time.
// values must hold at least n entries. Code 13 lies beyond the twelve columns and shares column 1
// with code 1.
void ChannelCase::setColumn(int32_t code, const std::vector<double>& values)
{
    const int32_t col = code == 13 ? 1 : code;
    for (auto* m : {&cc0, &cc1, &cc2})
        for (int32_t i = 0; i < n; ++i)
            (*m)[static_cast<std::size_t>((col - 1) * n + i)] = values[static_cast<std::size_t>(i)];
}

void ChannelCase::setUniform(int32_t code, double value)
{
    setColumn(code, std::vector<double>(static_cast<std::size_t>(n), value));
}

// section counts from 1: with n = 5, code 3 and section 2 give index 2 x 5 + 2 - 1 = 11. The
// reference is into cc0 alone, so writing through it leaves cc1 and cc2 as they were.
double& ChannelCase::conc(int32_t code, int32_t section)
{
    const int32_t col = code == 13 ? 1 : code;
    return cc0[static_cast<std::size_t>((col - 1) * n + section - 1)];
}

// The result points into this object's vectors, so it is valid only while the object lives and
// none of them is reallocated. Building it anew for each call picks up vectors that a test has
// replaced in the meantime.
SorvelSorvelmcArgs ChannelCase::argsFor(int32_t code, bool firstStep)
{
    SorvelSorvelmcArgs s = args;
    s.fX = x.data(), s.fValorMontante = upstream.data(), s.fValorAberta = open.data(), s.fBeta = K.data();
    s.fDistancia = dist.data(), s.fProfundidade = bed.data(), s.fRugosidade = rough.data();
    s.fcc2 = cc2.data(), s.fcc1 = cc1.data(), s.fCC0 = cc0.data();
    s.fValorLatOld = latOld.data(), s.fValorLat = lat.data(), s.fVazaoLatOld = qLatOld.data();
    s.fVazaoLat = qLat.data(), s.fTempoTransicao = transition.data();
    s.fEOld = eOld.data(), s.fE = e.data(), s.fUOld = uOld.data(), s.fU = u.data(), s.fQOld = qOld.data();
    s.fQ = q.data(), s.fAOld = aOld.data(), s.fA = a.data(), s.fRaioHidOld = rhOld.data(), s.fRaioHid = rh.data();
    s._D1 = D1.data(), s._D = D.data(), s._T0Rio = T0Rio.data(), s._T0Mar = T0Mar.data();
    s._C0Rio = C0Rio.data(), s._C0Mar = C0Mar.data(), s._dfidx = df.data(), s._d2fidx2 = d2f.data();
    s.fJ1 = J1.data(), s.fJ2 = J2.data(), s.fJ3 = J3.data(), s.fTipo = tipo.data(), s.fCon1 = con1.data();
    s.fCon2 = con2.data(), s.fPerfil = perfil.data(), s.fPerfilInic = perfilInic.data();
    s.fISubst = substances.data(), s.fPosicaoSubst = positions.data();
    // The time at the end of the step being run: 60 s while stepsDone is still 0.
    s.fTempo = (stepsDone + 1) * s.fpassoTempoExec;
    s.fSubst = code;
    s.fNSubAtivas = static_cast<int32_t>(substances.size());
    s.primeiroPasso = firstStep ? 1 : 0;
    s.codErro = &codErro, s.status = &status;
    return s;
}

void ChannelCase::call(int32_t code, bool firstStep)
{
    argsFor(code, firstStep).callWith(SORVELMC);
}

// stepsDone rises only after the loop, so all substances of one step see the same time and the
// same first-step flag. It rises after an error too; codErro then keeps the code of the failed
// call.
void ChannelCase::step()
{
    for (int32_t code : substances) {
        call(code, stepsDone == 0);
        if (codErro != 0)
            break;
    }
    ++stepsDone;
}

} // namespace sorvel_test
