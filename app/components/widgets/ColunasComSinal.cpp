#include "ColunasComSinal.h"

#include <QSet>

namespace corvane {

namespace {

const QSet<QString>& colunas()
{
    static const QSet<QString> c = {
        // Georeference of the meshes and networks: negative south and
        // west, angles from -180 to 180, levels and datums either side of
        // the reference, the image corners and its translation.
        "MALLATITUDE",
        "MALLONGITUDE",
        "MALALTITUDE",
        "MALANGULOENTRENORTEEIXOX",
        "MALDIFERENCARN",
        "MALNIVELAGUAMEDIO",
        "MALLATITUDEP1",
        "MALLONGITUDEP1",
        "MALLATITUDEP2",
        "MALLONGITUDEP2",
        "MALDISTXTRANSLACAOIMAGEM",
        "MALDISTYTRANSLACAOIMAGEM",
        "M1DLATITUDE",
        "M1DLONGITUDE",
        "M1DALTITUDE",
        "M1DANGULOENTRENORTEEIXOX",
        "M1DDIFERENCARN",
        // The storm-surge phase.
        "MALFASE",
        // Positions, extents and directions in mesh coordinates.
        "FONCOORDENADAX",
        "FONCOORDENADAY",
        "FONANGULO",
        "MTLGRADESEDMINX",
        "MTLGRADESEDMINY",
        "MTLGRADESEDMAXX",
        "MTLGRADESEDMAXY",
        "RDFMINXGRADECOR",
        "RDFMINYGRADECOR",
        "RDFMAXXGRADECOR",
        "RDFMAXYGRADECOR",
        "RDFMINXGRADEPROF",
        "RDFMINYGRADEPROF",
        "RDFMAXXGRADEPROF",
        "RDFMAXYGRADEPROF",
        "RDFPOSICAOXORIGEM",
        "RDFPOSICAOYORIGEM",
        "RDFDESLOCORIGEM",
        "RDFANGULONORTE",
        "RDFANGULOLTCNORTE",
        "RDFDIRECAOCENTRAL",
        "VENANGULO",
        // Water levels and the absorbed level and velocity components.
        "MGONIVELMEDIO",
        "RDFNIVELDOMAR",
        "RDFNIVELMAREONDAS",
        "GABELEVACAO",
        "GABVELOCIDADEX",
        "GABVELOCIDADEY",
        // Coefficients and independent values of the linear relations
        // between nodes.
        "CIHCOEFA",
        "CIHCOEFB",
        "CIHCOEFC",
        "NREA",
        "NREB",
        "NREC",
        "CISCOEF_A",
        "CISCOEF_B",
        "CISVALORINDEPENDENTE",
        // Settling velocities of particles (negative: rising).
        "REGVELSEDIMENTACAO",
        "FONVELSEDIMENTACAO",
        // Temperatures in degrees Celsius: air, dew point, and the water
        // temperature limits.
        "MT1TEMPARMAX",
        "MT1TEMPARMIN",
        "MT2TEMPARMAX",
        "MT2TEMPARMIN",
        "MTLTEMPPTOORVALHO",
        "MT1VALORMINCONCTEMP",
        "MT1VALORMAXCONCTEMP",
        "MT2VALORMINCONCTEMPERATURA",
        "MT2VALORMAXCONCTEMPERATURA",
        // Flows at the boundaries of a network (negative: withdrawn) and
        // the levels there.
        "VLTVAZAO",
        "FLTVAZAO",
        "VMHVAZAO",
        "FTMVAZAO",
        "EFAELEVACAO",
        "FTAELEVACAO",
    };
    return c;
}

} // namespace

bool colunaComSinal(const QString& coluna)
{
    return colunas().contains(coluna.toUpper());
}

} // namespace corvane
