/*
 * Imports, edits and deletes the rows of FONTEBRISOL and of their time series, VALORCONCFONTE.
 * Both text imports query the existing rows and put their question first, then hand three
 * callbacks to importaLinhas, which owns the loop, the wait display and the transaction. The
 * callbacks share captured state (the prepared query, the node or step counter), so the
 * preparation has to run before the first line is stored. The imports work on ProjectConnection(),
 * while the edit and the removals take their connection from the caller.
 */
#include "FontesTransporte.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "LeituraCampos.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "UiImportacaoTransporte.h"
#include "u_str.h"

#include <exception>
#include <optional>
#include <stdexcept>

namespace {

QString linhaComErro(int linha)
{
    return TextoFormatoIncorreto(linha);
}

// The lines before the last data-bearing one were stored; the last one not.
QString ultimaLinhaIgnorada(int linha)
{
    return Format(traduz("A última linha do arquivo (linha %d) não foi importada."), {linha});
}

// An import of lines in one transaction: `prepara` runs first (the removal
// answered before, the prepared insert), then `le` stores line i (0-based);
// either may raise. `mensagem` words the failure of line i for the error
// box. A failure on the file's last line commits what came before and says
// so.
template <class Prepara, class Le, class Mensagem>
bool importaLinhas(const QStringList& linhas, const TImportacaoUi& ui, Prepara&& prepara, Le&& le, Mensagem&& mensagem)
{
    if (ui.waitStart)
        ui.waitStart(static_cast<int>(linhas.size()));
    // Declared outside the callbacks and captured by reference, so that the rules below see the
    // line being stored at the moment of a failure. It stays -1 while `prepara` runs.
    int i = -1;
    const TRegrasImportacao regras{[&](const std::exception& e) {
                                       return i == linhas.size() - 1 ? ultimaLinhaIgnorada(i + 1)
                                                                     : mensagem(i, QString::fromUtf8(e.what()));
                                   },
                                   {},
                                   [&] { return i == linhas.size() - 1; }};
    // Cancelled: nothing of the file stays, and nothing is said.
    const bool ok = ImportaEmTransacao(ProjectConnection(), EsperaFechadaNaFalha(ui), regras, [&] {
        // Inside the transaction, so that a removal of the old rows is undone together with the
        // inserts when the import rolls back.
        prepara();
        for (i = 0; i < linhas.size(); ++i) {
            if (ui.waitStep)
                ui.waitStep();
            // Checked before the line is stored, so a cancel takes effect between two lines.
            ConfereCancelamento(ui);
            le(i);
        }
    });
    if (ok && ui.waitClose)
        ui.waitClose();
    return ok;
}

// Without a `confirm` callback the answer is No: the imports then keep the existing rows and add
// to them.
bool pergunta(const TImportacaoUi& ui, const QString& texto)
{
    return ui.confirm && ui.confirm(texto);
}

// The number in a dialog box; none when the box is empty.
std::optional<double> numero(const QString& caixa)
{
    // A box with nothing but spaces counts as empty, so AlteraFontes leaves its column alone.
    if (caixa.trimmed().isEmpty())
        return std::nullopt;
    return LeRealImportacao(caixa.trimmed());
}

} // namespace

// Builds the four names from a fixed prefix and the letter's suffix. The ratio and rate take a
// suffix of their own because it can differ: 'Z' gives PFTTIPODAFONTEZOOPLANCTON but
// PFTRAZAOSUBSTCARBOXZOO, and 'S' gives plain PFTTIPODAFONTE but PFTRAZAOSUBSTCARBOXSAL. Letters
// match by exact case, and one outside the table raises.
TColunasFonte ColunasFonte(QChar letra)
{
    struct Sufixos {
        char letra;
        const char *geral, *razao;
    };
    // Salinity and the generic substance carry no suffix on the first two
    // columns; organic carbon shares the BOD columns.
    static constexpr Sufixos tabela[] = {
        {'S', "", "SAL"},
        {'E', "", "SAL"},
        {'T', "TEMP", "TEMP"},
        {'A', "AMONIA", "AMONIA"},
        {'N', "NITRATO", "NITRATO"},
        {'Z', "ZOOPLANCTON", "ZOO"},
        {'G', "NITORG", "NITORG"},
        {'I', "FOSFINORG", "FOSFINORG"},
        {'F', "FOSFORG", "FOSFORG"},
        {'D', "DBO", "DBO"},
        {'R', "DBO", "DBO"},
        {'O', "OD", "OD"},
        {'C', "CLOROFILA", "CLOROFILA"},
    };
    for (const Sufixos& s : tabela)
        if (letra == QLatin1Char(s.letra)) {
            const QString g = QLatin1String(s.geral), r = QLatin1String(s.razao);
            return {QStringLiteral("PFTTIPODAFONTE") + g, QStringLiteral("PFTINTTEMPOFONTE") + g,
                    QStringLiteral("PFTRAZAOSUBSTCARBOX") + r, QStringLiteral("PFTTAXASOLUBCARBONO") + r};
        }
    throw std::invalid_argument("point sources: no source columns for this substance letter");
}

bool ImportaFontes(const QStringList& linhas, QChar tipo, const TFontesSubstancia& s, const TImportacaoUi& ui)
{
    TADOConnectionZV& db = ProjectConnection();
    const TParametrosSql chave{
        {QStringLiteral("MT2ID"), s.mt2id}, {QStringLiteral("MALID"), s.malid}, {QStringLiteral("LETRA"), s.letra}};
    // One condition for the count and both deletions, so that the rows asked about are the rows
    // removed.
    const QString onde = QStringLiteral("WHERE MT2ID = :MT2ID AND MALID = :MALID AND FOETIPOCONC = :LETRA");
    // Asked before the transaction: the question never waits with the
    // database locked, and No leaves nothing to undo.
    const bool remove = ValorSql(db, QStringLiteral("SELECT COUNT(*) FROM FONTEBRISOL ") + onde, chave).toInt() > 0 &&
                        pergunta(ui, traduz("Deseja remover as fontes existentes?"));
    // The order of the names is the order of the fields in the file, and the ", " between them is
    // also the separator of the split below. A new column has to respect both.
    QString colunas, valores;
    switch (tipo.toLatin1()) {
    case 'P':
        colunas = QStringLiteral("FOECONCENTRACAO, FOEFATORDILUICAO");
        break;
    case 'T':
        colunas = QStringLiteral("FOECONCENTRACAO, FOEFATORDILUICAO, FOEHORAINICIAL, FOEHORAFINAL");
        break;
    case 'S':
        colunas = QStringLiteral("FOECONCENTRACAO, FOECOLUNAAGUAMINIMA");
        break;
    default:
        throw std::invalid_argument("source import: no file format for this source type");
    }
    const QStringList nomes = colunas.split(QStringLiteral(", "));
    // Each name brings its own leading comma, because the text is appended right after :NONUMERO.
    // Type 'S' gives ", :FOECONCENTRACAO, :FOECOLUNAAGUAMINIMA".
    for (const QString& n : nomes)
        valores += QStringLiteral(", :") + n;
    // Empty until the preparation fills it inside the transaction; the line callback then reuses
    // the one prepared insert.
    std::optional<TADOQueryZv> q;
    // Kept across lines for the error message. When the node field itself does not convert, it
    // still holds the node of the data line before, or 0 if there was none.
    int no = 0;
    return importaLinhas(
        linhas, ui,
        [&] {
            if (remove) {
                // The series go first: their ids are found through FONTEBRISOL, and once the
                // sources were gone the subquery would match nothing and the series would stay
                // behind.
                ExecutaSql(db,
                           QStringLiteral("DELETE FROM VALORCONCFONTE WHERE FOEID IN (SELECT FOEID FROM FONTEBRISOL ") +
                               onde + QLatin1Char(')'),
                           chave);
                ExecutaSql(db, QStringLiteral("DELETE FROM FONTEBRISOL ") + onde, chave);
            }
            q.emplace(&db, QStringLiteral("INSERT INTO FONTEBRISOL (FOEID, MT2ID, MALID, FOETIPOCONC, NONUMERO, %1) "
                                          "VALUES (:FOEID, :MT2ID, :MALID, :LETRA, :NONUMERO%2)")
                               .arg(colunas, valores));
            q->setIdField(QStringLiteral("FOEID"));
            // Model, mesh and letter are bound once and hold for every line; the line callback
            // sets only the node and the value columns.
            q->SetParam(QStringLiteral("MT2ID"), s.mt2id, ftInteger);
            q->SetParam(QStringLiteral("MALID"), s.malid, ftInteger);
            q->SetParam(QStringLiteral("LETRA"), s.letra, ftString);
        },
        [&](int i) {
            // A skipped line still advances i, so the numbers in messages remain those of the
            // lines in the list.
            if (LinhaSemDados(linhas[i]))
                return;
            TLinhaImportacao l(linhas[i], i + 1);
            no = l.inteiro(1);
            q->SetParam(QStringLiteral("NONUMERO"), no, ftInteger);
            // Field 1 is the node, so column k is read from field k + 2. For type 'T',
            // FOEHORAINICIAL is k = 2 and comes from field 4, FOEHORAFINAL from field 5.
            for (int k = 0; k < nomes.size(); ++k) {
                if (nomes[k] == QLatin1String("FOEHORAINICIAL"))
                    q->SetParam(nomes[k], l.inteiro(k + 2), ftInteger);
                else
                    q->SetParam(nomes[k], l.real(k + 2), ftFloat);
            }
            // The node plus the value columns: 3 for 'P' and 'S', 5 for 'T'. It comes before
            // ExecSQL so that a line raising here is not inserted.
            l.confere(static_cast<int>(nomes.size()) + 1);
            q->ExecSQL();
        },
        [&](int i, const QString&) {
            return linhaComErro(i + 1) + Format(QStringLiteral(" - %s %d"), {traduz("Nó"), no});
        });
}

bool ImportaValoresFonte(const QStringList& linhas, int foeid, const TImportacaoUi& ui)
{
    TADOConnectionZV& db = ProjectConnection();
    const TParametrosSql chave{{QStringLiteral("FOEID"), foeid}};
    // Starts as a count of the steps and becomes the last step number in use; each data line then
    // takes the next one.
    int passo =
        ValorSql(db, QStringLiteral("SELECT COUNT(VCFPASSOTEMPO) FROM VALORCONCFONTE WHERE FOEID = :FOEID"), chave)
            .toInt();
    const bool remove = passo > 0 && pergunta(ui, traduz("Deseja remover os valores existentes?"));
    // With steps 1, 2 and 5 stored, the count is 3 but the maximum is 5, so No makes the first new
    // row step 6, while Yes makes it step 1. Numbering from the count would give 4 and then 5, a
    // step already taken.
    if (remove)
        passo = 0;
    else if (passo > 0) // after the last step, whatever gaps lie before it
        passo =
            ValorSql(db, QStringLiteral("SELECT MAX(VCFPASSOTEMPO) FROM VALORCONCFONTE WHERE FOEID = :FOEID"), chave)
                .toInt();
    std::optional<TADOQueryZv> q;
    return importaLinhas(
        linhas, ui,
        [&] {
            if (remove)
                ExecutaSql(db, QStringLiteral("DELETE FROM VALORCONCFONTE WHERE FOEID = :FOEID"), chave);
            // The series row carries its source's model too.
            q.emplace(&db, QStringLiteral("INSERT INTO VALORCONCFONTE (VCFID, VCFVALOR, VCFPASSOTEMPO, FOEID, "
                                          "VCFDILUICAO, MT2ID) VALUES (:VCFID, :VCFVALOR, :VCFPASSOTEMPO, :FOEID, "
                                          ":VCFDILUICAO, (SELECT MT2ID FROM FONTEBRISOL WHERE FOEID = :FOEID))"));
            q->setIdField(QStringLiteral("VCFID"));
            q->SetParam(QStringLiteral("FOEID"), foeid, ftInteger);
        },
        [&](int i) {
            if (LinhaSemDados(linhas[i]))
                return;
            TLinhaImportacao l(linhas[i], i + 1);
            // Field 1 of the line is not read here: the step comes from the counter, whatever the
            // file says.
            q->SetParam(QStringLiteral("VCFVALOR"), l.real(2), ftFloat);
            q->SetParam(QStringLiteral("VCFDILUICAO"), l.real(3), ftFloat);
            l.confere(3);
            // Raised only for a data line whose fields were read, so blank lines leave no gap in
            // the steps.
            q->SetParam(QStringLiteral("VCFPASSOTEMPO"), ++passo, ftInteger);
            q->ExecSQL();
        },
        [](int i, const QString& texto) {
            // A database error says what went wrong too; a field that does
            // not read is the format message alone.
            const QString m = linhaComErro(i + 1);
            return texto == FormatoArquivoIncorreto() ? m : m + QStringLiteral(" - ") + texto;
        });
}

void RemovePassoFonte(TADOConnectionZV& db, int foeid, int passo)
{
    const TParametrosSql p{{QStringLiteral("FOEID"), foeid}, {QStringLiteral("PASSO"), passo}};
    NumaTransacao(db, [&] {
        // The deletion comes first, so the step that moves into this number does not meet the old
        // row. Removing step 3 of 5 turns 4 into 3 and 5 into 4. When no row has the step, the
        // later ones still move down.
        ExecutaSql(db, QStringLiteral("DELETE FROM VALORCONCFONTE WHERE FOEID = :FOEID AND VCFPASSOTEMPO = :PASSO"), p);
        ExecutaSql(db,
                   QStringLiteral("UPDATE VALORCONCFONTE SET VCFPASSOTEMPO = VCFPASSOTEMPO - 1 WHERE FOEID = :FOEID "
                                  "AND VCFPASSOTEMPO > :PASSO"),
                   p);
    });
}

// Collects the filled boxes into a single UPDATE. Every box is converted before the statement
// runs, so a bad number leaves the rows untouched. The column names come from the literals below,
// and what the user typed reaches the database only as bound values.
int AlteraFontes(TADOConnectionZV& db, const TFontesSubstancia& s, QChar tipo, const TAlteracaoFonte& a)
{
    // Points at the caller's strings without copying them, which is enough because the list does
    // not outlive the call.
    std::vector<std::pair<const char*, const QString*>> caixas;
    switch (tipo.toLatin1()) {
    case 'P':
        caixas = {{"FOECONCENTRACAO", &a.concentracao}, {"FOEFATORDILUICAO", &a.diluicao}};
        break;
    case 'T':
        caixas = {{"FOECONCENTRACAO", &a.concentracao},
                  {"FOEFATORDILUICAO", &a.diluicao},
                  {"FOEHORAINICIAL", &a.horaInicial},
                  {"FOEHORAFINAL", &a.horaFinal}};
        break;
    default:
        caixas = {{"FOEFATORDILUICAO", &a.diluicao}, {"FOECONCMAX", &a.concMax}, {"FOECONCMIN", &a.concMin}};
    }
    TParametrosSql p{{QStringLiteral("MT2ID"), s.mt2id},
                     {QStringLiteral("MALID"), s.malid},
                     {QStringLiteral("LETRA"), s.letra},
                     {QStringLiteral("NOI"), a.noInicial}};
    QStringList conjunto;
    for (const auto& [coluna, caixa] : caixas)
        if (const std::optional<double> v = numero(*caixa)) {
            // The column name doubles as the parameter name. With only the dilution filled, the
            // SET part is "FOEFATORDILUICAO = :FOEFATORDILUICAO".
            const QString nome = QString::fromLatin1(coluna);
            conjunto << nome + QStringLiteral(" = :") + nome;
            p.emplace_back(nome, *v);
        }
    // Without this the statement would have an empty SET list, which is not valid SQL.
    if (conjunto.isEmpty())
        return 0;
    QString sql = QStringLiteral(
                      "UPDATE FONTEBRISOL SET %1 WHERE MT2ID = :MT2ID AND MALID = :MALID AND FOETIPOCONC = "
                      ":LETRA AND ")
                      .arg(conjunto.join(QStringLiteral(", ")));
    // Both ends belong to the range: 10 and 20 edit nodes 10 to 20. With a final node below the
    // initial one, BETWEEN matches nothing and the result is 0.
    if (a.noFinal > 0) {
        sql += QStringLiteral("NONUMERO BETWEEN :NOI AND :NOF");
        p.emplace_back(QStringLiteral("NOF"), a.noFinal);
    } else {
        sql += QStringLiteral("NONUMERO = :NOI");
    }
    return ExecutaSql(db, sql, p);
}

int RemoveTodasFontes(TADOConnectionZV& db, const TFontesSubstancia& s)
{
    const TParametrosSql chave{
        {QStringLiteral("MT2ID"), s.mt2id}, {QStringLiteral("MALID"), s.malid}, {QStringLiteral("LETRA"), s.letra}};
    const QString onde = QStringLiteral("WHERE MT2ID = :MT2ID AND MALID = :MALID AND FOETIPOCONC = :LETRA");
    return NumaTransacao(db, [&] {
        // The series have no link of their own to the source row: they go with it.
        ExecutaSql(db,
                   QStringLiteral("DELETE FROM VALORCONCFONTE WHERE FOEID IN (SELECT FOEID FROM FONTEBRISOL ") + onde +
                       QLatin1Char(')'),
                   chave);
        // Runs last because the deletion above finds its ids through these rows. Its count is the
        // result, so series rows are not included in it.
        const int n = ExecutaSql(db, QStringLiteral("DELETE FROM FONTEBRISOL ") + onde, chave);
        return n;
    });
}
