/*
 * Builds the description of a dataset by opening each address in turn on one shared dataset
 * handle, collecting its offered variables, and then reading the axes. The variable list grows
 * across the sub-datasets, while the axes come from whichever one is still open at the end. The
 * time axis is turned into instants by a free function that needs only an open dataset.
 */
#include "LeitorHycom.h"

#include "CatalogoHycom.h"
#include "NetcdfAccess.h"

#include "DatabaseError.h"

#include <cmath>

namespace corvane::netcdf {

std::vector<QDateTime> LeEixoTempoNetcdf(const NcDataset& ds)
{
    const int var = ds.variableId("time");
    const int dim = ds.dimensionId("time");
    if (var < 0 || dim < 0)
        throw ComponentError("Erro ao buscar os tempos");
    const QString calendar = ds.textAttribute(var, "calendar").value_or(QString());
    // A missing calendar attribute arrives as an empty string and is refused too.
    if (calendar != "gregorian" && calendar != "standard" && calendar != "proleptic_gregorian")
        throw ComponentError(QString("Calendário utilizado não foi reconhecido - %1.").arg(calendar));
    const QString units = ds.textAttribute(var, "units").value_or(QString());
    // The reference of a gregorian axis is its "time_origin" when it has one
    // ("2000-01-01 00:00:00"); otherwise, and for a proleptic axis, the date
    // after "since" in its units.
    QDateTime reference;
    // The "since " prefix gives the bare date the form of a units text, so one parser serves both
    // sources.
    if (calendar != "proleptic_gregorian")
        if (const std::optional<QString> origin = ds.textAttribute(var, "time_origin"))
            reference = referenciaDasUnidades("since " + *origin);
    if (!reference.isValid())
        reference = referenciaDasUnidades(units);

    const std::vector<double> values = ds.readAxis(var, Eixo::Tempo, "Erro ao buscar os tempos");

    const QString u = units.toLower();
    // Days per unit of the axis: a value of 36 in hours gives 1.5 days. Zero marks a unit that is
    // neither hours nor minutes, and is refused below.
    const double perUnit = u.contains("hours since") ? 1.0 / 24.0 : u.contains("minutes since") ? 1.0 / 1440.0 : 0;
    if (perUnit == 0 || !reference.isValid())
        throw ComponentError("Unidade do tempo utilizada não foi reconhecida");
    return instantesDoEixo(values, perUnit, reference, ds.path(), "time");
}

void LeitorHycom::descreve(int entry, int year)
{
    CarregaNetcdf();
    entry_ = entry;
    year_ = year;
    hasDepth_ = false;
    vars_.clear();
    const QStringList subs = entry == 2 ? entradaHycom(entry).subDatasets : QStringList{QString()};
    for (const QString& sub : subs) {
        const QString address = enderecoHycom(entry, year, sub);
        ds_.open(address);
        leVariaveis();
    }
    // Must follow the loop, because it reads from the dataset that the last open left in place.
    leEixos();
}

void LeitorHycom::leVariaveis()
{
    const std::vector<int> ids = ds_.variableIds();
    for (size_t i = 0; i < ids.size(); ++i) {
        const int type = ds_.variableType(ids[i]);
        if (type != NC_SHORT && type != NC_FLOAT)
            continue;
        const QString name = ds_.variableName(ids[i]);
        const QString longName = ds_.textAttribute(ids[i], "long_name").value_or(QString());
        // The position counts the skipped variables as well: if the first two have other types,
        // the first one offered gets position 2.
        vars_.push_back({longName + " - " + name, name, ds_.variableRank(ids[i]), static_cast<int>(i)});
    }
}

void LeitorHycom::leEixos()
{
    const int lat = ds_.variableId("lat"), lon = ds_.variableId("lon");
    if (lat < 0 || lon < 0)
        throw ComponentError(textoFalhaAbertura(ds_.path()));
    lat_ = ds_.readAxis(lat, Eixo::Latitude);
    lon_ = ds_.readAxis(lon, Eixo::Longitude);
    tempos_ = LeEixoTempoNetcdf(ds_);
    const int depth = ds_.variableId("depth");
    hasDepth_ = depth >= 0;
    if (hasDepth_)
        depth_ = ds_.readAxis(depth, Eixo::Profundidade);
}

} // namespace corvane::netcdf
