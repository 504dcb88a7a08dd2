/*
 * Builds a table of import cases for the transport model, each pairing sample lines with the rows
 * they must leave in the database. Building the table imports nothing: `importa` and `gravado` are
 * lambdas that the caller runs later, the import first and the query after it. The imports take
 * their lines from the argument, not from `arquivo`, so the same case can be run with the lines
 * rewritten. They fall into two groups: some report through `ui` and return an empty text here,
 * the others ignore `ui` and have their result turned into the returned text.
 */
#include "CasosVirgula.h"

#include "ColunasSubstancia1D.h"
#include "CondicaoInicialTransporte.h"
#include "FontesTransporte.h"
#include "FronteiraTransp1D.h"
#include "FronteirasTransporte.h"
#include "ImportLine.h"
#include "ImportaAbsorcao.h"
#include "ImportaCondInicialTransp1D.h"
#include "ImportaCondicoesInternas.h"
#include "ImportaFronteiraTransporte.h"
#include "ImporterFuzzing.h"
#include "InfiltracaoTransporte.h"
#include "TdmKqz.h"

namespace importtest {

using namespace corvane::fuzz;

namespace {

// A failure that carries no message also gives an empty text, so only the comparison of the stored
// rows shows that the import really wrote them.
QString falha(const TResultadoImportacaoTransporte& r)
{
    return r.gravou ? QString() : r.mensagem.value_or(QString());
}

} // namespace

// The queries write ids as numbers while the imports take constants, and both must mean the same
// rows: kTransportModel is read back as MT2ID 24, kTransportModel1D as MT1ID 40, kInfiltration as
// INFID 26. Changing a constant means changing the SQL too.
std::vector<CasoVirgula> casosTransporte(const Consulta& consulta)
{
    TADOConnectionZV& c = ProjectConnection();
    // Turns a query text into a `gravado` function. Both lambdas hold copies of `consulta` and the
    // text, so they stay valid after this function returns, and the query runs only when called,
    // after the import.
    const auto sql = [consulta](const char* texto) {
        const QString s = QString::fromUtf8(texto);
        return [consulta, s] { return consulta(s); };
    };
    // Captured by reference below, like `c`, in lambdas that run after this function has returned,
    // so what it refers to must outlive the call.
    const TColunasFronteira& sal = ColunasFronteira(TTipoSubstancia::Sal);
    const TFontesSubstancia fontes{kTransportModel, 1, QStringLiteral("S")};
    // Column names go into the SQL text with arg(), since an identifier cannot be a bound value;
    // the import gets the same name, so both sides use one column.
    const QString serie1D = QString::fromLatin1(ColunasSubstancia1D(TTipoSubstancia::Sal).serie);
    const QString inicial1D = QString::fromLatin1(ColunasSubstancia1D(TTipoSubstancia::Sal).condInicial);
    QStringList condicaoInicial;
    // Makes "1 30.5 0.25" to "15 30.5 0.25", one line per node, matching the 15 passed to
    // ImportaCondicaoInicial.
    for (int n = 1; n <= 15; ++n)
        condicaoInicial << QStringLiteral("%1 30.5 0.25").arg(n);
    // The fractions are halves and quarters, which binary floating point holds exactly, so the
    // rows can be compared as text without rounding.
    return {
        {"condições internas (transporte)",
         {"5 4 6 0 0.25 0.75 1.5"},
         sql("SELECT NRENORESULT, NREA, NREB, NREC FROM NOSRECIRCULACAO WHERE MT2ID=24"),
         "5|0.25|0.75|1.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             // Of "5 4 6 0 0.25 0.75 1.5" the query checks the first field and the last three.
             ImportaCondicoesInternas(l, kTransportModel, TTipoSubstancia::Sal, u);
             return QString();
         }},
        {"série de condição interna (transporte)",
         {"1 0.5 1.5 2.5"},
         sql("SELECT NVTPASSOTEMPO, NVTA, NVTB, NVTC FROM NOSRECIRCVARTEMPO WHERE MT2ID=24 AND NRENORESULT=5"),
         "1|0.5|1.5|2.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             // The line holds only the step and three values; node 5 comes from the argument,
             // which is why the query filters on NRENORESULT=5.
             ImportaCondInternaVarTempo(l, kTransportModel, 5, QStringLiteral("S"), u);
             return QString();
         }},
        {"valores dos nós de terra (transporte)",
         {"2 0 30.5 600.5"},
         sql("SELECT CFECONCENTRACAO, CFETEMPOTRANSICAO FROM CONDFRONTTERRAEULERIANO WHERE MT2ID=24 AND NONUMERO=2"),
         "30.5|600.5",
         [&c, &sal](const QStringList& l, const QString&, const TImportacaoUi&) {
             // The second field, 0, is not read back: only node 2 with 30.5 and 600.5 is compared.
             return falha(ImportaValoresTerra(c, kTransportModel, sal, l));
         }},
        {"valores dos nós abertos (transporte)",
         {"1 30.5 600.5"},
         sql("SELECT CFACONCENTRACAO, CFAPERIODO FROM CONDFRONTABERTAEULERIANO WHERE MT2ID=24 AND NONUMERO=1"),
         "30.5|600.5",
         [&c, &sal](const QStringList& l, const QString&, const TImportacaoUi&) {
             return falha(ImportaValoresAberta(c, kTransportModel, sal, l));
         }},
        {"séries da fronteira de terra (transporte)",
         {"1 2", "1 30.5", "2 31.5"},
         sql("SELECT CFTPASSOTEMPO, CFTVALOR FROM CONCENTRACAOFRONTTERRA WHERE MT2ID=24 ORDER BY 1"),
         "1|30.5 2|31.5",
         [&c](const QStringList& l, const QString&, const TImportacaoUi&) {
             // false selects the land boundary here; the next case passes true for the open one.
             return falha(ImportaSerieFronteira(c, false, kTransportModel, 1, QLatin1Char('S'), l));
         }},
        {"séries da fronteira aberta (transporte)",
         {"3 1 6 11", "1\t30\t31\t32", "2\t30.5\t31.5\t32.5"},
         sql("SELECT FVAPASSOTEMPO, NONUMERO, FVAFLUXO FROM FLUXOVARIAVELFRONTABERTAMT WHERE MT2ID=24 ORDER BY 1, 2"),
         "1|1|30 1|6|31 1|11|32 2|1|30.5 2|6|31.5 2|11|32.5",
         [&c](const QStringList& l, const QString&, const TImportacaoUi&) {
             // The first line gives the count 3 and then nodes 1, 6 and 11; each later line is a
             // step and one value per node. Two such lines therefore become six rows, the first
             // being 1|1|30.
             return falha(ImportaSerieFronteira(c, true, kTransportModel, 1, QLatin1Char('S'), l));
         }},
        {"condição inicial (transporte)", condicaoInicial,
         sql("SELECT NONUMERO, CINCONCENTRACAOINICIAL, CINDELTAH FROM CONDICAOINICIAL2DH WHERE MT2ID=24 AND NONUMERO "
             "IN (1, 15) "
             "ORDER BY 1"),
         "1|30.5|0.25 15|30.5|0.25",
         [&c](const QStringList& l, const QString&, const TImportacaoUi&) {
             // The query reads back only nodes 1 and 15, the first and last lines.
             return ImportaCondicaoInicial(c, kTransportModel, 1, ColunaCondicaoInicial(TTipoSubstancia::Sal), true, l,
                                           15)
                 .value_or(QString());
         }},
        {"série de uma fonte",
         {"1 1.5 10.5", "2 2.5 20.5"},
         sql("SELECT VCFPASSOTEMPO, VCFVALOR, VCFDILUICAO FROM VALORCONCFONTE WHERE FOEID=240 ORDER BY 1"),
         "1|1.5|10.5 2|2.5|20.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaValoresFonte(l, kTransportSource, u);
             return QString();
         }},
        {"fontes pontuais",
         {"2 1.5 10.5", "3 2.5 20.5"},
         sql("SELECT NONUMERO, FOECONCENTRACAO, FOEFATORDILUICAO FROM FONTEBRISOL WHERE MT2ID=24 ORDER BY 1"),
         "2|1.5|10.5 3|2.5|20.5",
         [fontes](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaFontes(l, QLatin1Char('P'), fontes, u);
             return QString();
         }},
        {"concentrações de um grupo de absorção",
         {"1 30.5", "2 31.5"},
         sql("SELECT CVGPASSOTEMPO, CVGCONCSALINIDADE FROM CONCVARGRUPOABSMT WHERE GRAID=25 ORDER BY 1"),
         "1|30.5 2|31.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaConcentracoesAbsorcao(l, kAbsorptionGroup, 4, u);
             return QString();
         }},
        {"série de uma estação de infiltração num nó",
         {"1 0.5", "2 1.5"},
         sql("SELECT IVEPASSOTEMPO, IVETAXA FROM INFILTRACAOMTVARTEMPONOESP WHERE EIEID=27 ORDER BY 1"),
         "1|0.5 2|1.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaSerieNoInfiltracao(l, kInfiltrationNodeStation, u);
             return QString();
         }},
        {"estações de infiltração permanentes",
         {"I1 10.5 20.5 0.5"},
         sql("SELECT EILESTACAO, EILCOORDX, EILCOORDY, EILTAXA FROM ESTACAODEINFILTRACAOMT WHERE INFID=26"),
         "I1|10.5|20.5|0.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             // false reads stations (name, x, y, rate); the next case passes true to read nodes
             // (number, rate).
             ImportaEstacoesPermanentesInfiltracao(l, false, kInfiltration, 1, u);
             return QString();
         }},
        {"nós de infiltração permanentes",
         {"4 0.5"},
         sql("SELECT NONUMERO, EIETAXA FROM ESTACAOINFILTRACAOMTNOESP WHERE INFID=26"),
         "4|0.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaEstacoesPermanentesInfiltracao(l, true, kInfiltration, 1, u);
             return QString();
         }},
        {"estação de infiltração com série",
         {"I2 10.5 20.5", "1 0.5"},
         sql("SELECT E.EILCOORDX, E.EILCOORDY, V.EITTAXA FROM ESTACAODEINFILTRACAOMT E JOIN "
             "ESTACAOINFILTRACAOVARTEMPOMT V ON V.EILID=E.EILID WHERE E.INFID=26"),
         "10.5|20.5|0.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             // The first line describes the station and the next ones its series. The join finds
             // the row only if both were stored and linked by EILID.
             ImportaEstacaoSerieInfiltracao(l, kInfiltration, u);
             return QString();
         }},
        {"nós de infiltração com séries",
         {"4 5", "1 0.5 1.5"},
         sql("SELECT N.NONUMERO, V.IVETAXA FROM ESTACAOINFILTRACAOMTNOESP N JOIN INFILTRACAOMTVARTEMPONOESP V ON "
             "V.EIEID=N.EIEID WHERE N.INFID=26 ORDER BY 1"),
         "4|0.5 5|1.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             // Columns follow the order of the nodes in the first line: in "1 0.5 1.5", 0.5 goes
             // to node 4 and 1.5 to node 5.
             ImportaNosSerieInfiltracao(l, kInfiltration, 1, u);
             return QString();
         }},
        {"série da fronteira 1D (transporte)",
         {"1 30.5", "2 31.5"},
         [consulta, serie1D] {
             return consulta(QStringLiteral("SELECT CFVPASSOTEMPO, %1 FROM CONDFRONTSORVELVARTEMPO WHERE MT1ID=40 AND "
                                            "SE1ID=33 ORDER BY 1")
                                 .arg(serie1D));
         },
         "1|30.5 2|31.5",
         [&c, serie1D](const QStringList& l, const QString&, const TImportacaoUi&) {
             const TImportacaoFronteira1D r = ImportaValoresFronteiraTransp1D(c, l, kTransportModel1D, kModel1D + 3,
                                                                              TFronteiraTransp1D::Aberta, serie1D);
             // linhaErro decides whether there was a failure at all; a database error text, if
             // present, wins over the format message for that line.
             return !r.linhaErro ? QString() : !r.erroBase.isEmpty() ? r.erroBase : TextoFormatoIncorreto(r.linhaErro);
         }},
        {"condição inicial 1D (transporte)",
         {"S1 30.5", "S2 31.5", "S3 32.5"},
         [consulta, inicial1D] {
             return consulta(QStringLiteral("SELECT SE1ID, %1 FROM CONDICAOINICIALSORVEL WHERE MT1ID=40 ORDER BY 1")
                                 .arg(inicial1D));
         },
         "31|30.5 32|31.5 33|32.5",
         [&c, inicial1D](const QStringList& l, const QString&, const TImportacaoUi&) {
             // Names are resolved to section ids, S1 to S3 being read back as 31 to 33. An empty
             // `textos` joins to an empty text, meaning no failure.
             return ImportaCondInicialArquivoTransp1D(c, l, kTransportModel1D, kModel1D, inicial1D)
                 .textos.join(QLatin1Char(' '));
         }},
    };
}

} // namespace importtest
