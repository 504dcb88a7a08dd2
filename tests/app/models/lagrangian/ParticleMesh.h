// The triangle mesh of the particle tests and benchmarks: nx × ny squares
// split into two 6-node triangles each, written as mesh 1 of a project base.
#pragma once

#include <QString>
#include <QStringList>

namespace particletest {

// nx × ny squares of side `lado` from (x0, y0), each split into two 6-node
// triangles (lower-right first), nodes of depth `prof` numbered column by
// column (i along x). One INSERT of nodes per column of nodes and one of
// elements per column of squares, each handed to `exec` (a large mesh stays
// in statements of moderate size).
template <class Exec>
void escreveMalhaT6(Exec&& exec, int nx, int ny, double lado, double prof, double x0 = 0, double y0 = 0)
{
    const int nj = 2 * ny + 1;
    auto no = [nj](int i, int j) { return i * nj + j + 1; };
    for (int i = 0; i <= 2 * nx; ++i) {
        QStringList nos;
        for (int j = 0; j <= 2 * ny; ++j)
            nos << QStringLiteral("(1,%1,%2,%3,%4,0.01)")
                       .arg(no(i, j))
                       .arg(x0 + i * lado / 2, 0, 'g', 17)
                       .arg(y0 + j * lado / 2, 0, 'g', 17)
                       .arg(prof);
        exec(QStringLiteral("INSERT INTO [NO] (MALID,NONUMERO,NOCOORDENADAX,NOCOORDENADAY,NOCOORDENADAZ,"
                            "NORUGOSIDADE) VALUES ") +
             nos.join(QLatin1Char(',')));
    }
    int e = 0;
    for (int ex = 0; ex < nx; ++ex) {
        QStringList elementos;
        for (int ey = 0; ey < ny; ++ey) {
            const int i = 2 * ex, j = 2 * ey;
            auto tri = [&](int a, int b, int c, int ab, int bc, int ca) {
                elementos << QStringLiteral("(1,%1,%2,%3,%4,%5,%6,%7,0,0,0)")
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
        exec(QStringLiteral("INSERT INTO ELEMENTO VALUES ") + elementos.join(QLatin1Char(',')));
    }
}

} // namespace particletest
