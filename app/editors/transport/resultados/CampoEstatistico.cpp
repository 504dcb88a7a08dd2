/*
 * Computes one value per mesh node from the result files of a time window and writes the field as
 * text or as a table. The main routine sends the input either to the occurrence count or to the
 * value accumulation; both open one file per time through the same reader, which also fixes which
 * stored row belongs to which node. All per-node vectors share the node order, index i standing
 * for node number i + 1. The raw sums or counts are scaled once the last file has been read, then
 * tiny bed values are zeroed, the extremes taken and the output written. The overload without
 * nodes loads the mesh and bed of the project and supplies the wait window.
 */
#include "CampoEstatistico.h"

#include "Aguarde.h"
#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TLeito.h"
#include "TMalha.h"
#include "TabelaResultadoTransporte.h"
#include "ValorSubstancia.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

// ln 10 cut to six decimals; the water age divides by it, so a longer value would slightly change
// the written ages.
constexpr double kLn10 = 2.302585;
// Bed values of smaller magnitude count as no change and are written as 0.
constexpr double kResiduoLeito = 5e-9;

// Kinds whose clauses name a substance through the type list instead of a fixed field.
bool qualidade(int k)
{
    return k >= 1 && k <= 10;
}

// The times of the window: t start, t start + Δt, ... up to t end.
std::vector<double> temposJanela(double t0, double t1, double dt)
{
    // The start is in the list even when dt is zero or the end lies before the start, so callers
    // get at least one time.
    std::vector<double> t{t0};
    if (dt <= 0)
        return t;
    // Rounding absorbs floating-point error in the quotient: 0 to 10800 by 3600 gives n = 3 and
    // the times 0, 3600, 7200 and 10800. Each time is computed from t0 rather than by repeated
    // addition, since a drifting sum could yield another file name.
    const qint64 n = Round((t1 - t0) / dt);
    for (qint64 j = 1; j <= n; ++j)
        t.push_back(t0 + static_cast<double>(j) * dt);
    return t;
}

// The divisor of the percentages and means: the number of times of the window.
double numTempos(const TEntradaCampoEstatistico& e)
{
    // Not rounded, unlike the list of times; for 0 to 10800 by 3600 it gives 4.
    return e.dt > 0 ? (e.tFinal - e.tInicial) / e.dt + 1 : 1;
}

// One result file at t, with the stored row of each node.
struct ArquivoTempo {
    corvane::ClientDataSet ds;
    // linhas[i] is the row of node i + 1; once abreTempo returns there are exactly numNos entries.
    std::vector<std::size_t> linhas;
};

void abreTempo(const TEntradaCampoEstatistico& e, double t, std::size_t numNos, ArquivoTempo& a)
{
    // The occurrence count reads the "CON" files even when tresD is set.
    const bool tresD = e.tresD && !e.ocorrencia;
    // A valid level takes precedence over the depth, which is used only when no level is given.
    const bool porNivel = tresD && !e.nivel.isNull() && e.nivel.isValid();
    const QString prefixo = !tresD ? QStringLiteral("CON") : porNivel ? QStringLiteral("CNI") : QStringLiteral("CPL");
    const QString arquivo = QDir(e.pasta).filePath(NomeArquivoResultado(prefixo, t));
    a.ds.loadFromFile(arquivo);
    a.ds.setFileName(arquivo);
    a.linhas.clear();
    a.linhas.reserve(numNos);
    // Rows of the chosen level or plane are taken in file order, the i-th match serving as node i
    // + 1, so the file must store each level in node order. The key is compared for exact
    // equality.
    if (tresD) {
        const TColunaLida chave(a.ds, porNivel ? QStringLiteral("NIVEL") : QStringLiteral("PLANO"));
        const double procurado = porNivel ? e.nivel.toDouble() : PlanoDaProfundidade(e.profundidade.toDouble());
        for (std::size_t r = 0; r < a.ds.rowCount() && a.linhas.size() < numNos; ++r)
            if (chave(r) == procurado)
                a.linhas.push_back(r);
    } else {
        for (std::size_t r = 0; r < std::min(numNos, a.ds.rowCount()); ++r)
            a.linhas.push_back(r);
    }
    // Extra rows are ignored, but too few stop the run here, because callers index linhas for
    // every node without a check.
    if (a.linhas.size() < numNos)
        throw std::runtime_error(Format(QString::fromUtf8(textos_estatistico::kArquivoCurto), {arquivo}).toStdString());
}

// The field of a clause's type text.
QString campoClausula(const TEntradaCampoEstatistico& e, const QString& tipo)
{
    // Outside the water-quality kinds, any type text other than "Delta-H" reads the concentration.
    if (!qualidade(e.tipoModelo))
        return tipo.trimmed() == QLatin1String("Delta-H") ? QStringLiteral("HCORR") : QStringLiteral("CONCENTRACAO");
    // The position in the type list selects the substance, so both lists must run in parallel. The
    // text is matched untrimmed here.
    const qsizetype i = e.tiposClausula.indexOf(tipo);
    if (i < 0 || static_cast<std::size_t>(i) >= e.substanciasClausula.size())
        throw std::runtime_error("unknown clause type " + tipo.toStdString());
    return CampoDoCodigo(e.substanciasClausula[static_cast<std::size_t>(i)]);
}

enum class Operador { Igual, Maior, Menor, MaiorIgual, MenorIgual };

Operador operador(const QString& o)
{
    const QString s = o.trimmed();
    if (s == QLatin1String("="))
        return Operador::Igual;
    if (s == QLatin1String(">"))
        return Operador::Maior;
    if (s == QLatin1String("<"))
        return Operador::Menor;
    if (s == QLatin1String(">="))
        return Operador::MaiorIgual;
    if (s == QLatin1String("<="))
        return Operador::MenorIgual;
    // An unknown operator raises an error, so no filter is evaluated with a condition replaced by
    // a default.
    throw std::runtime_error("unknown clause operator " + o.toStdString());
}

bool compara(Operador o, double x, double v)
{
    switch (o) {
    case Operador::Igual:
        // Exact comparison of doubles: a stored value that differs in its last digit does not
        // match.
        return x == v;
    case Operador::Maior:
        return x > v;
    case Operador::Menor:
        return x < v;
    case Operador::MaiorIgual:
        return x >= v;
    case Operador::MenorIgual:
        return x <= v;
    }
    return false;
}

struct Clausula {
    QString campo;
    Operador op;
    double valor;
    bool comE; // joined to the clause before by AND
};

std::vector<Clausula> compilaClausulas(const TEntradaCampoEstatistico& e)
{
    std::vector<Clausula> c;
    for (std::size_t r = 0; r < e.clausulas.size(); ++r) {
        const ClausulaOcorrencia& l = e.clausulas[r];
        // The connective sits on the row before: row r is joined by what row r - 1 holds. Anything
        // but "E", in either case, joins as OR, and the last row's connective has no effect.
        const bool comE =
            r > 0 && e.clausulas[r - 1].ligacao.trimmed().compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
        c.push_back({campoClausula(e, l.tipo), operador(l.operador), l.valor, comE});
    }
    return c;
}

// Occurrence: the count of the times at which the clauses hold, as
// percentages of the window's times.
void contaOcorrencias(const TEntradaCampoEstatistico& e, std::size_t numNos, const TAguardeEstatistico& ag,
                      std::vector<double>& acc)
{
    // Compiled before the wait window opens, so a bad clause fails without showing it or reading a
    // file.
    const std::vector<Clausula> clausulas = compilaClausulas(e);
    const std::vector<double> tempos = temposJanela(e.tInicial, e.tFinal, e.dt);
    if (ag.abre)
        ag.abre(static_cast<int>(tempos.size()) - 1);
    ArquivoTempo a;
    std::vector<TValorSubstancia> valores;
    bool cancelado = false;
    for (const double t : tempos) {
        if (ag.passo)
            ag.passo(Format(QString::fromUtf8(textos_estatistico::kRecuperando),
                            {FormatFloat(QStringLiteral("#0.0000"), t, FormatoPrograma())}));
        abreTempo(e, t, numNos, a);
        // The readers are rebuilt for each file, on the data just loaded, in clause order so that
        // valores[r] serves clausulas[r].
        valores.clear();
        for (const Clausula& c : clausulas)
            valores.emplace_back(a.ds, c.campo, e.altitude);
        for (std::size_t i = 0; i < numNos; ++i) {
            bool resultado = false;
            for (std::size_t r = 0; r < clausulas.size(); ++r) {
                const Clausula& c = clausulas[r];
                const bool v = compara(c.op, valores[r](a.linhas[i]), c.valor);
                // Clauses combine strictly from left to right, with no precedence of AND. With A
                // true, B and C false, "A OR B AND C" is (A OR B) AND C, hence false, where the
                // usual precedence would give true.
                resultado = r == 0 ? v : c.comE ? (v && resultado) : (v || resultado);
            }
            if (resultado)
                acc[i] += 1;
            // Cancelling is polled once every 4096 nodes, to keep the call out of the inner work,
            // and again after each file.
            if ((i & 4095) == 4095 && ag.cancelado && ag.cancelado()) {
                cancelado = true;
                break;
            }
        }
        if (cancelado || (ag.cancelado && ag.cancelado()))
            break;
    }
    if (ag.fecha)
        ag.fecha();
    // A node where the clauses hold at 3 of 4 times gets 75.
    const double n = numTempos(e);
    for (double& v : acc)
        v = v / n * 100;
}

// The crossing of the target between the previous time's value `vp` at
// t − Δt and `v` at t, interpolated linearly.
double cruzamento(double t, double dt, double vp, double v, double alvo)
{
    // With t = 7200, dt = 3600, values 2 then 6 and target 3, the result is 3600 + 1/4 · 3600 =
    // 4500. Equal values return t, which avoids a division by zero.
    return v == vp ? t : t - dt + (alvo - vp) / (v - vp) * dt;
}

struct ValoresLeito {
    double sinal = 1;
    bool comProfundidade = false;
};

// Value mode: the sums (or crossings) over the window's times; the last file
// read stays in `a`.
void acumulaValores(const TEntradaCampoEstatistico& e, const TNosEstatistico& nos,
                    const std::function<double(int)>& massaSeca, ArquivoTempo& a, std::vector<double>& acc)
{
    const std::size_t n = acc.size();
    const int tipo = e.tipoResultado;
    // The bed formulas apply to the text output only; for the table the chosen variable is summed,
    // and the bed columns are filled in by escreveTabela.
    const bool leito = e.texto && e.tipoModelo == 20 && tipo != treValor;
    ValoresLeito lt;
    // Depth is positive downwards, so a deposit or depth changes sign to become a level. With H =
    // 0.2, d = 5 and R = 10, treBatimetria gives 15.2 and treCotaFundo -5.2 + 10 = 4.8.
    lt.sinal = (tipo == treDeltaZ || tipo == treCotaFundo) ? -1 : 1;
    lt.comProfundidade = tipo == treBatimetria || tipo == treCotaFundo;
    // Without a mean the window shrinks to its first time and one file is read; the target search
    // needs the whole window either way.
    const double tFinal = (!e.media && tipo != treTempoAlvo) ? e.tInicial : e.tFinal;
    const std::vector<double> tempos = temposJanela(e.tInicial, tFinal, e.dt);
    std::vector<double> anterior(n, 0.0);
    std::vector<char> alcancou(n, 0);
    for (std::size_t j = 0; j < tempos.size(); ++j) {
        const double t = tempos[j];
        abreTempo(e, t, n, a);
        if (leito) {
            const TColunaLida H(a.ds, QStringLiteral("HCORR"));
            for (std::size_t i = 0; i < n; ++i) {
                const double h = H(a.linhas[i]);
                if (tipo == treMassaDepositada)
                    acc[i] -= h * massaSeca(static_cast<int>(i + 1));
                else
                    acc[i] += (h + (lt.comProfundidade ? nos.z[i] : 0.0)) * lt.sinal + e.referencia;
            }
            continue;
        }
        const TValorSubstancia valor(a.ds, e.variavel, e.altitude);
        if (tipo != treTempoAlvo) {
            for (std::size_t i = 0; i < n; ++i)
                acc[i] += valor(a.linhas[i]);
            continue;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const double v = valor(a.linhas[i]);
            // The flag keeps the first crossing; later ones are ignored.
            if (!alcancou[i] && (e.subindo ? v >= e.alvo : e.alvo >= v)) {
                alcancou[i] = 1;
                // A node already at the target in the first file has no earlier value to
                // interpolate from, so it takes that time itself.
                const double tc = j == 0 ? t : cruzamento(t, e.dt, anterior[i], v, e.alvo);
                acc[i] = std::max(0.0, tc / e.unidade);
            }
            // Stored after the test, so that the next file sees the value one interval back.
            anterior[i] = v;
        }
    }
    const double nt = numTempos(e);
    // Nodes that miss the target get a time one interval past the window: with an end of 10800, dt
    // 3600 and unit 3600 they get 4, while the last time in the window is 3.
    const double nunca = (e.tFinal + e.dt) / e.unidade;
    for (std::size_t i = 0; i < n; ++i) {
        if (tipo == treTempoAlvo) {
            if (!alcancou[i])
                acc[i] = nunca > 0 ? nunca : 0;
            continue;
        }
        // The reference was added at each time, so after this division it counts once in the mean.
        if (e.media)
            acc[i] /= nt;
        // The age comes from the averaged value, not from averaged ages. A value of 0.01 with T90
        // = 3600 and unit 3600 gives about 2. Zero or negative values have no logarithm and stay
        // as they are.
        if (tipo == treIdadeAgua && acc[i] > 0)
            acc[i] = -e.T90 * std::log(acc[i]) / (e.unidade * kLn10);
    }
}

QString nomeColunaValor(const TEntradaCampoEstatistico& e)
{
    if (e.ocorrencia)
        return QStringLiteral("PROBABILIDADE");
    return e.tipoResultado == treIdadeAgua ? QStringLiteral("IDADEAGUA") : QStringLiteral("TEMPO");
}

void escreveTexto(const TEntradaCampoEstatistico& e, const TNosEstatistico& nos, const std::vector<double>& valores)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed run
    // leaves an earlier output intact; a failed write also makes commit fail.
    QSaveFile f(e.saida);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + e.saida.toStdString() + ": " + f.errorString().toStdString());
    const TFormatSettings& fs = FormatoPrograma();
    const QString mXY = QStringLiteral("0.0000000000E+00"), mV = QStringLiteral("0.0000E+00");
    QByteArray buf("X,Y,C\n");
    for (std::size_t i = 0; i < valores.size(); ++i) {
        buf += FormatFloat(mXY, nos.x[i], fs).toUtf8();
        buf += ',';
        buf += FormatFloat(mXY, nos.y[i], fs).toUtf8();
        buf += ',';
        buf += FormatFloat(mV, valores[i], fs).toUtf8();
        buf += '\n';
        // Flushes at about 1 MiB, which bounds the memory used on large meshes.
        if (buf.size() > (1 << 20)) {
            f.write(buf);
            buf.clear();
        }
    }
    f.write(buf);
    if (!f.commit())
        throw std::runtime_error("cannot write " + e.saida.toStdString());
}

void escreveTabela(const TEntradaCampoEstatistico& e, const TNosEstatistico& nos, const std::vector<double>& valores,
                   ArquivoTempo* ultimo, const std::function<double(int)>& massaSeca)
{
    corvane::ClientDataSet t;
    // These results get a table of their own with four columns; the others use the layout of the
    // model kind.
    const bool propria = e.ocorrencia || e.tipoResultado == treIdadeAgua || e.tipoResultado == treTempoAlvo;
    if (propria) {
        if (QFile::exists(e.saida))
            QFile::remove(e.saida);
        t.setFileName(e.saida);
        t.addFieldDef(QStringLiteral("X"), corvane::FieldType::Double);
        t.addFieldDef(QStringLiteral("Y"), corvane::FieldType::Double);
        t.addFieldDef(nomeColunaValor(e), corvane::FieldType::Double);
        t.addFieldDef(QStringLiteral("NO"), corvane::FieldType::Integer);
        t.createDataSet();
        t.setLogChanges(false);
    } else {
        CriaTabelaResultado(e.tipoModelo, e.saida, true, t);
    }
    const std::size_t n = valores.size();
    t.appendRows(n);
    const int cx = t.fieldIndex(QStringLiteral("X")), cy = t.fieldIndex(QStringLiteral("Y"));
    const int cno = t.fieldIndex(QStringLiteral("NO")), cdh = t.fieldIndex(QStringLiteral("DELTAH"));
    const int cm = t.fieldIndex(QStringLiteral("MASSA"));
    std::unique_ptr<TColunaLida> H;
    // The bed columns come from the last file read, so with a mean they show the last time of the
    // window while the value column holds the mean.
    if (e.tipoModelo == 20 && ultimo && (cdh >= 0 || cm >= 0))
        H = std::make_unique<TColunaLida>(ultimo->ds, QStringLiteral("HCORR"));
    for (std::size_t i = 0; i < n; ++i) {
        // The value is addressed by position, as its column name varies; a field added ahead of it
        // would shift the target.
        t.setFloatAt(i, 2, valores[i]);
        if (H) {
            const double h = (*H)(ultimo->linhas[i]);
            const bool vale = std::abs(h) > kResiduoLeito;
            if (cdh >= 0)
                t.setFloatAt(i, cdh, vale ? h : 0.0);
            if (cm >= 0 && !e.ocorrencia)
                t.setFloatAt(i, cm, vale ? -massaSeca(static_cast<int>(i + 1)) * h : 0.0);
        }
        t.setFloatAt(i, cx, nos.x[i]);
        t.setFloatAt(i, cy, nos.y[i]);
        t.setIntegerAt(i, cno, static_cast<int>(i + 1));
    }
    t.saveToFile(e.saida);
}

} // namespace

TExtremosEstatistico CalculaCampoEstatistico(const TEntradaCampoEstatistico& e, const TNosEstatistico& nos,
                                             const std::function<double(int no)>& massaSeca,
                                             const TAguardeEstatistico& aguarde)
{
    if (e.ocorrencia && e.clausulas.empty())
        throw std::runtime_error(QString::fromUtf8(textos_estatistico::kSemClausulas).toStdString());
    // The shortest vector sets the node count, so every later index is valid in all three.
    const std::size_t n = std::min({nos.x.size(), nos.y.size(), nos.z.size()});
    TExtremosEstatistico r;
    r.numNos = static_cast<int>(n);
    // Calling an empty std::function throws, so a missing mass function is replaced by one that
    // returns 0.
    const std::function<double(int)> massa = massaSeca ? massaSeca : [](int) { return 0.0; };
    std::vector<double> valores(n, 0.0);
    ArquivoTempo ultimo;
    if (e.ocorrencia) {
        contaOcorrencias(e, n, aguarde, valores);
        ultimo.linhas.clear();
    } else {
        acumulaValores(e, nos, massa, ultimo, valores);
    }
    // Zeroing comes before the extremes, so the returned range matches the values handed to the
    // writers. With no nodes the extremes keep their starting values.
    for (double& v : valores) {
        if (e.tipoModelo == 20 && std::abs(v) < kResiduoLeito)
            v = 0;
        r.maximo = std::max(r.maximo, v);
        r.minimo = std::min(r.minimo, v);
    }
    if (e.texto)
        escreveTexto(e, nos, valores);
    else
        escreveTabela(e, nos, valores, ultimo.linhas.size() == n && n > 0 ? &ultimo : nullptr, massa);
    return r;
}

TNosEstatistico NosEstatisticoDaMalha(int malid)
{
    // The mesh object is local and about to be destroyed, so its vectors are moved out instead of
    // copied.
    TMalha m(malid);
    return {std::move(m.nos.XOriginal), std::move(m.nos.YOriginal), std::move(m.nos.Profundidade)};
}

TExtremosEstatistico CalculaCampoEstatistico(const TEntradaCampoEstatistico& e)
{
    TCursorEspera ampulheta;
    const TNosEstatistico nos = NosEstatisticoDaMalha(e.malid);
    std::unique_ptr<TLeito> leito;
    // Only kind 20 has a bed to load; for the others the mass function returns 0.
    if (e.tipoModelo == 20)
        leito = std::make_unique<TLeito>(e.mt2id, static_cast<int>(nos.x.size()));
    const auto massa = [&leito](int no) { return leito ? leito->MassaSeca(no) : 0.0; };
    TAguardeEstatistico ag;
    // Stays null until the occurrence count calls abre. Value mode gets no wait callbacks, hence
    // the null checks here and in the handler below.
    TfrmAguarde* aguarde = nullptr;
    // A window with a single time asks for 0 steps, raised here to 1.
    ag.abre = [&aguarde](int passos) { aguarde = TfrmAguarde::Configura(std::max(passos, 1), true); };
    ag.passo = [&aguarde](const QString& m) {
        if (aguarde)
            aguarde->passo(m, 1);
    };
    ag.cancelado = [&aguarde] { return aguarde && aguarde->Cancelado(); };
    ag.fecha = [&aguarde] {
        if (aguarde)
            aguarde->hide();
    };
    try {
        return CalculaCampoEstatistico(e, nos, massa, ag);
    } catch (...) {
        // An error while reading a file skips the call to fecha, so the wait window is hidden here
        // before the error goes on to the caller.
        if (aguarde)
            aguarde->hide();
        throw;
    }
}
