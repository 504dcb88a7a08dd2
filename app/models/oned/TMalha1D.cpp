/*
 * Loads one 1D mesh by its id: the MALHA1D row gives the water density and the location, then the
 * sections and tide stations of the same mesh are loaded.
 */
#include "TMalha1D.h"

#include "DatabaseError.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

namespace {

double orZero(const TField& f)
{
    return f.IsNull() ? 0.0 : f.AsFloat();
}

} // namespace

TMalha1D::TMalha1D(int malhaID) : fid(malhaID)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT M1DCONSTANTEDAGRAVIDADE,M1DMASSAESPECIFICAAGUA,M1DID,M1DLATITUDE,"
                                 "M1DLONGITUDE,M1DALTITUDE FROM MALHA1D WHERE M1DID=:M1DID"));
    q.SetParam(QStringLiteral("M1DID"), malhaID, ftInteger);
    q.Open();
    if (q.IsEmpty())
        throw corvane::DatabaseError(QStringLiteral("A malha 1D %1 não existe.").arg(malhaID));
    fmassaEspAgua = orZero(q.Fields(1));
    // The arguments are gravity, altitude, latitude and longitude, not the order of the SELECT, so
    // a change to the column list must be followed in these indexes.
    flocal =
        std::make_unique<TLocal>(orZero(q.Fields(0)), orZero(q.Fields(5)), orZero(q.Fields(3)), orZero(q.Fields(4)));
    fSecao.Carrega(malhaID);
    estacoesMare = std::make_unique<TEstacoesDeMare>(malhaID, true, TGeoreferencia{});
}
