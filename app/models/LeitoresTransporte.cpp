/*
 * Turns stored results of water-quality, sediment and 1D hydrodynamic runs into the value arrays
 * that TResultModelo works with. Construction goes in two steps: an id is looked up in the project
 * database, then a second constructor works from the record found, so a reader can also be built
 * from a record alone. Reading follows one path: LeArquivoResultado opens the file of a time
 * through AbreArquivo, compares its row count with fNumNos, finds the columns and fills Valor by
 * row. Row i therefore has to belong to node or section i.
 */
#include "LeitoresTransporte.h"

#include "ResultLayouts.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TdmKqz.h"

#include <algorithm>
#include <limits>

namespace {

// The inner joins give a row only for a run whose mesh has nodes, and COUNT returns how many. A
// column added to the SELECT must also go into the GROUP BY.
const QString kSqlQualidade = QStringLiteral(
    "SELECT Mt2ESTADOEXECUCAO,MT2TempoInicialSimulacaoTransp,MT2TempoFinalSimulacaoTransp,MT2IntTempoResultEsp, "
    "ESTDiretorioBase, MT2Diretorio, MT2IntTempoSimulacaoTransp, COUNT(N.NONUMERO) FROM ModeloTransporte2DH ME,"
    "ESTUDO E,MALHA M, [NO] N WHERE ME.MT2ID=%1 AND ME.ESTID=E.ESTID AND ME.MALID=M.MALID AND M.MALID=N.MALID "
    "GROUP BY Mt2ESTADOEXECUCAO,MT2TempoInicialSimulacaoTransp,MT2TempoFinalSimulacaoTransp,"
    "MT2IntTempoResultEsp, ESTDiretorioBase, MT2Diretorio,MT2IntTempoSimulacaoTransp");

const QString kSqlSedimento = QStringLiteral(
    "SELECT MSDESTADOEXECUCAO,MSDTEMPOINICIAL,MSDTEMPOFINAL,MSDINTTEMPORESULTESP, ESTDiretorioBase, MSDDIRETORIO, "
    "MSDPASSOTEMPO, COUNT(N.NONUMERO)FROM MODELOSEDIMENTO MS,ESTUDO E, MALHA M, [NO] N WHERE MS.MSDID=%1 AND "
    "MS.ESTID=E.ESTID AND MS.MALID=M.MALID AND M.MALID=N.MALID GROUP BY MSDESTADOEXECUCAO,MSDTEMPOINICIAL,"
    "MSDTEMPOFINAL,MSDINTTEMPORESULTESP, ESTDiretorioBase, MSDDIRETORIO,MSDPASSOTEMPO");

// Counts sections where the other two queries count nodes, and selects no time step, so the count
// is the seventh column here and the eighth there.
const QString kSql1D = QStringLiteral(
    "SELECT MH1ESTADOEXECUCAO,MH1TEMPOINICIAL,MH1TEMPOFINAL,MH1INTTEMPORESULT, ESTDiretorioBase, PRADUNIRETORIO,"
    "COUNT(S.SE1ID) FROM KELVRA1D MH,ESTUDO E,MALHA1D M, [SECAO1D] S WHERE MH.MH1ID=%1 AND MH.ESTID=E.ESTID AND "
    "MH.M1DID=M.M1DID AND M.M1DID=S.M1DID GROUP BY MH1ESTADOEXECUCAO,MH1TEMPOINICIAL,MH1TEMPOFINAL,"
    "MH1INTTEMPORESULT, ESTDiretorioBase, PRADUNIRETORIO");

const QString kModeloQualidade = QStringLiteral("Modelo de Qualidade de Água");

std::optional<TLinhaFonte> fonte(const QString& sql, int id)
{
    // An id of 0 or less skips the query; a failed read gives the same empty result, so callers
    // cannot tell the two apart.
    TLinhaFonte l;
    if (id > 0 && LeLinhaFonte(sql.arg(id), false, l))
        return l;
    return std::nullopt;
}

// The pointer refers into the caller's optional and is valid only while that object lives and
// keeps its value.
const TLinhaFonte* ptr(const std::optional<TLinhaFonte>& l)
{
    return l ? &*l : nullptr;
}

} // namespace

// ---- one column per row

TLeitorColuna::TLeitorColuna(const std::optional<TLinhaFonte>& linha, int numEntradas, bool UsaCiclo,
                             double tempoInicioCiclo, double tempoFinalCiclo, QString prefixo, QString coluna,
                             int posicao, QString nomeModelo)
    : TResultModelo(UsaCiclo, tempoInicioCiclo, tempoFinalCiclo, ptr(linha), 1, 1, false),
      fPrefixo(std::move(prefixo)),
      fColuna(std::move(coluna)),
      fNomeModelo(std::move(nomeModelo)),
      fPosicao(posicao)
{
    // Without a record there is no node count to work from, so the caller's count is used. The
    // cohesive reader passes 0 and skips this.
    if (!linha && numEntradas > 0)
        ValoresNulos(1, numEntradas);
}

bool TLeitorColuna::confereLinhas(const corvane::ClientDataSet& qry, double tempo, QString& msgErro) const
{
    if (static_cast<int>(qry.rowCount()) == fNumNos)
        return true;
    msgErro = QStringLiteral("O arquivo %1 não tem um registro por nó.").arg(CaminhoArquivo(fPrefixo, tempo));
    return false;
}

bool TLeitorColuna::LeArquivoResultado(corvane::ClientDataSet& qry, double tempo, TValores& Valor, QString& msgErro)
{
    // The test stops at the first failure, so rows are counted only in a file that opened.
    if (!AbreArquivo(qry, fPrefixo, tempo, fNomeModelo, msgErro) || !confereLinhas(qry, tempo, msgErro))
        return false;
    // Positions count from 0: fPosicao 1 is the second column and needs a file with at least two.
    // The range test below must come before floatAt.
    const int c = fColuna.isEmpty() ? fPosicao : qry.fieldIndex(fColuna);
    if (c < 0 || c >= qry.fieldCount()) {
        msgErro = QStringLiteral("Não consegui abrir o arquivo %1.").arg(CaminhoArquivo(fPrefixo, tempo));
        return false;
    }
    for (int i = 0; i < fNumNos; ++i)
        Valor[0][i] = qry.floatAt(i, c);
    return true;
}

// ---- water quality and cohesive sediment

TSalinidade::TSalinidade(int mt2Id, const TMalha& Malha, bool UsaCiclo, double ti, double tf)
    : TSalinidade(mt2Id, Malha.numNos, UsaCiclo, ti, tf)
{
}

TSalinidade::TSalinidade(int mt2Id, int numNos, bool UsaCiclo, double ti, double tf)
    : TSalinidade(fonte(kSqlQualidade, mt2Id), numNos, UsaCiclo, ti, tf)
{
}

// The column is found by name, so the -1 given as position is not used.
TSalinidade::TSalinidade(const std::optional<TLinhaFonte>& linha, int numNos, bool UsaCiclo, double ti, double tf)
    : TLeitorColuna(linha, numNos, UsaCiclo, ti, tf, PrefixoResultado::Concentracao, QStringLiteral("CONC_SALINIDADE"),
                    -1, kModeloQualidade)
{
}

TTemperatura::TTemperatura(int mt2Id, const TMalha& Malha, bool UsaCiclo, double ti, double tf)
    : TTemperatura(mt2Id, Malha.numNos, UsaCiclo, ti, tf)
{
}

TTemperatura::TTemperatura(int mt2Id, int numNos, bool UsaCiclo, double ti, double tf)
    : TTemperatura(fonte(kSqlQualidade, mt2Id), numNos, UsaCiclo, ti, tf)
{
}

TTemperatura::TTemperatura(const std::optional<TLinhaFonte>& linha, int numNos, bool UsaCiclo, double ti, double tf)
    : TLeitorColuna(linha, numNos, UsaCiclo, ti, tf, PrefixoResultado::Concentracao, QStringLiteral("CONC_TEMPERATURA"),
                    -1, kModeloQualidade)
{
}

TSedimentacaoCoesiva::TSedimentacaoCoesiva(int mt2Id, bool UsaCiclo, double ti, double tf)
    : TSedimentacaoCoesiva(fonte(kSqlQualidade, mt2Id), UsaCiclo, ti, tf)
{
    // Set in the body because a delegating constructor cannot also initialise members; a reader
    // built straight from a record keeps 0.
    fMT2ID = mt2Id;
}

TSedimentacaoCoesiva::TSedimentacaoCoesiva(const std::optional<TLinhaFonte>& linha, bool UsaCiclo, double ti, double tf)
    : TLeitorColuna(linha, 0, UsaCiclo, ti, tf, PrefixoResultado::Concentracao, QString(), 1,
                    QStringLiteral("Modelo Sedimento Coesivo"))
{
}

// ---- non-cohesive sediment

double TFundoCamadas::DeltaH(std::size_t i, double somaDSEm, double fam) const
{
    // A fixed bed wins over both carried height and limit. The size tests let empty vectors stand
    // for no fixed bed, no carried height and no cap.
    if (i < leitoFixo.size() && leitoFixo[i])
        return 0.0;
    const double s = i < erodidaInicial.size() ? erodidaInicial[i] : 0.0;
    // The sum already contains s, so s is taken off before scaling and added back once. With s =
    // 0.1, a sum of -0.2 and fam = 10, h = -(0.1 + 10 * -0.3) = 2.9, and a limit of 2 brings the
    // result down to 2.
    const double h = -(s + fam * (somaDSEm - s));
    return i < limite.size() ? std::min(h, limite[i]) : h;
}

TFundoCamadas LeFundoCamadas(int32_t msdId, int32_t numNos)
{
    TFundoCamadas f;
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    const auto n = static_cast<std::size_t>(std::max(numNos, 0));
    f.erodidaInicial.assign(n, 0.0);
    f.limite.assign(n, std::numeric_limits<double>::infinity());
    if (msdId <= 0)
        return f;
    // Rows go to their node by number, so a missing row shifts no other.
    const auto poeNoNo = [&](const QString& sql, std::vector<double>& v, bool soma) {
        TADOQueryZv q(&ProjectConnection(), sql);
        q.SetParam(QStringLiteral("MSDID"), msdId);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const int no = q.Fields(0).AsInteger();
            // Node numbers start at 1: with n = 5, node 5 fills v[4] and node 6 is skipped. A null
            // value leaves the default in place, infinity for a limit and 0 for a height.
            if (no < 1 || static_cast<std::size_t>(no) > n || q.Fields(1).IsNull())
                continue;
            double& x = v[static_cast<std::size_t>(no - 1)];
            // Heights add up over a node's rows: 0.1 and 0.2 for node 3 leave 0.3 in v[2]. Limits
            // are replaced, so the last row read counts.
            x = soma ? x + q.Fields(1).AsFloat() : q.Fields(1).AsFloat();
        }
    };
    poeNoNo(QStringLiteral("SELECT NONUMERO, LESLIMITE FROM LIMITEEROSAOSED WHERE MSDID = :MSDID"), f.limite, false);
    // The join filters on the continuation flag, so a run that does not continue another gets no
    // rows and its heights stay 0.
    poeNoNo(QStringLiteral("SELECT C.NONUMERO, C.CCSALTURAERODIDA FROM CONDCONTINUAMODSED C, MODELOSEDIMENTO M "
                           "WHERE C.MSDID = :MSDID AND M.MSDID = C.MSDID AND M.MSDCOMCONDCONTINUACAO = 1"),
            f.erodidaInicial, true);
    // The boundary type of a node is that of its last row, as the run reads them.
    f.leitoFixo.assign(n, 0);
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT NONUMERO, FTSTIPONO FROM CONDFRONTMODSED WHERE "
                                                       "MSDID = :MSDID ORDER BY CONID, NONUMERO"));
    q.SetParam(QStringLiteral("MSDID"), msdId);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int no = q.Fields(0).AsInteger();
        if (no < 1 || static_cast<std::size_t>(no) > n || q.Fields(1).IsNull())
            continue;
        bool ok = false;
        const int tipo = q.Fields(1).AsString().trimmed().toInt(&ok);
        // A later row can also free a node: type 2 followed by type 1 leaves 0. Text that is not
        // an integer clears it too, while a null type keeps the earlier value.
        f.leitoFixo[static_cast<std::size_t>(no - 1)] = ok && tipo >= 2;
    }
    return f;
}

TFonteSedimento TSedimentacao::leFonte(int msdId, int formula)
{
    TFonteSedimento f;
    f.formula = formula;
    if (msdId <= 0)
        return f;
    f.linha = fonte(kSqlSedimento, msdId);
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MSDTIPOMODELO, MSDFATORACELERACAOMORFOLOGICA FROM "
                                                       "MODELOSEDIMENTO WHERE MSDID = :MSDID"));
    q.SetParam(QStringLiteral("MSDID"), msdId);
    q.Open();
    if (!q.Eof()) {
        f.tipoModelo = q.Fields(0).AsInteger();
        f.fam = q.Fields(1).AsFloat();
    }
    // Needs the type from the second query and the node count from the first. Without a record the
    // count is 0 and the vectors stay empty, which DeltaH accepts.
    if (f.tipoModelo == 0)
        f.camadas = LeFundoCamadas(msdId, f.linha ? f.linha->numNos : 0);
    return f;
}

TSedimentacao::TSedimentacao(int msdId, int formula, bool UsaCiclo, double ti, double tf)
    : TSedimentacao(leFonte(msdId, formula), UsaCiclo, ti, tf)
{
    fMSDID = msdId;
}

TSedimentacao::TSedimentacao(const TFonteSedimento& f, bool UsaCiclo, double ti, double tf)
    : TResultModelo(UsaCiclo, ti, tf, ptr(f.linha), 1, 1, false),
      fTipoModelo(f.tipoModelo),
      fFormula(f.formula),
      fFam(f.fam),
      fCamadas(f.camadas)
{
}

bool TSedimentacao::LeArquivoResultado(corvane::ClientDataSet& qry, double tempo, TValores& Valor, QString& msgErro)
{
    const QString prefixo = PrefixoResultado::Sedimento;
    if (!AbreArquivo(qry, prefixo, tempo, QStringLiteral("Modelo Sedimento Não Coesivo"), msgErro))
        return false;
    const QString naoAbre = QStringLiteral("Não consegui abrir o arquivo %1.").arg(CaminhoArquivo(prefixo, tempo));
    if (static_cast<int>(qry.rowCount()) != fNumNos) {
        msgErro = naoAbre;
        return false;
    }
    // The formula's column is copied as stored, without factor, limit or fixed-bed test.
    if (fTipoModelo != 0) {
        const int c = qry.fieldIndex(QStringLiteral("HCORR_") + CodigoFormulaSedimento(fFormula));
        if (c < 0) {
            msgErro = naoAbre;
            return false;
        }
        for (int i = 0; i < fNumNos; ++i)
            Valor[0][i] = qry.floatAt(i, c);
        return true;
    }
    // A layered bed: the classes' bed changes give the depth change.
    std::vector<int> classes;
    // Counts four columns per class with integer division: 12 or 13 columns give classes 1 to 3. A
    // missing DSEm__k fails the read instead of being summed as 0.
    for (int k = 1; k <= qry.fieldCount() / 4; ++k) {
        const int c = qry.fieldIndex(QStringLiteral("DSEm__%1").arg(k));
        if (c < 0) {
            msgErro = naoAbre;
            return false;
        }
        classes.push_back(c);
    }
    for (int i = 0; i < fNumNos; ++i) {
        double s = 0;
        for (int c : classes)
            s += qry.floatAt(i, c);
        Valor[0][i] = fCamadas.DeltaH(static_cast<std::size_t>(i), s, fFam);
    }
    return true;
}

// ---- 1D hydrodynamics

TResultKelvra1D::TResultKelvra1D(int mh1id, int numSecoes, bool UsaCiclo, double ti, double tf)
    : TResultKelvra1D(fonte(kSql1D, mh1id), numSecoes, UsaCiclo, ti, tf)
{
}

TResultKelvra1D::TResultKelvra1D(const std::optional<TLinhaFonte>& linha, int numSecoes, bool UsaCiclo, double ti,
                                 double tf)
    : TResultModelo(UsaCiclo, ti, tf, ptr(linha), 5, 1, false)
{
    // The caller's section count is the one the file's rows are later checked against.
    fNumNos = numSecoes;
    if (linha)
        DimensionaValores();
    else
        ValoresNulos(5, numSecoes);
}

bool TResultKelvra1D::LeArquivoResultado(corvane::ClientDataSet& qry, double tempo, TValores& Valor, QString& msgErro)
{
    const QString prefixo = PrefixoResultado::Hidro1D;
    if (!AbreArquivo(qry, prefixo, tempo, QStringLiteral("Modelo Hidrodinâmico 1D"), msgErro))
        return false;
    // This order is the index into Valor that E(), u(), q(), a() and RH() rely on, and
    // AbsorveDados must list its sources in the same order.
    static const char* const nomes[] = {"ELEVACAO", "VELOCIDADE", "VAZAO", "AREA", "RAIOHIDRAULICO"};
    if (static_cast<int>(qry.rowCount()) != fNumNos) {
        msgErro = QStringLiteral("O arquivo %1 não tem um registro por seção.").arg(CaminhoArquivo(prefixo, tempo));
        return false;
    }
    for (int v = 0; v < 5; ++v) {
        const int c = qry.fieldIndex(QString::fromLatin1(nomes[v]));
        // A column the file lacks leaves its values untouched, and the read still succeeds.
        for (int i = 0; i < fNumNos && c >= 0; ++i)
            Valor[v][i] = qry.floatAt(i, c);
    }
    return true;
}

void TResultKelvra1D::AbsorveDados(const TKelvra1DVista& kelvra)
{
    const std::vector<double>* fontes[] = {&kelvra.EF(), &kelvra.UF(), &kelvra.VAZFIL(), &kelvra.AHF(), &kelvra.RH()};
    for (int v = 0; v < 5; ++v) {
        // Copies the shorter length: with 100 entries here and 98 in the model, the last two keep
        // their earlier values.
        const std::size_t n = std::min(fValor[v].size(), fontes[v]->size());
        std::copy_n(fontes[v]->begin(), n, fValor[v].begin());
    }
}
