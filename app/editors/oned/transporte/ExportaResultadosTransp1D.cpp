/*
 * Turns the result files of a 1D transport model into comma-separated text or a client-dataset
 * table. Both series get their column list from ColunasSaidaTransp1D, and a TLeitorValores1D then
 * ties those columns to the fields of each file opened and works out the values row by row. The
 * station series gathers its lines in memory, because the times of several files have to be
 * merged, while the section series writes each time once it is complete. In the tables, field 0 is
 * the time or position and column k goes to field k + 1, so list and table must agree in order.
 */
#include "ExportaResultadosTransp1D.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "Estacoes.h"
#include "ResultLayouts.h"
#include "ResultadosPradun.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include <cmath>
#include <limits>
#include <map>

namespace {

TOpcoesSaida1D opcoesSaida(const TModeloExporta1D& m, int opcoes)
{
    // The age flag is set exactly when there is an age unit, so the choice of columns and the
    // divisor used for the ages follow one rule.
    return {m.tipo, m.calcSalinidade, m.calcTemperatura, UnidadeIdade1D(m.tipo, opcoes) > 0};
}

// Creates (truncates) a text file for writing in UTF-8.
void abreTexto(QFile& f)
{
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %s esta sendo usado."))
                                          .replace(QStringLiteral("%s"), f.fileName()));
}

void gravaLinhas(const QString& arquivo, const QStringList& linhas)
{
    QFile f(arquivo);
    abreTexto(f);
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    for (const QString& l : linhas)
        out << l << '\n';
}

const QString kCabecalhoTempos = QStringLiteral("Seg,Hora,dias,Data&Hora");

// ---- station series

// The value written for column `c` of a station record.
double valorEstacao(const TLeitorValores1D& l, std::size_t linha, std::size_t k, const TColunaSaida1D& c,
                    const TModeloExporta1D& m, double unidadeIdade)
{
    // Only concentrations take the column's factor; an age is worked out from the raw value and
    // then brought from seconds to the chosen unit.
    const double v = l.valor(linha, k);
    if (!c.idade)
        return v * c.fator;
    // Ages below 1e-99, negative ones (concentrations above 1) included, are 0.
    const double idade = IdadeAgua1D(v, m.T90);
    return idade < 1e-99 ? 0.0 : idade / unidadeIdade;
}

QString linhaTempo(double tempoMs, double dataInicial)
{
    // For example, 5400000 ms gives 5400 s, 1.5 h and 0.0625 days, and the last column is the
    // start date plus 0.0625.
    const double t = tempoMs / 1000;
    return FormataReal(QStringLiteral("#0.00"), t) + QLatin1Char(',') +
           FormataReal(QStringLiteral("#0.0000"), t / 3600) + QLatin1Char(',') +
           FormataReal(QStringLiteral("#0.000000"), t / 86400) + QLatin1Char(',') +
           FormataReal(QStringLiteral("#0.000000000"), dataInicial + t / 86400);
}

// The text table being gathered: per time (ms), one block per station.
struct TextoEstacoes {
    QString cabecalho = kCabecalhoTempos;
    // The ordered key puts the lines in time order, whatever the order of the stations. A vector
    // may be shorter than `largura` when the later stations lack that time.
    std::map<qint64, std::vector<QString>> linhas;
    std::vector<int> largura; // columns per station, for the blocks left empty

    // A null or absent block becomes as many commas as the station has columns. Each value written
    // carries its own leading comma, so with three columns a gap is ",,," and the stations to its
    // right stay under their headers.
    QStringList texto(double dataInicial) const
    {
        QStringList r{cabecalho};
        for (const auto& [ms, blocos] : linhas) {
            QString l = linhaTempo(static_cast<double>(ms), dataInicial);
            for (std::size_t s = 0; s < largura.size(); ++s)
                l += s < blocos.size() && !blocos[s].isNull() ? blocos[s] : QString(largura[s], QLatin1Char(','));
            r << l;
        }
        return r;
    }
};

} // namespace

double UnidadeIdade1D(int tipo, int opcoes)
{
    if (tipo != 0)
        return 0;
    // With several age options set the shortest unit wins: oeIdadeHoras | oeIdadeDias gives 3600.
    if (opcoes & oeIdadeSegundos)
        return 1;
    if (opcoes & oeIdadeHoras)
        return 3600;
    if (opcoes & oeIdadeDias)
        return 86400;
    return 0;
}

int ExportaResultadoEstacoes(const TModeloExporta1D& m, const QString& arquivo, const TEstacao1DArray& estacoes,
                             bool texto, int opcoes)
{
    const TOpcoesSaida1D o = opcoesSaida(m, opcoes);
    const double unidadeIdade = UnidadeIdade1D(m.tipo, opcoes);
    const TSaidaTransp1D saida = texto ? TSaidaTransp1D::TextoEstacoes : TSaidaTransp1D::TabelaEstacao;
    const TColunasSaida1D colunas = ColunasSaidaTransp1D(saida, o);
    TextoEstacoes t;
    corvane::ClientDataSet tabela;
    if (!texto) {
        // The old file goes before any station is read, and the new table is only saved after the
        // last one, so a table export that raises on the way saves nothing.
        QFile::remove(arquivo);
        tabela.addFieldDef(QStringLiteral("TEMPO"), corvane::FieldType::Double);
        for (const TColunaSaida1D& c : colunas)
            tabela.addFieldDef(c.nome, corvane::FieldType::Double);
        tabela.createDataSet();
        tabela.setLogChanges(false);
    }
    int contador = 1;
    try {
        for (const TEstacao1D& e : estacoes) {
            const QString nome =
                QDir(m.pasta).filePath(NomeArquivoSerieEstacao(kPrefixoEstacoesTransporte1D, e.numero));
            if (!QFileInfo::exists(nome))
                throw corvane::ComponentError(
                    traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo com os resultados da estação não foi encontrado.")));
            corvane::ClientDataSet ds(nome);
            ds.open();
            const int ct = ds.fieldByName(QStringLiteral("TEMPO")).index();
            const TLeitorValores1D leitor(ds, colunas, m.altitude);
            // Taken before `largura` grows, so it is this station's own index in the blocks.
            const std::size_t s = t.largura.size();
            if (texto) {
                t.cabecalho += CabecalhoSaida1D(saida, o, colunas, e.nome);
                t.largura.push_back(static_cast<int>(colunas.size()));
            }
            for (std::size_t i = 0; i < ds.rowCount(); ++i) {
                const double ms = ds.floatAt(i, ct);
                if (!texto) {
                    tabela.append();
                    // The table takes the time in seconds and the reader's raw values; factor and
                    // water age are applied to the text only.
                    tabela.field(0).setAsFloat(ms / 1000);
                    for (std::size_t k = 0; k < colunas.size(); ++k)
                        tabela.field(static_cast<int>(k) + 1).setAsFloat(leitor.valor(i, k));
                    tabela.post();
                    continue;
                }
                // A record without a usable time has no line to go to.
                if (!std::isfinite(ms))
                    continue;
                QString bloco;
                for (std::size_t k = 0; k < colunas.size(); ++k)
                    bloco += QLatin1Char(',') + RealParaTexto(valorEstacao(leitor, i, k, colunas[k], m, unidadeIdade));
                // Times line up by their milliseconds; a time the earlier
                // stations lack gets a line of its own.
                auto& blocos = t.linhas[std::llround(ms)];
                // `s` is the highest index so far, so this only lengthens the vector, and stations
                // skipped in between get null blocks that texto() fills with commas. If one
                // station has two records in the same rounded millisecond, the later one replaces
                // the earlier.
                blocos.resize(s + 1);
                blocos[s] = bloco;
            }
            // Set anew for each station, not added up: files of 10 and then 4 records return 5,
            // and an empty station list returns 1.
            contador = 1 + static_cast<int>(ds.rowCount());
        }
    } catch (...) {
        // Keeps the lines of the stations already read before passing the error on. A missing file
        // or value field raises before the header and `largura` grow, so the failing station adds
        // no columns.
        if (texto)
            gravaLinhas(arquivo, t.texto(m.dataInicial));
        throw;
    }
    if (texto)
        gravaLinhas(arquivo, t.texto(m.dataInicial));
    else
        tabela.saveToFile(arquivo);
    return contador;
}

std::vector<double> TemposExportados1D(const std::vector<double>& tempos, const std::vector<int>& selecionadas)
{
    if (tempos.empty())
        return {};
    // Both ends of the range are rows to export, hence the + 1 for the end iterator: rows 2 to 4
    // give three times. The empty list has returned already, so there is at least one row here.
    const auto [primeiro, ultimo] = FaixaTempos1D(selecionadas, static_cast<int>(tempos.size()));
    return {tempos.begin() + primeiro, tempos.begin() + ultimo + 1};
}

std::unique_ptr<corvane::ClientDataSet> CriaTabelaResultado(const TModeloExporta1D& m, const QString& arquivo,
                                                            bool perfil)
{
    QFile::remove(arquivo);
    auto t = std::make_unique<corvane::ClientDataSet>(arquivo);
    t->addFieldDef(perfil ? QStringLiteral("X") : QStringLiteral("TEMPO"), corvane::FieldType::Double);
    // Asked for without age options, so the table has no water-age column. SECAO comes after the
    // value fields, which keeps them at k + 1 in both the profile and the time table.
    for (const TColunaSaida1D& c : ColunasSaidaTransp1D(TSaidaTransp1D::TabelaResultado, opcoesSaida(m, 0)))
        t->addFieldDef(c.nome, corvane::FieldType::Double);
    if (perfil)
        t->addFieldDef(QStringLiteral("SECAO"), corvane::FieldType::String, 100);
    t->createDataSet();
    t->setLogChanges(false);
    return t;
}

// The reader keeps a reference to `ds`, so the dataset must outlive it. Looking the fields up here
// means that a missing one raises before any row is read; a column marked `semValor` looks up
// nothing.
TLeitorValores1D::TLeitorValores1D(const corvane::ClientDataSet& ds, const TColunasSaida1D& colunas, double altitude)
    : ds_(ds), altitude_(altitude)
{
    for (const TColunaSaida1D& c : colunas) {
        Fonte f{FonteValor1D(c.tipo), {}};
        if (!c.semValor)
            for (TTipoSubstancia p : f.f.parcelas) {
                const QString nome = CampoResultadoTransp1D(p);
                const int i = ds.fieldIndex(nome);
                if (i < 0)
                    throw corvane::ClientDataSetError(QStringLiteral("Campo '%1' não encontrado.").arg(nome));
                f.campos.push_back(i);
            }
        fontes_.push_back(std::move(f));
    }
}

double TLeitorValores1D::valor(std::size_t linha, std::size_t k) const
{
    const Fonte& f = fontes_[k];
    if (f.campos.empty())
        return std::numeric_limits<double>::quiet_NaN();
    // The parts stand in the order of the source's `parcelas`. At most three are read and the
    // unused ones stay 0; a source with more would need a larger array and limit here.
    double partes[3] = {0, 0, 0};
    for (std::size_t p = 0; p < f.campos.size() && p < 3; ++p)
        partes[p] = ds_.floatAt(linha, f.campos[p]);
    return ValorFonte1D(f.f, partes, altitude_);
}

void CopiaConcentracoesSecao(const TLeitorValores1D& fonte, std::size_t linha, corvane::ClientDataSet& tabela)
{
    tabela.append();
    // The reader's column list must match the table's, since fields are found by position. A NaN
    // is skipped, which leaves the field unset in the new record. The record is still being edited
    // on return.
    for (std::size_t k = 0; k < fonte.colunas(); ++k) {
        const double v = fonte.valor(linha, k);
        if (!std::isnan(v))
            tabela.field(static_cast<int>(k) + 1).setAsFloat(v);
    }
}

namespace {

// The sections missing from the files, with their times, for the warning.
QString textoAviso(const std::vector<std::pair<QString, QStringList>>& faltas)
{
    // An empty list gives an empty text, which also clears an earlier warning in the caller's
    // string. Otherwise each section takes a line such as "S1: 0.00, 3600.00".
    if (faltas.empty())
        return QString();
    QString t = traduz(QT_TRANSLATE_NOOP("Corvane",
                                         "As seções abaixo não constam dos arquivos de resultados "
                                         "destes tempos (s); seus valores ficaram em branco:"));
    for (const auto& [secao, tempos] : faltas)
        t += QLatin1Char('\n') + secao + QStringLiteral(": ") + tempos.join(QStringLiteral(", "));
    return t;
}

// Takes seconds, where linhaTempo takes milliseconds, and writes other numbers of decimals; the
// two cannot be swapped.
QString linhaTempoSecoes(double t, double dataInicial)
{
    return FormataReal(QStringLiteral("#0.00"), t) + QLatin1Char(',') +
           FormataReal(QStringLiteral("#0.00000"), t / 3600) + QLatin1Char(',') +
           FormataReal(QStringLiteral("#0.00000"), t / 86400) + QLatin1Char(',') +
           FormataReal(QStringLiteral("#0.000000"), dataInicial + t / 86400);
}

} // namespace

int ExportaSerieSecoes(const TModeloExporta1D& m, const QString& arquivo, const QStringList& secoes,
                       const std::vector<double>& tempos, bool texto, int opcoes, const TPassoExporta1D& passo,
                       QString* aviso)
{
    const TOpcoesSaida1D o = opcoesSaida(m, opcoes);
    const double unidadeIdade = UnidadeIdade1D(m.tipo, opcoes);
    const TSaidaTransp1D saida = texto ? TSaidaTransp1D::TextoSecoes : TSaidaTransp1D::TabelaResultado;
    const TColunasSaida1D colunas = ColunasSaidaTransp1D(saida, o);
    QStringList nomes;
    for (const QString& s : secoes)
        nomes << s.trimmed();
    // One entry per requested section, at the same index as in `nomes`, so the warning follows the
    // order of the request.
    std::vector<std::pair<QString, QStringList>> faltas(static_cast<std::size_t>(nomes.size()));
    for (int s = 0; s < nomes.size(); ++s)
        faltas[static_cast<std::size_t>(s)].first = nomes[s];

    QFile f(arquivo);
    // Declared after the file so that it is destroyed first and flushes while the file still
    // exists. For a table the file is never opened and nothing is written to the stream.
    QTextStream out(&f);
    std::unique_ptr<corvane::ClientDataSet> tabela;
    if (texto) {
        abreTexto(f);
        out.setEncoding(QStringConverter::Utf8);
        QString cabecalho = kCabecalhoTempos;
        for (const QString& s : nomes)
            cabecalho += CabecalhoSaida1D(saida, o, colunas, s);
        out << cabecalho << " \n";
    } else {
        tabela = CriaTabelaResultado(m, arquivo, false);
    }
    const auto e8 = [](double x) { return FormataReal(QStringLiteral("0.00000000E+00"), x); };
    // One comma per column, the same number a section with values writes, so the sections after a
    // missing one keep their places.
    const QString semValores(static_cast<int>(colunas.size()), QLatin1Char(','));
    const QString modelo = traduz(QT_TRANSLATE_NOOP("Corvane", "Recuperando valores da seção %1 no tempo: %2"));
    bool cancelado = false;
    for (double t : tempos) {
        corvane::ClientDataSet ds(QDir(m.pasta).filePath(NomeArquivoResultado(PrefixoResultado::Qualidade1D, t)));
        ds.open();
        const TLeitorValores1D leitor(ds, colunas, m.altitude);
        // The rows by section name: each file read once, whatever its order.
        QHash<QString, std::size_t> linhaDaSecao;
        linhaDaSecao.reserve(static_cast<qsizetype>(ds.rowCount()));
        // Column 0 holds the section name, trimmed like the requested ones so that padding does
        // not hide a match. If a name is repeated in the file, the last row counts.
        for (std::size_t i = 0; i < ds.rowCount(); ++i)
            linhaDaSecao.insert(ds.stringAt(i, 0).trimmed(), i);
        const QString segundos = FormataReal(QStringLiteral("#0.00"), t);
        QString linha = linhaTempoSecoes(t, m.dataInicial);
        for (int s = 0; s < nomes.size() && !cancelado; ++s) {
            // An empty `passo` means no wait window, and then the export cannot be cancelled.
            if (passo && !passo(modelo.arg(nomes[s], segundos))) {
                cancelado = true;
                break;
            }
            const auto it = linhaDaSecao.constFind(nomes[s]);
            if (it == linhaDaSecao.cend()) {
                faltas[static_cast<std::size_t>(s)].second << segundos;
                if (texto) {
                    linha += semValores;
                } else {
                    // A section the file lacks still gets its record, with only the time filled
                    // in, so every time has one record per section.
                    tabela->append();
                    tabela->field(0).setAsFloat(t);
                    tabela->post();
                }
                continue;
            }
            if (!texto) {
                CopiaConcentracoesSecao(leitor, *it, *tabela);
                tabela->field(0).setAsFloat(t);
                tabela->post();
                continue;
            }
            for (std::size_t k = 0; k < colunas.size(); ++k) {
                const double v = leitor.valor(*it, k);
                // The section export keeps negative ages (concentrations above 1).
                linha += QLatin1Char(',') + e8(colunas[k].idade ? IdadeAgua1D(v, m.T90) / unidadeIdade : v);
            }
        }
        // Cancelling drops the text line being built, so the text holds whole times only. Table
        // records already posted stay, even those of the unfinished time.
        if (cancelado)
            break;
        if (texto)
            out << linha << '\n';
    }
    if (tabela)
        tabela->close();
    // Sections found at every time read are dropped, so `aviso` comes out empty when nothing was
    // missing.
    std::erase_if(faltas, [](const auto& x) { return x.second.isEmpty(); });
    if (aviso)
        *aviso = textoAviso(faltas);
    // Counts the times asked for, not those written: a cancelled export returns the same number,
    // and an empty list gives -1.
    return static_cast<int>(tempos.size()) - 1;
}
