/*
 * Moves a model's boundary data between text lines and the project database. The importers hand
 * their row work as a lambda to ImportaEmTransacao, with rules that choose the failure message
 * from variables the lambda leaves behind, and report through a TResultadoImportacao: erro for a
 * refused import, aviso for one kept in part, passos for what was stored. The dialog edits build
 * one UPDATE from the columns given and run it over a contour or a list of nodes. For export,
 * SeriesAbertas or SeriesTerra collects the values per node, TextoExportacao lays them out and
 * GravaExportacao writes the file. All the SQL here runs on ProjectConnection().
 */
#include "ImportaFronteira.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "u_str.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include <QSaveFile>
#include <stdexcept>

namespace {

QString formatoNaLinha(int linha)
{
    return TextoFormatoIncorreto(linha);
}

QString noForaNaLinha(int no, int linha)
{
    return Format(traduz("O nó %d não faz parte do contorno, na linha %d."), {no, linha});
}

void registra(const QString& texto)
{
    // With no AppControl the text is dropped.
    if (AppControl)
        AppControl->AddLog(texto);
}

// What the imports here hear of their transaction: the program log.
TImportacaoUi uiRegistro()
{
    TImportacaoUi ui;
    ui.addLog = registra;
    return ui;
}

// The mark must be the very first character: a line with a space before "#" is read as data.
bool comentario(const QString& linha)
{
    return linha.startsWith(QLatin1Char('#'));
}

// Tells whether the node has a row in the model's boundary. The conditions import asks it after a
// failure, to choose the message, and the land series import before it accepts a header node.
bool temLinha(int mdhid, int no)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=:MDHID AND NONUMERO=:NO"));
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    q.SetParam(QStringLiteral("NO"), no, ftInteger);
    q.Open();
    return !q.Eof() && q.Fields(0).AsInteger() > 0;
}

// A real as the conditions imports store it: fifteen decimals.
double quinzeDecimais(double v)
{
    // The rounding goes through text and back, so the two routines must agree on the decimal
    // separator.
    return TextoParaReal(FormataReal(QStringLiteral("#0.000000000000000"), v));
}

// One conditions file: node, type (reduced by `reducao` when at or above it,
// then within 0..`maiorTipo`), four reals bound to `colunas` in file order.
TResultadoImportacao importaCondicoes(int mdhid, const QStringList& linhas, int reducao, int maiorTipo,
                                      const QString& colunaTipo, const QStringList& colunas)
{
    // Column names go into the SQL text and values are bound: for land conditions the list starts
    // "CFRTIPONO=:TIPO, CFRANGNORMALX=:V0". The index in V0..V3 later picks the field of the line,
    // so both loops must count alike.
    QStringList sets{colunaTipo + QStringLiteral("=:TIPO")};
    for (int i = 0; i < colunas.size(); ++i)
        sets << QStringLiteral("%1=:V%2").arg(colunas[i]).arg(i);
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("UPDATE CONDICOESFRONTEIRA SET %1 WHERE MDHID=:MDHID AND "
                                                       "NONUMERO=:NONUMERO")
                                            .arg(sets.join(QStringLiteral(", "))));
    TResultadoImportacao r;
    // Declared outside the lambda because the message rule reads them after the lambda has thrown:
    // they then still hold the node and line being worked on.
    int no = 0, numero = 0;
    // A node the model's boundary lacks is said so; any other line that fails,
    // with the format message.
    const TRegrasImportacao regras{
        [&](const std::exception&) { return temLinha(mdhid, no) ? formatoNaLinha(numero) : noForaNaLinha(no, numero); },
        {},
        {}};
    const bool gravou = ImportaEmTransacao(ProjectConnection(), TImportacaoUi{}, regras, r.erro, [&] {
        for (const QString& texto : linhas) {
            // Counted before the comment test, so the number in a message is the line's place in
            // the file, starting at 1.
            ++numero;
            if (comentario(texto))
                continue;
            TLinhaImportacao linha(texto, numero);
            no = linha.inteiro(1);
            // The reduction is subtracted once. With reducao 10 and maiorTipo 9, a 13 becomes 3
            // and a 10 becomes 0, but a 25 becomes 15 and is refused.
            int tipo = linha.inteiro(2);
            if (tipo >= reducao)
                tipo -= reducao;
            // The grids refuse such a type: so does the import.
            if (tipo < 0 || tipo > maiorTipo)
                throw corvane::ComponentError(FormatoArquivoIncorreto());
            q.SetParam(QStringLiteral("TIPO"), QString::number(tipo));
            // Fields 1 and 2 were the node and the type, so V0 takes field 3 and V3 field 6.
            for (int i = 0; i < colunas.size(); ++i)
                q.SetParam(QStringLiteral("V%1").arg(i), quinzeDecimais(linha.real(i + 3)), ftFloat);
            // The check stands before ExecSQL, so a line it rejects updates no row.
            linha.confere();
            q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
            q.SetParam(QStringLiteral("NONUMERO"), no, ftInteger);
            q.ExecSQL();
            ++r.passos;
        }
    });
    // The counter has already risen for the lines before the failure; as none of them was
    // committed, the caller must see 0.
    if (!gravou)
        r.passos = 0;
    return r;
}

} // namespace

// Accepts types 0 to 2, also written 100 to 102. The order of the column list is the order of
// fields 3 to 6 in the file, so reordering it changes the file format.
TResultadoImportacao ImportaCondicoesAbertas(int mdhid, const QStringList& linhas)
{
    return importaCondicoes(mdhid, linhas, 100, 2, col::CONDICOESFRONTEIRA::CFRTIPONOABERTO,
                            {col::CONDICOESFRONTEIRA::CFRDEFASAGEM, col::CONDICOESFRONTEIRA::CFRANGNORMALX,
                             col::CONDICOESFRONTEIRA::CFRELEVACAOBASE, col::CONDICOESFRONTEIRA::CFRTEMPORADIACAO});
}

// Accepts types 0 to 9, also written 10 to 19. Its column order differs from that of the open
// conditions, and again defines fields 3 to 6.
TResultadoImportacao ImportaCondicoesTerra(int mdhid, const QStringList& linhas)
{
    return importaCondicoes(mdhid, linhas, 10, 9, col::CONDICOESFRONTEIRA::CFRTIPONO,
                            {col::CONDICOESFRONTEIRA::CFRANGNORMALX, col::CONDICOESFRONTEIRA::CFRDECLIVIDADE,
                             col::CONDICOESFRONTEIRA::CFRVAZAO, col::CONDICOESFRONTEIRA::CFRCOTAALAGAMENTO});
}

// Gives the clipboard text in the form the importers take, one string per line. Throws when there
// is no text, so the caller must catch.
QStringList LinhasAreaTransferenciaTexto()
{
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    if (!dados || !dados->hasText())
        throw std::runtime_error(traduz("A área de transferência não contém texto.").toStdString());
    QString t = dados->text();
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList linhas = t.split(QLatin1Char('\n'));
    // A closing line break leaves one empty string after the split: "a\r\nb\r\n" gives "a", "b",
    // "". Just that one goes; blank lines elsewhere stay, which keeps the line numbers of the
    // messages right. An empty text gives an empty list.
    if (!linhas.isEmpty() && linhas.back().isEmpty())
        linhas.removeLast();
    return linhas;
}

// The nodes in the order of the value columns of an elevation file: ImportaElevacoesAbertas gives
// element i the field i + 2, so a change in this ORDER BY would put values on other nodes. With a
// single series the database is not read and primeiroNo stands alone.
std::vector<int> NosElevacaoAberta(int mdhid, bool serieUnica, int primeiroNo)
{
    if (serieUnica)
        return {primeiroNo};
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT C.NONUMERO FROM CONDICOESFRONTEIRA C INNER JOIN FRONTEIRA F ON "
                                 "C.MALID=F.MALID AND C.NONUMERO=F.NONUMERO WHERE C.MDHID=:MDHID AND "
                                 "C.CFRTIPOFRONTEIRA<>'TE' ORDER BY F.CONID, C.CFRPOSICAOCONABERTO"));
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    q.Open();
    std::vector<int> nos;
    for (q.First(); !q.Eof(); q.Next())
        nos.push_back(q.Fields(0).AsInteger());
    return nos;
}

// Replaces the model's open elevations: the old rows are deleted and the new ones inserted in the
// same transaction. Each data line is one step, with one value per entry of nos from field 2 on.
// The stored step is counted here and not taken from field 1.
TResultadoImportacao ImportaElevacoesAbertas(int mdhid, int malid, const std::vector<int>& nos,
                                             const QStringList& linhas, const std::function<void()>& passo)
{
    TResultadoImportacao r;
    TADOConnectionZV& conn = ProjectConnection();
    // c counts the lines stored and gives the step number; numero counts the lines read, comments
    // included, and serves the messages.
    int c = 0, numero = 0;
    bool ultima = false; // the line being read is the file's last one
    // A failing last line (a truncated end, often) keeps the lines before it
    // and is told; any other failure brings the old series back.
    const TRegrasImportacao regras{[&](const std::exception& e) {
                                       return ultima ? formatoNaLinha(numero)
                                                     : Format(traduz("Erro ocorrido durante a importação da fronteira "
                                                                     "aberta - %s."),
                                                              {QString::fromUtf8(e.what())});
                                   },
                                   [&] { return numero == 0; }, [&] { return ultima; }};
    // Receives the failure's text in both outcomes; whether it ends as erro or as aviso depends on
    // gravou.
    QString falha;
    const bool gravou = ImportaEmTransacao(conn, uiRegistro(), regras, falha, [&] {
        TADOQueryZv apaga(&conn, QStringLiteral("DELETE FROM ELEVACAOFRONTEIRAABERTA WHERE MDHID=:MDHID"));
        apaga.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
        apaga.ExecSQL();
        TADOQueryZv insere(&conn, QStringLiteral("INSERT INTO ELEVACAOFRONTEIRAABERTA (MDHID, MALID, NONUMERO, "
                                                 "EFRELEVACAO, EFRPASSOTEMPO) VALUES (:MDHID, :MALID, :NO, :V, :P)"));
        insere.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
        insere.SetParam(QStringLiteral("MALID"), malid, ftInteger);
        for (const QString& texto : linhas) {
            ++numero;
            // A blank line ends the series and whatever follows it is ignored, unlike in the land
            // series, where blank lines are skipped.
            if (AllTrim(texto).isEmpty())
                break;
            // The callback is optional. It runs for comment lines too, as it comes before their
            // test.
            if (passo)
                passo();
            if (comentario(texto))
                continue;
            ultima = c + 1 == linhas.size();
            TLinhaImportacao linha(texto, numero);
            std::vector<double> valores;
            // The whole line is read before the first insert. With nos {7, 9}, the line "1 0.5
            // 0.6" gives 0.5 to node 7 and 0.6 to node 9.
            for (size_t i = 0; i < nos.size(); ++i)
                valores.push_back(linha.real(static_cast<int>(i) + 2));
            // One field for the step and one for each node: 3 when there are two nodes.
            linha.confere(static_cast<int>(nos.size()) + 1);
            // A line is stored whole or not at all.
            corvane::Savepoint linhaSp(conn, QStringLiteral("elevacao_linha"));
            for (size_t i = 0; i < nos.size(); ++i) {
                insere.SetParam(QStringLiteral("NO"), nos[i], ftInteger);
                insere.SetParam(QStringLiteral("V"), valores[i], ftFloat);
                // Taken from c, so comment lines between the data leave no gap in the steps.
                insere.SetParam(QStringLiteral("P"), c + 1, ftInteger);
                insere.ExecSQL();
            }
            // Released once all nodes of the line are in, and c rises after that, so c counts
            // whole lines. An exception in the loop above leaves before this point and the line is
            // not kept.
            linhaSp.release();
            ++c;
        }
    });
    if (!gravou) {
        r.erro = falha;
        return r;
    }
    // A committed import can still carry a text, that of a failing last line; it goes out as a
    // warning beside the number of steps stored.
    r.aviso = falha;
    r.passos = c;
    return r;
}

namespace {

// A data line of a land series file and its number in the file.
struct LinhaDados {
    QString texto;
    int numero;
};

// Data lines of a land series file: comments and blank lines skipped.
std::vector<LinhaDados> linhasDeDados(const QStringList& linhas)
{
    // Keeps each line's place in the file, since the index in this list no longer tells it: after
    // a comment and a blank line, the first data line has index 0 but number 3.
    std::vector<LinhaDados> dados;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (!comentario(linhas[i]) && !AllTrim(linhas[i]).isEmpty())
            dados.push_back({linhas[i], static_cast<int>(i + 1)});
    return dados;
}

// What the import leaves for its message rule: the node being handled, and whether a value line
// failed while it was read. It outlives the exception because it belongs to the outer function.
struct FalhaSerie {
    int no = 0;
    bool formato = false;
};

} // namespace

// Replaces the model's land series. The first data line holds the number of nodes and then the
// nodes; each later one is a step, with the values in the same order from field 2 on. So "2 7 9"
// followed by "1 0.5 0.6" stores, at step 1, 0.5 for node 7 and 0.6 for node 9.
TResultadoImportacao ImportaSeriesTerra(int mdhid, int malid, const QStringList& linhas)
{
    TResultadoImportacao r;
    const std::vector<LinhaDados> dados = linhasDeDados(linhas);
    const int totalDados = static_cast<int>(dados.size());
    TADOConnectionZV& conn = ProjectConnection();
    // Index of the data line in work, 0 being the header. The loop below uses this variable and
    // not one of its own, because lida and ultima read it after a failure.
    int k = 0;
    FalhaSerie falha;
    // The number of the line being read, in the file.
    const auto lida = [&] {
        // After a complete loop k equals totalDados, one past the end, so the index is held to the
        // last line for a failure that comes later. With no data lines the answer is 1.
        return dados.empty() ? 1 : dados[static_cast<size_t>(std::min(k, totalDados - 1))].numero;
    };
    // The last line could not be read: the steps before it stay, and the
    // user is told.
    const auto ultima = [&] { return k + 1 == totalDados && k > 0; };
    // In ultima, k > 0 leaves the header out: in a file with nothing but a header, a failure there
    // is not taken for a truncated last step.
    const TRegrasImportacao regras{[&](const std::exception&) {
                                       return falha.formato || ultima() ? formatoNaLinha(lida())
                                                                        : noForaNaLinha(falha.no, lida());
                                   },
                                   {},
                                   ultima};
    QString texto;
    const bool gravou = ImportaEmTransacao(conn, uiRegistro(), regras, texto, [&] {
        if (dados.empty())
            throw std::runtime_error("no header");
        TLinhaImportacao cabecalho(dados.front().texto, dados.front().numero);
        const int n = cabecalho.inteiro(1);
        std::vector<int> nos;
        for (int j = 1; j <= n; ++j) {
            nos.push_back(cabecalho.inteiro(j + 1));
            // Set before the test, so that the message can name the node that has no boundary row.
            falha.no = nos.back();
            if (!temLinha(mdhid, nos.back()))
                throw std::runtime_error("node without a boundary row");
        }
        // The count and n nodes make n + 1 fields. The header is settled before the DELETE below,
        // so a bad one fails before the old series is touched.
        cabecalho.confere(n + 1);
        falha.no = 0;
        TADOQueryZv apaga(&conn, QStringLiteral("DELETE FROM VALORFRONTEIRATERRA WHERE MDHID=:MDHID"));
        apaga.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
        apaga.ExecSQL();
        TADOQueryZv insere(&conn, QStringLiteral("INSERT INTO VALORFRONTEIRATERRA (MDHID, MALID, NONUMERO, "
                                                 "VFRVALOR, VFRPASSOTEMPO) VALUES (:MDHID, :MALID, :NO, :V, :P)"));
        insere.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
        insere.SetParam(QStringLiteral("MALID"), malid, ftInteger);
        // k is both the position among the data lines and the stored step; the header holds
        // position 0, so the steps start at 1.
        for (k = 1; k < totalDados; ++k) {
            // A step is stored whole or not at all.
            corvane::Savepoint passoSp(conn, QStringLiteral("serie_terra_passo"));
            const LinhaDados& d = dados[static_cast<size_t>(k)];
            TLinhaImportacao linha(d.texto, d.numero);
            std::vector<double> valores;
            // The flag is raised before the exception goes on, so the message speaks of the line's
            // format; without it, a bad value in a middle line would be blamed on a node.
            try {
                for (int j = 0; j < n; ++j)
                    valores.push_back(linha.real(j + 2));
                linha.confere(n + 1);
            } catch (...) {
                falha.formato = true;
                throw;
            }
            for (int j = 0; j < n; ++j) {
                // Recorded before the insert, so that a refused row is reported with its own node.
                falha.no = nos[static_cast<size_t>(j)];
                const double v = valores[static_cast<size_t>(j)];
                insere.SetParam(QStringLiteral("NO"), falha.no, ftInteger);
                insere.SetParam(QStringLiteral("V"), v, ftFloat);
                insere.SetParam(QStringLiteral("P"), k, ftInteger);
                insere.ExecSQL();
            }
            passoSp.release();
            // Follows the release, so it counts whole steps. With a header and four steps of which
            // the last is unreadable, it stays at 3 and the import ends with a warning.
            r.passos = k;
        }
    });
    if (!gravou) {
        r.passos = 0;
        r.erro = texto;
        return r;
    }
    r.aviso = texto;
    return r;
}

namespace {

// Runs the update over the model's rows of one side of the boundary: the
// rows of contour `conid` (0 all), or only the listed nodes.
void atualizaLinhas(const QString& sets, const QString& exceto, int mdhid, int conid,
                    const std::optional<std::vector<int>>& nosVisiveis,
                    const std::function<void(TADOQueryZv&)>& valores)
{
    // exceto names the side to leave out, so a row whose CFRTIPOFRONTEIRA is neither 'TE' nor 'AG'
    // is reached by the open and by the land edit. Both places are filled in a single arg call,
    // which keeps a "%" inside sets from being taken for a place marker.
    QString sql = QStringLiteral("UPDATE CONDICOESFRONTEIRA SET %1 WHERE MDHID=:MDHID AND CFRTIPOFRONTEIRA<>'%2'")
                      .arg(sets, exceto);
    if (conid != 0)
        sql += QStringLiteral(" AND CONID=:CONID");
    // No list means all rows the other conditions let through; a list that is present but empty
    // means none, since the loop below then runs no update.
    if (nosVisiveis)
        sql += QStringLiteral(" AND NONUMERO=:NONUMERO");
    // With a list there is one UPDATE per node; the savepoint makes them succeed or fail together.
    corvane::Savepoint sp(ProjectConnection(), QStringLiteral("edita_nos_fronteira"));
    TADOQueryZv q(&ProjectConnection(), sql);
    // The new values, the model and the contour are bound once; between the runs of the loop just
    // the node changes.
    valores(q);
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    if (conid != 0)
        q.SetParam(QStringLiteral("CONID"), conid, ftInteger);
    if (nosVisiveis) {
        for (int no : *nosVisiveis) {
            q.SetParam(QStringLiteral("NONUMERO"), no, ftInteger);
            q.ExecSQL();
        }
    } else {
        q.ExecSQL();
    }
    sp.release();
}

// Adds a column to the SET list and its value to the bindings together, so the two cannot drift
// apart. An absent value leaves the column as it is stored, which is not the same as 0. The
// parameter bears the column's name, as in "CFRVAZAO=:CFRVAZAO".
void juntaReal(QStringList& sets, std::vector<std::pair<QString, double>>& valores, const char* coluna,
               const std::optional<double>& v)
{
    if (!v)
        return;
    const QString nome = QString::fromLatin1(coluna);
    sets << nome + QStringLiteral("=:") + nome;
    valores.emplace_back(nome, *v);
}

// One dialog's update over the rows: the real columns given, the node type
// when an item was chosen (item i stores type i - 1); false when nothing.
bool aplicaEdicao(QStringList sets, const std::vector<std::pair<QString, double>>& valores, const char* colunaTipo,
                  int tipoItem, const QString& fronteira, int mdhid, int conid,
                  const std::optional<std::vector<int>>& nosVisiveis)
{
    // Item 0 means that no type was chosen, so the column stays out of the UPDATE. sets is a copy,
    // and the caller's list does not change.
    if (tipoItem > 0)
        sets << QString::fromLatin1(colunaTipo) + QStringLiteral("=:TIPO");
    // An UPDATE with nothing to set is not valid SQL, so the database is not touched. The true at
    // the end says that the update ran, not that some row matched.
    if (sets.isEmpty())
        return false;
    atualizaLinhas(sets.join(QStringLiteral(", ")), fronteira, mdhid, conid, nosVisiveis, [&](TADOQueryZv& q) {
        for (const auto& [nome, v] : valores)
            q.SetParam(nome, v, ftFloat);
        // Item 1 stores "0", item 3 stores "2"; the type is bound as text, as in the conditions
        // import.
        if (tipoItem > 0)
            q.SetParam(QStringLiteral("TIPO"), QString::number(tipoItem - 1));
    });
    return true;
}

} // namespace

bool AplicaNoAberto(int mdhid, int conid, const TEdicaoNoAberto& e, const std::optional<std::vector<int>>& nosVisiveis)
{
    QStringList sets;
    std::vector<std::pair<QString, double>> valores;
    juntaReal(sets, valores, col::CONDICOESFRONTEIRA::CFRDEFASAGEM, e.difFase);
    juntaReal(sets, valores, col::CONDICOESFRONTEIRA::CFRELEVACAOBASE, e.nivel);
    juntaReal(sets, valores, col::CONDICOESFRONTEIRA::CFRANGNORMALX, e.angulo);
    juntaReal(sets, valores, col::CONDICOESFRONTEIRA::CFRTEMPORADIACAO, e.radiacao);
    // Items 1 to 3 are types 0 to 2, the range the open conditions import accepts; any other item
    // becomes 0 and leaves the type alone. "TE" is the side left out, not the one edited.
    return aplicaEdicao(sets, valores, col::CONDICOESFRONTEIRA::CFRTIPONOABERTO,
                        e.tipoItem >= 1 && e.tipoItem <= 3 ? e.tipoItem : 0, QStringLiteral("TE"), mdhid, conid,
                        nosVisiveis);
}

bool AplicaNoTerra(int mdhid, int conid, const TEdicaoNoTerra& e, const std::optional<std::vector<int>>& nosVisiveis)
{
    QStringList sets;
    std::vector<std::pair<QString, double>> valores;
    juntaReal(sets, valores, col::CONDICOESFRONTEIRA::CFRVAZAO, e.vazao);
    // The bottom level wins over a typed e.cota. Each row takes its own node's NOCOORDENADAZ with
    // the sign turned, so 3.2 is stored as -3.2. The expression has no parameter, hence nothing
    // joins valores.
    if (e.cotaDoFundo)
        sets << QStringLiteral(
            "CFRCOTAALAGAMENTO=-(SELECT N.NOCOORDENADAZ FROM [NO] N WHERE "
            "N.MALID=CONDICOESFRONTEIRA.MALID AND N.NONUMERO=CONDICOESFRONTEIRA.NONUMERO)");
    else
        juntaReal(sets, valores, col::CONDICOESFRONTEIRA::CFRCOTAALAGAMENTO, e.cota);
    juntaReal(sets, valores, col::CONDICOESFRONTEIRA::CFRDECLIVIDADE, e.declividade);
    juntaReal(sets, valores, col::CONDICOESFRONTEIRA::CFRANGNORMALX, e.angulo);
    // Items 1 to 10 are types 0 to 9, as in the land conditions import.
    return aplicaEdicao(sets, valores, col::CONDICOESFRONTEIRA::CFRTIPONO,
                        e.tipoItem >= 1 && e.tipoItem <= 10 ? e.tipoItem : 0, QStringLiteral("AG"), mdhid, conid,
                        nosVisiveis);
}

// With values stored and a land type of "2", node type "3" reads "V3", whatever the flow.
// Otherwise it reads "P3" followed by the sign of vazao: "P3+" for 1.5, "P3-" for -1.5, and plain
// "P3" for 0.
QString TextoTV(int numval, const QString& tipoFronteiraTerra, const QString& tipoNo, double vazao)
{
    if (numval > 0 && tipoFronteiraTerra.trimmed() == QLatin1String("2"))
        return QStringLiteral("V") + tipoNo;
    QString t = QStringLiteral("P") + tipoNo;
    if (vazao > 0)
        t += QLatin1Char('+');
    else if (vazao < 0)
        t += QLatin1Char('-');
    return t;
}

TTextosValoresTerra AjustaTipoValoresTerra(const QString& codigo)
{
    // QT_TRANSLATE_NOOP marks the texts for the translation files without translating them; traduz
    // does that at each call, so the static table holds no language.
    static const char* const tipos[] = {
        QT_TRANSLATE_NOOP("Corvane", "0 - Vazão normal dada; vazão tangencial calculada."),
        QT_TRANSLATE_NOOP("Corvane", "1 - Vazão normal e tangencial são calculadas."),
        QT_TRANSLATE_NOOP("Corvane", "2 - Vazão e ângulo normal são dados, vazão tangencial calculada."),
        QT_TRANSLATE_NOOP("Corvane", "3 - Vazão normal é dada; vazão tangencial = 0."),
        QT_TRANSLATE_NOOP("Corvane", "4 - Canto convexo protuberante."),
        QT_TRANSLATE_NOOP("Corvane", "5 - Canto côncavo morto (semelhante a 3 com velocidade normal = 0)."),
        QT_TRANSLATE_NOOP("Corvane", "6 - Vazão e ângulo da normal são dados; vazão tangencial = 0."),
        QT_TRANSLATE_NOOP("Corvane", "7 - Ângulo da normal é dado, vazão normal e tangencial são calculadas."),
        QT_TRANSLATE_NOOP("Corvane", "8 - Talude da normal é dado, vazão normal e tangencial são calculadas."),
        QT_TRANSLATE_NOOP("Corvane", "9 - Talude e ângulo são dados; vazão normal calculada; vazão tangencial = 0."),
    };
    // Code "1", spaces around it ignored, keeps the flow wording; any other code, an empty one
    // included, gives the velocity wording.
    const bool vazao = codigo.trimmed() == QLatin1String("1");
    const QString de = traduz("Vazão"), para = traduz("Velocidade");
    TTextosValoresTerra t;
    // From the stored wording every time: one text already speaks of
    // "velocidade", which a replacement back and forth would lose.
    for (const char* tipo : tipos) {
        QString texto = traduz(tipo);
        // The replacement is case-sensitive, so it runs once for the capital and once for the
        // small letter: "3 - Vazão normal é dada; vazão tangencial = 0." becomes "3 - Velocidade
        // normal é dada; velocidade tangencial = 0." It works on translated text, so a translation
        // must use the very word given for "Vazão".
        if (!vazao)
            texto.replace(de, para).replace(de.toLower(), para.toLower());
        t.tipos << texto;
    }
    t.legenda = vazao ? de : para;
    t.formato = vazao ? QStringLiteral("0.00000E+00") : QStringLiteral("#0.0000");
    return t;
}

// Removes one step of a series and closes the gap. chaves must hold at least one pair, or the
// WHERE would start with AND, and must pin down the series whose steps move. Table and column
// names enter the SQL as text, so they must come from the program and not from input.
void RemovePassoSerie(const QString& tabela, const QString& colunaPasso,
                      const std::vector<std::pair<QString, QVariant>>& chaves, int passo)
{
    QStringList condicoes;
    for (const auto& c : chaves)
        condicoes << c.first + QStringLiteral("=:") + c.first;
    const QString onde = condicoes.join(QStringLiteral(" AND "));
    const auto executa = [&](const QString& sql) {
        TADOQueryZv q(&ProjectConnection(), sql);
        for (const auto& [nome, v] : chaves)
            q.SetParam(nome, v);
        // The last of the three statements has no :PASSO, hence the conditional binding.
        q.SetParamIfExists(QStringLiteral("PASSO"), passo, ftInteger);
        q.ExecSQL();
    };
    // Stopping between the statements would leave a gap or negative steps, so the three stand or
    // fall together.
    corvane::Savepoint sp(ProjectConnection(), QStringLiteral("remove_passo"));
    executa(QStringLiteral("DELETE FROM %1 WHERE %2 AND %3=:PASSO").arg(tabela, onde, colunaPasso));
    // Through negative steps, so that no row takes a step still held.
    executa(QStringLiteral("UPDATE %1 SET %3=1-%3 WHERE %2 AND %3>:PASSO").arg(tabela, onde, colunaPasso));
    // Turns the signs back. Removing step 3 of 1..5 first makes 4 and 5 into -3 and -4, and here
    // they become 3 and 4. It takes every step at or below 0 under these keys, so the stored steps
    // must be positive.
    executa(QStringLiteral("UPDATE %1 SET %3=-%3 WHERE %2 AND %3<=0").arg(tabela, onde, colunaPasso));
    sp.release();
}

// The boundary series written to text.
namespace {

// Runs one prepared query per node, closing it before the next node is bound. The query must take
// :NONUMERO, return the value first and order by step. The step itself is not read: values keep
// their order, but a gap in the steps closes up.
void leValores(TADOQueryZv& q, std::vector<TSerieNo>& series)
{
    for (TSerieNo& s : series) {
        q.Close();
        q.SetParam(QStringLiteral("NONUMERO"), s.no, ftInteger);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            s.valores.push_back(q.Fields(0).AsFloat());
    }
}

// The first field of the query must be the node number. The series come back without values, in
// the query's order, for leValores to fill.
std::vector<TSerieNo> nosDaConsulta(TADOQueryZv& q)
{
    std::vector<TSerieNo> series;
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        series.push_back({q.Fields(0).AsInteger(), {}});
    return series;
}

} // namespace

// The order of the result is the order of the columns in the exported text. A node with no stored
// elevations stays in the list with an empty series.
std::vector<TSerieNo> SeriesAbertas(int mdhid, int malid, bool serieUnica, int primeiroNo)
{
    std::vector<TSerieNo> series;
    if (serieUnica) {
        series.push_back({primeiroNo, {}});
    } else {
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT C.NONUMERO FROM CONDICOESFRONTEIRA C INNER JOIN FRONTEIRA F ON "
                                     "C.MALID=F.MALID AND C.NONUMERO=F.NONUMERO WHERE C.MDHID=:MDHID AND "
                                     "C.CFRTIPOFRONTEIRA<>'TE' ORDER BY C.CFRPOSICAOCONABERTO"));
        q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
        series = nosDaConsulta(q);
    }
    TADOQueryZv v(&ProjectConnection(), QStringLiteral("SELECT EFRELEVACAO FROM ELEVACAOFRONTEIRAABERTA WHERE "
                                                       "MDHID=:MDHID AND MALID=:MALID AND NONUMERO=:NONUMERO "
                                                       "ORDER BY EFRPASSOTEMPO"));
    v.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    v.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    leValores(v, series);
    return series;
}

// EXISTS keeps out nodes without stored values, so no column is empty; a model with no land series
// gives an empty list, and TextoExportacao then returns no bytes.
std::vector<TSerieNo> SeriesTerra(int mdhid)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT C.NONUMERO FROM CONDICOESFRONTEIRA C WHERE C.MDHID=:MDHID AND "
                                 "C.CFRTIPOFRONTEIRA<>'AG' AND EXISTS (SELECT 1 FROM VALORFRONTEIRATERRA V WHERE "
                                 "V.MDHID=C.MDHID AND V.MALID=C.MALID AND V.NONUMERO=C.NONUMERO) ORDER BY "
                                 "C.CFRPOSICAO"));
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    std::vector<TSerieNo> series = nosDaConsulta(q);
    TADOQueryZv v(&ProjectConnection(), QStringLiteral("SELECT VFRVALOR FROM VALORFRONTEIRATERRA WHERE MDHID=:MDHID "
                                                       "AND NONUMERO=:NONUMERO ORDER BY VFRPASSOTEMPO"));
    v.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    leValores(v, series);
    return series;
}

// Writes the layout ImportaSeriesTerra reads: the count and the nodes, then one line per step,
// separated by tabs. Series 7 {0.5, 0.6} and 9 {0.1} give "2 7 9", "1 0.5 0.1" and "2 0.6" with an
// empty last cell.
QByteArray TextoExportacao(const std::vector<TSerieNo>& series)
{
    if (series.empty())
        return {};
    QString texto = QString::number(series.size());
    size_t linhas = 0;
    for (const TSerieNo& s : series) {
        texto += QLatin1Char('\t') + QString::number(s.no);
        // The longest series sets the number of lines.
        linhas = std::max(linhas, s.valores.size());
    }
    texto += QStringLiteral("\r\n");
    for (size_t k = 0; k < linhas; ++k) {
        texto += QString::number(k + 1);
        for (const TSerieNo& s : series) {
            // The tab is written even when the series has ended, so the values of later nodes stay
            // in their own columns.
            texto += QLatin1Char('\t');
            if (k < s.valores.size())
                texto += FormataPonto(QStringLiteral("%g"), {s.valores[k]});
        }
        texto += QStringLiteral("\r\n");
    }
    return texto.toLatin1();
}

void GravaExportacao(const QString& arquivo, const QByteArray& texto)
{
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed or short
    // write leaves an existing file as it was. The conditions run in order, and commit is reached
    // after a complete write.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit())
        throw std::runtime_error(f.errorString().toStdString());
}
