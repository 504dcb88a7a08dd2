#include "ImportaCondicoesInternas.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "LeituraCampos.h"
#include "SchemaColumns.h"
#include "SqliteStatement.h"
#include "SubstanceList.h"
#include "TdmKqz.h"
#include "u_str.h"

#include <QCoreApplication>

#include <functional>

namespace {

// Where one list of conditions lives: the table, its key columns with their
// fixed values, and the columns a line fills, in the order of the insert.
struct Destino {
    QString tabela;
    QStringList chaves;
    QVariantList valoresChave;
    QStringList colunas; // after the keys
};

QString textoInsert(const Destino& d)
{
    const QStringList todas = d.chaves + d.colunas;
    QStringList marcas;
    for (qsizetype i = 0; i < todas.size(); ++i)
        marcas << QStringLiteral("?%1").arg(i + 1);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(d.tabela, todas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
}

QString condicaoChave(const Destino& d)
{
    QStringList c;
    for (qsizetype i = 0; i < d.chaves.size(); ++i)
        c << QStringLiteral("%1=?%2").arg(d.chaves[i]).arg(i + 1);
    return c.join(QStringLiteral(" AND "));
}

// One data line turned into the values of the columns after the keys.
using LeLinha = std::function<QVariantList(TLinhaImportacao&)>;

// Asks before removing the old rows of the key (step 2 of the conditions
// import); without a question they go.
void removeExistentes(const Destino& d, const QString* pergunta, const TImportacaoUi& ui)
{
    const QString onde = condicaoChave(d);
    bool remove = pergunta == nullptr;
    if (pergunta) {
        const int n =
            ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(d.tabela, onde), d.valoresChave)
                .toInt();
        remove = n > 0 && ui.confirm && ui.confirm(*pergunta);
    }
    if (remove)
        ExecutaVinculado(QStringLiteral("DELETE FROM %1 WHERE %2").arg(d.tabela, onde), d.valoresChave);
}

// The common run, in one import transaction: the removal of the old rows
// (asked with `pergunta`; raised to the caller when it fails), then the wait
// window and the lines in order, one insert per data line, the wait window advanced on
// every line. A bad last line (often a truncated end) keeps what came before
// it, but the user is told, as for any other bad line.
void importa(const QStringList& linhas, const Destino& d, const QString* pergunta, const LeLinha& le,
             const TImportacaoUi& ui)
{
    int linhaErro = 0;
    const TRegrasImportacao regras{[&linhaErro](const std::exception&) { return TextoFormatoIncorreto(linhaErro); },
                                   [&linhaErro] { return linhaErro == 0; }, [&] { return linhaErro == linhas.size(); }};
    ImportaEmTransacao(ProjectConnection(), ui, regras, [&] {
        removeExistentes(d, pergunta, ui);
        if (ui.waitStart)
            ui.waitStart(static_cast<int>(linhas.size()));
        corvane::SqliteStatement ins(ProjectConnection().handle(), textoInsert(d));
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            linhaErro = static_cast<int>(i + 1);
            if (!LinhaSemDados(linhas[i])) {
                TLinhaImportacao linha(linhas[i], linhaErro);
                const QVariantList valores = d.valoresChave + le(linha);
                linha.confere(linha.lidos()); // the fields of its kind
                ins.reset();
                for (qsizetype k = 0; k < valores.size(); ++k)
                    ins.bind(static_cast<int>(k + 1), valores[k]);
                ins.step();
            }
            if (ui.waitStep)
                ui.waitStep();
        }
    });
    if (ui.waitClose)
        ui.waitClose();
}

// A condition line: node, node A, node B, kind, then the fields of its kind.
// Returned in the order no, A, B, kind, coef A, coef B, coef C, interval; what
// the kind does not give is NULL.
QVariantList leCondicao(TLinhaImportacao& linha, bool tipoTexto)
{
    const int no = linha.inteiro(1);
    const int a = linha.inteiro(2);
    const int b = linha.inteiro(3);
    const int tipo = linha.inteiro(4);
    QVariant ca, cb, cc, intervalo;
    switch (tipo) {
    case 0:
        ca = linha.real(5);
        cb = linha.real(6);
        cc = linha.real(7);
        break;
    case 1:
        intervalo = linha.real(5);
        break;
    case 2:
        cc = linha.real(5); // crest level of the sill
        break;
    default:
        break;
    }
    const QVariant vTipo = tipoTexto ? QVariant(QString::number(tipo)) : QVariant(tipo);
    return {no, a, b, vTipo, ca, cb, cc, intervalo};
}

// A step line: field 1 is an informative index; then coef A, coef B, value.
QVariantList lePasso(TLinhaImportacao& linha, int passo)
{
    return {passo, linha.real(2), linha.real(3), linha.real(4)};
}

// A time series: the old steps of the one condition go first, without a
// question; steps are numbered 1, 2, ... over the lines that reach the insert.
// `nulos` trailing columns are not given by the file and are bound NULL.
void importaSerie(const QStringList& linhas, const Destino& d, int nulos, const TImportacaoUi& ui)
{
    int passo = 0;
    importa(
        linhas, d, nullptr,
        [&](TLinhaImportacao& l) {
            QVariantList v = lePasso(l, passo + 1);
            ++passo;
            for (int k = 0; k < nulos; ++k)
                v << QVariant();
            return v;
        },
        ui);
}

} // namespace

void ImportaCondicoesInternasMH(const QStringList& linhas, int mdhid, int tipoValor, const TImportacaoUi& ui)
{
    const Destino d{
        QStringLiteral("CONDICAOINTERNAMH"),
        {col::CONDICAOINTERNAMH::MDHID, col::CONDICAOINTERNAMH::CIHTIPOVALOR},
        {mdhid, tipoValor},
        {col::CONDICAOINTERNAMH::CIHNONUMERO, col::CONDICAOINTERNAMH::CIHNOA, col::CONDICAOINTERNAMH::CIHNOB,
         col::CONDICAOINTERNAMH::CIHTIPO, col::CONDICAOINTERNAMH::CIHCOEFA, col::CONDICAOINTERNAMH::CIHCOEFB,
         col::CONDICAOINTERNAMH::CIHCOEFC, col::CONDICAOINTERNAMH::CIHINTVARIACAO}};
    const QString pergunta = Format(traduz("Remove as condições internas existentes %s?"), {QString()});
    importa(
        linhas, d, &pergunta, [](TLinhaImportacao& l) { return leCondicao(l, false); }, ui);
}

void ImportaCondInternaVarTempoMH(const QStringList& linhas, int mdhid, int noCondicionado, int tipoValor,
                                  const TImportacaoUi& ui)
{
    const Destino d{QStringLiteral("CONDINTERNAMHVARTEMPO"),
                    {col::CONDINTERNAMHVARTEMPO::MDHID, col::CONDINTERNAMHVARTEMPO::CIHNONUMERO,
                     col::CONDINTERNAMHVARTEMPO::CIHTIPOVALOR},
                    {mdhid, noCondicionado, tipoValor},
                    {QStringLiteral("CIHPASSOTEMPO"), QStringLiteral("CVHCOEFA"), QStringLiteral("CVHCOEFB"),
                     QStringLiteral("CVHCOEFC"), QStringLiteral("CVHNOA"), QStringLiteral("CVHNOB")}};
    importaSerie(linhas, d, 2, ui);
}

void ImportaCondicoesInternas(const QStringList& linhas, int mt2id, TTipoSubstancia substancia, const TImportacaoUi& ui)
{
    const QString codigo(LetraSubstancia(substancia));
    const Destino d{QStringLiteral("NOSRECIRCULACAO"),
                    {col::NOSRECIRCULACAO::MT2ID, col::NOSRECIRCULACAO::NRETIPOSUBSTANCIA},
                    {mt2id, codigo},
                    {col::NOSRECIRCULACAO::NRENORESULT, col::NOSRECIRCULACAO::NRENO_A, col::NOSRECIRCULACAO::NRENO_B,
                     col::NOSRECIRCULACAO::NRETIPORECIRCULACAO, col::NOSRECIRCULACAO::NREA, col::NOSRECIRCULACAO::NREB,
                     col::NOSRECIRCULACAO::NREC, col::NOSRECIRCULACAO::NREINTVARIACAO}};
    const QString nome = NomeSubstancia(substancia);
    const QString lugar = nome.isEmpty() ? QString() : QStringLiteral(" de ") + nome;
    const QString pergunta = Format(traduz("Remove as condições internas existentes %s?"), {lugar});
    importa(
        linhas, d, &pergunta, [](TLinhaImportacao& l) { return leCondicao(l, true); }, ui);
}

void ImportaCondInternaVarTempo(const QStringList& linhas, int mt2id, int noCondicionado, const QString& substancia,
                                const TImportacaoUi& ui)
{
    const Destino d{
        QStringLiteral("NOSRECIRCVARTEMPO"),
        {col::NOSRECIRCVARTEMPO::MT2ID, col::NOSRECIRCVARTEMPO::NRENORESULT, col::NOSRECIRCVARTEMPO::NRETIPOSUBSTANCIA},
        {mt2id, noCondicionado, substancia},
        {QStringLiteral("NVTPASSOTEMPO"), QStringLiteral("NVTA"), QStringLiteral("NVTB"), QStringLiteral("NVTC")}};
    importaSerie(linhas, d, 0, ui);
}
