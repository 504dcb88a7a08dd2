// A weir on the real engine: two mirror-image closed basins, one at +0.5 m
// and one at -0.5 m, joined by a submerged weir between the middle nodes of
// their facing walls. The weir carries water from the high basin to the low
// one until their mean levels agree, and the two keep their summed volume.
#include "ChannelFixture.h"
#include "RunSupport.h"
#include "TMalha.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <cmath>

namespace hidrotest {
namespace {

// Each basin 4 x 2 cells of 250 m (1000 m by 500 m) at 10 m depth, its
// nodes numbered as one rectangular grid (GradeRetangular); the second
// basin's numbers follow the first's and it lies 100 m beyond it along x.
//
// Two cells across each basin, not one: with a single cell the only nodes
// across a basin are its two walls and its centre line, where the cross
// velocity is held at zero by the walls and by symmetry, so nothing can
// carry water between the centre line and the walls.
//
// With equal-order quadratic elements for level and velocity, a level that
// bulges at the middle nodes of every cell exerts no force at any node that
// is free to move: such a mode neither drives a current nor decays. A weir
// takes or gives its water at one boundary node and so puts part of the
// level change into that mode; without a smoothing of the level the middle
// node rows keep their initial level for ever while the weir's level nodes
// settle. The model therefore runs, as a real one would, with one pass of
// the level smoothing per step (weight 0.2), which damps that mode and
// leaves smooth levels as they are.
class WeirBasins : public ChannelFixture {
protected:
    WeirBasins()
    {
        nx = 4;
        ny = 2;
        lado = 250;
    }
    int porBacia() const { return numNos(); }
    // Node at grid point (i, j) of a basin.
    int no(int bacia, int i, int j) const { return bacia * porBacia() + GradeRetangular::no(i, j); }
    int centro(int bacia) const { return no(bacia, nx, ny); }

    void SetUp() override
    {
        ChannelFixture::SetUp();
        QDir().mkpath(scratch.path(QStringLiteral("estudo/Resultados/Canal")));
        QDir().mkpath(scratch.path(QStringLiteral("estudo/Rascunho")));
        exec(QStringLiteral(
            "INSERT INTO MALHA (MALID,MALCONSTANTEDAGRAVIDADE,MALUSALONGLAT,MALLATITUDE,MALAREABACIAEXTERNA,"
            "MALANGULOENTRENORTEEIXOX,MALMASSAESPECIFICAAGUA,MALMASSAESPECIFICAAR) VALUES (1,9.81,0,0,0,90,1000,1.2)"));
        QStringList nos, iniciais, elementos;
        for (int b = 0; b < 2; ++b) {
            for (int n = 1; n <= porBacia(); ++n) {
                const int k = b * porBacia() + n;
                nos << QStringLiteral("(1,%1,%2,%3,10,0.02)").arg(k).arg(b * (nx * lado + 100) + x(n)).arg(y(n));
                iniciais << QStringLiteral("(1,1,%1,%2,0,0)").arg(k).arg(b == 0 ? 0.5 : -0.5);
            }
            elementos << this->elementos(b);
        }
        exec(QStringLiteral("INSERT INTO [NO] (MALID,NONUMERO,NOCOORDENADAX,NOCOORDENADAY,NOCOORDENADAZ,"
                            "NORUGOSIDADE) VALUES ") +
             nos.join(QLatin1Char(',')));
        exec(QStringLiteral("INSERT INTO CONDICAOINICIAL (MDHID,MALID,NONUMERO,CDIELEVACAO,CDIU,CDIV) VALUES ") +
             iniciais.join(QLatin1Char(',')));
        exec(QStringLiteral("INSERT INTO ELEMENTO (MALID,ELENUMERO,ELENO1,ELENO2,ELENO3,ELENO4,ELENO5,ELENO6,ELENO7,"
                            "ELENO8,ELENO9) VALUES ") +
             elementos.join(QLatin1Char(',')));
        contornos();
        modelo();
        // 30 s keeps the mean Courant number of the 125 m node spacing
        // below 5.
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=129600, MDHPASSOTEMPOSIMULACAO=30, "
                           "MDHINTTEMPORESULTESP=3600, MDHINTTEMPORESULTTEMP=600, MDHMODOEFI='N', MDHTERMOEQEFI='1', "
                           "MDHPESOPONDELEV=0.2"));
        // The weir: crest 5 m below the levels, between the middle nodes of
        // the facing walls, the levels read at the basins' centres.
        exec(QStringLiteral("INSERT INTO SOLEIRAMH (MDHID, SOLID, SOLNOME, SOLCOTACRISTA, SOLCOEFFLUXO, SOLNIVELNOA, "
                            "SOLNIVELNOB, SOLPORTABASCULANTE, SOLALTURACOMPORTA, SOLTEMPOTRANSICAO) VALUES "
                            "(1, 50, 'S', -5, 0.01, %1, %2, 'N', 0, 600)")
                 .arg(centro(0))
                 .arg(centro(1)));
        exec(QStringLiteral("INSERT INTO NOSSOLEIRAMH (SOLID, NSLNOA, NSLNOB, MALID) VALUES (50, %1, %2, 1)")
                 .arg(no(0, 2 * nx, ny))
                 .arg(no(1, 0, ny)));
    }
    // The 9-node quadrilaterals of basin b, counter-clockwise from the
    // lower-left corner, numbered on from the first basin's.
    QStringList elementos(int b) const
    {
        QStringList e;
        for (int ex = 0; ex < nx; ++ex)
            for (int ey = 0; ey < ny; ++ey) {
                const int i = 2 * ex, j = 2 * ey;
                e << QStringLiteral("(1,%1,%2,%3,%4,%5,%6,%7,%8,%9,%10)")
                         .arg(b * nx * ny + ex * ny + ey + 1)
                         .arg(no(b, i, j))
                         .arg(no(b, i + 2, j))
                         .arg(no(b, i + 2, j + 2))
                         .arg(no(b, i, j + 2))
                         .arg(no(b, i + 1, j))
                         .arg(no(b, i + 2, j + 1))
                         .arg(no(b, i + 1, j + 2))
                         .arg(no(b, i, j + 1))
                         .arg(no(b, i + 1, j + 1));
            }
        return e;
    }
    // Each basin's contour counter-clockwise from its lower-left corner,
    // every node closed, the corners of kind 5.
    void contornos()
    {
        QStringList c, f, cf;
        for (int b = 0; b < 2; ++b) {
            c << QStringLiteral("(%1,1,'%2','EX')").arg(b + 1).arg(b == 0 ? QStringLiteral("A") : QStringLiteral("B"));
            const std::vector<int> volta = contorno();
            for (size_t p = 0; p < volta.size(); ++p) {
                const int n = volta[p];
                const bool canto = (x(n) == 0 || x(n) == nx * lado) && (y(n) == 0 || y(n) == ny * lado);
                f << QStringLiteral("(1,%1,%2,%3,0,'TE','F')").arg(b * porBacia() + n).arg(b + 1).arg(p + 1);
                cf << QStringLiteral("(1,1,%1,%2,%3,0,'TE','%4','0',0,0,0,0,0,0.01,0,0)")
                          .arg(b * porBacia() + n)
                          .arg(b + 1)
                          .arg(p + 1)
                          .arg(canto ? QStringLiteral("5") : QStringLiteral("0"));
            }
        }
        exec(QStringLiteral("INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES ") +
             c.join(QLatin1Char(',')));
        gravaFronteira(f, cf);
    }
    // Mean level of a basin: its nodal areas as weights.
    double media(const HidroAberto& h, const std::vector<double>& areas, int bacia) const
    {
        double soma = 0, area = 0;
        for (int k = 0; k < porBacia(); ++k) {
            const size_t n = static_cast<size_t>(bacia * porBacia() + k);
            soma += areas[n] * h.fGRHS[3 * n];
            area += areas[n];
        }
        return soma / area;
    }
};

TEST_F(WeirBasins, WeirBringsTheBasinsToOneLevelAndKeepsTheVolume)
{
    open();
    auto h = std::make_unique<HidroAberto>(argumentos(true, false));
    ASSERT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
    h->ConfiguraExecucao(false, ParametrosSolverDireto());
    std::vector<double> areas(static_cast<size_t>(2 * porBacia()), 0.0);
    engines.marquel.AREANOS(h->Malha->NumElementos, h->Malha->numNos, h->Malha->nos.X.data(), h->Malha->nos.Y.data(),
                            areas.data(), h->Malha->Elementos.data());
    const double antes = media(*h, areas, 0) + media(*h, areas, 1);
    window.received.clear();
    h->Executa();
    for (const auto& r : window.received)
        if (r.number == 1026 || r.number == 1027 || r.number == 1035)
            ADD_FAILURE() << r.number << " " << r.status.msg.toStdString();
    const double a = media(*h, areas, 0), b = media(*h, areas, 1);
    EXPECT_LT(std::abs(a - b), 0.01) << a << " " << b;
    // One level everywhere, the middle nodes of the cells included.
    double baixo = h->fGRHS[0], alto = baixo;
    for (size_t n = 0; n < areas.size(); ++n) {
        baixo = std::min(baixo, h->fGRHS[3 * n]);
        alto = std::max(alto, h->fGRHS[3 * n]);
    }
    EXPECT_LT(alto - baixo, 0.01) << "levels from " << baixo << " to " << alto;
    // Equal areas: the summed volume over the water column is the depth
    // plus the summed mean levels times the area.
    const double volumeAntes = (2 * 10 + antes), volumeDepois = (2 * 10 + a + b);
    EXPECT_NEAR(volumeDepois, volumeAntes, 0.01 * volumeAntes);
    EXPECT_LT(std::abs(a + b - antes), 0.01) << "the water the weir moved arrived";
    EXPECT_LT(a, 0.4) << "the high basin went down";
    EXPECT_GT(b, -0.4) << "the low basin went up";
}

} // namespace
} // namespace hidrotest
