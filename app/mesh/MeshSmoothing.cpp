/*
 * Changes node values in bulk along two paths. Smoothing works on arrays in memory: INIFLT fills
 * the elements-per-node table, then FILTRAVALOR runs once per field, and GravaNosSuavizados stores
 * the chosen fields as a separate step. Pasting splits the clipboard text into lines, checks their
 * shape, and writes each line to the node of its position. Both database writes repeat one
 * prepared UPDATE inside a savepoint.
 */
#include "MeshSmoothing.h"

#include "DelphiFormat.h"
#include "MeshEngines.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "globalzv.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// Looks the text up in the "Corvane" translation context; Qt returns the Portuguese source text
// when it finds no translation.
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Turns a failure code into an exception, so no later field is smoothed. Fields finished before it
// keep their new values in the caller's arrays.
void verificaCodigo(int32_t codigo)
{
    if (codigo != FILTRO_OK)
        throw std::runtime_error(Format(txt("Erro %d na suavização da malha."), {codigo}).toStdString());
}

// One FILTRAVALOR call for one field, in the routine's order.
void suavizaCampo(int32_t nElem, int32_t nNos, const TParamSuavizacao& p, bool campoCoord, const TIntArray& nod,
                  const TIntArray& porNo, const TRealArray& x, const TRealArray& y, TRealArray& campo)
{
    // The struct carries bare pointers into the caller's vectors, which must not be resized before
    // callWith returns.
    FiltroFiltravalorArgs a{};
    // Counts and switches.
    a.NE = nElem;
    a.NN = nNos;
    a.NumNosSel = static_cast<int32_t>(p.nosSelecionados.size());
    a.NumNosFront = static_cast<int32_t>(p.nosFronteira.size());
    a.NumPassos = p.passos;
    a.PonderaCoord = p.ponderaCoord ? 1 : 0;
    a.ComLimites = p.limites ? 1 : 0;
    a.CampoCoord = campoCoord ? 1 : 0;
    // Element table (the first nine columns of the loader's eleven), elements
    // per node, kept nodes.
    a.Elementos = nod.data();
    a.NumElemNo = porNo.data();
    a.NosFront = p.nosFronteira.data();
    a.NosSel = p.nosSelecionados.data();
    // Coordinates, the field, limits.
    a.X = x.data();
    a.Y = y.data();
    // The field is smoothed in place. For a coordinate pass this is the same memory as X or Y
    // above.
    a.Valores = campo.data();
    a.ValorMax = p.valorMax;
    a.ValorMin = p.valorMin;
    verificaCodigo(a.callWith(filtroEngines().FILTRAVALOR));
}

} // namespace

void SuavizaMalha(const TIntArray& nod, TRealArray& x, TRealArray& y, TRealArray& h, TRealArray& rh,
                  const TParamSuavizacao& p)
{
    // `nod` is flat with eleven entries per element, so 5500 entries are 500 elements.
    const auto nElem = static_cast<int32_t>(nod.size() / 11);
    const auto nNos = static_cast<int32_t>(x.size());
    TIntArray porNo(x.size(), 0);
    // This has to run before the first suavizaCampo, which reads porNo. The connectivity stays the
    // same, so one call serves all the fields.
    verificaCodigo(filtroEngines().INIFLT(nElem, nNos, nod.data(), porNo.data()));
    if (p.coordenadas) {
        suavizaCampo(nElem, nNos, p, true, nod, porNo, x, y, x);
        suavizaCampo(nElem, nNos, p, true, nod, porNo, x, y, y);
    }
    // When the coordinates were chosen too, depth and roughness are weighed with the x and y
    // already smoothed, so moving these calls up would change the result.
    if (p.batimetria)
        suavizaCampo(nElem, nNos, p, false, nod, porNo, x, y, h);
    if (p.rugosidade)
        suavizaCampo(nElem, nNos, p, false, nod, porNo, x, y, rh);
}

void GravaNosSuavizados(int malid, const TIntArray& nos, const TRealArray& x, const TRealArray& y, const TRealArray& h,
                        const TRealArray& rh, const TParamSuavizacao& p)
{
    // The same three switches build the SET list here and bind the parameters in the loop, and the
    // two must stay in step. With only `batimetria` on, the list is NOCOORDENADAZ=:Z and neither
    // :X, :Y nor :RUG may be bound.
    QStringList campos;
    if (p.coordenadas)
        campos << QStringLiteral("NOCOORDENADAX=:X") << QStringLiteral("NOCOORDENADAY=:Y");
    if (p.batimetria)
        campos << QStringLiteral("NOCOORDENADAZ=:Z");
    if (p.rugosidade)
        campos << QStringLiteral("NORUGOSIDADE=:RUG");
    // Without a chosen field the UPDATE would have an empty SET list, which is not valid SQL.
    if (campos.isEmpty())
        return;
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("UPDATE [NO] SET %1 WHERE NONUMERO=:NONUMERO AND MALID=:MALID")
                                            .arg(campos.join(QStringLiteral(", "))));
    corvane::Savepoint transacao(ProjectConnection(), QStringLiteral("suaviza_nos"));
    for (int no : nos) {
        const auto i = static_cast<size_t>(no - 1);
        // Numbers outside 1..x.size() are passed over without a message; `i` is a valid index only
        // after this test.
        if (no < 1 || i >= x.size())
            continue;
        if (p.coordenadas) {
            q.SetParam(QStringLiteral("X"), x[i], ftFloat);
            q.SetParam(QStringLiteral("Y"), y[i], ftFloat);
        }
        if (p.batimetria)
            q.SetParam(QStringLiteral("Z"), h[i], ftFloat);
        if (p.rugosidade)
            q.SetParam(QStringLiteral("RUG"), rh[i], ftFloat);
        q.SetParam(QStringLiteral("NONUMERO"), no, ftInteger);
        q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
        q.ExecSQL();
    }
    transacao.release();
}

// Called repeatedly, it eats the line from the left: "10<TAB>2.5" yields "10", then "2.5", and
// after that empty strings.
QString ProximoCampoTab(QString& linha)
{
    const qsizetype tab = linha.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
        QString tudo = linha;
        linha.clear();
        return tudo;
    }
    const QString campo = linha.left(tab);
    linha.remove(0, tab + 1);
    return campo;
}

QStringList LinhasDaAreaTransferencia(const QString& texto)
{
    QString t = texto;
    // Without this step each line of a CR LF text would keep a CR at the end of its last column.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList linhas = t.split(QLatin1Char('\n'));
    // Only one empty piece is dropped: "a\nb\n" gives two lines, while a further blank line at the
    // end stays and counts. Empty text gives no lines.
    if (!linhas.isEmpty() && linhas.back().isEmpty())
        linhas.removeLast();
    return linhas;
}

TConferenciaTabela ConfereTabelaNos(const QStringList& linhas, int nNos)
{
    // Columns are checked before the line count, so a table wrong in both reports SemCincoColunas.
    // An empty list passes this loop and is judged by its count alone.
    for (const QString& l : linhas)
        if (CountTabFields(l) != 5)
            return TConferenciaTabela::SemCincoColunas;
    return linhas.size() == nNos ? TConferenciaTabela::Ok : TConferenciaTabela::OutroNumeroLinhas;
}

int ColaTabelaNos(int malid, const QStringList& linhas, const std::function<void()>& passo)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("UPDATE [NO] SET NOCOORDENADAX=:X, NOCOORDENADAY=:Y, "
                                                       "NOCOORDENADAZ=:Z, NORUGOSIDADE=:RUG WHERE NONUMERO=:NONUMERO "
                                                       "AND MALID=:MALID"));
    corvane::Savepoint transacao(ProjectConnection(), QStringLiteral("cola_nos"));
    int falhas = 0;
    for (int k = 0; k < linhas.size(); ++k) {
        QString resto = linhas[k];
        QString campos[5];
        for (QString& c : campos)
            c = ProximoCampoTab(resto);
        // The try block sits inside the loop so that one bad line is counted and the rest still go
        // in. An unreadable number throws before ExecSQL, so that node keeps all its old values.
        try {
            // The node comes from the line's position, so a table pasted in another order would
            // give nodes each other's values.
            q.SetParam(QStringLiteral("NONUMERO"), k + 1, ftInteger);
            q.SetParam(QStringLiteral("X"), StrToFloat(campos[1]), ftFloat);
            q.SetParam(QStringLiteral("Y"), StrToFloat(campos[2]), ftFloat);
            q.SetParam(QStringLiteral("Z"), StrToFloat(campos[3]), ftFloat);
            q.SetParam(QStringLiteral("RUG"), StrToFloat(campos[4]), ftFloat);
            q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
            q.ExecSQL();
        } catch (const std::exception&) {
            ++falhas;
        }
        // Runs for failed lines too, so a progress display reaches linhas.size() steps.
        if (passo)
            passo();
    }
    transacao.release();
    return falhas;
}

QString MensagemColagemNos(int falhas)
{
    if (falhas == 0)
        return txt("Importação completada com sucesso.");
    if (falhas == 1)
        return txt("Houve 1 linha não inserida na importação!");
    return Format(txt("Não foram inseridas %d linhas na importação!"), {falhas});
}

QString ExpressaoFiltroNos(const TFiltroNos& filtro)
{
    return TFiltroGrade{filtro, false}.expressao();
}

void SuavizaValoresNos(const TIntArray& nod, const TRealArray& x, const TRealArray& y, TRealArray& valores,
                       const TParamSuavizacao& p)
{
    const auto nElem = static_cast<int32_t>(nod.size() / 11);
    const auto nNos = static_cast<int32_t>(x.size());
    // The routines get bare pointers and the node count of `x` alone, so a shorter `y` or
    // `valores` would be read past its end.
    if (valores.size() != x.size() || y.size() != x.size())
        throw std::runtime_error("node field and coordinates differ in length");
    TIntArray porNo(x.size(), 0);
    verificaCodigo(filtroEngines().INIFLT(nElem, nNos, nod.data(), porNo.data()));
    suavizaCampo(nElem, nNos, p, false, nod, porNo, x, y, valores);
}
