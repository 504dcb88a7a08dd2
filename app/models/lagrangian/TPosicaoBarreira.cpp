/*
 * Holds a barrier's position records by time and gives its ten coordinates, five x and then five
 * y, for a requested instant. Recupera has Posiciona choose the two records around the instant and
 * interpolates between them. The later record's index is kept between calls, so advancing times
 * resume the search there.
 */
#include "TPosicaoBarreira.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

TPosicaoBarreira::TPosicaoBarreira(int CTTID, const TGeoreferencia& geo)
{
    // Point A is selected again after D, so entry 4 repeats entry 0 (and 9 repeats 5), closing the
    // outline.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT PSCTEMPO,PSCAX,PSCBX,PSCCX,PSCDX,PSCAX,PSCAY,PSCBY,PSCCY,PSCDY,PSCAY FROM "
                                 "POSICAOBARREIRACONTENCAO WHERE CTTID = %1 ORDER BY PSCTEMPO")
                      .arg(CTTID));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        fTempos.push_back(q.Fields(0).AsFloat());
        TCoordenadas c{};
        for (int i = 0; i < 10; ++i)
            c[i] = q.Fields(i + 1).AsFloat();
        for (int i = 0; i < 5; ++i)
            geo.ParaMetrico(c[i], c[i + 5]);
        fPosicoes.push_back(c);
    }
}

TPosicaoBarreira::TPosicaoBarreira(std::vector<double> tempos, std::vector<TCoordenadas> posicoes)
    : fTempos(std::move(tempos)), fPosicoes(std::move(posicoes))
{
}

// The later record is the first whose time is not before t (the last when
// none is); the earlier is the one before it, or t itself before the first.
void TPosicaoBarreira::Posiciona(double t)
{
    // The loop below only moves forward, so a time before the kept interval restarts the search at
    // the first record.
    if (fTempo1 >= 0 && t < fTempo1)
        fPosterior = 0;
    while (fPosterior + 1 < fTempos.size() && t > fTempos[fPosterior])
        ++fPosterior;
    fTempo2 = fTempos[fPosterior];
    fpos2 = fPosicoes[fPosterior];
    if (fPosterior == 0) {
        fTempo1 = t < fTempo2 ? t : fTempo2;
        fpos1 = fPosicoes[0];
    } else {
        fTempo1 = fTempos[fPosterior - 1];
        fpos1 = fPosicoes[fPosterior - 1];
    }
}

void TPosicaoBarreira::Recupera(double t, double* destino)
{
    if (fTempos.empty()) {
        for (int i = 0; i < 10; ++i)
            destino[i] = 0;
        return;
    }
    Posiciona(t);
    // Outside the records the nearest position is held. The equality test also keeps records with
    // the same time from causing a division by zero below.
    if (t > fTempo2 || t <= fTempo1 || fTempo1 == fTempo2) {
        const TCoordenadas& p = t > fTempo2 ? fpos2 : fpos1;
        for (int i = 0; i < 10; ++i)
            destino[i] = p[i];
        return;
    }
    for (int i = 0; i < 10; ++i) {
        // With x = 10 at time 100 and 30 at 200, c is 0.2 and t = 150 gives 30 + (10 - 20) = 20.
        const double c = (fpos2[i] - fpos1[i]) / (fTempo2 - fTempo1);
        destino[i] = c * t + (fpos1[i] - c * fTempo1);
    }
}
