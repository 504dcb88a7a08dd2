// A 1D mesh as the 1D models use it: its sections laid out as the engine's
// network, the place data (gravity, latitude, longitude, altitude), the water
// density and the mesh's tide stations. Each model or view builds its own.
#pragma once

#include "EstacoesDeMare.h"
#include "TMalha.h"
#include "TSecoes.h"

#include <memory>

class TMalha1D {
public:
    // Reads mesh malhaID from the database; database errors propagate.
    explicit TMalha1D(int malhaID);

    double GetDx(int sec) const { return fSecao.GetDx(sec); }
    int NumSecoes() const { return fSecao.NumSecoes(); }
    int GetNumSecoes() const { return NumSecoes(); }
    const TSecoes& secao() const { return fSecao; }
    double massaEspAgua() const { return fmassaEspAgua; }
    const TLocal& Local() const { return *flocal; }
    int id() const { return fid; }

    TSecoes fSecao;
    std::unique_ptr<TEstacoesDeMare> estacoesMare;

private:
    int fid = 0;
    double fmassaEspAgua = 0;
    std::unique_ptr<TLocal> flocal;
};
