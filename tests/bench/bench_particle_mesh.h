// The 20,000-element mesh of the particle benchmarks: 100 × 100 squares of
// 50 m, each split into two 6-node triangles, written as mesh 1 of the open
// project base (or nx × ny squares).
#pragma once

#include "ParticleMesh.h"
#include "TdmKqz.h"

#include <QStringList>

namespace benchml {

constexpr int kNx = 100, kNy = 100;
constexpr double kLado = 50;
constexpr int kNj = 2 * kNy + 1;
constexpr int kNos = (2 * kNx + 1) * kNj;

inline void sql(const QString& s)
{
    ProjectConnection().ExecuteNative(s);
}

// Nodes of a mesh of nx × ny squares.
constexpr int numNos(int nx, int ny)
{
    return (2 * nx + 1) * (2 * ny + 1);
}

// Node number of grid point (i, j), i along x.
inline int no(int i, int j)
{
    return i * kNj + j + 1;
}

// Nodes of depth `prof` and the triangles (lower-right first) of nx × ny
// squares, inside the caller's transaction.
inline void escreveMalha(double prof, int nx = kNx, int ny = kNy)
{
    particletest::escreveMalhaT6(sql, nx, ny, kLado, prof);
}

} // namespace benchml
