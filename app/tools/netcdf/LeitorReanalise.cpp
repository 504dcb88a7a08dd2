/*
 * Loads the structure of a gridded file and writes a chosen window of it as text. Opening walks
 * the variables once, sorting them into axes and offered fields, and either completes or leaves
 * the reader empty. Writing checks the window against those axes, reads the whole window of each
 * chosen variable into its own buffer, and only then creates output. The buffers share one flat
 * layout of time, row and column, which the line builder indexes for both output modes.
 */
#include "LeitorReanalise.h"

#include "FormatoValor.h"
#include "NetcdfAccess.h"
#include "SaidaTexto.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "LLtoUTM.h"
#include "SharedRoutines.h"
#include "u_str.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace corvane::netcdf {

namespace {

const char* const kFalhaLeitura = "Não foi possível extrair os dados, tente uma região menor";

// The most values one variable's window may hold (a quarter of a GiB as doubles).
constexpr size_t kMaxValoresJanela = size_t(1) << 25;

QString textoEscalaInvalida(const QString& variable)
{
    return QString("A variável %1 tem fator de escala ou deslocamento inválido.").arg(variable);
}

} // namespace

// Resets everything read from the file along with the handle, so that lists of an earlier file
// cannot be paired with a new one. Opening relies on it both before reading and after a failure.
void LeitorReanalise::fecha()
{
    ds_.close();
    numParametros_ = 0;
    lat_.clear();
    lon_.clear();
    tempos_.clear();
    vars_.clear();
}

void LeitorReanalise::abre(const QString& path)
{
    CarregaNetcdf();
    fecha();
    try {
        ds_.open(path);
        QString timeName = "time";
        for (int var : ds_.variableIds()) {
            const QString name = ds_.variableName(var);
            // A variable that shares its name with a dimension is a coordinate axis. Of the
            // others, those with three dimensions are offered and the rest are passed over.
            const int dim = ds_.dimensionId(name);
            if (dim < 0) {
                if (ds_.variableRank(var) == 3)
                    vars_.push_back({name, ds_.textAttribute(var, "long_name").value_or(QString())});
                continue;
            }
            // Counts the coordinate variables, including those whose names are not recognised
            // below, and not the offered fields.
            ++numParametros_;
            if (name == "latitude") {
                lat_ = ds_.readAxis(var, Eixo::Latitude);
            } else if (name == "longitude") {
                lon_ = ds_.readAxis(var, Eixo::Longitude);
                // Moves 0 to 360 longitudes to the signed range: 315 becomes -45, while exactly
                // 180 stays as it is.
                for (double& x : lon_)
                    if (x > 180)
                        x -= 360;
            } else if (name == "time" || name == "valid_time") {
                leTempo(var);
                // Remembered so that the refusal of an empty axis names the variable the file
                // really has.
                timeName = name;
            }
        }
        // Without a grid or a time there is nothing to choose: said now,
        // not at the writing.
        if (lon_.empty())
            throw ComponentError(textoSemEixo(path, "longitude"));
        if (lat_.empty())
            throw ComponentError(textoSemEixo(path, "latitude"));
        if (tempos_.empty())
            throw ComponentError(textoSemEixo(path, timeName));
    } catch (...) {
        fecha();
        throw;
    }
}

void LeitorReanalise::leTempo(int var)
{
    const QString calendar = ds_.textAttribute(var, "calendar").value_or(QString());
    // A missing calendar is refused, whereas any text that begins with "gregorian" is accepted.
    if (calendar != "proleptic_gregorian" && !calendar.startsWith("gregorian"))
        throw ComponentError(QString("Calendário utilizado não foi reconhecido - %1").arg(calendar));
    const QString units = ds_.textAttribute(var, "units").value_or(QString());
    const double perUnit = diasPorUnidade(units);
    const QDateTime reference = referenciaDasUnidades(units);
    if (perUnit == 0 || !reference.isValid())
        throw ComponentError("Unidade do tempo utilizada não foi reconhecida");
    tempos_ = instantesDoEixo(ds_.readAxis(var, Eixo::Tempo), perUnit, reference, ds_.path(), ds_.variableName(var));
}

// Reads one variable's window into a flat array with the last dimension varying fastest. Start and
// count are in the order time, row, column, and the variable must have exactly three dimensions.
std::vector<double> LeitorReanalise::leJanela(const QString& nome, const size_t start[3], const size_t count[3]) const
{
    const int var = ds_.variableId(nome);
    if (var < 0 || ds_.variableRank(var) != 3)
        throw ComponentError(kFalhaLeitura);
    size_t n = 1;
    for (int k = 0; k < 3; ++k) {
        // Dividing the limit tests the product before it is formed, so it cannot overflow, and the
        // check on zero avoids a division by zero. With counts 1000, 200 and 200, n is 200000 at
        // the last step, above 33554432 / 200 = 167772, so the window is refused.
        if (count[k] > 0 && n > kMaxValoresJanela / count[k])
            throw ComponentError(kFalhaLeitura);
        n *= count[k];
    }
    // The presence of a scale factor selects the packed path. An offset without a scale factor is
    // not applied.
    const std::optional<double> scale = ds_.doubleAttribute(var, "scale_factor");
    const double offset = scale ? ds_.doubleAttribute(var, "add_offset").value_or(0.0) : 0.0;
    if (scale && !(std::isfinite(*scale) && std::isfinite(offset)))
        throw ComponentError(textoEscalaInvalida(nome));
    // Fill and missing values, and NaN, are no data: written as the marker.
    const std::vector<double> fills = ds_.fillValues(var);
    std::vector<double> values(n);
    if (scale) {
        // Packed 16-bit values: value = integer x scale_factor + add_offset.
        std::vector<short> packed(n);
        if (netcdfApi()->nc_get_vara_short(ds_.id(), var, start, count, packed.data()) != NC_NOERR)
            throw ComponentError(kFalhaLeitura);
        for (size_t i = 0; i < n; ++i) {
            const double x = packed[i];
            // Fills are compared with the stored integer, before scaling. With scale 0.01 and
            // offset 273, a fill of -32767 would otherwise come out as -54.67 and pass for a real
            // value.
            values[i] = std::find(fills.begin(), fills.end(), x) != fills.end() ? kValorAusente : x * *scale + offset;
        }
    } else {
        std::vector<float> raw(n);
        if (netcdfApi()->nc_get_vara_float(ds_.id(), var, start, count, raw.data()) != NC_NOERR)
            throw ComponentError(kFalhaLeitura);
        // Narrowing the fills is needed for equality to work: a double 0.1 does not equal the
        // float 0.1, so an unconverted fill could go unnoticed.
        std::vector<float> asRead; // the fills as the float read gives them
        for (double f : fills)
            asRead.push_back(static_cast<float>(f));
        for (size_t i = 0; i < n; ++i) {
            const float x = raw[i];
            // NaN needs its own test because it compares unequal even to itself, so the search
            // would not find it.
            values[i] = std::isnan(x) || std::find(asRead.begin(), asRead.end(), x) != asRead.end() ? kValorAusente : x;
        }
    }
    return values;
}

// The sign is written apart from the absolute value, so -3 gives "Tempo_GMT-3" and 0 gives
// "Tempo_GMT+0". The column order must match the one in which escreve builds its lines.
QString cabecalhoReanalise(int fuso, const std::vector<QString>& nomes)
{
    QString h = QString("Tempo_GMT+0\tTempo_GMT%1%2\tX\tY\tZona UTM\tLongitude\tLatitude")
                    .arg(fuso < 0 ? "-" : "+")
                    .arg(std::abs(fuso));
    for (const QString& n : nomes)
        h += "\t" + n;
    return h;
}

void LeitorReanalise::escreve(const PedidoReanalise& p) const
{
    if (p.tempoFinal < p.tempoInicial)
        throw ComponentError("A data inicial deve ser menor que a data final");
    // The corners may come in either order. After sorting them, testing the lower index against
    // zero and the upper against the axis size covers the whole range.
    const int r0 = std::min(p.latitude1, p.latitude2), r1 = std::max(p.latitude1, p.latitude2);
    const int c0 = std::min(p.longitude1, p.longitude2), c1 = std::max(p.longitude1, p.longitude2);
    const int t0 = p.tempoInicial, t1 = p.tempoFinal;
    if (r0 < 0 || c0 < 0 || t0 < 0 || r1 >= static_cast<int>(lat_.size()) || c1 >= static_cast<int>(lon_.size()) ||
        t1 >= static_cast<int>(tempos_.size()))
        throw ComponentError(kFalhaLeitura);
    const size_t rows = static_cast<size_t>(r1 - r0 + 1), cols = static_cast<size_t>(c1 - c0 + 1);
    const size_t steps = static_cast<size_t>(t1 - t0 + 1);
    // The buffers of every chosen variable together stay within the window's
    // bound (the text is written line by line, never held whole).
    const size_t variaveis = std::max<size_t>(p.variaveis.size(), 1);
    // Steps is at least 1 after the checks above, and the variable count is raised to 1 when none
    // is chosen, so neither division is by zero. For 100 steps and 4 variables the limit is 83886
    // grid points: 289 x 289 passes and 290 x 290 is refused.
    if (rows * cols > kMaxValoresJanela / steps / variaveis)
        throw ComponentError(kFalhaLeitura);

    // Every chosen variable is read before anything is written.
    std::vector<QString> nomes;
    std::vector<std::vector<double>> buffers;
    const size_t start[3] = {static_cast<size_t>(t0), static_cast<size_t>(r0), static_cast<size_t>(c0)};
    const size_t count[3] = {steps, rows, cols};
    // The set yields positions in ascending order, which fixes the column order. A position
    // outside the offered list is skipped, and names and buffers grow together so that each
    // heading stays over its own values.
    for (int i : p.variaveis) {
        if (i < 0 || i >= static_cast<int>(vars_.size()))
            continue;
        nomes.push_back(vars_[static_cast<size_t>(i)].nome);
        buffers.push_back(leJanela(nomes.back(), start, count));
    }
    const QString header = cabecalhoReanalise(p.fuso, nomes);

    // One line of a time step and grid point (indexes inside the window).
    auto linha = [&](size_t s, size_t r, size_t c) {
        const double lat = lat_[static_cast<size_t>(r0) + r], lon = lon_[static_cast<size_t>(c0) + c];
        double north = 0, east = 0;
        char zone[5] = {};
        LLtoUTM(lat, lon, &north, &east, zone);
        const QDateTime& t = tempos_[static_cast<size_t>(t0) + s];
        // The first time column is the axis instant and the second is shifted by the zone, so -3
        // subtracts 10800 seconds.
        QString line = textoInstante(t) + "\t" + textoInstante(t.addSecs(3600LL * p.fuso)) + "\t" +
                       FormatFloat("#0.0000", east) + "\t" + FormatFloat("#0.0000", north) + "\t" +
                       QString::fromLatin1(zone) + "\t" + FormatFloat("#0.00", lon) + "\t" + FormatFloat("#0.00", lat);
        // Must agree with the layout the reads produce. With 2 rows and 3 columns, step 1, row 1,
        // column 2 is at (1 * 2 + 1) * 3 + 2 = 11.
        const size_t at = (s * rows + r) * cols + c;
        QByteArray values;
        for (const std::vector<double>& b : buffers) {
            values += '\t';
            acrescentaValor(values, b[at], FormatoPrograma().DecimalSeparator);
        }
        return line + QString::fromLatin1(values) + "\n";
    };

    if (p.porEstacao) {
        QDir().mkdir(p.diretorio);
        // Each grid point gets its own file, named from its latitude and longitude, with its own
        // header and its time steps in order.
        for (size_t r = 0; r < rows; ++r)
            for (size_t c = 0; c < cols; ++c) {
                const QString name = "EST(" + FloatToStr(lat_[static_cast<size_t>(r0) + r]) + "," +
                                     FloatToStr(lon_[static_cast<size_t>(c0) + c]) + ").txt";
                ArquivoTexto f(ConcatPath(p.diretorio, name));
                f.escreve(header + "\n");
                for (size_t s = 0; s < steps; ++s)
                    f.escreve(linha(s, r, c));
                f.fecha();
            }
        // The single-file path is not used in this mode.
        return;
    }
    // One file: time steps outer, then rows, then columns.
    ArquivoTexto f(p.arquivo);
    f.escreve(header + "\n");
    for (size_t s = 0; s < steps; ++s)
        for (size_t r = 0; r < rows; ++r)
            for (size_t c = 0; c < cols; ++c)
                f.escreve(linha(s, r, c));
    f.fecha();
}

} // namespace corvane::netcdf
