// Every import of a number from a text file over one table: a file with
// decimal points stores its values, whether its fields are parted by blanks
// or TABs and its lines end in LF, CR alone or nothing at the end; the same
// file with decimal commas ("0,3" is two fields, 0 and 3, to the field
// splitter), with a thousands blank ("1 300,5"), or with a decimal comma in a
// last field that no column reads is refused with the number of that line;
// a line with more fields than its format gives is refused too, unless the
// format ignores the rest of the line. Nothing of a refused file stays, the
// removal of the old rows (answered Yes) included.
#include "ArquivosSecoes1D.h"
#include "CasosVirgula.h"
#include "CondicaoInicialHidro.h"
#include "CondicaoInternaSed.h"
#include "EntradasPradun.h"
#include "EstruturasHidro.h"
#include "FronteiraSed.h"
#include "GruposAbsorcao.h"
#include "ImportLine.h"
#include "ImportaCondicoesInternas.h"
#include "ImportaFronteira.h"
#include "ImportaMedicoesMare.h"
#include "ImportaPontosMPO.h"
#include "ImportaTabelaFluxos.h"
#include "ImporterFuzzing.h"
#include "ImporterProject.h"
#include "LimiteErosaoSed.h"
#include "NivelMedio.h"
#include "PerfilTempSalML.h"
#include "RoteiroOndas.h"
#include "SeriesResampling.h"
#include "TdmKqz.h"
#include "TextFileLines.h"
#include "VentoImportacao.h"
#include "ViscosidadeHidro.h"
#include "u_str.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace corvane::fuzz;
using importtest::CasoVirgula;

namespace {

// The mesh as the absorption import sees it: 15 nodes on a 10 m grid of 5 x 3.
const TMalhaAbsorcao& malhaAbsorcao()
{
    // Node coordinates entry by entry, x running fastest: the first five entries lie at y = 0 with
    // x from 0 to 40, and entry 6 starts the next row at (0, 10). Both vectors are static because
    // the mesh hands out their addresses.
    static const std::vector<double> x{0, 10, 20, 30, 40, 0, 10, 20, 30, 40, 0, 10, 20, 30, 40};
    static const std::vector<double> y{0, 0, 0, 0, 0, 10, 10, 10, 10, 10, 20, 20, 20, 20, 20};
    // Filled once, on the first call. A member not set here keeps the default of its type.
    static const TMalhaAbsorcao malha = [] {
        TMalhaAbsorcao m;
        m.totalNos = 15;
        // The callback points the caller's two pointers at the static vectors. Nothing is copied,
        // and the lambda needs no capture because statics are reachable without one.
        m.coordenadas = [](const std::vector<double>*& px, const std::vector<double>*& py) {
            px = &x;
            py = &y;
        };
        return m;
    }();
    return malha;
}

// A failure returned by an import: its text, or none.
QString falha(const TResultadoImportacao& r)
{
    // An empty text stands for success; the test adds a returned text to its error list just when
    // it is not empty.
    return r.erro;
}

// Here falhou() decides, not the text, so whatever texto holds without a failure does not reach
// the error list.
QString falha(const TErroImportacaoSed& e)
{
    return e.falhou() ? e.texto : QString();
}

// An import that raises its refusal: the text of what it raised.
QString lancada(const std::function<void()>& f)
{
    // Handlers are tried in order, so the general std::exception stands last and the two import
    // types keep their own way of giving the text.
    try {
        f();
    } catch (const TErroImportacao1D& e) {
        // A format error carries its line and gets its text built here; the others already carry
        // one.
        return e.formato ? TextoFormatoIncorreto(e.linha) : e.texto;
    } catch (const TErroImportacao& e) {
        // Several texts are joined into one, because a refusal is compared with a list of exactly
        // one message.
        return e.textos.join(QLatin1Char(' '));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    // Reached when f returned without raising; the empty text reads as success.
    return {};
}

const QRegularExpression& pontoDecimal()
{
    // A digit is needed on both sides, so a point beside a letter or at the end of a field is left
    // alone. The two digits are captured because the replacement has to put them back.
    static const QRegularExpression ponto(QStringLiteral("(\\d)\\.(\\d)"));
    return ponto;
}

// The file with every decimal point between two digits made a comma, and
// the number of the first line that changed.
std::pair<QStringList, int> comVirgulas(const QStringList& linhas)
{
    QStringList r;
    // Stays 0 when no line has a decimal point, which the test treats as a case it cannot use.
    int primeira = 0;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QString l = linhas[i];
        // Works on a copy of the line, so the original is still there to compare with: "1 2.5
        // 90.5" becomes "1 2,5 90,5".
        l.replace(pontoDecimal(), QStringLiteral("\\1,\\2"));
        // The index is counted from 0 and the result from 1. For "1 2", "1 0.5", "2 1.5" the first
        // line is unchanged and the answer is 2; later changed lines do not move it.
        if (primeira == 0 && l != linhas[i])
            primeira = static_cast<int>(i + 1);
        r << l;
    }
    return {r, primeira};
}

// The fields of a line parted by TABs instead of blanks (text in apostrophes
// kept whole).
QStringList comTabs(const QStringList& linhas)
{
    QStringList r;
    for (const QString& l : linhas) {
        // A comment line has no fields to part, so "# i v d" keeps its blanks and the file keeps
        // its line count.
        if (l.startsWith(QLatin1Char('#'))) {
            r << l;
            continue;
        }
        QString t;
        // Starts afresh on each line, so an apostrophe left open does not carry over into the next
        // one.
        bool aspas = false;
        for (QChar c : l) {
            if (c == QLatin1Char('\''))
                aspas = !aspas;
            // Each blank outside apostrophes becomes one TAB: "'A' 0.5" gets its TAB after the
            // closing apostrophe, while a blank between the apostrophes would stay part of the
            // text.
            t += c == QLatin1Char(' ') && !aspas ? QLatin1Char('\t') : c;
        }
        r << t;
    }
    return r;
}

// Line `linha` (1-based) changed by `muda`.
QStringList naLinha(QStringList linhas, int linha, const std::function<QString(const QString&)>& muda)
{
    // The list comes by value, so the case's own file stays as it was for the next variant. The
    // line must lie between 1 and the size of the list; there is no check here.
    linhas[linha - 1] = muda(linhas[linha - 1]);
    return linhas;
}

// How a file's lines end: LF after each, LF between them only, CR after each.
struct FimDeLinha {
    // Shown in the trace of a failed check, to tell which line end was in use.
    const char* nome;
    // Put between the lines, and after the last one too when naUltima is set.
    const char* fim;
    bool naUltima;
};
// With lines "1 0.3" and "2 0.25", this one writes "1 0.3\n2 0.25\n", the next drops the final
// "\n", and the last writes "1 0.3\r2 0.25\r".
constexpr FimDeLinha kLf{"LF", "\n", true};
constexpr FimDeLinha kSemFimNaUltima{"no line end on the last line", "\n", false};
constexpr FimDeLinha kCr{"CR alone", "\r", true};

// Holds what the cases need while they run: queries on the project's database and a temporary
// folder for the files. The closures it hands out keep a pointer to the fixture, so they must not
// outlive the test.
class VirgulaDecimal : public ImporterProject {
protected:
    // Rows are joined by one blank. The expected texts show the rest of the form: columns parted
    // by "|" and "-" for a column without a value, as in "7|-|-|-|600.5".
    QString consulta(const QString& sql) { return linhas(sql).join(QLatin1Char(' ')); }
    // Lets cases built outside this class query the same database through this fixture.
    importtest::Consulta consultor()
    {
        return [this](const QString& sql) { return consulta(sql); };
    }
    std::function<QString()> sql(const char* texto)
    {
        // The text is converted once and copied into the closure, while the query runs anew at
        // each call. The same closure can therefore read the table after each variant of the file.
        const QString s = QString::fromUtf8(texto);
        return [this, s] { return consulta(s); };
    }

    // Builds the cases without running an import; the queries inside them are run later by the
    // test.
    std::vector<CasoVirgula> casos();
    // The file written with the lines' ends of `fim`.
    QString arquivo(const QStringList& linhas, const FimDeLinha& fim)
    {
        // One name serves for all variants. Truncate drops the former content, so no tail of a
        // longer file is left behind a shorter one.
        const QString nome = pasta_.filePath(QStringLiteral("virgula-decimal.txt"));
        QFile f(nome);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this method
        // has to return one.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QString sep = QString::fromLatin1(fim.fim);
        // The end after the last line is added apart, since join puts separators between lines
        // only. The file is closed when f goes out of scope, so the text is on disk before the
        // caller reads it.
        f.write((linhas.join(sep) + (fim.naUltima ? sep : QString())).toUtf8());
        return nome;
    }
    // Kept apart from the input file, so that writing the next variant does not touch the last
    // result.
    QString saida() const { return pasta_.filePath(QStringLiteral("virgula-decimal-saida.txt")); }
    // Removes the folder with both files when the fixture is destroyed.
    QTemporaryDir pasta_;
    QString conteudo(const QString& nome)
    {
        QFile f(nome);
        // simplified() turns line ends, TABs and runs of blanks into single blanks, so the check
        // compares values and not layout. A file that cannot be opened gives a text that matches
        // no expected result, instead of an empty one.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).simplified()
                                           : QStringLiteral("(sem arquivo)");
    }
};

std::vector<CasoVirgula> VirgulaDecimal::casos()
{
    // A reference to the project's connection. The sediment lambdas capture it by reference and so
    // reach the connection itself, which is still there after this function returns.
    TADOConnectionZV& c = ProjectConnection();
    // The station and node imports share one function and differ by these names of table and
    // columns. Both descriptions are locals, so the lambdas that run later capture them by value.
    const TTabelaFluxos estacoesFluxo{QStringLiteral("ESTACAODEFLUXOS"), QStringLiteral("FLUID"),
                                      QStringLiteral("EFLID"),           QStringLiteral("EFLESTACAO"),
                                      QStringLiteral("EFLCOORDX"),       QStringLiteral("EFLCOORDY"),
                                      QStringLiteral("EFLTAXA")};
    // The three empty names are the station and its two coordinates: this table identifies its
    // rows by node number, which the query reads as NONUMERO.
    const TTabelaFluxos nosFluxo{QStringLiteral("ESTACAOFLUXOSNOESP"),
                                 QStringLiteral("FLUID"),
                                 QStringLiteral("EFEID"),
                                 {},
                                 {},
                                 {},
                                 QStringLiteral("EFETAXA")};
    QStringList condicaoInicial;
    for (int n = 1; n <= 15; ++n)
        condicaoInicial << QStringLiteral("%1 0.5 %2.25 -0.125").arg(n).arg(n);
    // The order matters where an import removes what a later one imports
    // under (a "Yes" to its question): the series of a row come before the
    // rows.
    return {
        {"viscosidade",
         {"1 0.3", "2 0.25"},
         sql("SELECT ELENUMERO, VISVISCOSIDADE FROM VISCOSIDADEMH WHERE MDHID=12 ORDER BY 1"),
         "1|0.3 2|0.25",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             // Imports that report through the dialog callbacks return an empty text here; their
             // refusals arrive by u.showError. Those that return or raise a failure hand its text
             // back instead, and the test gathers both ways in one list.
             ImportaViscosidade(l, 12, 1, u);
             return QString();
         }},
        {"vento uniforme",
         {"# i v d", "1 2.5 90", "2 3.5 180.5"},
         sql("SELECT VVTPASSOTEMPO, VVTINTENSIDADE, VVTANGULO FROM VENTOVARIAVELNOTEMPO WHERE VENID=50 ORDER BY 1"),
         "1|2.5|90 2|3.5|180.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaVentoUniforme(l, 50, u);
             return QString();
         }},
        {"série do vento num nó",
         {"1 2.5 90.5"},
         sql("SELECT VVEPASSOTEMPO, VVEINTENSIDADE, VVEANGULO FROM VENTOVARTEMPONOESP WHERE EVEID=70"),
         "1|2.5|90.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaSerieNoVento(l, 70, u);
             return QString();
         }},
        {"estações de vento permanentes",
         {"E1 10.5 20.5 90.5 3.5"},
         sql("SELECT EVHESTACAO, EVHCOORDX, EVHCOORDY, EVHANGULO, EVHINTENSIDADE FROM ESTACAOVENTO WHERE VENID=50"),
         "E1|10.5|20.5|90.5|3.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaEstacoesVentoPermanentes(l, 50, u);
             return QString();
         }},
        {"estação de vento com série",
         {"E2 10.5 20.5", "1 2.5 90.5"},
         sql("SELECT E.EVHCOORDX, E.EVHCOORDY, V.EVTINTENSIDADE, V.EVTANGULO FROM ESTACAOVENTO E JOIN "
             "ESTACAOVENTOVARTEMPO V ON V.EVHID=E.EVHID WHERE E.VENID=50"),
         "10.5|20.5|2.5|90.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             // The first line describes the station and the following ones its series. The
             // variants change the station line, as it has the first decimal point.
             ImportaEstacaoVento(l, 50, u);
             return QString();
         }},
        {"nós de vento permanentes",
         {"4 90.5 2.5"},
         sql("SELECT NONUMERO, EVEANGULO, EVEINTENSIDADE FROM ESTACAOVENTONOESP WHERE VENID=50"),
         "4|90.5|2.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaNosVentoPermanentes(l, 50, 1, u);
             return QString();
         }},
        {"série de condição interna",
         {"# t a b c", "0 0.5 0.5 1", "3600 0.25 0.75 2.5"},
         sql("SELECT CIHPASSOTEMPO, CVHCOEFA, CVHCOEFB, CVHCOEFC FROM CONDINTERNAMHVARTEMPO WHERE MDHID=12 AND "
             "CIHNONUMERO=5 ORDER BY 1"),
         "1|0.5|0.5|1 2|0.25|0.75|2.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             // The stored steps are 1 and 2, the position of each line, although the file's first
             // column holds 0 and 3600.
             ImportaCondInternaVarTempoMH(l, 12, 5, 0, u);
             return QString();
         }},
        {"condições internas",
         {"5 4 6 0 0.25 0.75 1.5", "7 6 8 1 600.5"},
         sql("SELECT CIHNONUMERO, CIHCOEFA, CIHCOEFB, CIHCOEFC, CIHINTVARIACAO FROM CONDICAOINTERNAMH WHERE MDHID=12 "
             "AND CIHTIPOVALOR=0 ORDER BY 1"),
         "5|0.25|0.75|1.5|- 7|-|-|-|600.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             // The fourth field selects the form of the line. With 0, three coefficients follow
             // and are stored; with 1, a single value follows, so node 7 has 600.5 and no
             // coefficients. The variants change the first line, which has seven fields.
             ImportaCondicoesInternasMH(l, 12, 0, u);
             return QString();
         }},
        {"condições da fronteira aberta",
         {"1 0 10.5 0.5 -2.5 600.5"},
         sql("SELECT CFRDEFASAGEM, CFRANGNORMALX, CFRELEVACAOBASE, CFRTEMPORADIACAO FROM CONDICOESFRONTEIRA WHERE "
             "MDHID=12 AND NONUMERO=1"),
         "10.5|0.5|-2.5|600.5",
         [](const QStringList& l, const QString&, const TImportacaoUi&) {
             return falha(ImportaCondicoesAbertas(12, l));
         }},
        {"condições da fronteira de terra",
         {"2 0 45.5 0.5 1.5 2.5"},
         sql("SELECT CFRANGNORMALX, CFRDECLIVIDADE, CFRVAZAO, CFRCOTAALAGAMENTO FROM CONDICOESFRONTEIRA WHERE "
             "MDHID=12 AND NONUMERO=2"),
         "45.5|0.5|1.5|2.5",
         [](const QStringList& l, const QString&, const TImportacaoUi&) {
             return falha(ImportaCondicoesTerra(12, l));
         }},
        {"níveis da fronteira aberta",
         {"1 0.1 0.2 0.3", "2 0.2 0.3 0.4", "3 0.3 0.4 0.5"},
         sql("SELECT EFRPASSOTEMPO, NONUMERO, EFRELEVACAO FROM ELEVACAOFRONTEIRAABERTA WHERE MDHID=12 ORDER BY 1, 2"),
         "1|1|0.1 1|6|0.2 1|11|0.3 2|1|0.2 2|6|0.3 2|11|0.4 3|1|0.3 3|6|0.4 3|11|0.5",
         [](const QStringList& l, const QString&, const TImportacaoUi&) {
             return falha(ImportaElevacoesAbertas(12, 1, {1, 6, 11}, l));
         }},
        {"séries da fronteira de terra",
         {"1 2", "1 0.5", "2 1.5"},
         sql("SELECT VFRPASSOTEMPO, NONUMERO, VFRVALOR FROM VALORFRONTEIRATERRA WHERE MDHID=12 ORDER BY 1"),
         "1|2|0.5 2|2|1.5",
         [](const QStringList& l, const QString&, const TImportacaoUi&) {
             return falha(ImportaSeriesTerra(12, 1, l));
         }},
        {"estações de nível",
         {"N1 10.5 20.5 2", "1 0.5", "2 1.5"},
         sql("SELECT E.ENVCOORDENADAX, E.ENVCOORDENADAY, V.VNVPASSOTEMPO, V.VNVNIVEL FROM ESTACAONIVELVARIAVEL E JOIN "
             "VALORNIVELVARIAVEL V ON V.ENVID=E.ENVID WHERE E.MDHID=12 ORDER BY 3"),
         "10.5|20.5|1|0.5 10.5|20.5|2|1.5",
         [](const QStringList& l, const QString&, const TImportacaoUi&) {
             // This import takes its question as a callback of its own. It is answered Yes, like
             // ui.confirm, because each variant is imported over the rows of the one before.
             return falha(ImportaEstacoesNivel(12, l, [](const QString&) { return true; }));
         }},
        {"condição inicial", condicaoInicial,
         sql("SELECT NONUMERO, CDIELEVACAO, CDIU, CDIV FROM CONDICAOINICIAL WHERE MDHID=12 AND NONUMERO IN (1, 15) "
             "ORDER BY 1"),
         "1|0.5|1.25|-0.125 15|0.5|15.25|-0.125",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaCondicaoInicialTexto(l, 12, 1, 15, u);
             return QString();
         }},
        {"valores de um grupo de absorção",
         {"1 0.75", "2 1.25"},
         sql("SELECT VAVPASSOTEMPO, VAVELEVACAO FROM VELABSORCAOVARIAVEL WHERE GABID=90 ORDER BY 1"),
         "1|0.75 2|1.25",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             // Needs group 90, which the test inserts beforehand, and stands ahead of the import
             // of whole groups because that one may remove existing groups.
             ImportaValoresAbsorcao(l, 90, 1, u);
             return QString();
         }},
        {"grupos de absorção",
         {"1 0 0 1", "2 1 2", "0.5 0.25", "1 2"},
         sql("SELECT G.GABELEVACAO, N.NGANO, N.NGACOEFICIENTE FROM GRUPOABSORCAO G JOIN NOSGRUPOABSORCAO N ON "
             "N.GABID=G.GABID WHERE G.MDHID=12 ORDER BY 2"),
         "2|1|0.5 2|2|0.25",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaGruposAbsorcao(l, 12, malhaAbsorcao(), u);
             return QString();
         }},
        {"roteiro de ondas",
         {"fuzz 3600.5 0.5 10.5 1.5 90.5"},
         sql("SELECT POHTEMPOFINAL, POHNIVELMARE, POHPERIODO, POHAMPLITUDE, POHAZIMUTE FROM PROPAGONDAACOPLADOMH "
             "WHERE MDHID=12"),
         "3600.5|0.5|10.5|1.5|90.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             // LeRoteiro is an argument of GravaRoteiro, so the whole text is read before the
             // writing starts. A line that makes the reading raise stops the import before
             // anything is written.
             return lancada([&] { GravaRoteiro(LeRoteiro(l, 1), 12, u, {}); });
         }},
        {"série de um nó de fluxo",
         {"1 0.5", "2 1.5"},
         sql("SELECT FVTPASSOTEMPO, FVTTAXA FROM FLUXOSVARTEMPONOESP WHERE EFEID=302 ORDER BY 1"),
         "1|0.5 2|1.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             // The query spells out 302, so this constant has to name that same row; otherwise the
             // check would read another node's series.
             ImportaSerieNoFluxo(l, kAreaFluxNode, u);
             return QString();
         }},
        {"estações de fluxo permanentes",
         {"F1 10.5 20.5 0.5"},
         sql("SELECT EFLESTACAO, EFLCOORDX, EFLCOORDY, EFLTAXA FROM ESTACAODEFLUXOS WHERE FLUID=301"),
         "F1|10.5|20.5|0.5",
         [estacoesFluxo](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaTabelaFluxosLinhas(l, false, kAreaFlux, estacoesFluxo, true, 1, u);
             return QString();
         }},
        {"nós de fluxo permanentes",
         {"4 0.5", "5 1.5"},
         sql("SELECT NONUMERO, EFETAXA FROM ESTACAOFLUXOSNOESP WHERE FLUID=301 ORDER BY 1"),
         "4|0.5 5|1.5",
         [nosFluxo](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaTabelaFluxosLinhas(l, true, kAreaFlux, nosFluxo, true, 1, u);
             return QString();
         }},
        {"estação de fluxo com série",
         {"F2 10.5 20.5", "1 0.5"},
         sql("SELECT E.EFLCOORDX, E.EFLCOORDY, V.EFTTAXA FROM ESTACAODEFLUXOS E JOIN ESTACAOFLUXOVARTEMPO V ON "
             "V.EFLID=E.EFLID WHERE E.FLUID=301"),
         "10.5|20.5|0.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaEstacaoSerieFluxo(l, kAreaFlux, u);
             return QString();
         }},
        {"nós de fluxo com séries",
         {"1 4", "1 0.5", "2 1.5"},
         sql("SELECT N.NONUMERO, V.FVTPASSOTEMPO, V.FVTTAXA FROM ESTACAOFLUXOSNOESP N JOIN FLUXOSVARTEMPONOESP V ON "
             "V.EFEID=N.EFEID WHERE N.FLUID=301 ORDER BY 2"),
         "4|1|0.5 4|2|1.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaNosSerieFluxo(l, kAreaFlux, 1, u);
             return QString();
         }},
        {"estruturas de fundo (tabela)",
         {"3 0.5 1.5 2.5 2 3.5"},
         sql("SELECT NONUMERO, ETRCOEFARRASTO, ETRALTURA, ETRLARGURA, ETRQUANTIDADE, ETRAREASECAO FROM ESTRUTURASMH "
             "WHERE MDHID=12"),
         "3|0.5|1.5|2.5|2|3.5",
         [](const QStringList&, const QString& nome, const TImportacaoUi& u) {
             // This import opens the file itself and ignores the lines already read, so it meets
             // the raw line ends on its own.
             ImportaEstruturasFundo(nome, 12, 1, 1, u);
             return QString();
         }},
        {"série de temperatura e salinidade do emissário",
         {"1 20.5 35.5", "2 21.5 34.5"},
         sql("SELECT ETSPASSOTEMPO, ETSTEMPERATURA, ETSSALINIDADE FROM EMISSARIOTEMPSAL WHERE EPMID=70 ORDER BY 1"),
         "1|20.5|35.5 2|21.5|34.5",
         [](const QStringList&, const QString& nome, const TImportacaoUi& u) {
             // Shares its function with the permanent profile below; the mode chooses the table.
             // Here the first field is a time step, there it is a depth.
             ImportaPerfilTempSal(kOutfallDepth, nome, TModoPerfil::SerieDeUmaProfundidade, u);
             return QString();
         }},
        {"perfil permanente do emissário",
         {"3.5 20.5 35.5", "7.5 19.5 36.5"},
         sql("SELECT EPMPROFUNDIDADE, EPMTEMPERATURA, EPMSALINIDADE FROM EMISSARIOPROFMEDICAO WHERE EMIID=7 ORDER BY "
             "1"),
         "3.5|20.5|35.5 7.5|19.5|36.5",
         [](const QStringList&, const QString& nome, const TImportacaoUi& u) {
             ImportaPerfilTempSal(kOutfall, nome, TModoPerfil::PerfilPermanente, u);
             return QString();
         }},
        {"vazão a montante 1D",
         {"1 10.5", "2 11.5"},
         sql("SELECT VMHPASSOTEMPO, VMHVAZAO FROM VAZAOMONTANTEPRADUN WHERE MH1ID=30 AND SE1ID=31 ORDER BY 1"),
         "1|10.5 2|11.5",
         [](const QStringList& l, const QString&, const TImportacaoUi&) {
             // The section is the model's number plus 1, which the query writes as 31 beside model
             // 30. The upstream row for this pair is inserted by the test.
             return lancada([&] { ImportaVazaoMontante(l, kModel1D, kModel1D + 1); });
         }},
        {"seções 1D",
         {"'A' 0.5 1.5 2.5 3.5 1", "1 0.5 1.5 0.03"},
         sql("SELECT S.SE1MARGEMESQX, S.SE1MARGEMDIRY, P.PS1DISTANCIA, P.PS1RUGOSIDADE FROM SECAO1D S JOIN "
             "PERFILSECAO1D P ON P.SE1ID=S.SE1ID WHERE S.M1DID=50"),
         "0.5|3.5|0.5|0.03",
         [](const QStringList& l, const QString&, const TImportacaoUi&) {
             // The apostrophes keep 'A' one field, which makes six in the first line. The check
             // takes two values from that line (0.5 and 3.5) and two from the profile line (0.5
             // and 0.03), so both tables are looked at.
             return lancada([&] { ImportaSecoes1D(kSectionsMesh1D, l, true); });
         }},
        {"perfil de uma seção 1D",
         {"0.5 1.5 0.03", "1.5 2.5 0.04"},
         sql("SELECT PS1ORDEM, PS1DISTANCIA, PS1PROFUNDIDADE, PS1RUGOSIDADE FROM PERFILSECAO1D WHERE SE1ID=32 ORDER BY "
             "1"),
         "1|0.5|1.5|0.03 2|1.5|2.5|0.04",
         [](const QStringList& l, const QString&, const TImportacaoUi&) {
             // The file has no order column: the stored 1 and 2 follow the sequence of the lines.
             return lancada([&] { ImportaPerfil1D(kModel1D + 2, l, true); });
         }},
        {"batimetria da propagação de ondas",
         {"10.5 20.5 3.5", "11.5 21.5 4.5"},
         sql("SELECT RDBCOORDX, RDBCOORDY, RDBPROFUNDIDADE FROM REFDIFBATIMETRIA WHERE RDFID=3 ORDER BY 1"),
         "10.5|20.5|3.5 11.5|21.5|4.5",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             // The first argument chooses between depths and currents; the current points go
             // through the same function with one field more.
             ImportaPontosMPO(PontosMPO::Batimetria, kWaveModel, l, u);
             return QString();
         }},
        {"correntes da propagação de ondas",
         {"10.5 20.5 0.5 -0.25"},
         sql("SELECT RDCCOORDX, RDCCOORDY, RDCU, RDCV FROM REFDIFCORRENTE WHERE RDFID=3"),
         "10.5|20.5|0.5|-0.25",
         [](const QStringList& l, const QString&, const TImportacaoUi& u) {
             ImportaPontosMPO(PontosMPO::Corrente, kWaveModel, l, u);
             return QString();
         }},
        {"medições de maré",
         {"05 03 2021 0.5 1.25", "05 03 2021 1 1.75"},
         sql("SELECT MDMPOSICAO, MDMNIVEL FROM MEDICOES_MARE WHERE ANMID=10 ORDER BY 1"),
         "1|1.25 2|1.75",
         [](const QStringList& l, const QString&, const TImportacaoUi&) {
             // Three fields of date, one of time and the level make five. The stored position is a
             // count, 1 and 2, and the check reads it with the level but not the date.
             return lancada([&] { ImportaMedicoesMare(kTideAnalysis, l, true); });
         }},
        {"condições internas (sedimentos)",
         {"5 4 6 0 0.25 0.75 1.5"},
         sql("SELECT CISNOCONDICIONADO_A, CISCOEF_A, CISCOEF_B, CISVALORINDEPENDENTE FROM CONDICAOINTERNAMODSED WHERE "
             "MSDID=7"),
         "5|0.25|0.75|1.5",
         [&c](const QStringList& l, const QString&, const TImportacaoUi&) {
             return falha(ImportaCondInternaSed(c, kSedimentModel, true, l));
         }},
        {"série de condição interna (sedimentos)",
         {"1 0.5 0.25 1.5"},
         sql("SELECT CIVPASSOTEMPO, CIVCOEF_A, CIVCOEF_B, CIVVALORINDEPENDENTE FROM CONDICAOINTERNAMODSEDVARIAVEL "
             "WHERE MSDID=7 AND CISNOCONDICIONADO_A=5"),
         "1|0.5|0.25|1.5",
         [&c](const QStringList& l, const QString&, const TImportacaoUi&) {
             // The series belongs to node 5, the same node that the case before stores as
             // conditioned.
             return falha(ImportaSerieCondInternaSed(c, kSedimentModel, 5, l));
         }},
        {"vazões permanentes da fronteira (sedimentos)",
         {"2 1 0.25", "3 1 1.5"},
         sql("SELECT NONUMERO, VTSVAZAOSOLIDA FROM VAZAOMODSED WHERE MSDID=7 AND CLSID=71 AND VTSPASSOTEMPO=0 AND "
             "NONUMERO IN (2, 3) ORDER BY 1"),
         "2|0.25 3|1.5",
         [&c](const QStringList& l, const QString&, const TImportacaoUi&) {
             // Permanent and variable discharges share one table. The permanent ones are stored
             // with step 0, so the query asks for that step and for the two nodes of the file.
             return falha(ImportaVazaoPermanenteSed(c, kSedimentModel, 1, 1, kSedimentClass, l));
         }},
        {"vazões variáveis da fronteira (sedimentos)",
         {"1 2", "1 0.5", "2 1.5"},
         sql("SELECT VTSPASSOTEMPO, VTSVAZAOSOLIDA FROM VAZAOMODSED WHERE MSDID=7 AND CLSID=71 AND VTSPASSOTEMPO>0 "
             "ORDER BY 1"),
         "1|0.5 2|1.5",
         [&c](const QStringList& l, const QString&, const TImportacaoUi&) {
             // Reads the steps above 0, which leaves out the permanent rows that the case before
             // put in the same table.
             return falha(ImportaVazaoVariavelSed(c, kSedimentModel, 1, 1, kSedimentClass, l));
         }},
        {"limites de erosão",
         {"1 1.5", "2 2.5"},
         sql("SELECT NONUMERO, LESLIMITE FROM LIMITEEROSAOSED WHERE MSDID=7 AND NONUMERO IN (1, 2) ORDER BY 1"),
         "1|1.5 2|2.5",
         [&c](const QStringList& l, const QString&, const TImportacaoUi&) {
             return ImportaLimiteErosaoSed(c, kSedimentModel, 1, l).mensagem;
         }},
        {"reamostragem de séries",
         {"0 1.5", "10 2.5", "20 3.5"},
         [this] { return conteudo(saida()); },
         "0 1.5 5 2 10 2.5 15 3 20 3.5",
         [this](const QStringList&, const QString& nome, const TImportacaoUi&) {
             // The result is a file instead of a table. Resampled at a step of 5, the series 0,
             // 10, 20 gains two interpolated lines: at 5 the mean of 1.5 and 2.5, which is 2, and
             // at 15 the mean of 2.5 and 3.5, which is 3.
             return lancada([&] { LeArquivoColunas(nome, saida(), 5, 1, false, FormatoPrograma()); });
         }},
    };
}

// All cases run in sequence on one database, and within a case the accepted variants come first.
// They leave the expected rows in place, so a refused file is checked by finding those rows
// unchanged.
TEST_F(VirgulaDecimal, AFileWithPointsStoresItsValuesAndTheSameWithCommasIsRefusedNamingItsLine)
{
    // The rows the imports write under, as their windows make them.
    exec(
        QStringLiteral("INSERT INTO GRUPOABSORCAO (GABID, GABTITULO, GABTIPOABSORCAO, GABVALORABSORVIDO, MDHID) "
                       "VALUES (90, '90', '1', 1, 12)"));
    // Gives each node of mesh 1 a row in model 12. NOT EXISTS skips the nodes that already have
    // one, so none gets a second.
    exec(
        QStringLiteral("INSERT INTO CONDICAOINICIAL (MDHID, MALID, NONUMERO) SELECT 12, 1, NONUMERO FROM [NO] WHERE "
                       "MALID=1 AND NOT EXISTS (SELECT 1 FROM CONDICAOINICIAL C WHERE C.MDHID=12 AND "
                       "C.NONUMERO=[NO].NONUMERO)"));
    // OR IGNORE keeps a row that is already there, where a plain INSERT would fail on a duplicate
    // key.
    exec(QStringLiteral("INSERT OR IGNORE INTO FRONTMONTANTEPRADUN (MH1ID, SE1ID) VALUES (%1, %2)")
             .arg(kModel1D)
             .arg(kModel1D + 1));
    // The boundary rows of models 12 and 24, node by node as their windows
    // make them (nodes 1, 6 and 11 open), and the transport model's initial
    // condition.
    exec(
        QStringLiteral("INSERT OR IGNORE INTO CONDICOESFRONTEIRA (MDHID, MALID, NONUMERO, CFRTIPOFRONTEIRA) SELECT 12, "
                       "1, NONUMERO, CASE WHEN NONUMERO IN (1, 6, 11) THEN 'AG' ELSE 'TE' END FROM FRONTEIRA WHERE "
                       "MALID=1"));
    exec(
        QStringLiteral("INSERT INTO CONDFRONTABERTAEULERIANO (MT2ID, MALID, NONUMERO) VALUES (24, 1, 1), (24, 1, 6), "
                       "(24, 1, 11)"));
    // Takes the boundary nodes left over by the insert above, so no node is both open and land in
    // model 24.
    exec(
        QStringLiteral("INSERT INTO CONDFRONTTERRAEULERIANO (MT2ID, MALID, NONUMERO) SELECT 24, 1, NONUMERO FROM "
                       "FRONTEIRA WHERE MALID=1 AND NONUMERO NOT IN (1, 6, 11)"));
    // The open boundary at section 33 of the 1D transport model.
    exec(QStringLiteral("INSERT OR IGNORE INTO FRONTEIRA1D (MT1ID, FR1TIPO) VALUES (%1, 1)").arg(kTransportModel1D));
    // Repeats the model and type of the row inserted just before, so the order of the two
    // statements follows parent and child.
    exec(QStringLiteral("INSERT OR IGNORE INTO CONDFRONTEIRASORVEL (SE1ID, MT1ID, FR1TIPO, CT1TIPODISTRIBACOPLAMENTO) "
                        "VALUES (%1, %2, 1, 0)")
             .arg(kModel1D + 3)
             .arg(kTransportModel1D));
    // One row per node of the mesh, with the values left for the import to fill in.
    exec(
        QStringLiteral("INSERT INTO CONDICAOINICIAL2DH (MT2ID, MALID, NONUMERO) SELECT 24, 1, NONUMERO FROM [NO] "
                       "WHERE MALID=1"));
    std::vector<CasoVirgula> todos = casos();
    // The transport cases run after those built above and use the same query function. Their
    // elements are moved, since the list they come from is not used again.
    for (CasoVirgula& c : importtest::casosTransporte(consultor()))
        todos.push_back(std::move(c));
    // The fields the format gives the line that the variants change (the
    // first one with a decimal point): 0 where the format ignores the rest of
    // the line, -1 where the line's own fields set the count (the
    // resampling's columns).
    const std::map<std::string, int> camposDaLinha{
        {"viscosidade", 2},
        {"vento uniforme", 3},
        {"série do vento num nó", 3},
        {"estações de vento permanentes", 5},
        {"estação de vento com série", 3},
        {"nós de vento permanentes", 3},
        {"série de condição interna", 4},
        {"condições internas", 7},
        {"condições da fronteira aberta", 0},
        {"condições da fronteira de terra", 0},
        {"níveis da fronteira aberta", 4},
        {"séries da fronteira de terra", 2},
        {"estações de nível", 4},
        {"condição inicial", 4},
        {"valores de um grupo de absorção", 2},
        {"grupos de absorção", 2},
        {"roteiro de ondas", 6},
        {"série de um nó de fluxo", 2},
        {"estações de fluxo permanentes", 4},
        {"nós de fluxo permanentes", 2},
        {"estação de fluxo com série", 4},
        {"nós de fluxo com séries", 2},
        {"estruturas de fundo (tabela)", 6},
        {"série de temperatura e salinidade do emissário", 3},
        {"perfil permanente do emissário", 3},
        {"vazão a montante 1D", 2},
        {"seções 1D", 6},
        {"perfil de uma seção 1D", 3},
        {"batimetria da propagação de ondas", 3},
        {"correntes da propagação de ondas", 4},
        {"medições de maré", 5},
        {"condições internas (sedimentos)", 7},
        {"série de condição interna (sedimentos)", 4},
        {"vazões permanentes da fronteira (sedimentos)", 3},
        {"vazões variáveis da fronteira (sedimentos)", 2},
        {"limites de erosão", 0},
        {"reamostragem de séries", -1},
        {"condições internas (transporte)", 7},
        {"série de condição interna (transporte)", 4},
        {"valores dos nós de terra (transporte)", 4},
        {"valores dos nós abertos (transporte)", 3},
        {"séries da fronteira de terra (transporte)", 2},
        {"séries da fronteira aberta (transporte)", 4},
        {"condição inicial (transporte)", 3},
        {"série de uma fonte", 3},
        {"fontes pontuais", 3},
        {"concentrações de um grupo de absorção", 2},
        {"série de uma estação de infiltração num nó", 2},
        {"estações de infiltração permanentes", 4},
        {"nós de infiltração permanentes", 2},
        {"estação de infiltração com série", 0},
        {"nós de infiltração com séries", 3},
        {"série da fronteira 1D (transporte)", 2},
        {"condição inicial 1D (transporte)", 2},
    };
    // Together with the lookup in the loop this keeps table and cases in step: a case without an
    // entry fails there, an entry without a case fails here, and so does a name used by two cases.
    EXPECT_EQ(camposDaLinha.size(), todos.size());
    for (const CasoVirgula& c : todos) {
        SCOPED_TRACE(c.importacao);
        const auto campos = camposDaLinha.find(c.importacao);
        // Fatal, because the iterator is dereferenced further down.
        ASSERT_NE(campos, camposDaLinha.end());
        QStringList erros;
        TImportacaoUi ui;
        // Yes to each question, so that a variant can replace the rows stored by the one before.
        // It also makes a refused file go through the removal of old rows where the import asks
        // first.
        ui.confirm = [](const QString&) { return true; };
        ui.showError = [&](const QString& m) { erros << m; };
        // The import of the file as the windows read it back.
        const auto importa = [&](const QStringList& linhas, const FimDeLinha& fim) {
            // Drops the messages of the variant before, so the checks see this import's alone.
            erros.clear();
            const QString nome = arquivo(linhas, fim);
            QStringList lidas;
            // The lines pass through the program's own reader, so the three kinds of line end are
            // tested there as well as in the imports that open the file by name.
            EXPECT_TRUE(readUserTextLines(nome, lidas));
            // Both the lines and the file name are handed over; each case uses the one its import
            // takes.
            const QString retornada = c.importa(lidas, nome, ui);
            if (!retornada.isEmpty())
                erros << retornada;
        };
        const auto guarda = [&](const char* variante, const QStringList& linhas, const FimDeLinha& fim) {
            SCOPED_TRACE(std::string(variante) + ", " + fim.nome);
            importa(linhas, fim);
            // The messages are printed on failure, since the stored values alone would not tell
            // why a file was refused.
            EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(c.gravado(), c.esperado);
        };
        const auto recusa = [&](const char* variante, const QStringList& linhas, const FimDeLinha& fim, int linha,
                                const QString& causa) {
            SCOPED_TRACE(std::string(variante) + ", " + fim.nome);
            importa(linhas, fim);
            // Comparing the whole list asks for exactly one message, with the right line and
            // cause. A refusal reported twice, or a second complaint about another line, fails
            // too.
            EXPECT_EQ(erros, QStringList{TextoFormatoIncorreto(linha, causa)});
            EXPECT_EQ(c.gravado(), c.esperado) << "nothing of the file stays";
            // A transaction left open would take in the work of the next import and could hide
            // rows not yet undone.
            EXPECT_FALSE(conn().InTransaction());
        };

        // The line number also serves the other variants below: changing separators or adding
        // fields does not add or remove lines.
        const auto [virgulas, linha] = comVirgulas(c.arquivo);
        // A case without a decimal point would have no line to change and could not go through the
        // variants.
        ASSERT_GT(linha, 0);
        // The file with points goes first so that the expected rows exist before the first refusal
        // is checked against them.
        for (const FimDeLinha& fim : {kLf, kSemFimNaUltima, kCr}) {
            guarda("decimal points", c.arquivo, fim);
            guarda("TAB separators", comTabs(c.arquivo), fim);
            recusa("decimal commas", virgulas, fim, linha, TextoVirgulaDecimal());
            // With TABs between the fields a comma is still a decimal comma, so the cause and the
            // line stay the same.
            recusa("decimal commas and TABs", comTabs(virgulas), fim, linha, TextoVirgulaDecimal());
        }
        // Changes the first decimal number of the line and leaves the others with their points: "1
        // 0.3" becomes "1 0 300,3", and "1 10.5" would become "1 10 300,5".
        recusa("a thousands blank",
               naLinha(c.arquivo, linha,
                       [](const QString& l) {
                           static const QRegularExpression numero(QStringLiteral("(\\d+)\\.(\\d+)"));
                           const QRegularExpressionMatch m = numero.match(l);
                           return l.left(m.capturedStart()) + m.captured(1) + QStringLiteral(" 300,") + m.captured(2) +
                                  l.mid(m.capturedEnd());
                       }),
               kLf, linha, TextoVirgulaDecimal());
        // The line also has too many fields now, as in "1 0.3 0,5", yet the cause has to be the
        // decimal comma and not the count. This holds as well for the formats that ignore the rest
        // of the line.
        recusa("a decimal comma in the last field",
               naLinha(c.arquivo, linha, [](const QString& l) { return l + QStringLiteral(" 0,5"); }), kLf, linha,
               TextoVirgulaDecimal());
        // Without a fixed count there is no such thing as a field too many, so the last variant
        // does not apply.
        if (campos->second < 0)
            continue;
        // A field more than the format gives, or a field the format ignores.
        const int n = campos->second;
        const QStringList aMais = naLinha(c.arquivo, linha, [n](const QString& l) {
            QString r = l;
            const int tem = static_cast<int>(GetFields(l).size());
            // Adds as many fields as it takes to pass the count by one, and at least one. With n =
            // 2, "1 0.3" gets one 7; with n = 4, the three fields of "F2 10.5 20.5" get two, as
            // one would merely complete the line. With n = 0 the difference is negative and the
            // minimum of one applies.
            for (int k = 0; k < std::max(1, n + 1 - tem); ++k)
                r += QStringLiteral(" 7");
            return r;
        });
        // The same longer line has opposite outcomes: where the rest is ignored, the values must
        // be stored as before; elsewhere the refusal names the count the format gives.
        if (n == 0)
            guarda("a field the format ignores", aMais, kLf);
        else
            recusa("a field more than the format's", aMais, kLf, linha, TextoCamposAMais(n));
    }
}

} // namespace
