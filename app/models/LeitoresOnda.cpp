/*
 * Reads the results of a wave-generation run for two consumers, on top of the record handling of
 * TResultModelo. TCampoOnda takes one stress column per node. TResultGeracaoOnda takes eight
 * values per node, from files through LeArquivoResultado or from a running wave model through
 * Absorve. Direction travels as a cosine and sine pair, and calculaDirecao turns the pair back
 * into an angle after values are retrieved or interpolated. Both readers match file rows to nodes
 * by position, so they refuse a file whose row count differs from the node count.
 */
#include "LeitoresOnda.h"

#include "ControlesDriftan.h"
#include "ResultLayouts.h"
#include "TADOQueryZv.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <cmath>

namespace {

const QString kModeloOndas = QStringLiteral("Modelo de Geração de Ondas");

// COUNT gives the number of mesh nodes, which is why the other columns are grouped. The joins
// return no row for a run whose mesh has no nodes.
const QString kSqlOnda = QStringLiteral(
    "SELECT MGOESTADOEXECUCAO,MGOTEMPOINICIAL,MGOTEMPOFINAL,MGOINTTEMPORESULT, ESTDiretorioBase, MGODIRETORIO,"
    "MGOINTTEMPORESULT,COUNT(N.NONUMERO) FROM MODGERACAOONDA MO,ESTUDO E,MALHA M, [NO] N WHERE MO.MGOID=%1 AND "
    "MO.ESTID=E.ESTID AND MO.MALID=M.MALID AND M.MALID=N.MALID GROUP BY MGOESTADOEXECUCAO,MGOTEMPOINICIAL,"
    "MGOTEMPOFINAL,MGOINTTEMPORESULT, ESTDiretorioBase, MGODIRETORIO");

// The pointer refers into the caller's optional, so it is valid only while that optional lives; an
// empty one gives null.
const TLinhaFonte* ptr(const std::optional<TLinhaFonte>& l)
{
    return l ? &*l : nullptr;
}

} // namespace

// ---- bottom stress

TCampoOnda::TCampoOnda(int mgoid, std::optional<int> tipoTensao, int numNos, bool UsaCiclo, double ti, double tf)
    : TCampoOnda(
          [mgoid]() -> std::optional<TLinhaFonte> {
              // Runs before the other constructor is entered. An mgoid below 1 skips the query,
              // and a failed read ends the same way, with no source line.
              TLinhaFonte l;
              if (mgoid >= 1 && LeLinhaFonte(kSqlOnda.arg(mgoid), false, l))
                  return l;
              return std::nullopt;
          }(),
          tipoTensao, numNos, UsaCiclo, ti, tf)
{
}

TCampoOnda::TCampoOnda(const std::optional<TLinhaFonte>& linha, std::optional<int> tipoTensao, int numNos,
                       bool UsaCiclo, double ti, double tf)
    : TResultModelo(UsaCiclo, ti, tf, ptr(linha), 1, 1, false), fTipoTensao(tipoTensao.value_or(-1))
{
    // Without a source there is no file to size the values from, so the caller's numNos sets how
    // many zeros are held.
    if (!linha)
        ValoresNulos(1, numNos);
}

void TCampoOnda::Verifica(TModelo& ml) const
{
    // The constructor turns a missing choice into -1, which is the value tested here.
    ml.TestaCondicao(fTipoTensao == -1, kControlesDriftan(102), 40,
                     QStringLiteral("O tipo de tensão de onda deve ser selecionado."), ModelMessage::Erro, mbYes);
}

bool TCampoOnda::LeArquivoResultado(corvane::ClientDataSet& qry, double tempo, TValores& Valor, QString& msgErro)
{
    if (!AbreArquivo(qry, PrefixoResultado::Ondas, tempo, kModeloOndas, msgErro))
        return false;
    // Any kind other than 0, -1 included, selects the root-mean-square column.
    const int c = qry.fieldIndex(fTipoTensao != 0 ? QStringLiteral("TENSAO_HRMS") : QStringLiteral("TENSAO_HS"));
    // Checked before the copy, because the loop reads row i for node i without looking at a node
    // number.
    if (c < 0 || static_cast<int>(qry.rowCount()) != fNumNos) {
        msgErro =
            QStringLiteral("Não consegui abrir o arquivo %1.").arg(CaminhoArquivo(PrefixoResultado::Ondas, tempo));
        return false;
    }
    for (int i = 0; i < fNumNos; ++i)
        Valor[0][i] = qry.floatAt(i, c);
    return true;
}

// ---- wave field

std::optional<TLinhaFonte> TResultGeracaoOnda::leFonte(int mdhid)
{
    // The first query finds the wave run tied to the hydrodynamic model and counts the mesh nodes;
    // the second reads that run's times and folders. If either has no row, there is no source.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MGOID,MDHINCLUIEFEITOONDAS,MDHTIPOEFEITOONDAS,COUNT(N.NONUMERO) AS NUMNOS "
                                 "FROM MODELOHIDRODINAMICO MH, MALHA M, [NO] N WHERE MH.MDHID=:MDHID AND "
                                 "MH.MALID=M.MALID AND M.MALID=N.MALID GROUP BY MGOID,MDHINCLUIEFEITOONDAS,"
                                 "MDHTIPOEFEITOONDAS"));
    q.SetParam(QStringLiteral("MDHID"), mdhid);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    const int mgoid = q.Fields(0).AsInteger();
    TLinhaFonte l;
    l.numNos = q.Fields(3).AsInteger();
    TADOQueryZv o(&ProjectConnection(),
                  QStringLiteral("SELECT MGOESTADOEXECUCAO,MGOTEMPOINICIAL,MGOTEMPOFINAL,MGOINTTEMPORESULT, "
                                 "MGODIRETORIO, ESTDiretorioBase FROM MODGERACAOONDA MO , ESTUDO E WHERE "
                                 "MO.MGOID=:MGOID AND MO.ESTID=E.ESTID "));
    o.SetParam(QStringLiteral("MGOID"), mgoid);
    o.Open();
    if (o.Eof())
        return std::nullopt;
    l.estadoExecucao = o.Fields(0).AsString();
    l.tempoInicial = o.Fields(1).AsFloat();
    l.tempoFinal = o.Fields(2).AsFloat();
    l.intResultEspacial = o.Fields(3).AsFloat();
    l.diretorioModelo = o.Fields(4).AsString();
    l.diretorioBase = o.Fields(5).AsString();
    return l;
}

TResultGeracaoOnda::TResultGeracaoOnda(int mdhid) : TResultGeracaoOnda(leFonte(mdhid))
{
}

TResultGeracaoOnda::TResultGeracaoOnda(const std::optional<TLinhaFonte>& linha)
    : TResultModelo(false, 0, 0, ptr(linha), 8, 3, false)
{
    DimensionaValores();
    // A negative node count becomes 0, as a negative size would convert to a huge unsigned one.
    fdirecao.assign(std::max(fNumNos, 0), 0.0);
}

TResultGeracaoOnda::TResultGeracaoOnda(int numNos, double T0, double Tf, double intResultEspacial,
                                       const QString& estadoExecucao, const QString& DiretorioResultados)
    : TResultGeracaoOnda(std::optional<TLinhaFonte>(
          TLinhaFonte{estadoExecucao, T0, Tf, intResultEspacial, QString(), QString(), 0, 0, 0, numNos}))
{
    // The line passed on has empty folders, so the results folder is set once the base is built.
    fDiretorioResultados = DiretorioResultados;
}

void TResultGeracaoOnda::calculaDirecao()
{
    // Halfway between directions 3.1 and -3.1 the sines cancel and the cosine stays near -1, so
    // the angle has magnitude π; averaging the angles themselves would give 0, the opposite
    // direction.
    for (std::size_t i = 0; i < fdirecao.size(); ++i)
        fdirecao[i] = std::atan2(fValor[3][i], fValor[2][i]);
}

bool TResultGeracaoOnda::Recupera(const TModelo& modelo, double tempo, double dt, QString& msgErro)
{
    const bool ok = TResultModelo::Recupera(modelo, tempo, dt, msgErro);
    // Done even when the read failed, so fdirecao agrees with whatever fValor holds. With no
    // values, rows 2 and 3 must not be touched.
    if (fNumValores > 0)
        calculaDirecao();
    return ok;
}

bool TResultGeracaoOnda::Recupera(double tempo, double dt, QString& msgErro)
{
    if (fNumValores == 0)
        return true;
    const double D = fIntResultEspacial;
    // The initial time rewinds the clock, so the result pages can be played again from the start.
    if (tempo == fTempoInicialModelo)
        fCurt = fTempoInicialModelo;
    bool ok = true;
    if (dt != D) {
        if (tempo == fTempoInicialModelo || tempo > fCurt + 2 * D) {
            // Moves the window so that tempo falls inside it. With D = 600, fCurt = 0 and tempo =
            // 3100, trunc gives 5 and fCurt becomes 2400, so records at 2400, 3000 and 3600
            // surround the time.
            if (tempo != fTempoInicialModelo)
                fCurt = (std::trunc(tempo / D) - 1) * D;
            ok = leTresRegistros(fCurt, fTempoFinalModelo, msgErro);
        } else if (fCurt + 2 * D < fTempoFinalModelo && tempo > fCurt + D) {
            ok = avancaRegistros(tempo, 0, 0, msgErro);
        }
        if (ok)
            TResultModelo::Interpola(tempo, fCurt, D);
    } else {
        // When the step equals the result interval no interpolation is needed. The record read is
        // the one at fCurt, not at tempo, so calls must begin at the initial time and advance one
        // interval each.
        ok = LeArquivoResultado(fArquivo, fCurt, fValor, msgErro);
        fCurt += D;
    }
    calculaDirecao();
    return ok;
}

void TResultGeracaoOnda::Interpola(double tempo, double CURT, double DTV)
{
    TResultModelo::Interpola(tempo, CURT, DTV);
    calculaDirecao();
}

void TResultGeracaoOnda::Absorve(const TModGeracaoOndaVista& mgo)
{
    fCurt += fIntResultEspacial;
    for (int v = 0; v < fNumValores; ++v) {
        // The oldest record is overwritten first; in the reverse order the newest would spread to
        // all three.
        fValT0[v] = fValT1[v];
        fValT1[v] = fValT2[v];
    }
    // Entries 2 and 3 are null because the cosine and sine have no field of their own in the wave
    // model. The loop below skips them, and they are derived from the mean angle.
    const std::vector<double>* campos[] = {&mgo.fTP(),   &mgo.fUBM(), nullptr,     nullptr,
                                           &mgo.fHSIG(), &mgo.fSXX(), &mgo.fSYY(), &mgo.fSXY()};
    for (int i = 0; i < fNumNos; ++i) {
        for (int v : {0, 1, 4, 5, 6, 7})
            fValT2[v][i] = (*campos[v])[i];
        fValT2[2][i] = std::cos(mgo.fangMedia()[i]);
        fValT2[3][i] = std::sin(mgo.fangMedia()[i]);
    }
}

bool TResultGeracaoOnda::LeArquivoResultado(corvane::ClientDataSet& qry, double tempo, TValores& Valor,
                                            QString& msgErro)
{
    const QString prefixo = PrefixoResultado::Ondas;
    if (!AbreArquivo(qry, prefixo, tempo, kModeloOndas, msgErro))
        return false;
    if (static_cast<int>(qry.rowCount()) != fNumNos) {
        msgErro = QStringLiteral("Não consegui abrir o arquivo %1.").arg(CaminhoArquivo(prefixo, tempo));
        return false;
    }
    // A column missing from the file is no error: its values in Valor stay as they were.
    const int cTp = qry.fieldIndex(QStringLiteral("TP"));
    const int cVo = qry.fieldIndex(QStringLiteral("VELORBITAL"));
    const int cDir = qry.fieldIndex(QStringLiteral("DIRECAO"));
    const int cHs = qry.fieldIndex(QStringLiteral("HSIG"));
    // The radiation stresses are read only from files with more than 8 fields.
    const bool tensoes = qry.fieldCount() > 8;
    const int cS[] = {qry.fieldIndex(QStringLiteral("SXX")), qry.fieldIndex(QStringLiteral("SYY")),
                      qry.fieldIndex(QStringLiteral("SXY"))};
    for (int i = 0; i < fNumNos; ++i) {
        if (cTp >= 0)
            Valor[0][i] = qry.floatAt(i, cTp);
        if (cVo >= 0)
            Valor[1][i] = qry.floatAt(i, cVo);
        if (cDir >= 0) {
            // The stored direction goes straight into cos and sin, so it is taken as radians.
            const double d = qry.floatAt(i, cDir);
            Valor[2][i] = std::cos(d);
            Valor[3][i] = std::sin(d);
        }
        if (cHs >= 0)
            Valor[4][i] = qry.floatAt(i, cHs);
        for (int s = 0; s < 3 && tensoes; ++s)
            if (cS[s] >= 0)
                Valor[5 + s][i] = qry.floatAt(i, cS[s]);
    }
    return true;
}
