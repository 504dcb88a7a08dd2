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
// value that is no coordinate: not a finite number, a fill value, out of
// range or out of order.
QString textoEixoInvalido(const QString& path, const QString& variable);

// "O arquivo %s declara %s valores na variável %s, mais do que um eixo pode
// ter." for an axis declared longer than kMaxValoresEixo.
QString textoEixoLongo(const QString& path, const QString& variable, size_t length);

// "O arquivo %s não tem o eixo %s." for a file without an axis the tool
// needs, or with an empty one.
QString textoSemEixo(const QString& path, const QString& axis);

// What a coordinate axis must hold, besides finite values that are no fill.
enum class Eixo {
    Latitude,     // within [-90, 90], strictly increasing or decreasing
    Longitude,    // within [-360, 360], strictly increasing or decreasing
    Tempo,        // strictly increasing
    Profundidade, // strictly increasing or decreasing
};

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
    // The values that stand for no data in a variable: its `_FillValue` (the
    // default fill of its type when it declares none) and its
    // `missing_value`, as doubles.
    std::vector<double> fillValues(int var) const;
    // A coordinate axis (a one-dimensional variable) as doubles, read in
    // blocks and each block checked before the next is read, so that what a
    // file declares never sizes memory by itself: raises textoEixoLongo for
    // an axis declared longer than kMaxValoresEixo, and textoEixoInvalido
    // for a variable of another rank or at the first value that is not
    // finite, is a fill value, or breaks the range or order of `eixo`. A read
    // the library refuses raises `falhaLeitura` (the open failure text when
    // empty).
    std::vector<double> readAxis(int var, Eixo eixo, const QString& falhaLeitura = {}) const;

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

// The instants of a time axis: value x days per unit after the reference.
// Raises textoEixoInvalido for an instant outside the years 1 to 9999.
std::vector<QDateTime> instantesDoEixo(const std::vector<double>& values, double perUnit, const QDateTime& reference,
                                       const QString& path, const QString& variable);

// "%12.4f" (or another pattern) under the user's regional settings, trimmed:
// the text of a coordinate in the limit lists.
QString textoCoordenada(const QString& pattern, double value);

// Instants as the tools write them: the program's short date and long time
// patterns with the user's separators.
QString textoInstante(const QDateTime& t);

} // namespace corvane::netcdf
