/*
 * Stores the particle state of a Lagrangian run in ClientDataSet files and reads it back so that a
 * run can be continued. Two kinds of output exist: snapshots, written whole for one instant
 * (cloud, sediment, concentration, residence), and running logs that grow step by step (particles
 * gone out, volume collected at barriers). The arrays themselves live in the shared
 * TEstadoRodadaML, which the writers read and the continuation readers fill. PreparaAcrescimos has
 * to leave the logs in place, trimmed to the restart instant, before AcrescentaPasso adds to them.
 * Positions are metric in memory and pass through the georeference on the way to and from disk.
 */
#include "ArquivosML.h"
#include "ArquivosEstacao.h"

#include "ArquivosEstacao.h"
#include "Coordinates.h"
#include "DelphiFormat.h"
#include "MensagensML.h"
#include "TBarreiraContencao.h"
#include "TDriftan.h"
#include "TEstadoRodadaML.h"
#include "TFonteLagrangeano.h"
#include "TMalha.h"
#include "TRegiaoLagrangeano.h"

#include <QDir>
#include <QFileInfo>

using corvane::ClientDataSet;
using corvane::FieldType;

namespace {

constexpr FieldType I = FieldType::Integer;
constexpr FieldType D = FieldType::Double;

// Recreates ds with just the given fields. The order of campos fixes the column numbers that the
// writers pass to setFloatAt and setIntegerAt, so moving a field here means changing those indexes
// too.
void define(ClientDataSet& ds, std::initializer_list<std::pair<const char*, FieldType>> campos)
{
    ds.close();
    ds.clearFieldDefs();
    for (const auto& [nome, tipo] : campos)
        ds.addFieldDef(QString::fromLatin1(nome), tipo);
    ds.createDataSet();
    ds.setLogChanges(false);
}

} // namespace

// Keeps references to the model, the sources and the run state, so all three must outlive this
// object. The two data sets built here are reused by AcrescentaPasso at each step instead of being
// rebuilt.
ArquivosML::ArquivosML(TDriftan& ml_, TFonteLagrangeano& FL_, TEstadoRodadaML& e_) : ml(ml_), FL(FL_), e(e_)
{
    define(fora, {{"TEMPO", D}, {"FONTE", I}, {"POSICAOX", D}, {"POSICAOY", D}, {"MASSA", D}, {"TEMPOVIDA", D}});
    fora.reserveRows(TEstadoRodadaML::kNumFora);
    define(recolha, {{"TEMPO", D}, {"VOLUME", D}, {"TEMPOPARADA", D}});
    // This one row is overwritten for each barrier and appended to that barrier's file; it is
    // never removed.
    recolha.appendRows(1);
}

ArquivosML::~ArquivosML() = default;

// Log times are whole thousandths of t, ties going to the even number: 12.3456 becomes 12346.
// Writing and trimming both go through here, so the same instant compares equal in both.
double ArquivosML::Milissegundos(double t)
{
    return RoundHalfEven(t * 1000);
}

QString ArquivosML::Caminho(const QString& nome) const
{
    return QDir(ml.DiretorioResultados()).filePath(nome);
}

// Converts in place, and leaves x and y as they are when the georeference is not geographic.
// Callers pass local copies, which keeps the positions in the run state metric.
void ArquivosML::paraGeo(double& x, double& y) const
{
    const TGeoreferencia& g = ml.malhaHidro().Georeferencia();
    if (g.geografica)
        MetricoParaGeo(g.origem, x, y);
}

void ArquivosML::paraMetrico(double& x, double& y) const
{
    ml.malhaHidro().Georeferencia().ParaMetrico(x, y);
}

void ArquivosML::EscreveNuvem(double t)
{
    const bool comRegioes = ml.regiao->numRegioes > 0;
    ClientDataSet ds;
    define(ds, {{"FONTE", I}, {"POSICAOX", D}, {"POSICAOY", D}, {"MASSA", D}, {"MASSASED", D}, {"TEMPOVIDA", D}});
    if (comRegioes) {
        ds.close();
        // The extra column is filled for region particles and left unset on source rows; leNuvem
        // relies on that null to tell the two apart.
        ds.addFieldDef(QStringLiteral("MASSAORIGINAL"), D);
        ds.createDataSet();
    }
    // Rows are counted first so they can be appended in one go. After that p serves as both row
    // number and particle index, since the groups lie one after another without gaps in the
    // particle arrays.
    int32_t total = 0;
    for (int32_t g = 0; g < e.nGrupos; ++g)
        total += e.nPartGrupo[g];
    ds.appendRows(static_cast<std::size_t>(total));
    const double dt = ml.passoTempoModelo();
    std::size_t p = 0;
    for (int32_t g = 0; g < e.nGrupos; ++g) {
        const int32_t entrada = e.EntradaDoGrupo(g);
        // Groups below nFontesJanela are sources and give a negative r; the ones from there on are
        // regions, numbered from 0.
        const int32_t r = g - e.nFontesJanela;
        for (int32_t i = 0; i < e.nPartGrupo[g]; ++i, ++p) {
            double x = e.xPart[p], y = e.yPart[p];
            paraGeo(x, y);
            ds.setIntegerAt(p, 0, FL.NumFonte[entrada]);
            ds.setFloatAt(p, 1, x);
            ds.setFloatAt(p, 2, y);
            ds.setFloatAt(p, 3, e.massaPart[p]);
            ds.setFloatAt(p, 4, e.massaSedPart[p]);
            // Age at the end of the step: with t = 600, dt = 60 and a launch at 120 the row holds
            // 540. leNuvem inverts this same formula.
            ds.setFloatAt(p, 5, t - e.instLancPart[p] + dt);
            if (comRegioes && r >= 0)
                ds.setFloatAt(p, 6, e.massaOrigPart[static_cast<std::size_t>(r) * e.npm + i]);
        }
    }
    ds.saveToFile(ml.ArquivoResultado(QStringLiteral("NUV"), t));
    if (ml.fGuardaSedimentacao == 1)
        escreveSedimentacao(t);
}

void ArquivosML::escreveSedimentacao(double t)
{
    ClientDataSet ds;
    define(ds, {{"I", I}, {"J", I}, {"MASSA", D}});
    for (int32_t i = 1; i <= ml.fndivSedX; ++i)
        for (int32_t j = 1; j <= ml.fndivSedY; ++j) {
            // Cells are numbered from 1 in the file and from 0 in the array, with i running
            // fastest: for fndivSedX = 10, cell (3, 2) is element 12.
            const double massa = e.massaSedCelula[(i - 1) + static_cast<std::size_t>(ml.fndivSedX) * (j - 1)];
            // Cells without mass get no row, and the negated test drops a NaN as well.
            if (!(massa > 0))
                continue;
            const std::size_t row = ds.rowCount();
            ds.appendRows(1);
            ds.setIntegerAt(row, 0, i);
            ds.setIntegerAt(row, 1, j);
            ds.setFloatAt(row, 2, massa);
        }
    ds.saveToFile(ml.ArquivoResultado(QStringLiteral("SED"), t));
}

void ArquivosML::EscreveConcentracao(double t)
{
    const bool porFonte = ml.fccpfonte == 1;
    ClientDataSet ds;
    if (porFonte)
        define(ds, {{"FONTE", I}, {"POSICAOX", D}, {"POSICAOY", D}, {"CONCENTRACAO", D}});
    else
        define(ds, {{"POSICAOX", D}, {"POSICAOY", D}, {"CONCENTRACAO", D}});
    const int c0 = porFonte ? 1 : 0;
    const std::size_t n = static_cast<std::size_t>(e.nPontosConc);
    // Appends one point and returns its row, so the per-source case can still fill column 0. The
    // coordinates lie in blocks of n: with n = 100, point 4 has x at 104 and y at 204.
    auto linha = [&](int32_t p, double c) {
        double x = e.pontosConc[n + p], y = e.pontosConc[2 * n + p];
        paraGeo(x, y);
        const std::size_t row = ds.rowCount();
        ds.appendRows(1);
        ds.setFloatAt(row, c0, x);
        ds.setFloatAt(row, c0 + 1, y);
        ds.setFloatAt(row, c0 + 2, c);
        return row;
    };
    for (int32_t p = 0; p < e.nPontosConcUso && p < e.nPontosConc; ++p) {
        if (!porFonte) {
            linha(p, e.conc[p]);
            continue;
        }
        // Concentrations lie in one block of n points per group. Only positive values get a row
        // here, whereas the total above is written for zero values too.
        for (int32_t g = 0; g < e.nGrupos; ++g) {
            const double c = e.conc[p + n * g];
            if (c > 0)
                ds.setIntegerAt(linha(p, c), 0, FL.NumFonte[e.EntradaDoGrupo(g)]);
        }
    }
    ds.saveToFile(ml.ArquivoResultado(QStringLiteral("CON"), t));
}

// The rows after T go; what is left is stored again.
void ArquivosML::apara(const QString& arquivo, double T, ClientDataSet& ds)
{
    ds.loadFromFile(arquivo);
    const double limite = Milissegundos(T);
    const int tempo = ds.fieldIndex(QStringLiteral("TEMPO"));
    std::size_t manter = 0;
    // Stops at the first later row, so it counts on rows in time order. For T = 1.5 the limit is
    // 1500, and of rows 1000, 1500 and 2000 the first two stay.
    while (manter < ds.rowCount() && !(ds.floatAt(manter, tempo) > limite))
        ++manter;
    if (manter < ds.rowCount()) {
        ds.deleteRows(manter, ds.rowCount() - manter);
        ds.saveToFile(arquivo);
    }
}

// Readies the logs for a run that goes on from T: existing files lose their later rows, missing
// ones are created empty with the same columns AcrescentaPasso writes.
void ArquivosML::PreparaAcrescimos(double T)
{
    const QString arqFora = Caminho(QStringLiteral("FORA.CDS"));
    if (QFileInfo::exists(arqFora)) {
        ClientDataSet ds;
        apara(arqFora, T, ds);
    } else {
        fora.emptyDataSet();
        fora.saveToFile(arqFora);
    }
    const TBarreiraContencao& b = *ml.BarContencao;
    for (int32_t i = 0; i < b.fNumBarreiras; ++i) {
        const QString arq = Caminho(NomeArquivoRecolha(b.fid[i]));
        if (!QFileInfo::exists(arq)) {
            ClientDataSet vazio;
            define(vazio, {{"TEMPO", D}, {"VOLUME", D}, {"TEMPOPARADA", D}});
            vazio.saveToFile(arq);
            continue;
        }
        ClientDataSet ds;
        apara(arq, T, ds);
        if (ds.rowCount() > 0) {
            // The last row kept holds the barrier's values at the restart, so the counters carry
            // on from there. With no row left they keep the value they had.
            e.volumeRecolhido[i] = ds.floatAt(ds.rowCount() - 1, 1);
            e.tempoParadaRec[i] = ds.floatAt(ds.rowCount() - 1, 2);
        }
    }
}

// Only the step's rows are written: a step costs the same late in a run.
void ArquivosML::AcrescentaPasso(double t)
{
    const double ms = Milissegundos(t);
    if (e.nPartFora > 0) {
        // The data set still holds the previous step's rows, which would be appended a second time
        // without this.
        fora.emptyDataSet();
        // At most kNumFora particles are written per step, the number of rows reserved in the
        // constructor.
        const int32_t n = std::min(e.nPartFora, TEstadoRodadaML::kNumFora);
        fora.appendRows(static_cast<std::size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            double x = e.xFora[i], y = e.yFora[i];
            paraGeo(x, y);
            fora.setFloatAt(i, 0, ms);
            fora.setIntegerAt(i, 1, FL.NumFonte[e.grupoFora[i] - 1]);
            fora.setFloatAt(i, 2, x);
            fora.setFloatAt(i, 3, y);
            fora.setFloatAt(i, 4, e.massaFora[i]);
            fora.setFloatAt(i, 5, e.idadeFora[i]);
        }
        fora.appendToFile(Caminho(QStringLiteral("FORA.CDS")));
    }
    const TBarreiraContencao& b = *ml.BarContencao;
    for (int32_t i = 0; i < b.fNumBarreiras; ++i) {
        recolha.setFloatAt(0, 0, ms);
        recolha.setFloatAt(0, 1, e.volumeRecolhido[i]);
        recolha.setFloatAt(0, 2, e.tempoParadaRec[i]);
        recolha.appendToFile(Caminho(NomeArquivoRecolha(b.fid[i])));
    }
}

void ArquivosML::EscreveResidencia()
{
    const int32_t R = ml.regiao->numRegioes;
    const std::size_t npm = static_cast<std::size_t>(e.npm);
    // The slot each region particle holds in its group at the end (0: gone).
    std::vector<int32_t> slot(static_cast<std::size_t>(R) * npm, 0);
    for (int32_t r = 0; r < R; ++r)
        for (int32_t j = 0; j < e.nPartGrupo[e.nFontesJanela + r]; ++j) {
            const int32_t orig = e.numOrigPart[r * npm + j];
            if (orig >= 1 && static_cast<std::size_t>(orig) <= npm)
                slot[r * npm + (orig - 1)] = j + 1;
        }
    ClientDataSet ds;
    define(ds, {{"REGIAO", I}, {"POSICAOX", D}, {"POSICAOY", D}, {"TEMPORESIDENCIA", D}, {"PARTICULA", I}});
    const double TI = ml.TempoInicialModelo(), TF = ml.TempoFinalModelo();
    for (int32_t r = 0; r < R; ++r)
        for (int32_t i = 0; i < e.nPartRegiao[r]; ++i) {
            const std::size_t q = r * npm + i;
            double x = e.xRegPart[q], y = e.yRegPart[q];
            paraGeo(x, y);
            const std::size_t row = ds.rowCount();
            ds.appendRows(1);
            ds.setIntegerAt(row, 0, r + 1);
            ds.setFloatAt(row, 1, x);
            ds.setFloatAt(row, 2, y);
            // A zero end instant means the particle has not left, so it gets the whole run. With
            // TI = 100 and TF = 1100, an end at 400 gives 300 and no end gives 1000.
            ds.setFloatAt(row, 3, e.instFimResidencia[q] > 0 ? e.instFimResidencia[q] - TI : TF - TI);
            ds.setIntegerAt(row, 4, slot[q]);
        }
    ds.saveToFile(Caminho(QStringLiteral("TEMPORESIDENCIA.CDS")));
}

// leNuvem must come before leResidencia: it gives region particles a provisional original number,
// which leResidencia then replaces with the stored one.
void ArquivosML::LeContinuacao(double T)
{
    leNuvem(T);
    if (ml.fGuardaSedimentacao == 1)
        leSedimentacao(T);
    if (ml.regiao->numRegioes > 0)
        leResidencia(T);
}

// Rows come in runs of one origin, in group order. Each run's entry is
// searched from the entry after the previous run's (a region's among the
// regions), so a region numbered like an earlier source key is not taken
// for that source.
void ArquivosML::leNuvem(double T)
{
    ClientDataSet ds;
    ds.loadFromFile(ml.ArquivoResultado(QStringLiteral("NUV"), T));
    const int cFonte = ds.fieldIndex(QStringLiteral("FONTE")), cX = ds.fieldIndex(QStringLiteral("POSICAOX")),
              cY = ds.fieldIndex(QStringLiteral("POSICAOY")), cM = ds.fieldIndex(QStringLiteral("MASSA")),
              cMS = ds.fieldIndex(QStringLiteral("MASSASED")), cTV = ds.fieldIndex(QStringLiteral("TEMPOVIDA")),
              cMO = ds.fieldIndex(QStringLiteral("MASSAORIGINAL"));
    const double dt = ml.passoTempoModelo();
    const int32_t numEntradas = FL.numFontes();
    std::size_t row = 0;
    int32_t p = 0, anterior = -1;
    while (row < ds.rowCount()) {
        const int n = ds.integerAt(row, cFonte);
        const bool regiaoNaLinha = cMO >= 0 && !ds.isNullAt(row, cMO);
        // With NumFonte 1, 2, 5, 1 and nFontes = 3, a region row numbered 1 starts at entry 3 and
        // so does not match entry 0.
        int32_t f = std::max(anterior + 1, regiaoNaLinha ? e.nFontes : 0);
        while (f < numEntradas && FL.NumFonte[f] != n)
            ++f;
        const int32_t g = f < numEntradas ? e.GrupoDaEntrada(f) : -1;
        // A number that matches no further entry, or an entry without a group, ends the reading;
        // the rows from there on are not loaded.
        if (g < 0)
            break;
        // Entries passed over have no rows in the cloud; their launched count is set to the full
        // np, as for the entries found.
        for (int32_t s = anterior + 1; s < f; ++s)
            e.nPartLanc[s] = FL.np[s];
        const int32_t r = g - e.nFontesJanela;
        // A region's particles carry their original mass, a source's none:
        // that also parts a region from a source of the same number.
        const bool daRegiao = cMO >= 0 && !ds.isNullAt(row, cMO);
        const auto mesmaCorrida = [&](std::size_t l) {
            return ds.integerAt(l, cFonte) == n && (cMO < 0 || !ds.isNullAt(l, cMO) == daRegiao);
        };
        int32_t i = 0;
        // When p reaches nPartMax no more rows are consumed. The outer loop still ends, because f
        // rises on each pass until no entry matches.
        for (; row < ds.rowCount() && mesmaCorrida(row) && p < e.nPartMax; ++row, ++i, ++p) {
            double x = ds.floatAt(row, cX), y = ds.floatAt(row, cY);
            paraMetrico(x, y);
            e.elemPart[p] = FL.elemento[f] != 0 ? FL.elemento[f] : 1;
            // Previous and current position start equal, so the restart itself shows no
            // displacement.
            e.xPartAnt[p] = e.xPart[p] = x;
            e.yPartAnt[p] = e.yPart[p] = y;
            e.massaPart[p] = ds.floatAt(row, cM);
            e.massaSedPart[p] = ds.floatAt(row, cMS);
            // Undoes the age formula of EscreveNuvem: 60 + 600 - 540 gives back the launch at 120.
            e.instLancPart[p] = (dt + T) - ds.floatAt(row, cTV);
            if (r >= 0 && i < e.npm) {
                const std::size_t q = static_cast<std::size_t>(r) * e.npm + i;
                e.massaOrigPart[q] = cMO >= 0 ? ds.floatAt(row, cMO) : 0.0;
                e.numOrigPart[q] = i + 1;
            }
        }
        e.nPartGrupo[g] = i;
        if (r >= 0)
            e.nPartRegiao[r] = i;
        e.nPartLanc[f] = FL.np[f];
        anterior = f;
    }
}

void ArquivosML::leSedimentacao(double T)
{
    ClientDataSet ds;
    ds.loadFromFile(ml.ArquivoResultado(QStringLiteral("SED"), T));
    for (std::size_t row = 0; row < ds.rowCount(); ++row) {
        const int i = ds.integerAt(row, 0), j = ds.integerAt(row, 1);
        // Indexes outside the current grid are skipped, which keeps a file from a larger grid from
        // writing past the array.
        if (i >= 1 && i <= ml.fndivSedX && j >= 1 && j <= ml.fndivSedY)
            e.massaSedCelula[(i - 1) + static_cast<std::size_t>(ml.fndivSedX) * (j - 1)] = ds.floatAt(row, 2);
    }
}

void ArquivosML::leResidencia(double T)
{
    ClientDataSet ds;
    ds.loadFromFile(Caminho(QStringLiteral("TEMPORESIDENCIA.CDS")));
    const double TI = ml.TempoInicialModelo();
    const std::size_t npm = static_cast<std::size_t>(e.npm);
    // The file does not store a particle's original index, so i rebuilds it by counting rows and
    // returns to 0 when REGIAO rises.
    int32_t r = 0, i = 0;
    for (std::size_t row = 0; row < ds.rowCount(); ++row) {
        const int regiao = ds.integerAt(row, 0);
        if (row > 0 && regiao > r + 1) {
            r = regiao - 1;
            i = 0;
        }
        if (r >= ml.regiao->numRegioes || static_cast<std::size_t>(i) >= npm)
            continue;
        const std::size_t q = r * npm + i;
        double x = ds.floatAt(row, 1), y = ds.floatAt(row, 2);
        paraMetrico(x, y);
        e.xRegPart[q] = x;
        e.yRegPart[q] = y;
        const double residencia = ds.floatAt(row, 3);
        // Only a stay that ended before T gets an end instant. With TI = 100 and T = 1100, a
        // stored 300 becomes 400, while 1000 leaves the entry untouched, as for a particle still
        // inside.
        if (residencia < T - TI)
            e.instFimResidencia[q] = residencia + TI;
        const int particula = ds.integerAt(row, 4);
        // Turns the slot back into numOrigPart: original 1 stored with slot 2 puts 1 in the second
        // place. Slot 0 marks a particle that is gone and has no place to fill.
        if (particula > 0 && static_cast<std::size_t>(particula) <= npm)
            e.numOrigPart[r * npm + particula - 1] = i + 1;
        ++i;
    }
}
