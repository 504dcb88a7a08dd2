// The 20,000-element mesh of the particle benchmarks: 100 × 100 squares of
// 50 m, each split into two 6-node triangles, written as mesh 1 of the open
// project base (or nx × ny squares).
#pragma once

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
    const int nj = 2 * ny + 1;
    auto no = [nj](int i, int j) { return i * nj + j + 1; };
    for (int i = 0; i <= 2 * nx; ++i) {
        QStringList linhas;
        for (int j = 0; j <= 2 * ny; ++j)
            linhas
                << QStringLiteral("(1,%1,%2,%3,%4,0.01)").arg(no(i, j)).arg(i * kLado / 2).arg(j * kLado / 2).arg(prof);
        sql(QStringLiteral("INSERT INTO [NO] (MALID,NONUMERO,NOCOORDENADAX,NOCOORDENADAY,NOCOORDENADAZ,NORUGOSIDADE) "
                           "VALUES ") +
            linhas.join(QLatin1Char(',')));
    }
    int e = 0;
    for (int ex = 0; ex < nx; ++ex) {
        QStringList linhas;
        for (int ey = 0; ey < ny; ++ey) {
            const int i = 2 * ex, j = 2 * ey;
            auto tri = [&](int a, int b, int c, int ab, int bc, int ca) {
                linhas << QStringLiteral("(1,%1,%2,%3,%4,%5,%6,%7,0,0,0)")
                              .arg(++e)
                              .arg(a)
                              .arg(b)
                              .arg(c)
                              .arg(ab)
                              .arg(bc)
                              .arg(ca);
            };
            tri(no(i, j), no(i + 2, j), no(i, j + 2), no(i + 1, j), no(i + 1, j + 1), no(i, j + 1));
            tri(no(i + 2, j), no(i + 2, j + 2), no(i, j + 2), no(i + 2, j + 1), no(i + 1, j + 2), no(i + 1, j + 1));
        }
        sql(QStringLiteral("INSERT INTO ELEMENTO VALUES ") + linhas.join(QLatin1Char(',')));
    }
}

} // namespace benchml
