// What both step exports build from their arguments before the first stage:
// the first-step geometry, the step context and the formula settings. The
// argument structs of the two exports share these member names.
#pragma once

#include "continuity.h"
#include "filter.h"
#include "formulas.h"
#include "shape_tables.h"
#include "state.h"

namespace corvane::tolvik {

template <class Args>
StepContext makeContext(const Args& a, FilterCounters& counters)
{
    StepContext c;
    c.mesh = MeshView{a.NE, a.NN, a.ELEM, a.NODREP, a.X, a.Y};
    c.nodes = NodeState{a.EUV};
    c.boundary = BoundaryView{a.NPOSFR, a.NPOSCONT, a.POSNO, a.NODAPOS, a.TIPONO, a.CNX, a.SNX, a.COMPLADO};
    c.Z = a.Z;
    c.RUG = a.RUG;
    c.DPO = a.DPO;
    c.FIX = a.FIX;
    c.FIY = a.FIY;
    c.TRAB = state().TRAB.data();
    c.COMTRANSV = a.COMTRANSV;
    c.COMCINT = a.COMCINT;
    c.NNOSCOND = a.NNOSCOND;
    c.NCI = a.NCI;
    c.PNCI = a.PNCI;
    c.PESOVSFI = a.PESOVSFI;
    c.PESODFI = a.PESODFI;
    c.PESODAFI = a.PESODAFI;
    // Each filter kind is decided once per step, so that every column,
    // class and component it filters is filtered on the same steps.
    const bool first = a.PRIMEIRO == 1;
    c.passesVS = filterPasses(a.NVSFI, counters.CONTVSFI, first);
    c.passesDH = filterPasses(a.NDFI, counters.CONTDFI, first);
    c.passesDAH = filterPasses(a.NDAFI, counters.CONTDAFI, first);
    return c;
}

template <class Args>
FormulaSettings makeFormulaSettings(const Args& a, int32_t code)
{
    return FormulaSettings{
        code,
        a.COMONDAS,
        a.COMTRANSV,
        a.RHOW,
        a.GRAV,
        a.VISC,
        a.INDARREB,
        a.ALFA,
        a.POTENCIA,
        a.ESCALAK,
        FormulaCoefficients{a.CONST1MP, a.CONST2MP, a.CONST1NI, a.CONST2NI, a.CONST1EH, a.CONST2EH, a.CONST1VR,
                            a.CONST2VR, a.CONST1VRARRASTO, a.CONST2VRARRASTO, a.CONST1VRSUSP, a.CONST2VRSUSP,
                            a.CONST1YALIN, a.CONST2YALIN, a.CONST1MADSEN, a.CONST2MADSEN, a.FREGONDA}};
}

// First-step geometry: the derivative tables and FIX, FIY of every element.
template <class Args>
void fillGeometry(const Args& a)
{
    ShapeTables& t = state().tables;
    t.build();
    fillDerivatives(MeshView{a.NE, a.NN, a.ELEM, a.NODREP, a.X, a.Y}, t, a.FIX, a.FIY);
}

} // namespace corvane::tolvik
