/*
 * Turns a stored dataset into delimited text with fixed-width numbers, and holds the naming,
 * command-line and file-filter rules that go with it. ConverteResultadoParaTexto loads the
 * dataset, chooses how each column is written and hands the rows to Rodadas, which cuts them into
 * blocks and has escreveLinhas format these on the thread pool. The calling thread alone works out
 * the row numbering and writes finished blocks, in row order, through ArquivoTexto. Pool threads
 * only read the shared dataset and FormaLinhas, and each block has its own text buffer. The target
 * is replaced only by conclui, so an exception before it leaves an earlier file untouched.
 */
#include "ResultadoParaTexto.h"

#include "ClientDataSet.h"
#include "ClientDataSetTable.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "PadraoNumerico.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cstring>
#include <exception>

namespace corvane::convert {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// How one column of the file is written.
enum class Escrita { Real, RealMilesimos, RealCentesimosDeMilesimo, Inteiro, Texto };

Escrita escritaDe(const FieldDef& d)
{
    const QString nome = d.name.toUpper();
    switch (d.type) {
    case FieldType::Double:
        return nome == QLatin1String("TEMPO") ? Escrita::RealMilesimos : Escrita::Real;
    case FieldType::Integer:
        if (nome == QLatin1String("TEMPO"))
            return Escrita::RealMilesimos;
        if (nome == QLatin1String("NIVEL") || nome == QLatin1String("PLANO"))
            return Escrita::RealCentesimosDeMilesimo;
        return Escrita::Inteiro;
    default:
        return Escrita::Texto;
    }
}

// The text file written block by block into a file that replaces the
// target only when complete.
class ArquivoTexto {
public:
    // Opened without QIODevice::Text, so the CR LF pairs supplied by the callers are not
    // translated again.
    explicit ArquivoTexto(const QString& arquivo) : f_(arquivo)
    {
        if (!f_.open(QIODevice::WriteOnly))
            throw ComponentError(f_.errorString());
    }
    void grava(const std::string& texto)
    {
        if (f_.write(texto.data(), static_cast<qint64>(texto.size())) < 0)
            throw ComponentError(f_.errorString());
    }
    // Must come last: if the object is destroyed without it, QSaveFile discards what was written.
    void conclui()
    {
        if (!f_.commit())
            throw ComponentError(f_.errorString());
    }

private:
    QSaveFile f_;
};

// How the rows of a result file are written: the columns, the patterns and
// the PONTO and NO numbering.
struct FormaLinhas {
    // A reference: the dataset must outlive this object and stay unchanged while pool threads read
    // it.
    const ClientDataSet& ds;
    // One entry per field in field order; the index doubles as the stored column's number.
    std::vector<Escrita> escritas;
    PadraoNumerico real, inteiro;
    std::string sep;
    int colNivel; // NIVEL or PLANO, -1 without PONTO
    bool no;
};

// PONTO counts the rows at the first row's level; NO counts on from 1 and
// starts again at 1 on every row of another level.
struct Numeracao {
    int ponto = 0, no = 1;
    // Runs once per row before the row is written; `no` is raised after it. Levels 5, 5, 7, 5 give
    // the PONTO/NO pairs 1/1, 2/2, 2/1, 3/2. Without PONTO both arguments are false and NO simply
    // runs on.
    void avanca(bool mesmoNivel, bool comPonto)
    {
        if (mesmoNivel)
            ++ponto;
        if (comPonto && !mesmoNivel)
            no = 1;
    }
};

// A number of a stored column: an empty value reads as 0, as the
// dataset's readers give it.
inline double real(const CdsColumn& c, std::size_t r)
{
    const double v = c.doubles[r];
    return v == kEmptyDouble ? 0.0 : v;
}
inline int inteiro(const CdsColumn& c, std::size_t r)
{
    const std::int32_t v = c.ints[r];
    return v == kEmptyInteger ? 0 : v;
}

// Grows `texto` so that `n` bytes and one more row fit.
char* espaco(std::string& texto, std::size_t n, std::size_t linha)
{
    // Doubling keeps reallocations rare in a long block. The resize may move the buffer, so a
    // pointer obtained earlier must be replaced by the returned one.
    if (texto.size() < n + linha)
        texto.resize(std::max(2 * texto.size(), n + linha + (1 << 16)));
    return texto.data() + n;
}

// Rows [inicio, fim) appended to `texto` starting from the numbering `n`
// the rows before them left.
void escreveLinhas(const FormaLinhas& fl, std::size_t inicio, std::size_t fim, Numeracao n, double nivelInicial,
                   std::string& texto)
{
    const bool ponto = fl.colNivel >= 0;
    const ClientDataSet& ds = fl.ds;
    std::vector<const CdsColumn*> colunas;
    for (std::size_t c = 0; c < fl.escritas.size(); ++c)
        colunas.push_back(&ds.storedColumn(static_cast<int>(c)));
    // The most bytes a row takes: every value at its longest.
    const std::size_t linha =
        (fl.escritas.size() + 2) * (std::max(fl.real.maximo(), fl.inteiro.maximo()) + fl.sep.size()) + 2;
    // From here the string's size includes spare room and `tamanho` counts the bytes really
    // written. As an example for `linha`, 3 fields, a longest number of 20 bytes and a one-byte
    // separator give (3 + 2) * 21 + 2 = 107: two more columns for PONTO and NO, two bytes for CR
    // LF.
    std::size_t tamanho = texto.size();
    for (std::size_t r = inicio; r < fim; ++r) {
        char* p = espaco(texto, tamanho, linha);
        // Captures `p` by reference, so it still writes at the right place after a text column has
        // moved the buffer.
        const auto separa = [&p, &fl] {
            std::memcpy(p, fl.sep.data(), fl.sep.size());
            p += fl.sep.size();
        };
        // The level is compared with that of the first row of the whole file, not of this block;
        // otherwise PONTO would depend on where the blocks are cut.
        n.avanca(ponto && ds.floatAt(r, fl.colNivel) == nivelInicial, ponto);
        if (ponto) {
            p = fl.inteiro.escreve(n.ponto, p);
            separa();
        }
        if (fl.no) {
            p = fl.inteiro.escreve(n.no++, p);
            separa();
        }
        for (std::size_t c = 0; c < fl.escritas.size(); ++c) {
            const CdsColumn& col = *colunas[c];
            const int indice = static_cast<int>(c);
            // A column of the matching type is read straight from its stored array; the others go
            // through the dataset's readers.
            const bool duplo = col.def.type == FieldType::Double;
            const bool inteiro32 = col.def.type == FieldType::Integer;
            if (c > 0)
                separa();
            switch (fl.escritas[c]) {
            case Escrita::Real:
                p = fl.real.escreve(duplo ? real(col, r) : ds.floatAt(r, indice), p);
                break;
            case Escrita::RealMilesimos:
                p = fl.real.escreve((duplo ? real(col, r) : ds.floatAt(r, indice)) / 1000, p);
                break;
            case Escrita::RealCentesimosDeMilesimo:
                p = fl.real.escreve((inteiro32 ? inteiro(col, r) : ds.integerAt(r, indice)) / 100000.0, p);
                break;
            case Escrita::Inteiro:
                p = fl.inteiro.escreve(inteiro32 ? inteiro(col, r) : ds.integerAt(r, indice), p);
                break;
            case Escrita::Texto: {
                // A text of any length: written through the string.
                tamanho = static_cast<std::size_t>(p - texto.data());
                // Cut back to the bytes written first, or the text would land behind the spare
                // room. Afterwards `p` is taken afresh with room for a full row, since the append
                // may move the buffer and `linha` does not count the text's length.
                texto.resize(tamanho);
                texto += ds.stringAt(r, indice).toStdString();
                tamanho = texto.size();
                p = espaco(texto, tamanho, linha);
                break;
            }
            }
        }
        *p++ = '\r';
        *p++ = '\n';
        tamanho = static_cast<std::size_t>(p - texto.data());
    }
    // Drops the spare room, so that only formatted bytes reach the file.
    texto.resize(tamanho);
}

// A block of rows formatted on a thread of the pool.
struct Bloco {
    std::size_t inicio = 0, fim = 0;
    Numeracao numeracao;
    std::string texto;
    std::exception_ptr erro;
};

// Bounds what is held as text: with 8 pool threads a round has at most 8192 rows, and two rounds
// exist at a time.
constexpr std::size_t kLinhasPorBloco = 1024;

// The rows in rounds of one block per thread of the pool: while the pool
// formats a round (most of the work), the previous one is written.
class Rodadas {
public:
    explicit Rodadas(const FormaLinhas& fl)
        : fl_(fl),
          linhas_(fl.ds.rowCount()),
          ponto_(fl.colNivel >= 0),
          nivelInicial_(ponto_ && linhas_ > 0 ? fl.ds.floatAt(0, fl.colNivel) : 0.0)
    {
        // At least one block per round; with none, prepara would return 0 at once and the rows
        // would be lost.
        const auto threads = static_cast<std::size_t>(std::max(1, QThreadPool::globalInstance()->maxThreadCount()));
        for (std::vector<Bloco>& r : rodada_)
            r.resize(threads);
    }
    // Waits for the round still being formatted (also when writing failed).
    ~Rodadas() { formatando_.waitForFinished(); }
    Rodadas(const Rodadas&) = delete;
    Rodadas& operator=(const Rodadas&) = delete;

    // The two buffers alternate. With 2 threads and 5000 rows the rounds cover rows 0-2047,
    // 2048-4095 and 4096-4999; the fourth prepara returns 0, and the loop ends after the third
    // round has been written.
    void escreveTodas(ArquivoTexto& arquivo)
    {
        int atual = 0;
        std::size_t usados = prepara(rodada_[0]);
        formata(rodada_[0], usados);
        while (usados > 0) {
            // The finished round may be read, and the other buffer refilled, only once no pool
            // thread is working.
            formatando_.waitForFinished();
            const int pronta = atual;
            const std::size_t prontos = usados;
            atual = 1 - atual;
            usados = prepara(rodada_[atual]);
            formata(rodada_[atual], usados);
            for (std::size_t i = 0; i < prontos; ++i) {
                // Blocks are visited in row order, so the error of the earliest failing block is
                // the one reported, whichever thread failed first.
                if (rodada_[pronta][i].erro)
                    std::rethrow_exception(rodada_[pronta][i].erro);
                arquivo.grava(rodada_[pronta][i].texto);
            }
        }
    }

private:
    // The next blocks of rows with the numbering each starts from; the
    // number of blocks used (0 after the last row).
    std::size_t prepara(std::vector<Bloco>& rodada)
    {
        std::size_t usados = 0;
        for (Bloco& b : rodada) {
            if (proxima_ >= linhas_)
                break;
            b.inicio = proxima_;
            b.fim = std::min(linhas_, proxima_ + kLinhasPorBloco);
            b.numeracao = numeracao_;
            // Replays the numbering of the block's rows without writing them, so that the next
            // block can be formatted in parallel. It must advance exactly as escreveLinhas does;
            // without PONTO the second block starts with NO at 1025.
            for (; proxima_ < b.fim; ++proxima_) {
                numeracao_.avanca(ponto_ && fl_.ds.floatAt(proxima_, fl_.colNivel) == nivelInicial_, ponto_);
                ++numeracao_.no;
            }
            // escreveLinhas appends, so the text of the buffer's previous round has to go.
            b.texto.clear();
            b.erro = nullptr;
            ++usados;
        }
        return usados;
    }
    void formata(std::vector<Bloco>& rodada, std::size_t usados)
    {
        // Errors are kept in the block rather than left to the future, whose waitForFinished would
        // throw them again, even from the destructor.
        formatando_ =
            QtConcurrent::map(rodada.begin(), rodada.begin() + static_cast<std::ptrdiff_t>(usados), [this](Bloco& b) {
                try {
                    escreveLinhas(fl_, b.inicio, b.fim, b.numeracao, nivelInicial_, b.texto);
                } catch (...) {
                    b.erro = std::current_exception();
                }
            });
    }

    const FormaLinhas& fl_;
    const std::size_t linhas_;
    const bool ponto_;
    const double nivelInicial_;
    std::vector<Bloco> rodada_[2];
    std::size_t proxima_ = 0;
    Numeracao numeracao_;
    QFuture<void> formatando_;
};

} // namespace

QString PadraoReal(const FormatoNumeros& f)
{
    // The leading "%" is joined outside Format, which would take it for the start of a
    // placeholder. Each "%3.3d" pads to three digits, so 12 becomes "012".
    return QStringLiteral("%") + Format(f.exponencial ? QStringLiteral("%3.3d.%3.3de") : QStringLiteral("%3.3d.%3.3df"),
                                        {f.larguraReal, f.precisao});
}

QString PadraoInteiro(const FormatoNumeros& f)
{
    return QStringLiteral("%") + Format(QStringLiteral("%3.3dd"), {f.larguraInteiro});
}

// The order matters to btnOKClick, which works out from it which field to focus. A real width of 4
// with precision 3 passes; width 4 with precision 4 fails the last check.
void VerificaFormato(const FormatoNumeros& f)
{
    if (f.larguraReal <= 3)
        throw ComponentError(tr("A largura dos números reais deve ser > 3."));
    if (f.larguraInteiro <= 1)
        throw ComponentError(tr("A largura dos números inteiros deve ser > 1."));
    if (f.larguraReal <= f.precisao)
        throw ComponentError(tr("A largura dos números reais deve ser maior que a precisão."));
}

// The dataset is loaded before the target is opened, so an unreadable input never touches the
// output. A dataset without rows gives a file with the heading line alone and returns 0.
int ConverteResultadoParaTexto(const QString& cds, const QString& txt, const FormatoNumeros& f, bool colunaNo)
{
    ClientDataSet ds;
    ds.loadFromFile(cds);
    const std::vector<FieldDef>& defs = ds.fieldDefs();
    // NIVEL wins when both fields exist.
    const int colNivel = ds.fieldIndex(QStringLiteral("NIVEL")) >= 0 ? ds.fieldIndex(QStringLiteral("NIVEL"))
                                                                     : ds.fieldIndex(QStringLiteral("PLANO"));
    const bool ponto = colNivel >= 0;
    // NO is left out when there is a SECAO field, and also when there is a POSICAOX field unless
    // the file name starts with E or e.
    const bool no = colunaNo && ds.fieldIndex(QStringLiteral("SECAO")) < 0 &&
                    (ds.fieldIndex(QStringLiteral("POSICAOX")) < 0 ||
                     QFileInfo(cds).fileName().startsWith(QLatin1Char('E'), Qt::CaseInsensitive));
    // The patterns are prepared once: a large file holds millions of numbers.
    const TFormatSettings& fs = FormatSettings();
    FormaLinhas fl{ds,
                   {},
                   PadraoNumerico(f.exponencial ? PadraoNumerico::Tipo::Exponencial : PadraoNumerico::Tipo::Fixo,
                                  f.larguraReal, f.precisao, fs),
                   PadraoNumerico(PadraoNumerico::Tipo::Inteiro, f.larguraInteiro, 0, fs),
                   QString(f.separador).toStdString(),
                   colNivel,
                   no};

    // The headings follow the order in which escreveLinhas writes: PONTO, NO, then the fields.
    QStringList cabecalho;
    if (ponto)
        cabecalho << QStringLiteral("PONTO");
    if (no)
        cabecalho << QStringLiteral("NO");
    for (const FieldDef& d : defs) {
        cabecalho << d.name;
        fl.escritas.push_back(escritaDe(d));
    }
    ArquivoTexto arquivo(txt);
    arquivo.grava(cabecalho.join(f.separador).toStdString() + "\r\n");
    // The temporary is destroyed at the end of this statement, so no pool thread is still using
    // `fl` when the file is committed.
    Rodadas(fl).escreveTodas(arquivo);
    arquivo.conclui();
    const std::size_t linhas = ds.rowCount();
    return static_cast<int>(linhas);
}

QString NomeArquivoTexto(const QString& cds)
{
    // Only the last extension is replaced and the folder is kept: "dados/E01.v2.CDS" becomes
    // "dados/E01.v2.TXT".
    const QFileInfo fi(cds);
    const QString base = fi.suffix().isEmpty() ? fi.fileName() : fi.completeBaseName();
    return fi.dir().filePath(base + QStringLiteral(".TXT"));
}

QString ResultadoDaLinhaDeComando(const QStringList& parametros)
{
    if (parametros.isEmpty())
        return {};
    const QFileInfo fi(parametros.first());
    if (!fi.isFile() || fi.suffix().compare(QLatin1String("CDS"), Qt::CaseInsensitive) != 0)
        return {};
    return fi.filePath();
}

const std::vector<FiltroResultado>& FiltrosResultado()
{
    // Built on the first call and kept until the program ends, so the names stay in the language
    // active then. The export window finds the masks by the entry's position.
    static const std::vector<FiltroResultado> filtros = {
        {tr("Todos os Resultados (*.CDS)"), {"*.CDS"}},
        {tr("Estações (E*.CDS)"), {"E*.CDS"}},
        {tr("Mapas (M*.CDS;N*.CDS;P*.CDS)"), {"M*.*", "N*.CDS", "P*.CDS", "CON*.CDS"}},
        {tr("Estações 2D (E2D*.CDS;EST*.CDS;EMS*.CDS)"), {"E2D*.CDS", "EST*.CDS", "EMS*.CDS"}},
        {tr("Estações 3D (E3D*.CDS)"), {"E3D*.CDS"}},
        {tr("Mapas 2D (M*.CDS;CON*.CDS)"), {"M*.CDS", "CON*.CDS"}},
        {tr("Mapas 3D_Níveis (N*.CDS)"), {"N*.CDS"}},
        {tr("Mapas 3D_Planos (P*.CDS)"), {"P*.CDS"}},
    };
    return filtros;
}

bool CasaMascara(const QString& fileName, const QStringList& mascaras)
{
    for (const QString& m : mascaras) {
        // The converted expression is anchored at both ends: "E*.CDS" matches "e01.cds" but not
        // "XE01.CDS". An empty mask list matches nothing.
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(m),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(fileName).hasMatch())
            return true;
    }
    return false;
}

} // namespace corvane::convert
