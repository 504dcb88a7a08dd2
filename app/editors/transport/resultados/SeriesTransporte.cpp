/*
 * Turns the stored results of a transport run into time series, either as comma-separated text or
 * as rows of a result table. The station export walks the stations' own files side by side, row by
 * row, while the nodal export opens one spatial file per time and picks the chosen nodes from it.
 * In both, a header function and a value function emit the same columns in the same order, each
 * column led by its comma, so a change to one needs the same change in the other. Text goes
 * through a buffered writer that replaces the target only at its final call.
 */
#include "SeriesTransporte.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "Estacoes.h"
#include "SeriesEscrita.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TabelaResultadoTransporte.h"
#include "ValorSubstancia.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// Natural logarithm of 10, which turns std::log into a base-10 logarithm in IdadeAgua.
constexpr double kLn10 = 2.302585;

// Kinds 1 to 10 carry one column per enabled substance item; the other kinds carry a
// concentration, with bed-change columns added for kind 20.
bool qualidade(int k)
{
    return k >= 1 && k <= 10;
}

// True when at least one of the three unit bits is set; the unit bits themselves ask for the age
// column.
bool comIdade(int opcoes)
{
    return (opcoes & (osIdadeSegundos | osIdadeHoras | osIdadeDias)) != 0;
}

// The divisor of the water-age unit chosen by the options.
double unidadeIdade(int opcoes)
{
    // Seconds win over hours when several bits are set, and days are what remains, so the result
    // is meaningful only after comIdade returned true.
    if (opcoes & osIdadeSegundos)
        return 1;
    return (opcoes & osIdadeHoras) ? 3600 : 86400;
}

// Writes magnitudes below the limit as a plain 0, so that tiny remainders do not reach the output
// as numbers with huge negative exponents. A value equal to the limit is kept.
double semResiduo(double x, double limite)
{
    return std::abs(x) < limite ? 0.0 : x;
}

TModelos tipoReconstrucao(int tipoModelo)
{
    if (tipoModelo == 0)
        return TModelos::ModTranspEuleriano;
    return tipoModelo == 20 ? TModelos::TolvikmentoCoesivo : TModelos::ModQualidadeAgua;
}

// The output text file, replaced only once it is complete.
class SaidaTexto {
public:
    // QSaveFile writes to a temporary file, so an export that ends in an exception before fecha()
    // leaves an existing target as it was.
    explicit SaidaTexto(const QString& arquivo) : f_(arquivo)
    {
        if (!f_.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write " + arquivo.toStdString() + ": " + f_.errorString().toStdString());
    }
    void escreve(const QString& s) { buf_ += s.toUtf8(); }
    void fimLinha()
    {
        buf_ += '\n';
        // Flushes once more than 1 MiB has gathered. The test runs only at line ends, so a single
        // line may push the buffer beyond that size.
        if (buf_.size() > (1 << 20)) {
            f_.write(buf_);
            buf_.clear();
        }
    }
    // Must be the last call: without commit() the target is never replaced. QSaveFile remembers
    // earlier write errors, so the unchecked writes above also surface here as a failed commit.
    void fecha()
    {
        f_.write(buf_);
        if (!f_.commit())
            throw std::runtime_error("cannot write " + f_.fileName().toStdString());
    }

private:
    QSaveFile f_;
    QByteArray buf_;
};

QString virgula(const QString& s)
{
    return QLatin1Char(',') + s;
}

// The four time columns of a row, with the masks of the export.
QString colunasTempo(double t, double dataInicial, const char* h, const char* d, const char* data)
{
    // The same instant in seconds, hours, days and as a date number. With t = 5400 the second and
    // third columns hold 1.5 and 0.0625, and the fourth is dataInicial + 0.0625.
    return FormataReal(QStringLiteral("#0.00"), t) + virgula(FormataReal(QString::fromLatin1(h), t / 3600)) +
           virgula(FormataReal(QString::fromLatin1(d), t / 86400)) +
           virgula(FormataReal(QString::fromLatin1(data), dataInicial + t / 86400));
}

// The enabled items' values in one file.
std::vector<TValorSubstancia> valoresItens(const TContextoSeries& c, corvane::ClientDataSet& ds)
{
    std::vector<TValorSubstancia> v;
    // Stops at the shorter of the two lists, since item and substance are paired by index.
    for (std::size_t i = 0; i < static_cast<std::size_t>(c.itens.size()) && i < c.substancias.size(); ++i)
        v.emplace_back(ds, CampoDoCodigo(c.substancias[i]), c.altitude);
    return v;
}

// ---- stations

struct ArquivoEstacao_ {
    // The column readers are built from this ds after it is loaded; C is set for the non-quality
    // kinds, H only for kind 20, and itens only for the quality kinds.
    corvane::ClientDataSet ds;
    std::optional<TColunaLida> tempo, C, H;
    std::vector<TValorSubstancia> itens;
};

QString cabecalhoEstacao(const TContextoSeries& c, const TEstacaoSerie& e, int opcoes)
{
    QString s;
    if (!qualidade(c.tipoModelo)) {
        s += QStringLiteral(",CONC_EST") + e.nome;
        if (c.tipoModelo == 20)
            s += QStringLiteral(",HCORR_EST") + e.nome + QStringLiteral(",DELTAZ_EST_") + e.nome;
        if (comIdade(opcoes))
            s += QStringLiteral(",IDADAGUA_EST_") + e.nome;
        return s;
    }
    // Only the quality kinds strip spaces from the station name; the branch above uses it as it
    // stands.
    QString nome = e.nome;
    nome.remove(QLatin1Char(' '));
    for (const QString& item : c.itens)
        s += virgula(item.trimmed()) + QStringLiteral("_EST_") + nome;
    return s;
}

QString valoresEstacao(const TContextoSeries& c, const ArquivoEstacao_& a, std::size_t r, int opcoes)
{
    QString s;
    if (!qualidade(c.tipoModelo)) {
        const double C = (*a.C)(r);
        s += virgula(RealParaTexto(C));
        if (c.tipoModelo == 20) {
            // The bed-level change is the negated HCORR, so one stored column feeds both output
            // columns.
            const double H = semResiduo((*a.H)(r), 1e-99);
            s += virgula(RealParaTexto(H)) + virgula(RealParaTexto(-H));
        }
        if (comIdade(opcoes)) {
            // A concentration of 1 or more gives an age of zero or below, which is written as 0: C
            // = 10 would yield -T90.
            const double idade = IdadeAgua(C, c.T90) / unidadeIdade(opcoes);
            s += virgula(RealParaTexto(idade < 1e-99 ? 0.0 : idade));
        }
        return s;
    }
    for (const TValorSubstancia& v : a.itens)
        s += virgula(RealParaTexto(semResiduo(v(r), 1e-110)));
    return s;
}

// The file has to be loaded before the columns are looked up in it. Exceptions are left to
// ExportaSerieEstacoes, which turns them into the rebuild question.
void abreEstacao(const TContextoSeries& c, ArquivoEstacao_& a, const QString& arquivo)
{
    a.ds.loadFromFile(arquivo);
    a.ds.setFileName(arquivo);
    a.tempo.emplace(a.ds, QStringLiteral("tempo"));
    if (!qualidade(c.tipoModelo)) {
        a.C.emplace(a.ds, QStringLiteral("Concentracao"));
        if (c.tipoModelo == 20)
            a.H.emplace(a.ds, QStringLiteral("HCORR"));
    } else {
        a.itens = valoresItens(c, a.ds);
    }
}

// ---- nodes

QString cabecalhoNo(const TContextoSeries& c, int no, int opcoes)
{
    const QString n = QString::number(no);
    QString s;
    if (!qualidade(c.tipoModelo)) {
        s += QStringLiteral(",CONCENTRACAO_") + n;
        if (c.tipoModelo == 20)
            s += QStringLiteral(",HCORR_") + n + QStringLiteral(",DELTAZ_") + n;
        if (comIdade(opcoes))
            s += QStringLiteral(",IDADEAGUA_") + n;
        return s;
    }
    // The loop copies each item, so replace() edits the copy and leaves the context's list
    // unchanged.
    for (QString item : c.itens)
        s += QStringLiteral(",Conc_") + item.replace(QLatin1Char(' '), QLatin1Char('_')) + QLatin1Char('_') + n;
    return s;
}

// Looks the columns up on each call because ds is reloaded for every time. The row r is
// zero-based, one less than the node number.
QString valoresNo(const TContextoSeries& c, corvane::ClientDataSet& ds, std::size_t r, int opcoes)
{
    const QString mascara = QStringLiteral("0.00000000E+00");
    QString s;
    if (!qualidade(c.tipoModelo)) {
        const double C = TColunaLida(ds, QStringLiteral("CONCENTRACAO"))(r);
        s += virgula(FormataReal(mascara, C));
        if (c.tipoModelo == 20) {
            const double H = semResiduo(TColunaLida(ds, QStringLiteral("HCORR"))(r), 1e-99);
            s += virgula(FormataReal(mascara, H)) + virgula(FormataReal(mascara, -H));
        }
        if (comIdade(opcoes))
            s += virgula(RealParaTexto(IdadeAgua(C, c.T90) / unidadeIdade(opcoes)));
        return s;
    }
    for (const TValorSubstancia& v : valoresItens(c, ds))
        s += virgula(RealParaTexto(semResiduo(v(r), 1e-110)));
    return s;
}

// The value columns of every node a time lacks: empty fields.
QString vazioNo(const TContextoSeries& c, int opcoes)
{
    // One comma per column of cabecalhoNo, as each column starts with its comma. Kind 20 with
    // water age gives 3 + 1 = 4 commas, that is, four empty fields.
    int n = qualidade(c.tipoModelo) ? static_cast<int>(c.itens.size()) : (c.tipoModelo == 20 ? 3 : 1);
    if (!qualidade(c.tipoModelo) && comIdade(opcoes))
        ++n;
    return QString(n, QLatin1Char(','));
}

void copiaLinha(corvane::ClientDataSet& t, std::size_t de, double tempo)
{
    // The row count before the append is the index of the new row. Appending at the end keeps the
    // indices of earlier rows valid, which ExportaSerieNodal relies on.
    const std::size_t para = t.rowCount();
    t.appendRows(1);
    for (int k = 0; k < t.fieldCount(); ++k)
        t.setValueAt(para, k, t.valueAt(de, k));
    // Overwrites the copied time, so the repeated values stand under the time that could not be
    // read.
    t.setFloatAt(para, t.fieldIndex(QStringLiteral("TEMPO")), tempo);
}

} // namespace

QString ArquivoEstacao(const QString& pasta, int numero)
{
    return QDir(pasta).filePath(NomeArquivoSerieEstacao(kPrefixoEstacoesTransporte, numero));
}

double IdadeAgua(double C, double T90)
{
    // With C = 0.01 and T90 = 3600 this gives 2 * 3600 = 7200 s. A concentration of zero or less
    // has no logarithm and gets 3 * T90, the same age as C = 0.001.
    return C > 0 ? -std::log(C) * T90 / kLn10 : 3 * T90;
}

std::vector<double> TemposSelecionados(const std::vector<double>& todos, int primeiro, int numSelecionados)
{
    if (numSelecionados < 2 || primeiro < 0)
        return todos;
    std::vector<double> t;
    // The selection is taken as one contiguous block and cut at the end of the list: of 5 times,
    // first row 3 with 4 rows selected gives the times at 3 and 4.
    for (int k = primeiro; k < primeiro + numSelecionados && k < static_cast<int>(todos.size()); ++k)
        t.push_back(todos[static_cast<std::size_t>(k)]);
    return t;
}

int ExportaSerieEstacoes(const TContextoSeries& c, const QString& arquivo, const std::vector<TEstacaoSerie>& estacoes,
                         bool texto, int opcoes)
{
    // Checks every station before the output is opened, so a missing file cannot leave a partly
    // built export behind.
    for (const TEstacaoSerie& e : estacoes)
        if (!QFile::exists(ArquivoEstacao(c.pasta, e.numero)))
            throw std::runtime_error(QString::fromUtf8(textos_series_transporte::kEstacaoFalta).toStdString());
    if (estacoes.empty())
        return 0;
    std::unique_ptr<SaidaTexto> saida;
    corvane::ClientDataSet tabela;
    QString cabecalho;
    if (texto) {
        saida = std::make_unique<SaidaTexto>(arquivo);
        cabecalho = series::palavrasTempo();
    } else {
        CriaTabelaResultado(c.tipoModelo, arquivo, false, tabela);
    }
    // Each entry lives on the heap, so its ds keeps its address while the vector grows; the column
    // readers were built from that ds.
    std::vector<std::unique_ptr<ArquivoEstacao_>> arquivos;
    for (const TEstacaoSerie& e : estacoes) {
        auto a = std::make_unique<ArquivoEstacao_>();
        try {
            abreEstacao(c, *a, ArquivoEstacao(c.pasta, e.numero));
        } catch (const std::exception&) {
            // The rebuild runs only if the user agrees and a routine is set. The export ends in
            // either case, so the rebuilt file is read only by a new export.
            if (c.pergunta && c.pergunta(QString::fromUtf8(textos_series_transporte::kReconstroi)) && c.reconstroi)
                c.reconstroi(tipoReconstrucao(c.tipoModelo), c.mt2id, e.numero);
            throw corvane::EAbort();
        }
        if (texto)
            cabecalho += cabecalhoEstacao(c, e, opcoes);
        arquivos.push_back(std::move(a));
    }
    // The first station sets the number of rows and the time columns of the text. Longer files are
    // cut there: with 10 rows in the first, a station with 12 loses its last two.
    const std::size_t linhas = arquivos[0]->ds.rowCount();
    if (texto) {
        saida->escreve(cabecalho);
        saida->fimLinha();
    }
    for (std::size_t r = 0; r < linhas; ++r) {
        // The station files hold time in thousandths of the unit written here, so 5400000 becomes
        // 5400 s.
        const double t = (*arquivos[0]->tempo)(r) / 1000;
        if (texto)
            saida->escreve(colunasTempo(t, c.dataInicial, "#0.0000", "#0.000000", "#0.000000000"));
        for (const auto& a : arquivos) {
            // An empty file has no last row to repeat, and the unsigned rowCount() - 1 below would
            // wrap around.
            if (a->ds.rowCount() == 0)
                continue;
            // A shorter file repeats its last row.
            const std::size_t ra = std::min(r, a->ds.rowCount() - 1);
            if (texto) {
                saida->escreve(valoresEstacao(c, *a, ra, opcoes));
            } else {
                a->ds.setRecordIndex(static_cast<int>(ra));
                AdicionaLinhaResultado(c.tipoModelo, a->ds, c.altitude, tabela);
                // Sets TEMPO in seconds before post() stores the row. Each station uses the time
                // of its own row here, not that of the first station.
                tabela.fieldByName(QStringLiteral("TEMPO")).setAsFloat((*a->tempo)(ra) / 1000);
                tabela.post();
            }
        }
        if (texto)
            saida->fimLinha();
    }
    if (texto)
        saida->fecha();
    else
        tabela.close();
    return static_cast<int>(linhas);
}

int ExportaSerieNodal(const TContextoSeries& c, const QString& arquivo, const std::vector<int>& nos, bool texto,
                      int opcoes)
{
    TCursorEspera ampulheta;
    std::unique_ptr<SaidaTexto> saida;
    corvane::ClientDataSet tabela;
    if (texto) {
        saida = std::make_unique<SaidaTexto>(arquivo);
        QString cab = series::palavrasTempo();
        for (const int n : nos)
            cab += cabecalhoNo(c, n, opcoes);
        saida->escreve(cab);
        saida->fimLinha();
    } else {
        CriaTabelaResultado(c.tipoModelo, arquivo, false, tabela);
    }
    // Fixed before the loop, so neither unreadable times nor a cancel change it; an empty list of
    // times gives -1.
    const int resultado = static_cast<int>(c.tempos.size()) - 1;
    // One step per node and time. The error path below makes up skipped steps to keep to this
    // total.
    if (c.abreAguarde)
        c.abreAguarde(static_cast<int>(nos.size() * c.tempos.size()));
    const auto passo = [&c](int n, double t) {
        if (c.passo)
            c.passo(Format(QString::fromUtf8(textos_series_transporte::kRecuperandoNo), {n, RealParaTexto(t)}));
    };
    // Starts as empty fields, so a failure at the very first time still yields a line with the
    // right number of columns.
    std::vector<QString> anteriores(nos.size(), vazioNo(c, opcoes)); // text of each node at the previous time
    std::vector<std::size_t> linhasAnteriores;                       // table rows of the previous time
    bool cancelado = false;
    corvane::ClientDataSet ds;
    for (const double t : c.tempos) {
        const QString nome = QDir(c.pasta).filePath(NomeArquivoResultado(QStringLiteral("CON"), t));
        std::vector<QString> linha(nos.size());
        std::vector<std::size_t> linhasTabela;
        std::size_t feitos = 0; // nodes the wait window advanced for
        try {
            ds.loadFromFile(nome);
            for (std::size_t k = 0; k < nos.size(); ++k) {
                passo(nos[k], t);
                ++feitos;
                const int n = nos[k];
                // Node numbers start at 1 and node n is row n - 1. The exception is caught below,
                // so one node outside the file makes the whole time fall back to the previous
                // values, including nodes already read.
                if (n < 1 || static_cast<std::size_t>(n) > ds.rowCount())
                    throw std::out_of_range(
                        Format(QStringLiteral("%s: node %d is not in the file"), {nome, n}).toStdString());
                const std::size_t r = static_cast<std::size_t>(n - 1);
                if (texto) {
                    linha[k] = valoresNo(c, ds, r, opcoes);
                } else {
                    ds.setRecordIndex(static_cast<int>(r));
                    AdicionaLinhaResultado(c.tipoModelo, ds, c.altitude, tabela);
                    tabela.fieldByName(QStringLiteral("TEMPO")).setAsFloat(t);
                    tabela.post();
                    linhasTabela.push_back(tabela.rowCount() - 1);
                }
                if (c.cancelado && c.cancelado()) {
                    cancelado = true;
                    break;
                }
            }
        } catch (const std::exception& x) {
            // Advances the wait window for the nodes not reached: if the third of five nodes
            // fails, feitos is 3 and two steps follow.
            for (std::size_t k = feitos; k < nos.size(); ++k)
                passo(nos[k], t);
            if (c.erro)
                c.erro(Format(QString::fromUtf8(textos_series_transporte::kTempoAnterior), {nome}));
            if (c.log)
                c.log(QString::fromUtf8(x.what()));
            // The previous time's values stand for this one.
            linha = anteriores;
            if (!texto) {
                // Drops the rows this time had already added, which are the last ones in the
                // table: with 12 rows, 2 of them new, rows 10 and 11 go. The indices in
                // linhasAnteriores lie before them and stay valid.
                tabela.deleteRows(tabela.rowCount() - linhasTabela.size(), linhasTabela.size());
                linhasTabela.clear();
                for (const std::size_t de : linhasAnteriores) {
                    copiaLinha(tabela, de, t);
                    linhasTabela.push_back(tabela.rowCount() - 1);
                }
            }
        }
        // Leaves before the text line is written, so a cancelled time adds no partial line, while
        // the lines of earlier times are still committed below.
        if (cancelado)
            break;
        if (texto) {
            QString s = colunasTempo(t, c.dataInicial, "#0.00000", "#0.00000", "#0.000000");
            for (const QString& v : linha)
                s += v;
            saida->escreve(s);
            saida->fimLinha();
        }
        // Repeated values become the previous ones in turn, so several unreadable times in a row
        // all carry the last readable time's values.
        anteriores = std::move(linha);
        linhasAnteriores = std::move(linhasTabela);
    }
    if (texto)
        saida->fecha();
    else
        tabela.close();
    if (c.fechaAguarde)
        c.fechaAguarde();
    return resultado;
}
