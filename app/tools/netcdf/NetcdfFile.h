// Reading helpers shared by the netCDF data tools, over the run-time binding:
// an open dataset, attributes, names and axes, and the reference instant of
// a CF time axis.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace corvane::netcdf {

// "Não foi possível abrir o arquivo %s." for a file or address that cannot be
// opened or inquired.
QString textoFalhaAbertura(const QString& path);

// The most values a coordinate axis may hold (a global grid of a thousandth
// of a degree, or hourly steps over centuries, stays far below it).
inline constexpr size_t kMaxValoresEixo = size_t(1) << 24;

// "O arquivo %s tem valores inválidos na variável %s." for an axis holding a
// value that is not a finite coordinate.
QString textoEixoInvalido(const QString& path, const QString& variable);

// Raises textoEixoInvalido unless every value is finite and, for latitudes,
// within [-90, 90], for longitudes within [-360, 360].
void verificaEixo(const std::vector<double>& values, bool latitude, const QString& path, const QString& variable);

// One dataset opened read-only; closed by close(), by opening another and by
// the destructor.
class NcDataset {
public:
    NcDataset() = default;
    ~NcDataset();
    NcDataset(const NcDataset&) = delete;
    NcDataset& operator=(const NcDataset&) = delete;

    // Closes the open dataset, then opens `path` (a file or an address, as
    // UTF-8); raises the open failure text when the library refuses it.
    void open(const QString& path);
    void close();
    bool isOpen() const { return id_ >= 0; }
    int id() const { return id_; }
    const QString& path() const { return path_; }

    // Raise the open failure text when a status is not success.
    void check(int status) const;

    int variableCount() const;
    std::vector<int> variableIds() const;
    QString variableName(int var) const;
    int variableRank(int var) const;
    int variableType(int var) const;
    std::vector<int> variableDims(int var) const;
    // -1 when the dataset has no such variable or dimension.
    int variableId(const QString& name) const;
    int dimensionId(const QString& name) const;
    size_t dimensionLength(int dim) const;
    // A text attribute, nullopt when absent.
    std::optional<QString> textAttribute(int var, const char* name) const;
    // A numeric attribute as a double, nullopt when absent.
    std::optional<double> doubleAttribute(int var, const char* name) const;
    // A one-dimensional variable whole, as doubles. A variable of more than
    // kMaxValoresEixo values raises the open failure text: a few bytes of a
    // netCDF-4 file can declare an axis of billions of unwritten values.
    std::vector<double> readWhole(int var) const;

private:
    int id_ = -1;
    QString path_;
};

// Days per unit of a "units" text ("hours since ...": 1/24, "minutes since":
// 1/1440, "seconds since": 1/86400, case ignored); 0 when none matches.
double diasPorUnidade(const QString& units);

// The reference instant of a "units" text such as "hours since 1900-01-01
// 00:00:00.0": year, month and day after "since", then hour, minute and
// seconds when present. Invalid when no date follows "since".
QDateTime referenciaDasUnidades(const QString& units);

// "%12.4f" (or another pattern) under the user's regional settings, trimmed:
// the text of a coordinate in the limit lists.
QString textoCoordenada(const QString& pattern, double value);

// Instants as the tools write them: the program's short date and long time
// patterns with the user's separators.
QString textoInstante(const QDateTime& t);

} // namespace corvane::netcdf
