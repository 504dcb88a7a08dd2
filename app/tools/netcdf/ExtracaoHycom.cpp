/*
 * Extracts variables of an ocean model over a box and a period into one text table that grows by
 * columns. Execucao::run first plans each variable's datasets and time windows, then calls
 * variavel for one variable after another, which splits the work into requests that pedido reads
 * and writes. The first variable writes the times and coordinates; each later one copies the file
 * aside and rewrites it with its own columns added to every line. This joins by position, so all
 * variables must run through steps, rows and columns in the same order.
 */
#include "ExtracaoHycom.h"

#include "CatalogoHycom.h"
#include "DataPrograma.h"
#include "FormatoValor.h"
#include "NetcdfAccess.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "LLtoUTM.h"
#include "u_str.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <optional>

namespace corvane::netcdf {

namespace {

// Counts the first try as well, so a read is repeated at most six times.
constexpr int kTentativas = 7;

// One year's dataset of a variable and the steps of its time axis in the period.
struct Trecho {
    int ano = 0;
    std::vector<QDateTime> tempos;
    // `ultimo` is inclusive. The starting pair 0 and -1 makes passos() zero, so an unfilled window
    // counts as empty.
    int primeiro = 0, ultimo = -1; // indexes into tempos
    int passos() const { return ultimo - primeiro + 1; }
};

// First index and number of rows, columns and depths.
struct Janela {
    int r0, nr, c0, nc, d0, nd;
};

// The steps of `times` from `from` (inclusive) to `to` (exclusive).
void recorta(Trecho& t, const QDateTime& from, const QDateTime& to)
{
    // The binary search needs the times in ascending order. For steps at 0, 3 and 6 h and a window
    // from 3 to 6 h, both indexes are 1: one step. When no step fits, `first` equals `end` and
    // `ultimo` ends up one below `primeiro`.
    const auto first = std::lower_bound(t.tempos.begin(), t.tempos.end(), from);
    const auto end = std::lower_bound(t.tempos.begin(), t.tempos.end(), to);
    t.primeiro = static_cast<int>(first - t.tempos.begin());
    t.ultimo = static_cast<int>(end - t.tempos.begin()) - 1;
}

// The period cut by calendar year (once for a dataset not published by year),
// each year with its time window.
std::vector<Trecho> trechos(int entry, const PedidoHycom& p, const QString& sub)
{
    const EntradaHycom& e = entradaHycom(entry);
    const QDateTime from(p.inicial, QTime(0, 0), Qt::UTC);
    // recorta leaves the upper bound out, so midnight after the last day brings in the whole of
    // that day.
    const QDateTime to(p.final.addDays(1), QTime(0, 0), Qt::UTC);
    std::vector<Trecho> out;
    // Both bounds are 0 for a dataset not split by year, which makes the loop run exactly once;
    // the year is then taken from the start date.
    const int y0 = e.porAno ? p.inicial.year() : 0, y1 = e.porAno ? p.final.year() : 0;
    for (int y = y0; y <= y1; ++y) {
        NcDataset ds;
        ds.open(enderecoHycom(entry, e.porAno ? y : p.inicial.year(), sub));
        Trecho t;
        t.ano = e.porAno ? y : p.inicial.year();
        t.tempos = LeEixoTempoNetcdf(ds);
        // Each year is clipped to run from 1 January to the next, so a midnight step present in
        // two yearly datasets is taken once, from the later year.
        if (e.porAno)
            recorta(t, std::max(from, QDateTime(QDate(y, 1, 1), QTime(0, 0), Qt::UTC)),
                    std::min(to, QDateTime(QDate(y + 1, 1, 1), QTime(0, 0), Qt::UTC)));
        else
            recorta(t, from, to);
        out.push_back(std::move(t));
    }
    return out;
}

int pedidosDe(const std::vector<Trecho>& ts, int porPedido)
{
    int n = 0;
    for (const Trecho& t : ts)
        if (t.passos() > 0)
            n += (t.passos() + porPedido - 1) / porPedido;
    return n;
}

QString textoData(const QDateTime& t)
{
    return TextoDataPrograma(t, false);
}

// Restores the output from the copy made before the variable (when there is one).
struct Saida {
    QString arquivo, auxiliar;
    // Set only after a copy has been made. Without one, restaura leaves the output alone, as while
    // the first variable is written.
    bool temCopia = false;

    void restaura() const
    {
        if (!temCopia)
            return;
        // QFile::copy does not overwrite, so the damaged output has to go first.
        QFile::remove(arquivo);
        QFile::copy(auxiliar, arquivo);
    }
    ~Saida()
    {
        // Runs on normal return and when an exception leaves run, so the auxiliary file does not
        // stay behind.
        if (!auxiliar.isEmpty())
            QFile::remove(auxiliar);
    }
};

QFile& abreOuFalha(QFile& f, QIODevice::OpenMode mode)
{
    if (!f.open(mode))
        throw ComponentError(QString("Não foi possível criar o arquivo %1.").arg(f.fileName()));
    return f;
}

class Execucao {
public:
    // The three arguments are kept as references and must outlive the object. The box limits may
    // come in either order and are inclusive, hence the + 1 in each count.
    Execucao(const LeitorHycom& d, const PedidoHycom& p, const AcompanhamentoHycom& a) : d_(d), p_(p), a_(a)
    {
        w_.r0 = std::min(p.latitude1, p.latitude2);
        w_.nr = std::abs(p.latitude1 - p.latitude2) + 1;
        w_.c0 = std::min(p.longitude1, p.longitude2);
        w_.nc = std::abs(p.longitude1 - p.longitude2) + 1;
        w_.d0 = std::min(p.profundidade1, p.profundidade2);
        w_.nd = std::abs(p.profundidade1 - p.profundidade2) + 1;
    }

    void run();

private:
    void prefixosDosPontos();
    void variavel(size_t k, const std::vector<Trecho>& ts, Saida& saida);
    bool pedido(size_t k, const NcDataset& ds, int var, const Trecho& t, int first, int steps, QFile& out, QFile* aux);

    const LeitorHycom& d_;
    const PedidoHycom& p_;
    const AcompanhamentoHycom& a_;
    Janela w_{};
    std::vector<QByteArray> pontos_; // "\tnorthing\teasting\tzone" of each row and column
    // Set by variavel for each dataset it opens and read by pedido, as is `ausentes_`.
    double scale_ = 1, offset_ = 0;
    std::vector<double> ausentes_; // missing_value, _FillValue: no data
    std::vector<double> buffer_;
};

// Coordinates do not change with time, so each prefix is made once and reused for every step. The
// order, row by row, is the point index `pt` in pedido. A box outside the grid throws through
// at().
void Execucao::prefixosDosPontos()
{
    const std::vector<double>& lat = d_.latitudes();
    const std::vector<double>& lon = d_.longitudes();
    for (int r = 0; r < w_.nr; ++r)
        for (int c = 0; c < w_.nc; ++c) {
            double north = 0, east = 0;
            char zone[5] = {};
            LLtoUTM(lat.at(static_cast<size_t>(w_.r0 + r)), lon.at(static_cast<size_t>(w_.c0 + c)), &north, &east,
                    zone);
            pontos_.push_back(("\t" + FormatFloat("#0.0000", north) + "\t" + FormatFloat("#0.0000", east) + "\t" +
                               QString::fromLatin1(zone))
                                  .toUtf8());
        }
}

void Execucao::run()
{
    const int entry = d_.entrada();
    // Every variable's years and time windows, before anything is written.
    std::vector<std::vector<Trecho>> porVariavel;
    int total = 0;
    for (const VariavelHycom& v : p_.variaveis) {
        // Opens each dataset once just for its time axis. A variable without steps in the period
        // thus stops the run while an existing output file is still untouched.
        porVariavel.push_back(trechos(entry, p_, subDatasetHycom(entry, v.descricao)));
        int steps = 0;
        for (const Trecho& t : porVariavel.back())
            steps += std::max(0, t.passos());
        if (steps == 0)
            throw ComponentError("Não há dados no período escolhido.");
        // 1LL makes the product 64 bits wide. A variable of rank 3 has no depth, so the depth
        // range does not count for it.
        const long long cells = 1LL * w_.nr * w_.nc * (v.rank > 3 ? w_.nd : 1);
        total += pedidosDe(porVariavel.back(), passosPorPedido(cells));
    }
    if (a_.inicio)
        a_.inicio(total);
    prefixosDosPontos();

    Saida saida;
    saida.arquivo = p_.arquivo;
    const QString folder = p_.rascunho.isEmpty() ? QFileInfo(p_.arquivo).absolutePath() : p_.rascunho;
    // The prefix keeps the two names apart when both files share a folder: "a.txt" gets
    // "AUXa.txt".
    saida.auxiliar = ConcatPath(folder, "AUX" + QFileInfo(p_.arquivo).fileName());
    {
        QFile out(p_.arquivo);
        abreOuFalha(out, QIODevice::WriteOnly | QIODevice::Truncate);
        out.write((cabecalhoHycom(p_, d_.profundidades()) + "\n").toUtf8());
    }
    // After a cancel each later variable still reads its first request, so
    // that the lines kept carry every column.
    for (size_t k = 0; k < p_.variaveis.size(); ++k)
        variavel(k, porVariavel[k], saida);
}

void Execucao::variavel(size_t k, const std::vector<Trecho>& ts, Saida& saida)
{
    const VariavelHycom& v = p_.variaveis[k];
    std::optional<QFile> aux;
    // From the second variable on, the lines written so far are the input, while the output itself
    // is emptied and written again.
    if (k > 0) {
        // A leftover auxiliary file would make the copy fail, since QFile::copy refuses an
        // existing target.
        QFile::remove(saida.auxiliar);
        if (!QFile::copy(saida.arquivo, saida.auxiliar))
            throw ComponentError(QString("Não foi possível criar o arquivo %1.").arg(saida.auxiliar));
        saida.temCopia = true;
        aux.emplace(saida.auxiliar);
        abreOuFalha(*aux, QIODevice::ReadOnly);
    }
    QFile out(saida.arquivo);
    abreOuFalha(out, QIODevice::WriteOnly | QIODevice::Truncate);
    // Taking the header off here leaves the copy at its first data line, where pedido starts
    // joining. The header already names the columns of all variables, so it passes unchanged.
    if (aux)
        out.write(aux->readLine());
    else
        out.write((cabecalhoHycom(p_, d_.profundidades()) + "\n").toUtf8());

    const QString sub = subDatasetHycom(d_.entrada(), v.descricao);
    const long long cells = 1LL * w_.nr * w_.nc * (v.rank > 3 ? w_.nd : 1);
    // Must be the same calculation as in run, or the total given to `inicio` would not match the
    // requests made.
    const int porPedido = passosPorPedido(cells);
    bool more = true;
    for (size_t s = 0; s < ts.size() && more; ++s) {
        const Trecho& t = ts[s];
        if (t.passos() <= 0)
            continue;
        NcDataset ds;
        ds.open(enderecoHycom(d_.entrada(), t.ano, sub));
        const int var = ds.variableId(v.nome);
        if (var < 0)
            throw ComponentError(textoFalhaAbertura(ds.path()));
        // Read again for each year's dataset, since packing may differ between them. Without the
        // attributes, 1 and 0 leave the values as they are.
        scale_ = ds.doubleAttribute(var, "scale_factor").value_or(1.0);
        offset_ = ds.doubleAttribute(var, "add_offset").value_or(0.0);
        ausentes_ = ds.fillValues(var);
        for (int first = t.primeiro; first <= t.ultimo && more; first += porPedido) {
            const int steps = std::min(porPedido, t.ultimo - first + 1);
            try {
                more = pedido(k, ds, var, t, first, steps, out, aux ? &*aux : nullptr);
            } catch (...) {
                // Both files are closed before the output is removed and copied back. The user is
                // left with the columns of the variables finished earlier, and the error goes on
                // to the caller.
                out.close();
                if (aux)
                    aux->close();
                saida.restaura();
                throw;
            }
            if (a_.avanca)
                a_.avanca();
            // Asked after the request has been written, so each variable that is started writes at
            // least one request. Clearing `more` ends the loop over the years too.
            if (a_.cancelado && a_.cancelado())
                more = false;
        }
    }
}

// Reads one request and writes its lines; false when the copy being joined
// has no more lines.
bool Execucao::pedido(size_t k, const NcDataset& ds, int var, const Trecho& t, int first, int steps, QFile& out,
                      QFile* aux)
{
    const VariavelHycom& v = p_.variaveis[k];
    const bool depth = v.rank > 3;
    // Time is the first dimension and latitude and longitude are the last two, whatever the rank.
    // With rank 4 the depth sits at index 1; for rank 3 that index is already the latitude.
    std::vector<size_t> start(static_cast<size_t>(v.rank), 0), count(static_cast<size_t>(v.rank), 1);
    const size_t n = static_cast<size_t>(v.rank);
    start[0] = static_cast<size_t>(first);
    count[0] = static_cast<size_t>(steps);
    start[n - 2] = static_cast<size_t>(w_.r0);
    count[n - 2] = static_cast<size_t>(w_.nr);
    start[n - 1] = static_cast<size_t>(w_.c0);
    count[n - 1] = static_cast<size_t>(w_.nc);
    if (depth) {
        start[1] = static_cast<size_t>(w_.d0);
        count[1] = static_cast<size_t>(w_.nd);
    }
    size_t size = 1;
    for (size_t c : count)
        size *= c;
    try {
        // The buffer is a member, so its memory is reused from one request to the next. A box too
        // large for memory becomes a message the user can act on.
        buffer_.resize(size);
    } catch (const std::bad_alloc&) {
        throw ComponentError("Selecione um volume de dados menor");
    }
    // Repeats the same read at once, without a pause. Each failure goes to the log, and the last
    // one is thrown with the same text.
    for (int attempt = 1;; ++attempt) {
        const int ret = netcdfApi()->nc_get_vara_double(ds.id(), var, start.data(), count.data(), buffer_.data());
        if (ret == NC_NOERR)
            break;
        const QString text =
            QString(
                "Erro ao buscar valores - Data Inicial: %1 - Data Final: %2 - indDtIniSub = %3 - indDtFimSub = %4 "
                "- Size = %5 - ret = %6 - nomeVar = %7")
                .arg(textoData(t.tempos[static_cast<size_t>(first)]),
                     textoData(t.tempos[static_cast<size_t>(first + steps - 1)]))
                .arg(first)
                .arg(first + steps - 1)
                .arg(size)
                .arg(ret)
                .arg(v.nome);
        if (a_.log)
            a_.log(text);
        if (attempt == kTentativas)
            throw ComponentError(text);
    }
    // Missing values are compared before scaling, because the attributes hold packed values that a
    // scaled number would no longer equal. NaN equals nothing and needs its own test. With scale
    // 0.001 and offset 20, a raw 1500 becomes 21.5.
    for (double& x : buffer_)
        x = std::isnan(x) || std::find(ausentes_.begin(), ausentes_.end(), x) != ausentes_.end() ? kValorAusente
                                                                                                 : x * scale_ + offset_;

    const int nd = depth ? w_.nd : 1;
    const QChar decimal = FormatSettings().DecimalSeparator;
    const size_t points = static_cast<size_t>(w_.nr) * static_cast<size_t>(w_.nc);
    QByteArray lines;
    for (int s = 0; s < steps; ++s) {
        QByteArray times;
        // Only the first variable writes the two times; later ones find them in the copied line.
        // With fuso -3 a step at 12:00 is shown as 12:00 and 09:00.
        if (!aux) {
            const QDateTime& at = t.tempos[static_cast<size_t>(first + s)];
            times = (textoInstante(at) + "\t" + textoInstante(at.addSecs(3600LL * p_.fuso))).toUtf8();
        }
        for (size_t pt = 0; pt < points; ++pt) {
            if (aux) {
                QByteArray line = aux->readLine();
                // The copy runs out when an earlier variable was cancelled and so wrote fewer
                // steps. The lines joined so far are kept, and false tells variavel to stop
                // reading.
                if (line.isEmpty()) {
                    out.write(lines);
                    return false;
                }
                // The newline is taken off so that the new columns land on the same line; it is
                // put back after them.
                if (line.endsWith('\n'))
                    line.chop(1);
                lines += line;
            } else {
                lines += times;
                lines += pontos_[pt];
            }
            for (int d = 0; d < nd; ++d) {
                // The values lie by step, then depth, then point. With nd 2 and 6 points, step 1,
                // depth 1 and point 2 are at (1 * 2 + 1) * 6 + 2 = 20.
                const size_t at =
                    (static_cast<size_t>(s) * static_cast<size_t>(nd) + static_cast<size_t>(d)) * points + pt;
                lines += '\t';
                acrescentaValor(lines, buffer_[at], decimal);
            }
            lines += '\n';
        }
    }
    // A request reaches the file as one block, after its read has succeeded.
    out.write(lines);
    return true;
}

} // namespace

QString verificaPeriodoHycom(int entry, const QDate& inicial, const QDate& final, const QDateTime& ultimoTempo)
{
    if (final < inicial)
        return "A data inicial deve ser menor que a data final";
    const EntradaHycom& e = entradaHycom(entry);
    // An entry with an open end takes its last day from the time axis. If that is invalid too, the
    // period is refused.
    const QDate last = e.fim.isValid() ? e.fim : ultimoTempo.date();
    if (inicial < e.inicio || !last.isValid() || final > last)
        return "Data Inicial ou final fora do intervalo do arquivo selecionado.";
    return {};
}

int passosPorPedido(long long cells)
{
    // Aims at about 1200 values per request: 1 cell gives 1201 steps, 100 cells give 13, 5000 give
    // 1. The + 1 guarantees that the request loop advances, and max prevents a division by zero.
    return static_cast<int>(1200 / std::max(1LL, cells)) + 1;
}

QString cabecalhoHycom(const PedidoHycom& p, const std::vector<double>& profundidades)
{
    QString h = "         Tempo(GMT+0)        \t" +
                (p.fuso > 0 ? QString("Tempo(GMT+%1)").arg(p.fuso) : QString("Tempo(GMT-%1)").arg(std::abs(p.fuso))) +
                "       \t  UTM Norte  \t   UTM Sul   \t  UTM   ";
    const int d0 = std::min(p.profundidade1, p.profundidade2), d1 = std::max(p.profundidade1, p.profundidade2);
    for (const VariavelHycom& v : p.variaveis) {
        if (v.rank < 4) {
            h += "\t" + v.nome;
            continue;
        }
        // Goes from the lower to the higher depth index, the order in which pedido writes the
        // values, so names and columns line up. An index beyond the known depths is shown as the
        // bare number.
        for (int d = d0; d <= d1; ++d)
            h += "\t" + v.nome + "_" +
                 (d < static_cast<int>(profundidades.size())
                      ? textoCoordenada("%8.1f", profundidades[static_cast<size_t>(d)])
                      : QString::number(d));
    }
    return h;
}

void extraiHycom(const LeitorHycom& descricao, const PedidoHycom& pedido, const AcompanhamentoHycom& acompanha)
{
    // The temporary lives until run returns, so the references it holds to the three arguments
    // stay valid throughout.
    Execucao(descricao, pedido, acompanha).run();
}

} // namespace corvane::netcdf
