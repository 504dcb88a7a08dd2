/*
 * Reads a folder of tidal-atlas files and writes the constants of a box of grid points as
 * tab-separated text. abreDiretorio takes the grid from the first file and must succeed before
 * escreve has anything to work on. escreve then prepares the coordinates of each point, reads
 * phase and amplitude file by file through leConstantes, and adds one line per point and
 * constituent to texts held in memory. Output files are written only after the last atlas file, so
 * the outcome is known before anything is created.
 */
#include "ExtracaoFES.h"

#include "NetcdfAccess.h"
#include "NetcdfFile.h"
#include "SaidaTexto.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "LLtoUTM.h"
#include "u_str.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace corvane::netcdf {

namespace {

// The columns follow the order in which escreve joins them: five from the point's prefix, then
// constituent, period, amplitude and phase.
const char* const kCabecalho =
    "UTM-E\tUTM-N\tZona UTM\tLongitude\tLatitude\tConstante\tPeríodo (s)\tAmplitude (m)\t"
    "Fase (grau)";

// The most grid points one extraction writes (a box of 2048 x 2048).
constexpr size_t kMaxPontos = size_t(1) << 22;

// Phases beyond a thousand turns are no atlas value (and NaN none at all):
// such a point has no data for its constituent, as a land point.
constexpr double kFaseMaxima = 360000.0;

std::vector<float> comoFloat(const std::vector<double>& v)
{
    return std::vector<float>(v.begin(), v.end());
}

// Phase and amplitude of one atlas file over the box; nullopt when the file
// cannot be read as an atlas file of this grid.
struct Constantes {
    // Both are stored latitude row by latitude row, so index r * cols + c means the same point
    // here as in `pontos` and `textos`.
    std::vector<float> fase, amplitude;
};

std::optional<Constantes> leConstantes(const QString& path, size_t nlat, size_t nlon, const size_t start[2],
                                       const size_t count[2])
{
    try {
        NcDataset ds;
        ds.open(path);
        const std::vector<int> ids = ds.variableIds();
        // The variables are taken by position, 6 and 7, so the file must have at least eight.
        if (ids.size() < 8)
            return std::nullopt;
        Constantes c;
        const size_t n = count[0] * count[1];
        for (int k : {6, 7}) {
            const int var = ids[static_cast<size_t>(k)];
            const std::vector<int> dims = ds.variableDims(var);
            // `start` and `count` come from the first file's grid. A file with other dimensions
            // would give values of other places, so it is refused.
            if (dims.size() != 2 || ds.dimensionLength(dims[0]) != nlat || ds.dimensionLength(dims[1]) != nlon)
                return std::nullopt;
            std::vector<float>& out = k == 6 ? c.fase : c.amplitude;
            out.resize(n);
            if (netcdfApi()->nc_get_vara_float(ds.id(), var, start, count, out.data()) != NC_NOERR)
                return std::nullopt;
        }
        return c;
    } catch (const ComponentError&) {
        // A file that fails to open or to describe itself becomes an empty result, so escreve can
        // skip it and go on with the rest.
        return std::nullopt;
    }
}

} // namespace

QString textoSemArquivosFES(const QString& folder)
{
    return QString("O diretório %1 não tem arquivos \".nc\".").arg(folder);
}

QString textoFalhaArquivoFES(const QString& path)
{
    return QString("Não foi possível ler as constantes do arquivo %1.").arg(path);
}

QString nomeConstituinteFES(const QString& fileName)
{
    // Drops the last three characters unseen, so the name must end in ".nc", as the folder filter
    // ensures: "M2.nc" gives "M2".
    const QString name = fileName.left(fileName.size() - 3);
    if (name.compare("EPS2", Qt::CaseInsensitive) == 0)
        return "MNS2";
    if (name.compare("LA2", Qt::CaseInsensitive) == 0)
        return "lambda2";
    return name;
}

double faseNoFuso(double fase, int fuso, double periodo)
{
    // 1296000 is 360 degrees times 3600 seconds per hour. With a period of 43200 s and fuso -3 the
    // shift is -3 * 1296000 / 43200 = -90, so a phase of 30 becomes -60 and then 300. A zero
    // period leaves the phase unshifted.
    if (periodo != 0)
        fase += fuso * 1296000.0 / periodo;
    // Into [0, 360) from below and (0, 360] from above, in one step whatever
    // the number of turns.
    if (fase < 0) {
        // fmod keeps the sign of its argument, so -400 gives -40 and then 320. For -360 it gives
        // negative zero, which the return turns into plain 0.
        fase = std::fmod(fase, 360.0);
        if (fase < 0)
            fase += 360;
        return fase == 0 ? 0.0 : fase;
    }
    if (fase > 360) {
        // A whole number of turns from above ends at 360 and not at 0: 720 gives 360.
        fase = std::fmod(fase, 360.0);
        return fase == 0 ? 360.0 : fase;
    }
    return fase;
}

void LeitorFES::abreDiretorio(const QString& folder)
{
    CarregaNetcdf();
    // The members are emptied before the folder is read and filled only once both axes are known,
    // so a failure in between leaves no mix of old and new grids.
    folder_.clear();
    files_.clear();
    lat_.clear();
    lon_.clear();
    // Sorted by name, so the file that supplies the grid does not depend on the order of the file
    // system.
    const QStringList files = QDir(folder).entryList({"*.nc"}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        throw ComponentError(textoSemArquivosFES(folder));
    NcDataset ds;
    ds.open(ConcatPath(folder, files.front()));
    const int lat = ds.variableId("lat"), lon = ds.variableId("lon");
    if (lat < 0 || lon < 0)
        throw ComponentError(textoSemEixo(ds.path(), lat < 0 ? "lat" : "lon"));
    const std::vector<double> lats = ds.readAxis(lat, Eixo::Latitude), lons = ds.readAxis(lon, Eixo::Longitude);
    if (lats.empty() || lons.empty())
        throw ComponentError(textoSemEixo(ds.path(), lats.empty() ? "lat" : "lon"));
    folder_ = folder;
    files_ = files;
    lat_ = comoFloat(lats);
    lon_ = comoFloat(lons);
    // 200 becomes -160, while 180 itself stays.
    for (float& x : lon_)
        if (x > 180)
            x -= 360;
}

ResultadoFES LeitorFES::escreve(const PedidoFES& p, const ServicosFES& s) const
{
    const int r0 = std::min(p.latitude1, p.latitude2), r1 = std::max(p.latitude1, p.latitude2);
    const int c0 = std::min(p.longitude1, p.longitude2), c1 = std::max(p.longitude1, p.longitude2);
    // Also catches a reader without a grid: its axes are empty, so any row index is out of range.
    if (r0 < 0 || c0 < 0 || r1 >= static_cast<int>(lat_.size()) || c1 >= static_cast<int>(lon_.size()))
        return ResultadoFES::SemDados;
    const size_t rows = static_cast<size_t>(r1 - r0 + 1), cols = static_cast<size_t>(c1 - c0 + 1);
    // Every point's text is held until the files are written.
    if (rows > kMaxPontos / cols)
        throw ComponentError("Não foi possível extrair os dados, tente uma região menor");
    // Latitude first, then longitude, the dimension order leConstantes demands of both variables.
    const size_t start[2] = {static_cast<size_t>(r0), static_cast<size_t>(c0)};
    const size_t count[2] = {rows, cols};

    // Each point's coordinates, once.
    std::vector<QString> pontos(rows * cols);
    for (size_t r = 0; r < rows; ++r)
        for (size_t c = 0; c < cols; ++c) {
            const double lat = lat_[static_cast<size_t>(r0) + r], lon = lon_[static_cast<size_t>(c0) + c];
            double north = 0, east = 0;
            char zone[5] = {};
            LLtoUTM(lat, lon, &north, &east, zone);
            pontos[r * cols + c] = FormatFloat("#0.000", east) + "\t" + FormatFloat("#0.000", north) + "\t" +
                                   QString::fromLatin1(zone) + "\t" + FormatFloat("#0.000000", lon) + "\t" +
                                   FormatFloat("#0.000000", lat);
        }

    // The files' texts: one per point, or one.
    std::vector<QString> textos(p.porEstacao ? rows * cols : 1, QString(kCabecalho) + "\n");
    // `written` records that some line exists, `failed` that some file was refused; together they
    // decide the result.
    bool written = false, failed = false;
    // The folder as it is now.
    const QStringList files = QDir(folder_).entryList({"*.nc"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString path = ConcatPath(folder_, file);
        const std::optional<Constantes> k = leConstantes(path, lat_.size(), lon_.size(), start, count);
        if (!k) {
            failed = true;
            if (s.aviso)
                s.aviso(textoFalhaArquivoFES(path));
            continue;
        }
        const QString name = nomeConstituinteFES(file);
        std::optional<double> periodo;
        bool looked = false;
        for (size_t i = 0; i < rows * cols; ++i) {
            const double amplitude = k->amplitude[i] * 0.01;
            // The comparisons are negated so that NaN, which fails every comparison, is skipped
            // along with values that are too large.
            if (!(amplitude <= 100) || !(std::abs(k->fase[i]) <= kFaseMaxima)) // land, or no value at all
                continue;
            // The period is looked up once per file, at the first point with data. A constituent
            // that has no data in the box therefore causes neither a lookup nor a warning.
            if (!looked) {
                looked = true;
                periodo = s.periodo ? s.periodo(name.toUpper()) : std::nullopt;
                if (!periodo && s.aviso)
                    s.aviso(QString("A constante [%1], com amplitude [%2] não foi incluída, pois não é reconhecida "
                                    "pelo Corvane®")
                                .arg(name, Format("%7.5f", {amplitude})));
            }
            // An unknown constituent drops the rest of its file but does not set `failed`, so the
            // result can still be Gerado.
            if (!periodo)
                break;
            const double fase = faseNoFuso(k->fase[i], p.fuso, *periodo);
            textos[p.porEstacao ? i : 0] += pontos[i] + "\t" + name + "\t" + FormatFloat("#0.00000000", *periodo) +
                                            "\t" + FormatFloat("#0.0000000", amplitude) + "\t" +
                                            FormatFloat("#0.0000000", fase) + "\n";
            written = true;
        }
    }

    // Every atlas file with data was refused: no header-only file under the
    // chosen name (a box on land, with no refusal, still writes its headers).
    if (!written && failed)
        return ResultadoFES::NadaGravado;
    if (p.porEstacao) {
        // mkdir creates only the last level of the path, so the parent folder must exist. It also
        // returns false for a folder that is already there.
        QDir().mkdir(p.diretorio);
        for (size_t r = 0; r < rows; ++r)
            for (size_t c = 0; c < cols; ++c) {
                const QString name = "FES(" + FloatToStr(lon_[static_cast<size_t>(c0) + c]) + "," +
                                     FloatToStr(lat_[static_cast<size_t>(r0) + r]) + ").txt";
                escreveTexto(ConcatPath(p.diretorio, name), textos[r * cols + c]);
            }
    } else {
        escreveTexto(p.arquivo, textos[0]);
    }
    // With nothing written, a refused file has already led to NadaGravado, so only a box without
    // usable data gets here.
    if (!written)
        return ResultadoFES::SemDados;
    return failed ? ResultadoFES::ComFalhas : ResultadoFES::Gerado;
}

} // namespace corvane::netcdf
