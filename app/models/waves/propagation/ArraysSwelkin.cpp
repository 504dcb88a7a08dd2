/*
 * Gives back the working storage of a run, sizes and zeroes the per-node result fields, and tracks
 * the range of the transferred values.
 */
#include "ArraysSwelkin.h"
#include "ExecucaoMPO.h"

namespace {

template <typename... V>
void esvazia(V&... v)
{
    (std::vector<typename V::value_type>().swap(v), ...);
}

} // namespace

void TArraysSwelkin::LiberaMemoria()
{
    // Swapping with an empty temporary frees the storage; clear() would keep the capacity.
    esvazia(sbxx, sbxy, sbyy, thet, heightb, bottomu, d, k, q, p, sig, surface, u, v, dd, urs, heigth, sxxTemp, sxyTemp,
            syyTemp);
    esvazia(ibr);
    esvazia(a, w, wb, gamma, rhs, sol, ac, bc, cc);
}

void TCamposNosMPO::Dimensiona(size_t n)
{
    for (std::vector<double>* c : {&SXX, &SYY, &SXY, &dirx, &diry, &UBM, &wmsl, &altura})
        c->assign(n, 0.0);
    arrebentou.assign(n, 0);
}

void TCamposNosMPO::Zera()
{
    Dimensiona(SXX.size());
}

void TLimitesMPO::Reinicia()
{
    min.fill(9999999);
    max.fill(-999999);
}

void TLimitesMPO::Inclui(Campo c, double v)
{
    // Both tests run: after Reinicia a first value of 5 becomes minimum and maximum.
    if (v < min[c])
        min[c] = v;
    if (v > max[c])
        max[c] = v;
}
