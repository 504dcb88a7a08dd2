// Geometry of the land boundary: the order in which a contour's land nodes
// are stored, and the corner check of its plain nodes.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// Row order of one contour's land nodes (rows in CFRPOSICAO order, `tipos`
// their CFRTIPOFRONTEIRA). A contour without open nodes keeps its order; one
// with open nodes starts at the land-water transition node that begins a land
// stretch and wraps around.
std::vector<int> OrdemNosContorno(const std::vector<QString>& tipos, bool comNosAbertos);

// The land nodes as stored: node numbers and types in storage order, and per
// contour its land-node count (negative for user contours) and open-node count.
struct NosTerra {
    const std::vector<int32_t>* nos;
    const std::vector<int32_t>* tipos;
    const std::vector<int32_t>* nn2c;
    const std::vector<int32_t>* nn1c;
};

// Node coordinates by node number (1-based).
using CoordenadaNo = std::function<void(int32_t no, double& x, double& y)>;
// Whether a node is one of contour c's open-boundary nodes.
using NoAbertoDoContorno = std::function<bool(size_t c, int32_t no)>;

// Plain (type 0) nodes of the non-user contours whose inner angle is above
// `limiteGraus` (protuberante) or below it (not protuberante).
std::vector<int32_t> VerificaCantos(const NosTerra& nos, const CoordenadaNo& xy, const NoAbertoDoContorno& aberto,
                                    bool protuberante, double limiteGraus);
