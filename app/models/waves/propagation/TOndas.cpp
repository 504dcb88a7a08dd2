/*
 * Loads a model's incident waves from the project database into parallel vectors indexed by
 * frequency. The wave-field type picks the path: type 0 copies periods and tide levels from the
 * feeding model, the others read the model's own rows. Amplitudes and directions form a
 * component-by-frequency matrix, so the largest component count and the number of frequencies must
 * be known before it is filled. A coupled run can later overwrite the vectors with a single wave
 * from its script.
 */
#include "TOndas.h"

#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TField.h"
#include "TdmKqz.h"

#include <cmath>

namespace {

const QString kFrequenciasOutroModelo = QStringLiteral(
    "SELECT RCFID, RCFNIVELMARE, RCFFREQUENCIA FROM REFDIFCOMPFREQUENCIA WHERE RDFID=:RDFID "
    "ORDER BY RCFFREQUENCIA DESC");
const QString kFrequencias = QStringLiteral(
    "SELECT RCFID,RCFFREQUENCIA,RCFNIVELMARE, RCFVARIACAODENSIDADE,RCFFATORESPALHAMENTO FROM REFDIFCOMPFREQUENCIA "
    "WHERE RDFID=:RDFID ORDER BY RCFFREQUENCIA DESC");
// The largest component count of a frequency of the model.
const QString kMaiorNumComponentes = QStringLiteral(
    "SELECT MAX(NVAL) FROM (SELECT RF.RCFID, Count(RO.RCFID) AS NVAL FROM REFDIFCOMPFREQUENCIA AS RF, "
    "REFDIFCOMPONDA AS RO WHERE (((RO.RCFID)=[RF].[RCFID])) AND RDFID=:RDFID GROUP BY RF.RCFID) ");
const QString kComponentes = QStringLiteral("SELECT RCOAMPLITUDE,RCODIRECAO FROM REFDIFCOMPONDA WHERE RCFID=:RCFID");

// Spectral spreading over a fixed set of directions (wave-field type 2).
constexpr int32_t kComponentesEspalhamento = 32;

void abre(TADOQueryZv& q, const QString& sql, const QString& parametro, int32_t valor)
{
    // The query object is reused for each frequency, so the previous result is closed before the
    // text changes.
    q.Close();
    q.setSQLText(sql);
    q.SetParam(parametro, valor, ftInteger);
    q.Open();
}

} // namespace

TOndas::TOndas(const TOndasModelo& modelo)
{
    if (modelo.iwave == 0)
        leOutroModelo(modelo.modeloAcoplado);
    else
        leProprias(modelo);
}

double TOndas::DirecaoNaGrade(double azimute, double anguloLTCNorte)
{
    // Azimuth 350 with angle 200 gives -370, which is reduced to -10.
    const double a = 180.0 - (azimute + anguloLTCNorte);
    return a - std::trunc(a / 360.0) * 360.0;
}

void TOndas::leOutroModelo(int32_t rdfid)
{
    TADOQueryZv q(&ProjectConnection());
    abre(q, kFrequenciasOutroModelo, col::REFDIF::RDFID, rdfid);
    for (; !q.Eof(); q.Next()) {
        tide.push_back(q.Fields(1).AsFloat());
        freqs.push_back(q.Fields(2).AsFloat());
    }
    const size_t n = freqs.size();
    // The feeding model supplies no components here, so ids, densities and counts are zero, kept
    // at the same length as freqs.
    idfreqs.assign(n, 0);
    edens.assign(n, 0.0);
    nwavs.assign(n, 0);
    _ncompwave = 0;
    _totalAmpl = static_cast<int32_t>(n);
}

void TOndas::leProprias(const TOndasModelo& modelo)
{
    TADOQueryZv q(&ProjectConnection());
    if (modelo.iwave == 2) {
        _ncompwave = kComponentesEspalhamento;
    } else {
        abre(q, kMaiorNumComponentes, col::REFDIF::RDFID, modelo.mpoid);
        // MAX over no rows is null; the count is then 0, the matrix is empty and the component
        // loop reads nothing.
        _ncompwave = q.Eof() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInteger();
    }
    abre(q, kFrequencias, col::REFDIF::RDFID, modelo.mpoid);
    // n is the stride of the matrix, so it is fixed before the first component is stored.
    const size_t n = static_cast<size_t>(q.RecordCount());
    amp.assign(static_cast<size_t>(_ncompwave) * n, 0.0);
    dir.assign(amp.size(), 0.0);
    _totalAmpl = 0;

    TADOQueryZv componentes(&ProjectConnection());
    for (size_t i = 0; !q.Eof(); q.Next(), ++i) {
        idfreqs.push_back(q.Fields(0).AsInteger());
        freqs.push_back(q.Fields(1).AsFloat());
        tide.push_back(modelo.iwave == 3 ? modelo.nivelMareOnda : q.Fields(2).AsFloat());
        edens.push_back(q.Fields(3).AsFloat());
        if (modelo.iwave == 2) {
            // Type 2 stores the spreading factor in place of a count and leaves its 32 amplitudes
            // and directions at zero.
            nwavs.push_back(q.Fields(4).AsInteger());
            continue;
        }
        abre(componentes, kComponentes, col::REFDIFCOMPFREQUENCIA::RCFID, idfreqs.back());
        int32_t j = 0;
        // A frequency never holds more components than the largest count.
        for (; !componentes.Eof() && j < _ncompwave; componentes.Next(), ++j) {
            // With n = 3 frequencies, component 2 of frequency 1 goes to element 2 * 3 + 1 = 7.
            const size_t k = static_cast<size_t>(j) * n + i;
            amp[k] = componentes.Fields(0).AsFloat();
            dir[k] = DirecaoNaGrade(componentes.Fields(1).AsFloat(), modelo.anguloLTCNorte);
            ++_totalAmpl;
        }
        nwavs.push_back(j);
    }
}

void TOndas::AssimilaRoteiro(const TRoteiro& roteiro)
{
    // Every vector is replaced, giving a 1 by 1 matrix. The direction is taken as it is, since the
    // script already holds it in the grid's frame.
    freqs = {roteiro.periodo};
    tide = {roteiro.nivelMare};
    idfreqs = {1};
    edens = {0.0};
    nwavs = {1};
    amp = {roteiro.amplitude};
    dir = {roteiro.direcao};
    _ncompwave = 1;
}
