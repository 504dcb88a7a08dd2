/*
 * Fills the driftan entries of a binding table with static functions that log their arguments and
 * write scripted results. The table holds plain function pointers, so these functions find their
 * object through one static pointer, which the constructor sets and the destructor clears. The
 * last instance constructed therefore receives the calls, and it must be alive while the table is
 * in use.
 */
#include "FakeDriftan.h"

namespace particletest {

FakeDriftan::FakeDriftan()
{
    tables.driftan.INILADT = &iniladtFn;
    tables.driftan.LADT = &ladtFn;
    tables.driftan.LIBMEMLAG = &libmemlagFn;
    tables.driftan.CALCULANPMMAXGRUPO = &npmFn;
    tables.driftan.CAMPOPROX = &campoProxFn;
    atual() = this;
}

FakeDriftan::~FakeDriftan()
{
    // Clears the pointer only while it still names this object, so destroying an older instance
    // leaves a newer one receiving the calls.
    if (atual() == this)
        atual() = nullptr;
}

FakeDriftan*& FakeDriftan::atual()
{
    static FakeDriftan* f = nullptr;
    return f;
}

void FakeDriftan::iniladtFn(CORVANE_PARAMS(DRIFTAN_INILADT_ARGS))
{
    FakeDriftan& f = *atual();
    f.iniladt.push_back(DriftanIniladtArgs{CORVANE_ARG_NAMES(DRIFTAN_INILADT_ARGS)});
    // With a scripted error only the code is written and NPLANC keeps what the caller put there.
    if (f.erroIniladt != 0) {
        *ierro = f.erroIniladt;
    } else {
        // As the engine does: each source releases its particles per step.
        for (int32_t i = 0; i < nentfonte; ++i)
            NPLANC[i] = np[i];
    }
    if (f.aoINILADT)
        f.aoINILADT(f.iniladt.back());
}

void FakeDriftan::ladtFn(CORVANE_PARAMS(DRIFTAN_LADT_ARGS))
{
    FakeDriftan& f = *atual();
    f.ladt.push_back(DriftanLadtArgs{CORVANE_ARG_NAMES(DRIFTAN_LADT_ARGS)});
    *ierro = f.erroLadt ? f.erroLadt(static_cast<int>(f.ladt.size())) : 0;
    if (f.aoLADT)
        f.aoLADT(f.ladt.back());
}

void FakeDriftan::libmemlagFn()
{
    ++atual()->liberacoes;
}

void FakeDriftan::npmFn(CORVANE_PARAMS(DRIFTAN_CALCULANPMMAXGRUPO_ARGS))
{
    FakeDriftan& f = *atual();
    ChamadaNpm c{DriftanCalculanpmmaxgrupoArgs{CORVANE_ARG_NAMES(DRIFTAN_CALCULANPMMAXGRUPO_ARGS)}, {}, {}};
    if (numRegioes > 0) {
        // The element groups come as NumElementos values per region, so 32 elements and 2 regions
        // copy 64 values.
        c.egrp.assign(egrp, egrp + static_cast<std::size_t>(NumElementos) * numRegioes);
        c.nelem.assign(nelem, nelem + numRegioes);
    }
    f.npm.push_back(std::move(c));
    *npm = f.npmResposta;
}

void FakeDriftan::campoProxFn(CORVANE_PARAMS(DRIFTAN_CAMPOPROX_ARGS))
{
    FakeDriftan& f = *atual();
    // T90 and RADSUP are in/out, so their entry values are saved before the answers overwrite
    // them.
    ChamadaCampoProx c{DriftanCampoproxArgs{CORVANE_ARG_NAMES(DRIFTAN_CAMPOPROX_ARGS)}, *T90, *RADSUP, {}, {}, {}};
    c.prof.assign(profPerfil, profPerfil + numProf);
    c.sal.assign(salPerfil, salPerfil + numProf);
    c.temp.assign(tempPerfil, tempPerfil + numProf);
    // Taken before the push_back below, so the first call gets number 0, whereas ladtFn records
    // first and starts at 1.
    const SaidaCampoProx s =
        f.saidaCampoProx ? f.saidaCampoProx(static_cast<int>(f.campoProx.size())) : SaidaCampoProx{};
    f.campoProx.push_back(std::move(c));
    *taxaDecaimento = s.taxaDecaimento;
    *DM = s.DM;
    *HE = s.HE;
    *HF = s.HF;
    *PSUB = s.PSUB;
    *ZE = s.ZE;
    *XI = s.XI;
    *T90 = s.T90;
    // Otherwise RADSUP is an input and keeps the caller's value.
    if (CalcRadiacaoSolar == 1)
        *RADSUP = s.RADSUP;
    *RADTOPO = s.RADTOPO;
    *TEMP = s.TEMP;
    *SAL = s.SAL;
    for (int i = 0; i < numProf; ++i)
        densPerfil[i] = 1025;
}

} // namespace particletest
