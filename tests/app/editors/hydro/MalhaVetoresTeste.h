// A small mesh for the vector table: node arrays with a field linear in the
// position (U = x / 100, V = y / 100, column 10 + x / 100 m, elevation 0.5),
// so an interpolated point carries the values of where it lies, and the
// connectivity as the mesh loader lays it out. The benchmark builds its
// large mesh with it too.
#pragma once

#include "ElementGeometry.h"
#include "VetoresResultado.h"

#include <initializer_list>
#include <utility>
#include <vector>

struct MalhaVetoresTeste {
    std::vector<double> x, y, U, V, E, P, rug, rugc, UBM, DPO;
    std::vector<int> nod;
    int ne = 0;

    void no(double px, double py)
    {
        x.push_back(px);
        y.push_back(py);
        U.push_back(px / 100);
        V.push_back(py / 100);
        E.push_back(0.5);
        P.push_back(10 + px / 100);
        rug.push_back(0.05);
        rugc.push_back(0.04);
        UBM.push_back(0);
        DPO.push_back(0);
    }
    void nos(std::initializer_list<std::pair<double, double>> pontos)
    {
        for (auto [px, py] : pontos)
            no(px, py);
    }
    // Elements as lists of node numbers (ELENO1, ELENO2, ...).
    void elementos(const std::vector<std::vector<int>>& lista)
    {
        ne = int(lista.size());
        nod.assign(size_t(kColunasConectividade) * size_t(ne), 0);
        for (size_t e = 0; e < lista.size(); ++e)
            for (size_t k = 0; k < lista[e].size(); ++k)
                nod[k * size_t(ne) + e] = lista[e][k];
    }
    TEntradaVetores entrada() const
    {
        TEntradaVetores t;
        t.U = U;
        t.V = V;
        t.elevacao = E;
        t.profundidade = P;
        t.x = x;
        t.y = y;
        t.rugosidade = rug;
        t.rugosidadeCorrigida = rugc;
        t.UBM = UBM;
        t.DPO = DPO;
        t.numElementos = ne;
        t.nod = nod;
        return t;
    }
};
