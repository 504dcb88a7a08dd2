/*
 * Loads the internal conditions of the hydrodynamic, transport and sediment models from the
 * project database and keeps their three coefficients per node current as the run advances. Each
 * model's constructor reads its node table, sizes the arrays and marks a row as constant or as a
 * time series. Recupera then slides a window of three samples along each series and writes the
 * interpolated values into fPNCI, the array that also holds the constant ones. The Verifica
 * methods query the tables directly instead of the loaded arrays, and report through the model's
 * TestaCondicao. With fCOMCINT off, nothing is loaded and Recupera does nothing.
 */
#include "TCondicaoInterna.h"

#include "DatabaseError.h"
#include "SubstanceList.h"
#include "TADOQueryZv.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <algorithm>
#include <cmath>

namespace {

// The sample queries are built from the database's file name, while the other queries here run on
// the shared project connection.
QString arquivoProjeto()
{
    return ProjectConnection().fileName();
}

// The first value of a query, or an empty variant.
QVariant primeiro(const QString& sql)
{
    // No row gives an empty QVariant, so the Verifica methods can search for an offending node and
    // read isNull() as "none found"; for a COUNT, toInt() gives the number directly.
    TADOQueryZv q(&ProjectConnection(), sql);
    q.Open();
    return q.Eof() ? QVariant() : q.Fields(0).Value();
}

} // namespace

// ---- base

TCondicaoInterna::TCondicaoInterna(bool comCInt) : fCOMCINT(comCInt ? 1 : 0)
{
    // Leaves one zeroed row, which is what remains when a derived constructor returns early
    // because the condition is off. fCOMCINT has to be set before this call, since dimensiona
    // reads it.
    dimensiona(1, 3);
}

TCondicaoInterna::~TCondicaoInterna() = default;

// Arrays are stored column by column: column c of row j is at c * n + j, so with n = 4 the B of
// row 2 is at index 6. Everything is reset, so this must run before the rows are filled. Clearing
// fPassoTempoCI makes the next Recupera start its windows afresh.
void TCondicaoInterna::dimensiona(int n, int colunasNos)
{
    fNumNosCond = n;
    fNCI.assign(static_cast<std::size_t>(colunasNos) * n, 0);
    fPNCI.assign(3 * static_cast<std::size_t>(n), 0.0);
    fintTempo.assign(n, 0.0);
    fPassoTempoCIInicial.assign(n, fCOMCINT == 1 ? 1 : 0);
    fPassoTempoCI.clear();
}

// The zero interval is what marks the row as constant: Recupera skips it, and the values written
// here last the whole run.
void TCondicaoInterna::definePermanente(int j, double A, double B, double C)
{
    const int n = fNumNosCond;
    fPNCI[j] = A;
    fPNCI[n + j] = B;
    fPNCI[2 * n + j] = C;
    fintTempo[j] = 0;
}

// Only the interval and the starting step are stored; the coefficients stay zero until the first
// Recupera. An interval of zero or less is not divided by, and Recupera then skips the row.
void TCondicaoInterna::defineVariavel(int j, double intervalo, double tempoDecorrido)
{
    fintTempo[j] = intervalo;
    // Number of samples to skip when the run starts part-way. With an interval of 1800 and 4000
    // elapsed this is 2, so reading begins at sample 3, which stands at 3600.
    if (intervalo > 0)
        fPassoTempoCIInicial[j] = static_cast<int32_t>(std::trunc(tempoDecorrido / intervalo));
}

// Moves the window of row i one sample forward and returns false at the end of the series. It
// relies on Recupera having already sized the windows and fPassoTempoCI.
bool TCondicaoInterna::LeProximoPasso(int i)
{
    // qry is null when the condition is off, because the constructors return before creating it.
    if (i < 0 || i >= fNumNosCond || !qry)
        throw corvane::ComponentError(erroIndice());
    // Samples are looked up by the node number in the first column of fNCI, so that column must
    // hold the key used by the series table. Steps count from 1.
    qry->abre(fPassoTempoCI[i] + 1, fNCI[i]);
    // At the end of the series neither the counter nor the window changes, so the last three
    // samples stay in use.
    if (!qry->proxima()) {
        qry->fecha();
        return false;
    }
    ++fPassoTempoCI[i];
    const int n = fNumNosCond;
    // The order matters: each slot is copied to the older one before it is overwritten, and the
    // new sample goes into fPNCI_t3.
    for (int c = 0; c < 3; ++c) {
        const std::size_t k = static_cast<std::size_t>(c) * n + i;
        fPNCI_t1[k] = fPNCI_t2[k];
        fPNCI_t2[k] = fPNCI_t3[k];
        fPNCI_t3[k] = qry->valor(c);
    }
    qry->fecha();
    return true;
}

// Parabola through y1 at s = 0, y2 at s = a and y3 at s = 2a; k is the same flat index as in
// fPNCI. The divisions require a > 0, which Recupera ensures.
double TCondicaoInterna::parabola(int k, double s, double a) const
{
    const double y1 = fPNCI_t1[k], y2 = fPNCI_t2[k], y3 = fPNCI_t3[k];
    const double p = y1 + (-3 * y1 + 4 * y2 - y3) / (2 * a) * s + (y1 - 2 * y2 + y3) / (2 * a * a) * s * s;
    // A parabola can overshoot its samples, so the result is held within their range. For samples
    // 0, 1, 1 at s = 1.5a the formula gives 2.25 - 1.125 = 1.125, and 1 is returned.
    return std::clamp(p, std::min({y1, y2, y3}), std::max({y1, y2, y3}));
}

// Brings the coefficients of the series rows to the given time. A call advances a window by at
// most one sample, so calls must go forward in time and lie no more than one interval apart.
void TCondicaoInterna::Recupera(const TModelo& modelo, double tempo)
{
    if (fCOMCINT != 1)
        return;
    const int n = fNumNosCond;
    // First call after dimensiona. The counters are a copy, because the starting steps are still
    // needed below to recognise a window that has read nothing.
    if (fPassoTempoCI.empty()) {
        for (auto* t : {&fPNCI_t1, &fPNCI_t2, &fPNCI_t3})
            t->assign(3 * static_cast<std::size_t>(n), 0.0);
        fPassoTempoCI = fPassoTempoCIInicial;
    }
    for (int i = 0; i < n; ++i) {
        const double a = fintTempo[i];
        // Constant rows have interval 0 and keep the coefficients set by definePermanente.
        if (!(a > 0))
            continue;
        // Only two samples are read here; the third comes from the time test below, which already
        // holds on the first call at the starting time.
        if (fPassoTempoCI[i] == fPassoTempoCIInicial[i]) {
            LeProximoPasso(i);
            LeProximoPasso(i);
        }
        // Time of the window's oldest sample, given that sample k stands at the initial time plus
        // (k - 1) * a. Continuing the case of 1800 and 4000 elapsed: after samples 3 and 4, b is
        // 1800; since 4000 >= 3600, sample 5 is read, b becomes 3600 and s is 400.
        double b = a * (fPassoTempoCI[i] - 3) + modelo.TempoInicialModelo();
        // While samples last, the time stays in the first interval of the window. Once the read
        // fails, b stays put and s runs on into the second interval, so the last stretch of the
        // series is still interpolated.
        if (tempo >= b + a && LeProximoPasso(i))
            b += a;
        const double s = tempo - b;
        for (int c = 0; c < 3; ++c)
            fPNCI[static_cast<std::size_t>(c) * n + i] = parabola(c * n + i, s, a);
    }
}

// ---- hydrodynamic model

TCondicaoInternaMH::TCondicaoInternaMH(const TModelo& hidro, int mdhid, int tipoValor, bool comCInt)
    : TCondicaoInterna(comCInt), fTipo(tipoValor), fMDHID(mdhid)
{
    // Returning here leaves qry null and the single zeroed row of the base constructor.
    if (fCOMCINT != 1)
        return;
    // The run and value type are fixed in the text now; :PASSO and :NO stay open and are supplied
    // on each read by LeProximoPasso. The three selected columns must keep the order A, B, C.
    qry = std::make_unique<TConsultaAmostra>(
        arquivoProjeto(), QStringLiteral("SELECT CVHCOEFA, CVHCOEFB, CVHCOEFC FROM CONDINTERNAMHVARTEMPO WHERE MDHID "
                                         "= %1 AND CIHTIPOVALOR = %2 AND CIHPASSOTEMPO = :PASSO AND CIHNONUMERO = "
                                         ":NO")
                              .arg(mdhid)
                              .arg(tipoValor));
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT CIHNONUMERO, CIHNOA, CIHNOB, CIHTIPO, CIHINTVARIACAO, CIHCOEFA, CIHCOEFB, "
                                 "CIHCOEFC FROM CONDICAOINTERNAMH WHERE MDHID = :MDHID AND CIHTIPOVALOR = :TIPO "
                                 "ORDER BY CIHNONUMERO"));
    q.SetParam(QStringLiteral("MDHID"), mdhid);
    q.SetParam(QStringLiteral("TIPO"), tipoValor);
    q.Open();
    // The count is needed before the loop, because n is also the column stride of the arrays. With
    // no rows the arrays are empty and Recupera has nothing to visit.
    const int n = q.RecordCount();
    dimensiona(n, 3);
    for (int j = 0; !q.Eof(); q.Next(), ++j) {
        for (int c = 0; c < 3; ++c)
            fNCI[c * n + j] = q.Fields(c).AsInteger();
        // Type 0 is constant; any other type is read as a time series.
        if (q.Fields(3).AsInteger() == 0)
            definePermanente(j, q.Fields(5).AsFloat(), q.Fields(6).AsFloat(), q.Fields(7).AsFloat());
        else
            defineVariavel(j, q.Fields(4).AsFloat(), hidro.tempoDecorrido());
    }
}

// Checks run from the basic to the detailed, and the two error checks return after reporting, so a
// missing interval is not reported again as a short series.
void TCondicaoInternaMH::Verifica(TModelo& hidro) const
{
    const QString modelo = QStringLiteral("MDHID = %1 AND CIHTIPOVALOR = %2").arg(fMDHID).arg(fTipo);
    auto pergunta = [&hidro](const QString& msg) {
        hidro.TestaCondicao(true, 0, 1000, msg, ModelMessage::Pergunta, mbYes);
    };
    if (fCOMCINT != 1) {
        if (primeiro(QStringLiteral("SELECT COUNT(*) FROM CONDINTERNAMHVARTEMPO WHERE ") + modelo).toInt() > 0)
            pergunta(QStringLiteral("Há dados para condição interna%1,mas seu uso esta desativado. Continua?")
                         .arg(QString()));
        return;
    }
    const QVariant semIntervalo = primeiro(QStringLiteral("SELECT CIHNONUMERO FROM CONDICAOINTERNAMH WHERE ") + modelo +
                                           QStringLiteral(" AND CIHTIPO <> 0 AND CIHINTVARIACAO <= 0"));
    if (!semIntervalo.isNull()) {
        hidro.TestaCondicao(true, 0, 65,
                            QStringLiteral("O intervalo de tempo da condição interna%1 no nó %2 deve ser preenchido "
                                           "com um valor maior do que 0")
                                .arg(QString(), semIntervalo.toString()),
                            ModelMessage::Erro, mbYes);
        return;
    }
    // n samples cover n - 1 intervals.
    const QVariant curta = primeiro(
        QStringLiteral("SELECT C.CIHNONUMERO FROM CONDICAOINTERNAMH C, MODELOHIDRODINAMICO M WHERE C.%1 AND M.MDHID "
                       "= C.MDHID AND C.CIHTIPO <> 0 AND ((SELECT COUNT(*) FROM CONDINTERNAMHVARTEMPO V WHERE "
                       "V.MDHID = C.MDHID AND V.CIHTIPOVALOR = C.CIHTIPOVALOR AND V.CIHNONUMERO = C.CIHNONUMERO) - 1) "
                       "* C.CIHINTVARIACAO < M.MDHTEMPOFINALSIMULACAO - M.MDHTEMPOINICIALSIMULACAO ORDER BY "
                       "C.CIHNONUMERO")
            .arg(QStringLiteral("MDHID = %1 AND C.CIHTIPOVALOR = %2").arg(fMDHID).arg(fTipo)));
    // Holds the lowest node number whose series is too short. At an interval of 600, 7 samples
    // cover 3600 and suffice for a run of 3600, while 6 cover 3000 and are reported.
    if (!curta.isNull()) {
        hidro.TestaCondicao(true, 0, 66,
                            QStringLiteral("Com o intervalo de tempo dado na %1%2,  a série temporal de valores não é "
                                           "suficiente para cobrir o tempo total da simulação. Verifique o nó número "
                                           "%3.")
                                .arg(QStringLiteral("Condição Interna"), QString())
                                .arg(curta.toInt()),
                            ModelMessage::Erro, mbYes);
        return;
    }
    // Constant rows are tested with a margin of 0.0001 and series rows by whether any sample has A
    // + B above 1. C takes no part, and sums below 1 pass. For example, 0.7 and 0.4 give 1.1 and
    // the node is listed.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT C.CIHNONUMERO FROM CONDICAOINTERNAMH C WHERE C.%1 AND ((C.CIHTIPO = 0 AND "
                                 "C.CIHCOEFA + C.CIHCOEFB - 1 > 0.0001) OR (C.CIHTIPO <> 0 AND EXISTS (SELECT 1 FROM "
                                 "CONDINTERNAMHVARTEMPO V WHERE V.MDHID = C.MDHID AND V.CIHTIPOVALOR = "
                                 "C.CIHTIPOVALOR AND V.CIHNONUMERO = C.CIHNONUMERO AND V.CVHCOEFA + V.CVHCOEFB > 1))) "
                                 "ORDER BY C.CIHNONUMERO")
                      .arg(QStringLiteral("MDHID = %1 AND C.CIHTIPOVALOR = %2").arg(fMDHID).arg(fTipo)));
    q.Open();
    QStringList nos;
    for (; !q.Eof(); q.Next())
        nos << q.Fields(0).AsString();
    // All the nodes found go into one question, so the user is asked once and not per node.
    if (!nos.isEmpty())
        pergunta(QStringLiteral("A soma dos coeficientes dos nós condicionados %1 é maior que 1. Continua?")
                     .arg(nos.join(QStringLiteral(", "))));
}

// ---- transport models

TCondicaoInternaMT::TCondicaoInternaMT(const TModelo& modTransp, int mt2id, TTipoSubstancia indSubst, bool comCInt,
                                       TFronteiraTerraVista* fronteira)
    : TCondicaoInterna(comCInt), fIndSubst(indSubst), fMT2ID(mt2id)
{
    if (fCOMCINT != 1)
        return;
    const QString letra = LetraSubstancia(indSubst);
    // The substance letter is part of the key, so each substance of the same run has its own nodes
    // and its own series.
    qry = std::make_unique<TConsultaAmostra>(
        arquivoProjeto(), QStringLiteral("SELECT NVTA, NVTB, NVTC FROM NOSRECIRCVARTEMPO WHERE MT2ID = %1 AND "
                                         "NRETIPOSUBSTANCIA = '%2' AND NVTPASSOTEMPO = :PASSO AND NRENORESULT = :NO")
                              .arg(mt2id)
                              .arg(letra));
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NRENORESULT, NRENO_A, NRENO_B, NRETIPORECIRCULACAO, NREINTVARIACAO, NREA, "
                                 "NREB, NREC FROM NOSRECIRCULACAO WHERE MT2ID = :MT2ID AND NRETIPOSUBSTANCIA = :SUBST "
                                 "ORDER BY NRENORESULT"));
    q.SetParam(QStringLiteral("MT2ID"), mt2id);
    q.SetParam(QStringLiteral("SUBST"), letra);
    q.Open();
    const int n = q.RecordCount();
    dimensiona(n, 3);
    for (int j = 0; !q.Eof(); q.Next(), ++j) {
        for (int c = 0; c < 3; ++c)
            fNCI[c * n + j] = q.Fields(c).AsInteger();
        // Optional: with a boundary object given, the constructor also changes that object's NBV2
        // array in place. Only the conditioned node of the row is looked up, not its A and B
        // nodes.
        if (fronteira) {
            const int nn2 = fronteira->NN2();
            int32_t* nbv = fronteira->NBV2();
            for (int r = 0; r < nn2; ++r)
                if (nbv[r] == fNCI[j]) {
                    // Column 0 holds the node number and is left alone; columns 1 to 10 of the
                    // matching row become 3. With nn2 = 50 and r = 2 the writes go to 52, 102 and
                    // so on up to 502, so the array needs at least 11 columns.
                    for (int c = 1; c <= 10; ++c)
                        nbv[r + static_cast<std::size_t>(c) * nn2] = 3;
                    break;
                }
        }
        // Types other than 0 and 1 are stored as constant rows whose A slot carries a code: a weir
        // with A = 1 becomes 101, a duct is 200 whatever its A. B and C pass through unchanged.
        const int tipo = q.Fields(3).AsInteger();
        const double A = q.Fields(5).AsFloat(), B = q.Fields(6).AsFloat(), C = q.Fields(7).AsFloat();
        if (tipo == 0)
            definePermanente(j, A, B, C);
        else if (tipo == 1)
            defineVariavel(j, q.Fields(4).AsFloat(), modTransp.tempoDecorrido());
        else
            definePermanente(j, tipo == 2 ? A + 100 : 200, B, C); // weir, duct
    }
}

// Tail for the messages, naming the substance; the Eulerian case adds nothing.
QString TCondicaoInternaMT::sufixo() const
{
    if (fIndSubst == TTipoSubstancia::Euleriano)
        return QString();
    return QStringLiteral(" de ") + NomeSubstancia(fIndSubst);
}

// Follows the same order as the hydrodynamic check, restricted to one substance. Here only type
// '1' rows are series, so the interval and length tests leave weirs and ducts out.
void TCondicaoInternaMT::Verifica(TModelo& modTransp) const
{
    const QString letra = LetraSubstancia(fIndSubst);
    const QString modelo = QStringLiteral("MT2ID = %1 AND NRETIPOSUBSTANCIA = '%2'").arg(fMT2ID).arg(letra);
    auto pergunta = [&modTransp](const QString& msg) {
        modTransp.TestaCondicao(true, 0, 1000, msg, ModelMessage::Pergunta, mbYes);
    };
    if (fCOMCINT != 1) {
        if (primeiro(QStringLiteral("SELECT COUNT(*) FROM NOSRECIRCULACAO WHERE ") + modelo).toInt() > 0)
            pergunta(QStringLiteral("Há dados para condição interna%1,mas seu uso esta desativado. Continua?")
                         .arg(sufixo()));
        return;
    }
    const QVariant semIntervalo = primeiro(QStringLiteral("SELECT NRENORESULT FROM NOSRECIRCULACAO WHERE ") + modelo +
                                           QStringLiteral(" AND NRETIPORECIRCULACAO = '1' AND NREINTVARIACAO <= 0"));
    if (!semIntervalo.isNull()) {
        modTransp.TestaCondicao(true, 0, 65,
                                QStringLiteral("O intervalo de tempo da condição interna%1 no nó %2 deve ser "
                                               "preenchido com um valor maior do que 0")
                                    .arg(QStringLiteral(" de ") + letra, semIntervalo.toString()),
                                ModelMessage::Erro, mbYes);
        return;
    }
    const QVariant curta = primeiro(
        QStringLiteral("SELECT C.NRENORESULT FROM NOSRECIRCULACAO C, MODELOTRANSPORTE2DH M WHERE C.MT2ID = %1 AND "
                       "C.NRETIPOSUBSTANCIA = '%2' AND M.MT2ID = C.MT2ID AND C.NRETIPORECIRCULACAO = '1' AND ((SELECT "
                       "COUNT(*) FROM NOSRECIRCVARTEMPO V WHERE V.MT2ID = C.MT2ID AND V.NRETIPOSUBSTANCIA = "
                       "C.NRETIPOSUBSTANCIA AND V.NRENORESULT = C.NRENORESULT) - 1) * C.NREINTVARIACAO < "
                       "M.MT2TEMPOFINALSIMULACAOTRANSP - M.MT2TEMPOINICIALSIMULACAOTRANSP ORDER BY C.NRENORESULT")
            .arg(fMT2ID)
            .arg(letra));
    // As in the hydrodynamic check, the query compares (samples - 1) * interval with the run's
    // duration and yields the lowest offending node.
    if (!curta.isNull()) {
        modTransp.TestaCondicao(true, 0, 66,
                                QStringLiteral("Com o intervalo de tempo dado na %1%2,  a série temporal de valores "
                                               "não é suficiente para cobrir o tempo total da simulação. Verifique o "
                                               "nó número %3.")
                                    .arg(QStringLiteral("Condição Interna"), sufixo())
                                    .arg(curta.toInt()),
                                ModelMessage::Erro, mbYes);
        return;
    }
    // Only types '0' and '1' are summed, since in weirs and ducts the A slot ends up as a code.
    // Rows with a stored A of 100 or more are left out too.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT C.NRENORESULT FROM NOSRECIRCULACAO C WHERE C.MT2ID = %1 AND "
                                 "C.NRETIPOSUBSTANCIA = '%2' AND C.NREA < 100 AND ((C.NRETIPORECIRCULACAO = '0' AND "
                                 "C.NREA + C.NREB - 1 > 0.0001) OR (C.NRETIPORECIRCULACAO = '1' AND EXISTS (SELECT 1 "
                                 "FROM NOSRECIRCVARTEMPO V WHERE V.MT2ID = C.MT2ID AND V.NRETIPOSUBSTANCIA = "
                                 "C.NRETIPOSUBSTANCIA AND V.NRENORESULT = C.NRENORESULT AND V.NVTA + V.NVTB > 1))) "
                                 "ORDER BY C.NRENORESULT")
                      .arg(fMT2ID)
                      .arg(letra));
    q.Open();
    QStringList nos;
    for (; !q.Eof(); q.Next())
        nos << q.Fields(0).AsString();
    if (!nos.isEmpty())
        pergunta(QStringLiteral("A soma dos coeficientes dos nós condicionados %1 é maior que 1. Continua?")
                     .arg(nos.join(QStringLiteral(", "))));
}

// ---- non-cohesive sediment model

TCondicaoInternaMSNC::TCondicaoInternaMSNC(const TModelo& sed, int msdid, bool comCInt) : TCondicaoInterna(comCInt)
{
    if (fCOMCINT != 1)
        return;
    // The series is keyed by the first conditioned node, which is therefore loaded as column 0 of
    // fNCI, where LeProximoPasso looks for it.
    qry = std::make_unique<TConsultaAmostra>(
        arquivoProjeto(),
        QStringLiteral("SELECT CIVCOEF_A, CIVCOEF_B, CIVVALORINDEPENDENTE FROM "
                       "CONDICAOINTERNAMODSEDVARIAVEL WHERE MSDID = %1 AND CIVPASSOTEMPO = :PASSO AND "
                       "CISNOCONDICIONADO_A = :NO")
            .arg(msdid));
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT CISNOCONDICIONADO_A, CISNOCONDICIONADO_B, CISNO_A, CISNO_B, CISTIPO, "
                                 "CISINTVARIACAO, CISCOEF_A, CISCOEF_B, CISVALORINDEPENDENTE, CISTIPOCOMPORTA FROM "
                                 "CONDICAOINTERNAMODSED WHERE MSDID = :MSDID ORDER BY CISNOCONDICIONADO_A"));
    q.SetParam(QStringLiteral("MSDID"), msdid);
    q.Open();
    const int n = q.RecordCount();
    // Four node columns instead of three: two conditioned nodes followed by nodes A and B. The
    // coefficient array keeps its three columns.
    dimensiona(n, 4);
    for (int j = 0; !q.Eof(); q.Next(), ++j) {
        for (int c = 0; c < 4; ++c)
            fNCI[c * n + j] = q.Fields(c).AsInteger();
        // For a sill the stored A is ignored: gate kind 3 gives 103 in the A slot. This differs
        // from the transport weir, where the 100 is added to A itself.
        const int tipo = q.Fields(4).AsInteger();
        const double A = q.Fields(6).AsFloat(), B = q.Fields(7).AsFloat(), C = q.Fields(8).AsFloat();
        if (tipo == 0)
            definePermanente(j, A, B, C);
        else if (tipo == 1)
            defineVariavel(j, q.Fields(5).AsFloat(), sed.tempoDecorrido());
        else
            // A sill reaches the engine as 100 + its gate kind (the row keeps
            // the gate in its own column), a duct as 200.
            definePermanente(j, tipo == 2 ? 100 + q.Fields(9).AsInteger() : 200, B, C);
    }
}
