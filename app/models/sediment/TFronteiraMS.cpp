/*
 * Reads the solid-discharge boundary from the project database into a table of positions, with one
 * discharge per position and class. The constructor lays out the external contour, then the
 * model's own rows, which may append positions, and in mode 2 the varying nodes. During the run
 * Recupera moves the time window, which calls lePasso for the steps it needs, and overwrites the
 * varying positions in vazaoSol. Node numbers and the entries of posNo and list count from 1,
 * while positions and vector indexes count from 0.
 */
#include "TFronteiraMS.h"

#include "ControlesModSed.h"

#include "DatabaseError.h"
#include "TADOQueryZv.h"
#include "TFronteiraTerraMH.h"
#include "TMalha.h"
#include "TModSed.h"
#include "TdmKqz.h"

#include "HidroTransporte.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGrau = M_PI / 180.0;

// The node numbers are 1-based and not checked here, so callers test them with noValido first.
double distancia(const TMalha& m, int32_t a, int32_t b)
{
    const double dx = m.nos.X[a - 1] - m.nos.X[b - 1];
    const double dy = m.nos.Y[a - 1] - m.nos.Y[b - 1];
    return std::sqrt(dx * dx + dy * dy);
}

bool noValido(const TMalha& m, int32_t no)
{
    return no >= 1 && no <= m.numNos;
}

// A node type stored as a digit; none (null or not a number) is -1.
int32_t tipoDoNo(const TField& f)
{
    if (f.IsNull())
        return -1;
    bool ok = false;
    const int v = f.AsString().trimmed().toInt(&ok);
    return ok ? v : -1;
}

QString junta(const std::vector<int32_t>& nos)
{
    QStringList t;
    for (int32_t n : nos)
        t << QString::number(n);
    return t.join(QStringLiteral(", "));
}

// A question about boundary nodes: refused, the nodes go to the window as a
// node list before the check stops.
void perguntaComNos(TModSed& ms, const std::vector<int32_t>& nos, const QString& texto)
{
    try {
        // The list itself is the condition: with no nodes it is false. Nodes 4 and 9 appear in the
        // text as "4, 9".
        ms.TestaCondicao(!nos.empty(), 0, 1035, texto.arg(junta(nos)), ModelMessage::Erro, mbYes);
    } catch (const corvane::EAbort&) {
        ms.EnviaListaNos(std::vector<int>(nos.begin(), nos.end()), 1);
        // Rethrowing keeps the refusal in force; swallowed here, it would let Verifica go on to
        // its next question.
        throw;
    }
}

} // namespace

TFronteiraMS::TFronteiraMS(const TModSed& m, int32_t modo, std::optional<double> intervalo)
    : intervaloTempo(intervalo.value_or(0.0)), Modo(modo), fNumClasses(std::max<int32_t>(m.fNumClasses, 1))
{
    // The order of the stages is fixed: posNo has to be filled with -1 before the contour marks
    // its nodes, the model's rows look up and extend those positions, and the varying nodes need
    // the finished table.
    posNo.assign(static_cast<std::size_t>(m.malha().numNos), -1);
    leContornoExterno(m);
    leLinhasFronteira(m);
    if (Modo == 2)
        leNosVariaveis(m);
}

TFronteiraMS::~TFronteiraMS() = default;

// The external contour of the hydrodynamic model's boundary in stored
// order; a contour stored from a mid-side node is turned so that a vertex
// opens it (the bed engine walks corner, mid-side, corner, ...).
void TFronteiraMS::leContornoExterno(const TModSed& m)
{
    const TMalha& malha = m.malha();
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT CF.NONUMERO,CFRTIPONO,CFRANGNORMALXCALCTERRA,CFRANGNORMALXCALCABERTA,"
                                 "CFRTIPOFRONTEIRA FROM CONTORNO C, CONDICOESFRONTEIRA CF WHERE CF.MALID=C.MALID AND "
                                 "CF.CONID=C.CONID AND CF.MDHID=:MDHID AND CONTIPOCONTORNO = :TIPO ORDER BY "
                                 "C.CONID,CFRPOSICAO"));
    q.SetParam(QStringLiteral("MDHID"), m.MDHID(), ftInteger);
    q.SetParam(QStringLiteral("TIPO"), QStringLiteral("EX"), ftString);
    q.Open();
    const int n = q.RecordCount();
    numNos = numNosContExt = n;
    NoDaPos.assign(n, 0);
    tipoNO.assign(n, -1);
    compLado.assign(n, 0.0);
    snx.assign(n, 0.0);
    cnx.assign(n, 0.0);
    if (n == 0)
        return;
    bool primeiroVertice = true;
    {
        TADOQueryZv v(&ProjectConnection(),
                      QStringLiteral("SELECT NOVERTICE FROM [NO] WHERE NONUMERO=:NONUMERO AND MALID=:MALID"));
        v.SetParam(QStringLiteral("NONUMERO"), q.Fields(0).AsInteger(), ftInteger);
        v.SetParam(QStringLiteral("MALID"), malha.malid, ftInteger);
        v.Open();
        // A first node that is not found in the mesh table counts as a mid-side node too, so the
        // contour is turned in that case as well.
        primeiroVertice = !v.Eof() && v.Fields(0).AsString().trimmed() == QLatin1String("T");
    }
    for (int r = 0; !q.Eof(); q.Next(), ++r) {
        // Turning sends the first row to the end and moves the others one place forward: with n =
        // 6, rows 0, 1, 2 go to positions 5, 0, 1.
        const int p = primeiroVertice ? r : (r == 0 ? n - 1 : r - 1);
        const int32_t no = q.Fields(0).AsInteger();
        if (noValido(malha, no))
            posNo[no - 1] = p + 1;
        // A number outside the mesh still takes its place, which keeps corners and mid-side nodes
        // alternating; it just gets no entry in posNo.
        NoDaPos[p] = no;
        const bool aberta = q.Fields(4).AsString().trimmed() == QLatin1String("AG");
        const double angulo = (aberta ? q.Fields(3) : q.Fields(2)).AsFloat();
        snx[p] = std::sin(angulo * kGrau);
        cnx[p] = std::cos(angulo * kGrau);
    }
    // Each odd position is a mid-side node and holds the distance between the corners beside it.
    // With n = 6, k = 1, 3, 5 measure positions 0 to 2, 2 to 4 and 4 back to 0. A side with a
    // corner outside the mesh keeps length 0.
    for (int k = 1; k <= n - 1; k += 2) {
        const int32_t a = NoDaPos[k - 1];
        const int32_t b = NoDaPos[k == n - 1 ? 0 : k + 1];
        if (noValido(malha, a) && noValido(malha, b))
            compLado[k] = distancia(malha, a, b);
    }
}

// A boundary node of the model off the external contour takes the next
// position; its stored angle is taken in whole degrees.
int32_t TFronteiraMS::acrescentaPosicao(const TModSed& m, int32_t no, double angulo)
{
    // Every per-position vector grows by one here so that they stay the same length; vazaoSol is
    // left to the caller, which knows the class stride. numNosContExt does not change, so it still
    // marks where the contour ends.
    const int32_t p = numNos++;
    const double graus = std::nearbyint(angulo);
    NoDaPos.push_back(no);
    tipoNO.push_back(-1);
    compLado.push_back(0.0);
    snx.push_back(std::sin(graus * kGrau));
    cnx.push_back(std::cos(graus * kGrau));
    if (noValido(m.malha(), no))
        posNo[no - 1] = p + 1;
    return p;
}

// The model's boundary rows, class by class: node type and steady discharge
// (step 0) of each row at its node's position.
void TFronteiraMS::leLinhasFronteira(const TModSed& m)
{
    const int nc = fNumClasses;
    vazaoSol.assign(static_cast<std::size_t>(numNos) * nc, 0.0);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT F.NONUMERO,F.FTSTIPONO,V.VTSVAZAOSOLIDA,C.CFRANGNORMALXCALCTERRA FROM "
                                 "(CONDFRONTMODSED F LEFT JOIN VAZAOMODSED V ON (V.MSDID=F.MSDID AND V.MALID=F.MALID "
                                 "AND V.NONUMERO=F.NONUMERO AND V.CONID=F.CONID AND V.VTSPASSOTEMPO=0 AND "
                                 "V.CLSID=:CLSID)) LEFT JOIN CONDICOESFRONTEIRA C ON (C.MDHID=:MDHID AND "
                                 "C.CONID=F.CONID AND C.NONUMERO=F.NONUMERO) WHERE F.MSDID=:MSDID ORDER BY "
                                 "F.CONID,F.NONUMERO"));
    // The outer join keeps a boundary node that has no step 0 discharge for the class, so its type
    // is still read. A mesh node off the contour is appended by the first class that meets it and
    // found through posNo by the later ones.
    for (int c = 0; c < static_cast<int>(m.fIdentClasse.size()); ++c) {
        q.Close();
        q.SetParam(QStringLiteral("CLSID"), m.fIdentClasse[c], ftInteger);
        q.SetParam(QStringLiteral("MDHID"), m.MDHID(), ftInteger);
        q.SetParam(QStringLiteral("MSDID"), m.MSDID(), ftInteger);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const int32_t no = q.Fields(0).AsInteger();
            int32_t p = noValido(m.malha(), no) ? posNo[no - 1] - 1 : -1;
            if (p < 0) {
                p = acrescentaPosicao(m, no, q.Fields(3).AsFloat());
                // Position is the slow index, so growing at the end moves no value already placed:
                // with 3 classes, position 5 starts at index 15 whatever numNos is.
                vazaoSol.resize(static_cast<std::size_t>(numNos) * nc, 0.0);
            }
            tipoNO[p] = tipoDoNo(q.Fields(1));
            // With 2 classes, class 1 at position 3 goes to index 7, and a stored 86.4 becomes 1.
            vazaoSol[c + static_cast<std::size_t>(p) * nc] = q.Fields(2).AsFloat() * kToneladaDiaParaKgS;
        }
    }
}

// The varying nodes with their last steps, read with the boundary (the
// steps themselves are read by the thread that runs the model).
void TFronteiraMS::leNosVariaveis(const TModSed& m)
{
    // The ascending order is required, because lePasso searches fNosVar by bisection. Step 0 is
    // left out as it holds the steady discharge.
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT NONUMERO, MAX(VTSPASSOTEMPO) FROM VAZAOMODSED F WHERE "
                                                       "F.MSDID =:MSDID AND VTSPASSOTEMPO<>0 GROUP BY NONUMERO ORDER "
                                                       "BY NONUMERO"));
    q.SetParam(QStringLiteral("MSDID"), m.MSDID(), ftInteger);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int32_t no = q.Fields(0).AsInteger();
        fNosVar.push_back(no);
        fUltimoPasso.push_back(q.Fields(1).AsInteger());
        const int32_t pos = noValido(m.malha(), no) ? posNo[no - 1] : -1;
        // A node without a position is kept with 0 instead of being dropped, since list, fNosVar
        // and fUltimoPasso share one index.
        list.push_back(pos > 0 ? pos : 0);
    }
    qtdVar = static_cast<int32_t>(fNosVar.size());
    const QString arquivo = ProjectConnection().fileName();
    // The queries follow the order of fIdentClasse, so a query's index is also its class index in
    // lePasso.
    for (int32_t clsid : m.fIdentClasse)
        fConsultas.push_back(std::make_unique<TConsultaAmostra>(
            arquivo, QStringLiteral("SELECT F.VTSVAZAOSOLIDA, NONUMERO FROM VAZAOMODSED F WHERE F.MSDID =%1 AND "
                                    "VTSPASSOTEMPO=:PASSOTEMPO AND CLSID=%2 ORDER BY NONUMERO")
                         .arg(m.MSDID())
                         .arg(clsid)));
}

// First step of a run: every varying node must cover the run.
void TFronteiraMS::iniciaSerie(TModSed& ms)
{
    for (int i = 0; i < qtdVar; ++i) {
        // Counts the whole intervals in the run: 7200 s at 1800 s needs step 4, so a node whose
        // last step is 3 fails. Without a positive interval the division is never reached and the
        // check passes.
        const bool curta = intervaloTempo > 0 && std::trunc((ms.TempoFinalModelo() - ms.TempoInicialModelo()) /
                                                            intervaloTempo) > fUltimoPasso[i];
        ms.TestaCondicao(
            curta, 0, 101,
            QStringLiteral("O nó %1 da fronteira não possui valores de vazão sólida suficientes.").arg(fNosVar[i]),
            ModelMessage::Erro, mbYes);
    }
    fJanela.define(qtdVar * fNumClasses, NumMaxInf, ms.TempoInicialModelo(), intervaloTempo);
}

// A step's rows go to the varying node they name; a node the first list
// does not hold is not placed, and a listed node without a row keeps the
// previous step's value.
void TFronteiraMS::lePasso(int32_t passo, std::vector<double>& valores)
{
    const int nc = fNumClasses;
    for (int c = 0; c < static_cast<int>(fConsultas.size()); ++c) {
        TConsultaAmostra& q = *fConsultas[c];
        q.abre(passo);
        while (q.proxima()) {
            const auto no = static_cast<int32_t>(q.valor(1));
            // The search stops at the first node not below the one wanted, so equality must be
            // tested too: with nodes 4 and 9 listed, a row for 7 stops at 9 and is skipped.
            const auto it = std::lower_bound(fNosVar.begin(), fNosVar.end(), no);
            if (it == fNosVar.end() || *it != no)
                continue;
            valores[c + static_cast<std::size_t>(it - fNosVar.begin()) * nc] = q.valor(0) * kToneladaDiaParaKgS;
        }
        q.fecha();
    }
}

void TFronteiraMS::Recupera(TModSed& ms, double tempoModelo)
{
    if (Modo != 2)
        return;
    // The step number is 0 until something has been read, so the coverage check and the window's
    // set-up come before the first reading.
    if (fJanela.passoTempo() == 0)
        iniciaSerie(ms);
    fJanela.cobre(tempoModelo, [this](int32_t passo, std::vector<double>& v) { lePasso(passo, v); });
    const int nc = fNumClasses;
    for (int i = 0; i < qtdVar; ++i) {
        // Without a position the index below would be computed from -1.
        if (list[i] <= 0)
            continue;
        // The series index matches the one lePasso writes: with 3 classes, class 1 of varying node
        // 2 is series 7. Positions not in list keep their step 0 discharge.
        for (int c = 0; c < nc; ++c)
            vazaoSol[c + static_cast<std::size_t>(list[i] - 1) * nc] = fJanela.valor(c + i * nc, tempoModelo);
    }
}

void TFronteiraMS::Verifica(TModSed& ms) const
{
    // The stride is at least 1, so the vector is empty only when neither the contour nor the
    // model's rows gave a position.
    ms.TestaCondicao(vazaoSol.empty(), kControlesModSed(33), 33,
                     QStringLiteral("Incosistência na base de dados - Nâo existem dados de fronteira."),
                     ModelMessage::Erro, mbYes);
    // A carried model asks the hydrodynamic model that owns it, a model without an owner asks by
    // MDHID. The nodes come as text, hence the conversion in the loop.
    const QStringList comVazao = ms.dono() ? ms.dono()->NosComVazao() : TFronteiraTerraMH::NosFTComVazao(ms.MDHID());
    std::vector<int32_t> tipo0, tipo1;
    for (int p = 0; p < numNos; ++p) {
        if (!comVazao.contains(QString::number(NoDaPos[p])))
            continue;
        if (tipoNO[p] == 0)
            tipo0.push_back(NoDaPos[p]);
        else if (tipoNO[p] == 1)
            tipo1.push_back(NoDaPos[p]);
    }
    perguntaComNos(ms, tipo0,
                   QStringLiteral("O(s) nó(s) %1 é(são) tipo 0 e possue(m) vazão entrando, sugere-se usar tipo 2. "
                                  "Continua como está?"));
    perguntaComNos(ms, tipo1,
                   QStringLiteral("O(f) nó(s) %1 é(são) tipo 1 e possue(m) vazão entrando, sugere-se usar tipo 3. "
                                  "Continua como está?"));
}

void TFronteiraMS::ComprimentoNos(const TModSed& ms, std::vector<double>& compNos) const
{
    const TMalha& malha = ms.malha();
    compNos.assign(static_cast<std::size_t>(malha.numNos), 0.0);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO FROM CONDFRONTMODSED WHERE MSDID=:MSDID ORDER BY CONID,FTSPOSICAO"));
    q.SetParam(QStringLiteral("MSDID"), ms.MSDID(), ftInteger);
    q.Open();
    // 0 is no valid node number, so the first row adds no length.
    int32_t anterior = 0;
    for (; !q.Eof(); q.Next()) {
        const int32_t no = q.Fields(0).AsInteger();
        if (noValido(malha, anterior) && noValido(malha, no)) {
            // Sides of 10 and 6 between three successive nodes give them 5, 8 and 3.
            const double metade = 0.5 * distancia(malha, anterior, no);
            compNos[anterior - 1] += metade;
            compNos[no - 1] += metade;
        }
        // Moves on even past a number outside the mesh, so no side is measured across the gap.
        anterior = no;
    }
}
