/*
 * Supplies a running model with the stored results of a source model, as values and time
 * derivatives at the running model's clock. The constructors take the source's row, from the
 * database or from the caller, and size the arrays. Recupera then either reads one record straight
 * into fValor or keeps a window of three consecutive records that Interpola turns into values.
 * fCurt, the time of the window's first record, and fnciclo, the number of cycles already passed,
 * carry over between calls, so calls must follow the simulation forward from its start.
 */
#include "TResultModelo.h"

#include "DatabaseError.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Separators of either kind are stripped on both sides of the joint, so "a/" and "/b" give "a/b".
QString joinOnce(const QString& a, const QString& b)
{
    QString left = a;
    while (left.endsWith(QLatin1Char('/')) || left.endsWith(QLatin1Char('\\')))
        left.chop(1);
    QString right = b;
    while (right.startsWith(QLatin1Char('/')) || right.startsWith(QLatin1Char('\\')))
        right.remove(0, 1);
    return left + QLatin1Char('/') + right;
}

// Copies into storage that already exists, so each destination array must be at least as long as
// its source.
void copyRecords(TValores& to, const TValores& from)
{
    for (std::size_t v = 0; v < to.size(); ++v)
        std::copy(from[v].begin(), from[v].end(), to[v].begin());
}

} // namespace

QString DiretorioResultadosFonte(const QString& diretorioBase, const QString& diretorioModelo)
{
    return joinOnce(joinOnce(diretorioBase, QStringLiteral("Resultados")), diretorioModelo.trimmed());
}

// Columns are read by position, so the order of the SELECT matters. Without a row it returns false
// and leaves linha untouched.
bool LeLinhaFonte(const QString& sql, bool comOndas, TLinhaFonte& linha)
{
    TADOQueryZv q(&ProjectConnection(), sql);
    q.Open();
    if (q.Eof())
        return false;
    const int n = q.FieldCount();
    linha.estadoExecucao = q.Fields(0).AsString();
    linha.tempoInicial = q.Fields(1).AsFloat();
    linha.tempoFinal = q.Fields(2).AsFloat();
    linha.intResultEspacial = q.Fields(3).AsFloat();
    linha.diretorioBase = q.Fields(4).AsString();
    linha.diretorioModelo = q.Fields(5).AsString();
    linha.intervaloTempo = n > 6 ? q.Fields(6).AsFloat() : 0.0;
    linha.incluiEfeitoOndas = comOndas && n > 7 ? q.Fields(7).AsInteger() : 0;
    linha.numColunas = n;
    // The node count is taken from the last column, however many optional ones come before it.
    linha.numNos = q.Fields(n - 1).AsInteger();
    return true;
}

TResultModelo::TResultModelo(bool UsaCiclo, double tempoInicioCiclo, double tempoFinalCiclo, const QString& sqlModelo,
                             int numValores, int numFaixas, bool comOndas)
{
    TLinhaFonte linha;
    const bool temLinha = LeLinhaFonte(sqlModelo, comOndas, linha);
    inicia(UsaCiclo, tempoInicioCiclo, tempoFinalCiclo, temLinha ? &linha : nullptr, numValores, numFaixas, comOndas);
}

TResultModelo::TResultModelo(bool UsaCiclo, double tempoInicioCiclo, double tempoFinalCiclo, const TLinhaFonte* linha,
                             int numValores, int numFaixas, bool comOndas)
{
    inicia(UsaCiclo, tempoInicioCiclo, tempoFinalCiclo, linha, numValores, numFaixas, comOndas);
}

// A null linha leaves the source's times, folder and number of values as they were; only the bands
// and arrays are set up.
void TResultModelo::inicia(bool UsaCiclo, double ti, double tf, const TLinhaFonte* linha, int numValores, int numFaixas,
                           bool comOndas)
{
    // A cycle of no length would divide the clock by zero at every record.
    if (UsaCiclo && !(tf - ti > 0))
        throw corvane::ComponentError(
            QStringLiteral("O ciclo de resultados a repetir deve ter duração positiva (início %1 s, fim %2 s).")
                .arg(ti)
                .arg(tf));
    if (linha) {
        fCiclo = UsaCiclo;
        fTiCiclo = ti;
        fTfCiclo = tf;
        festadoExecucao = linha->estadoExecucao;
        fTempoInicialModelo = linha->tempoInicial;
        fTempoFinalModelo = linha->tempoFinal;
        fIntResultEspacial = linha->intResultEspacial;
        fIntervaloTempoModelo = linha->intervaloTempo;
        fNumNos = linha->numNos;
        fDiretorioResultados = DiretorioResultadosFonte(linha->diretorioBase, linha->diretorioModelo);
        fInicComFaixas = 1;
        fNumValores = numValores;
        if (comOndas) {
            fIncluiEfeitoOndas = linha->incluiEfeitoOndas;
            // With waves, the extra values come before the banded ones: 3 values become 8 with the
            // first banded index at 6, or 4 with it at 2.
            if (linha->numColunas > 8 && fIncluiEfeitoOndas == 1) {
                fInicComFaixas = 6;
                fNumValores += 5;
            } else {
                fInicComFaixas = 2;
                fNumValores += 1;
            }
        }
    }
    fNumFaixas = numFaixas;
    fFaixa.assign(std::max(numFaixas, 0), 0.0);
    if (!fFaixa.empty())
        fFaixa[0] = 1.0;
    DimensionaValores();
}

void TResultModelo::DimensionaValores()
{
    for (TValores* a : {&fDValDT, &fValor, &fValT0, &fValT1, &fValT2}) {
        a->assign(fNumValores, {});
        for (int v = 0; v < fNumValores; ++v) {
            (*a)[v].assign(std::max(TamanhoValor(v), 0), 0.0);
        }
    }
}

// Leaves arrays of zeros for a source that has nothing to read: with fNumValores at 0, Recupera
// returns true at once and the zeros stay.
void TResultModelo::ValoresNulos(int arrays, int entries)
{
    fNumValores = 0;
    fValor.assign(arrays, std::vector<double>(std::max(entries, 0), 0.0));
    fDValDT = fValor;
}

QString TResultModelo::CaminhoArquivo(const QString& prefixo, double tempo) const
{
    return joinOnce(fDiretorioResultados, NomeArquivoResultado(prefixo, tempo));
}

bool TResultModelo::AbreArquivo(corvane::ClientDataSet& qry, const QString& prefixo, double tempo,
                                const QString& nomeModelo, QString& msgErro, const QString& filtro) const
{
    const QString path = CaminhoArquivo(prefixo, tempo);
    if (!QFileInfo::exists(path)) {
        msgErro = QStringLiteral("O arquivo %1, gerado pelo %2, não foi encontrado.").arg(path, nomeModelo);
        return false;
    }
    try {
        // The previous file's filter may name columns this file lacks.
        qry.setFiltered(false);
        qry.setFilter(QString());
        qry.loadFromFile(path);
        qry.setFilter(filtro);
        qry.setFiltered(!filtro.isEmpty());
    } catch (const std::exception&) {
        msgErro = QStringLiteral("Não consegui abrir o arquivo %1.").arg(path);
        return false;
    }
    return true;
}

// Fills the whole window from file time T. The extrapolated third record cancels the quadratic
// term in Interpola: records 1 and 3 give 5, so the curve is a straight line.
bool TResultModelo::leTresRegistros(double T, double limite, QString& msgErro)
{
    const double D = fIntResultEspacial;
    if (!LeArquivoResultado(fArquivo, T, fValT0, msgErro) || !LeArquivoResultado(fArquivo, T + D, fValT1, msgErro))
        return false;
    if (limite > T + 2 * D)
        return LeArquivoResultado(fArquivo, T + 2 * D, fValT2, msgErro);
    // The consumer ends within the second interval: no third record is read,
    // and the window interpolates linearly between the two it has.
    for (std::size_t v = 0; v < fValT2.size(); ++v)
        for (std::size_t i = 0; i < fValT2[v].size(); ++i)
            fValT2[v][i] = 2 * fValT1[v][i] - fValT0[v][i];
    return true;
}

// Slides the window once tempo passes its middle record, reading only the new third one. With D =
// 600, fCurt = 0 and tempo = 700, the window becomes 600 to 1800. The loop repeats when a long
// step has jumped past the whole window.
bool TResultModelo::avancaRegistros(double tempo, double L, double off, QString& msgErro)
{
    const double D = fIntResultEspacial;
    if (!((fCiclo || fTempoFinalModelo > fCurt + 2 * D + off) && tempo > fCurt + D + off))
        return true;
    bool ok = true;
    do {
        copyRecords(fValT0, fValT1);
        copyRecords(fValT1, fValT2);
        fCurt += D;
        // Compared before fnciclo can grow below, so the flag rises one advance after the wrapped
        // record was read, when the window itself starts at the cycle's end.
        fNovoCiclo = fnciclo != fnCicloAnterior;
        fnCicloAnterior = fnciclo;
        // fCurt keeps growing across cycles and only the file time is wrapped. For a cycle from 0
        // to 3600 with D = 600, clock time 4200 raises fnciclo to 1 and reads the record at 600.
        if (fCiclo && fCurt + 2 * D > fTfCiclo + fnciclo * L)
            ++fnciclo;
        ok = LeArquivoResultado(fArquivo, fCurt + 2 * D - fnciclo * L, fValT2, msgErro);
    } while (ok && fCurt + 2 * D + off <= tempo && fCurt + 2 * D + off < fTempoFinalModelo);
    return ok;
}

bool TResultModelo::Recupera(const TModelo& modelo, double tempo, double dt, QString& msgErro)
{
    if (fNumValores == 0)
        return true;
    const double D = fIntResultEspacial;
    const double t0 = modelo.TempoInicialModelo();
    const double ts = modelo.TempoInicialSimulacao();
    const double L = fCiclo ? fTfCiclo - fTiCiclo : 0.0;
    const double off = fCiclo ? t0 - fTiCiclo : 0.0;
    fNovoCiclo = false;

    // A zero clock means it has not been positioned yet; a nonzero one, as Inicializa may leave,
    // is kept.
    if (tempo == ts && fCurt == 0) {
        fnciclo = 0;
        fNovoCiclo = true;
        if (fCiclo) {
            if (t0 != ts)
                fnciclo = static_cast<int32_t>(std::trunc((ts - t0) / L));
            // Rounds down to a record. With a cycle from 0 to 3600, D = 600 and a simulation
            // starting 4500 s after the model, fnciclo is 1 and fCurt 4200, which is file time
            // 600.
            fCurt = fTiCiclo + std::trunc((ts - t0) / D) * D;
        } else {
            fCurt = fTempoInicialModelo + std::trunc((ts - fTempoInicialModelo) / D) * D;
        }
        fnCicloAnterior = fnciclo;
    }

    // When the step equals the record interval, each call consumes one record without
    // interpolating, and fDValDT is not updated.
    if (dt == D) {
        const bool ok = LeArquivoResultado(fArquivo, fCurt - fnciclo * L, fValor, msgErro);
        if (ok) {
            fNovoCiclo = fnciclo != fnCicloAnterior;
            fnCicloAnterior = fnciclo;
            if (fCiclo && fCurt + D > fTfCiclo + fnciclo * L)
                ++fnciclo;
        }
        fCurt += D;
        return ok;
    }

    // The call at the simulation's start fills all three records; later calls only slide them, so
    // that first call can't be skipped.
    const bool ok = tempo == ts ? leTresRegistros(fCurt - fnciclo * L, modelo.TempoFinalSimulacao(), msgErro)
                                : avancaRegistros(tempo, L, off, msgErro);
    if (ok)
        Interpola(tempo - off, fCurt, D);
    return ok;
}

// Passes a parabola through the three records, with s measured from the first. For 0, 1, 4 at unit
// spacing, a = 0 and b = 1, so s = 0.5 gives 0.25 with derivative 1.
void TResultModelo::Interpola(double tempo, double CURT, double DTV)
{
    const double s = tempo - CURT;
    const double den1 = 2 * DTV;
    const double den2 = 2 * DTV * DTV;
    const bool todos = fNosUsados.empty() || fNumNos <= 0;
    for (std::size_t v = 0; v < fValor.size(); ++v) {
        const std::vector<double>& y0 = fValT0[v];
        const std::vector<double>& y1 = fValT1[v];
        const std::vector<double>& y2 = fValT2[v];
        std::vector<double>& val = fValor[v];
        std::vector<double>& der = fDValDT[v];
        auto entrada = [&](std::size_t i) {
            const double a = (-3 * y0[i] + 4 * y1[i] - y2[i]) / den1;
            const double b = (y0[i] - 2 * y1[i] + y2[i]) / den2;
            der[i] = 2 * b * s + a;
            const double lo = std::min({y0[i], y1[i], y2[i]});
            const double hi = std::max({y0[i], y1[i], y2[i]});
            // The parabola can overshoot its records: 0, 4, 4 at unit spacing gives 4.5 at s =
            // 1.5, held here to 4. The derivative is not limited.
            val[i] = std::clamp(y0[i] + a * s + b * s * s, lo, hi);
        };
        if (todos) {
            for (std::size_t i = 0; i < val.size(); ++i)
                entrada(i);
            continue;
        }
        // Value v holds one block of fNumNos entries per band.
        const std::size_t n = static_cast<std::size_t>(fNumNos);
        // With 100 nodes and three bands, node 7 updates entries 7, 107 and 207. Entries of
        // unlisted nodes keep their earlier contents.
        for (std::size_t base = 0; base + n <= val.size(); base += n)
            for (const int32_t no : fNosUsados)
                if (no >= 0 && static_cast<std::size_t>(no) < n)
                    entrada(base + static_cast<std::size_t>(no));
    }
}

// Places the clock on the last record at or before the model's initial time, without reading any
// file.
void TResultModelo::Inicializa(const TModelo& modelo)
{
    const double D = fIntResultEspacial;
    // A zero or negative interval would make the division below meaningless, so the clock stays
    // where it was.
    if (!(D > 0))
        return;
    const double base = fCiclo ? fTiCiclo : fTempoInicialModelo;
    fCurt = base + std::trunc((modelo.TempoInicialModelo() - base) / D) * D;
}
