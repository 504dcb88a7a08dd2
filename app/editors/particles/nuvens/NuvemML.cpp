/*
 * Reads the stored results of one output time and turns them into the text files behind the maps.
 * LeNuvem and LeSedimentacao each replace the shared points xp, yp and valor;
 * EscreveGradeAcumulacao then bins whatever points were read last, so a read must come before it.
 * GradeAcumulacao does the binning and smoothing without touching the object. The list of sources
 * is filled on the first cloud read and serves both to filter by the chosen source and to label
 * the particles.
 */
#include "NuvemML.h"

#include "ArquivosRascunho.h"
#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TextoCientificoPonto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <stdexcept>

using corvane::ClientDataSet;

namespace {
void escreve(const QString& arquivo, const QByteArray& dados)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dados) != dados.size())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(arquivo).toStdString());
}

void escreve(const QString& arquivo, const QStringList& linhas)
{
    QByteArray dados;
    for (const QString& l : linhas) {
        dados += l.toUtf8();
        dados += '\n';
    }
    escreve(arquivo, dados);
}

QString cabecalhoPosicoes()
{
    return traduz("Posição_X") + QString(10, QLatin1Char(' ')) + traduz("Posição_Y") + QString(11, QLatin1Char(' ')) +
           traduz("Fonte") + QLatin1Char('/') + traduz("Região") + QString(10, QLatin1Char(' '));
}

// The points files (NUVEM.TXT, FORA.TXT), written as bytes: a million
// particles make a million lines. Each line holds the position
// ("0.000000000E+00" in 19 characters), the origin's label (12) and the
// values ("0.0000E+00" in 16).
class ArquivoPontos {
public:
    ArquivoPontos(const QString& cabecalho, std::size_t linhas)
    {
        // Room for the whole file at once: 19 + 19 + 12 + 16 + 16 + 1 = 83 bytes a line, with the
        // header counted as one more. It is an estimate; the array grows if a label takes more
        // bytes in UTF-8.
        dados_.reserve(static_cast<qsizetype>((linhas + 1) * (19 + 19 + 12 + 16 + 16 + 1)));
        dados_ += cabecalho.toUtf8();
        dados_ += '\n';
    }
    // The label of the next lines (right-aligned in 12 characters).
    void rotulo(const QString& texto) { rotulo_ = AlinhaDireita(texto, 12).toUtf8(); }
    void linha(double x, double y, std::initializer_list<double> valores)
    {
        char buf[2 * kTamanhoTextoCientifico + 2];
        dados_.append(buf, CampoCientificoPonto(x, 9, 19, buf));
        dados_.append(buf, CampoCientificoPonto(y, 9, 19, buf));
        dados_ += rotulo_;
        for (double v : valores)
            dados_.append(buf, CampoCientificoPonto(v, 4, 16, buf));
        dados_ += '\n';
        ++linhas_;
    }
    int linhas() const { return linhas_; }
    void grava(const QString& arquivo) const { escreve(arquivo, dados_); }

private:
    QByteArray dados_, rotulo_;
    int linhas_ = 0;
};

} // namespace

int ColunaArquivo(const ClientDataSet& ds, const char* nome)
{
    const int c = ds.fieldIndex(QString::fromLatin1(nome));
    if (c < 0)
        throw std::runtime_error(
            QStringLiteral("Campo %1 não encontrado").arg(QString::fromLatin1(nome)).toStdString());
    return c;
}

void MontaListaFontes(TListaFontes& lista, int mtlid)
{
    // The items are kept even when mtlid differs, so the list must be emptied before another model
    // is read.
    if (!lista.empty())
        return;
    const auto le = [&](const QString& sql) {
        TADOQueryZv q(&ProjectConnection(), sql);
        q.SetParam(QStringLiteral("MTLID"), mtlid);
        q.Open();
        for (; !q.Eof(); q.Next())
            lista.emplace_back(q.Fields(0).AsString(), q.Fields(1).AsInteger());
    };
    // Sources go in before regions and lookups stop at the first match, so a source wins when both
    // share an id or a number.
    le(QStringLiteral("SELECT FONNUMERO,FONID FROM FONTEDRIFTAN WHERE MTLID=:MTLID ORDER BY FONID"));
    le(QStringLiteral("SELECT REGNUMERO,REGID FROM REGIAODRIFTAN WHERE MTLID=:MTLID ORDER BY REGID"));
}

QString RotuloFonte(const TListaFontes& lista, int fonte)
{
    for (const auto& [texto, id] : lista)
        if (id == fonte)
            return texto;
    // Example: 300007 gives 3, while 100000 itself fails the test and is shown whole.
    if (fonte > 100000 && fonte < 100000000)
        return QString::number(fonte / 100000);
    return QString::number(fonte);
}

// Expects FonteID to be filled already. On false, id is left untouched and LeNuvem applies no
// filter.
bool TNuvemML::IdFonteEscolhida(int& id) const
{
    if (fonteEscolhida.isEmpty() || fonteEscolhida == traduz("Todas"))
        return false;
    for (const auto& [texto, i] : FonteID)
        if (texto == fonteEscolhida) {
            id = i;
            return true;
        }
    // A text that is not in the list is read as the id itself; one that is no number gives 0.
    id = fonteEscolhida.toInt();
    return true;
}

int TNuvemML::LeNuvem(TValorNuvem tipo, bool porFonte, double tempo, const QString& arquivo, int& contagem,
                      QStringList& legenda, TExtensaoNuvem& e, bool comAbsorvidas)
{
    ClientDataSet ds;
    ds.loadFromFile(QDir(resultados).filePath(NomeArquivoResultado(QStringLiteral("NUV"), tempo)));
    MontaListaFontes(FonteID, mtlid);
    int id = 0;
    const bool filtra = porFonte && IdFonteEscolhida(id);
    const bool comArquivo = !arquivo.isEmpty();
    legenda.clear();
    contagem = 0;
    xp.clear();
    yp.clear();
    valor.clear();
    const int cF = ColunaArquivo(ds, "FONTE"), cX = ColunaArquivo(ds, "POSICAOX"), cY = ColunaArquivo(ds, "POSICAOY"),
              cM = ColunaArquivo(ds, "MASSA"), cT = ColunaArquivo(ds, "TEMPOVIDA");
    const std::size_t n = ds.rowCount();
    constexpr double maxDouble = std::numeric_limits<double>::max();
    // Starting values that the first accepted point replaces. vmin takes positive values alone, so
    // it stays at 1e200 when rows exist but none of them is above zero.
    e.xmax = e.ymax = e.vmax = -maxDouble;
    e.xmin = e.ymin = e.vmin = n == 0 ? 0.0 : 1e200;
    xp.reserve(n);
    yp.reserve(n);
    valor.reserve(n);
    std::optional<ArquivoPontos> linhas;
    if (comArquivo)
        linhas.emplace(cabecalhoPosicoes() + traduz("Massa_na_Água") + QString(11, QLatin1Char(' ')) +
                           traduz("Tempo de Vida").replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral("(h)"),
                       n);
    int ultimaFonte = 0;
    QString rotulo;
    for (std::size_t r = 0; r < n; ++r) {
        const int fonte = ds.integerAt(r, cF);
        if (filtra && fonte != id)
            continue;
        // The label is looked up again only when the origin changes, which spares a list search
        // for each particle. The isNull test serves a filtered read: row 0 may have been skipped,
        // and a first accepted row with origin 0 would equal the initial ultimaFonte.
        if (r == 0 || rotulo.isNull() || fonte != ultimaFonte) {
            rotulo = RotuloFonte(FonteID, fonte);
            ultimaFonte = fonte;
            if (!legenda.contains(rotulo))
                legenda << rotulo;
            if (linhas)
                linhas->rotulo(rotulo);
        }
        const double x = ds.floatAt(r, cX), y = ds.floatAt(r, cY);
        const double horas = ds.floatAt(r, cT) * 0.0002777777777777778;
        const double v = tipo == TValorNuvem::TempoVida ? horas : ds.floatAt(r, cM);
        xp.push_back(x);
        yp.push_back(y);
        valor.push_back(v);
        // The last column holds hours for either type, so with TempoVida both value columns are
        // the same.
        if (linhas)
            linhas->linha(x, y, {v, horas});
        e.xmin = std::min(e.xmin, x);
        e.xmax = std::max(e.xmax, x);
        e.ymin = std::min(e.ymin, y);
        e.ymax = std::max(e.ymax, y);
        e.vmax = std::max(e.vmax, v);
        if (v > 0)
            e.vmin = std::min(e.vmin, v);
        ++contagem;
    }
    // Without a file name the points, the extent and contagem are filled, but FORA.TXT is neither
    // removed nor written.
    if (!linhas)
        return 0;
    linhas->grava(arquivo);
    const QString fora = QDir(rascunho).filePath(kArquivoFora);
    // Removed first, so that a time without absorbed particles does not leave the points of an
    // earlier one on disk.
    QFile::remove(fora);
    const QString foraCds = QDir(resultados).filePath(QStringLiteral("FORA.CDS"));
    if (comAbsorvidas && QFileInfo::exists(foraCds)) {
        ClientDataSet a;
        a.loadFromFile(foraCds);
        // TEMPO is compared in thousandths of a second: tempo 3600 gives a limit of 3600000.
        // Rounding keeps the product's floating-point error from dropping records at the exact
        // time.
        const qint64 limite = std::llround(tempo * 1000);
        const int aT = ColunaArquivo(a, "TEMPO"), aF = ColunaArquivo(a, "FONTE"), aX = ColunaArquivo(a, "POSICAOX"),
                  aY = ColunaArquivo(a, "POSICAOY"), aM = ColunaArquivo(a, "MASSA");
        ArquivoPontos absorvidas(cabecalhoPosicoes() + traduz("Massa"), a.rowCount());
        for (std::size_t r = 0; r < a.rowCount(); ++r) {
            const int fonte = a.integerAt(r, aF);
            // Takes the records up to the limit, not just those of this output time. The negated
            // comparison also leaves out a time that is not a number.
            if (!(a.floatAt(r, aT) <= static_cast<double>(limite)) || (filtra && fonte != id))
                continue;
            absorvidas.rotulo(RotuloFonte(FonteID, fonte));
            absorvidas.linha(a.floatAt(r, aX), a.floatAt(r, aY), {a.floatAt(r, aM)});
        }
        if (absorvidas.linhas() > 0)
            absorvidas.grava(fora);
    }
    return linhas->linhas();
}

int TNuvemML::LeSedimentacao(double tempo, const QString& pastaResultados, const QString& arquivo, double xmin,
                             double xmax, double ymin, double ymax, int nx, int ny, int& contagem, TExtensaoNuvem& e)
{
    ClientDataSet ds;
    ds.loadFromFile(QDir(pastaResultados).filePath(NomeArquivoResultado(QStringLiteral("SED"), tempo)));
    contagem = 0;
    xp.clear();
    yp.clear();
    valor.clear();
    // Unlike in the cloud read, vmin takes in zeros as well; with no rows it stays at 1e200 and
    // vmax at 0.
    e.vmin = 1e200;
    e.vmax = 0;
    const std::size_t n = ds.rowCount();
    if (n == 0)
        e.xmin = e.xmax = e.ymin = e.ymax = 0;
    else {
        e.xmin = e.ymin = 1e200;
        e.xmax = e.ymax = -1e200;
    }
    QStringList linhas;
    const bool comArquivo = !arquivo.isEmpty();
    if (comArquivo)
        linhas << QStringLiteral("x\ty\tsed");
    const int cI = ColunaArquivo(ds, "I"), cJ = ColunaArquivo(ds, "J"), cM = ColunaArquivo(ds, "MASSA");
    const double dx = (xmax - xmin) / nx, dy = (ymax - ymin) / ny;
    for (std::size_t r = 0; r < n; ++r) {
        const double x = (ds.integerAt(r, cI) - 0.5) * dx + xmin;
        const double y = (ds.integerAt(r, cJ) - 0.5) * dy + ymin;
        const double v = ds.floatAt(r, cM);
        xp.push_back(x);
        yp.push_back(y);
        valor.push_back(v);
        if (comArquivo)
            linhas << FormataPonto(QStringLiteral("%20.14e\t%20.14e\t%20.14e"), {x, y, v});
        e.xmin = std::min(e.xmin, x);
        e.xmax = std::max(e.xmax, x);
        e.ymin = std::min(e.ymin, y);
        e.ymax = std::max(e.ymax, y);
        e.vmin = std::min(e.vmin, v);
        e.vmax = std::max(e.vmax, v);
        ++contagem;
    }
    if (!comArquivo)
        return 0;
    escreve(arquivo, linhas);
    return static_cast<int>(linhas.size()) - 1;
}

void TNuvemML::LeLimitesMalha()
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MAX(NOCOORDENADAX) AS MAXX, MAX(NOCOORDENADAY) AS MAXY,MIN(NOCOORDENADAX) AS "
                                 "MINX, MIN(NOCOORDENADAY) AS MINY FROM [NO] WHERE MALID=:MALID"));
    q.SetParam(QStringLiteral("MALID"), malid);
    q.Open();
    minXMalha = q.FieldByName(QStringLiteral("MINX")).AsFloat();
    maxXmalha = q.FieldByName(QStringLiteral("MAXX")).AsFloat();
    minYmalha = q.FieldByName(QStringLiteral("MINY")).AsFloat();
    maxYMalha = q.FieldByName(QStringLiteral("MAXY")).AsFloat();
}

std::vector<double> GradeAcumulacao(const std::vector<double>& xp, const std::vector<double>& yp,
                                    const std::vector<double>& valor, double x0, double x1, double y0, double y1,
                                    int nx, int ny, bool tempoVida)
{
    const std::size_t celulas = static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny);
    std::vector<double> soma(celulas, 0.0), saida(celulas, 0.0);
    std::vector<int> conta(celulas, 0);
    const auto k = [ny](int i, int j) { return static_cast<std::size_t>(i) * static_cast<std::size_t>(ny) + j; };
    const double dx = (x1 - x0) / nx, dy = (y1 - y0) / ny;
    for (std::size_t p = 0; p < xp.size(); ++p) {
        // Position in spacings from the lower limits. trunc goes towards zero, so a point less
        // than one spacing below the limit lands in cell 0: -0.4 gives 0. One exactly on the upper
        // limit gives nx and is left out. The test must precede the cast, since converting an
        // out-of-range double to int is undefined.
        const double fi = (xp[p] - x0) / dx, fj = (yp[p] - y0) / dy;
        // Outside the grid (or not a number): left out.
        if (!(fi > -1.0 && fi < nx && fj > -1.0 && fj < ny))
            continue;
        const int i = static_cast<int>(std::trunc(fi)), j = static_cast<int>(std::trunc(fj));
        if (i < 0 || i >= nx || j < 0 || j >= ny)
            continue;
        soma[k(i, j)] += valor[p];
        ++conta[k(i, j)];
    }
    // Turns sums into means. A positive sum implies at least one point, so the count is not zero.
    if (tempoVida)
        for (std::size_t c = 0; c < celulas; ++c)
            if (soma[c] > 0)
                soma[c] /= conta[c];
    constexpr double h = 0.125;
    // The outermost cells lack a full set of neighbours and stay 0 in the result; with nx or ny
    // below 3 the whole grid is 0.
    for (int i = 1; i <= nx - 2; ++i)
        for (int j = 1; j <= ny - 2; ++j) {
            const double vizinhos = soma[k(i + 1, j)] + soma[k(i - 1, j)] + soma[k(i, j + 1)] + soma[k(i, j - 1)];
            // Half the cell plus an eighth of each neighbour, weights adding up to 1. A lone sum
            // of 8 well inside the grid becomes 4, and each of its four neighbours gets 1.
            double g = 0.5;
            if (tempoVida) {
                // For mean life times an empty cell stays empty, and empty neighbours must not
                // pull the mean down, so the centre takes their weight. With one occupied
                // neighbour g is 0.875: a mean of 4 beside one of 8 gives 3.5 + 1 = 4.5.
                if (conta[k(i, j)] == 0)
                    continue;
                const int ocupados = (conta[k(i + 1, j)] > 0) + (conta[k(i - 1, j)] > 0) + (conta[k(i, j + 1)] > 0) +
                                     (conta[k(i, j - 1)] > 0);
                g = 1 - h * ocupados;
            }
            saida[k(i, j)] = g * soma[k(i, j)] + h * vizinhos;
        }
    return saida;
}

void TNuvemML::EscreveGradeAcumulacao(const QString& arquivo, int& contagem, int tipoGrafico, double massaEspecifica,
                                      double x0, double x1, double y0, double y1, double& vmin, double& vmax, int nx,
                                      int ny, bool tempoVida)
{
    // With tempoVida the incoming vmin and vmax are the starting range, so they must hold
    // meaningful values on entry; successive calls can then share one range.
    if (!tempoVida) {
        vmin = 1e200;
        vmax = 0;
    }
    std::vector<double> grade = GradeAcumulacao(xp, yp, valor, x0, x1, y0, y1, nx, ny, tempoVida);
    const double lx = std::fabs(x1 - x0), ly = std::fabs(y1 - y0);
    QStringList linhas;
    if (tipoGrafico == 1) {
        // Height is mass over cell area times density, and the cell area is lx * ly / (nx * ny).
        // On a 10 x 10 grid over 100 x 100, a mass of 1000 with density 1000 gives 0.01.
        const double fator = static_cast<double>(nx) * ny / (lx * ly * massaEspecifica);
        for (double& v : grade)
            v *= fator;
        linhas << QStringLiteral("x\ty\taltura");
    } else
        linhas << QStringLiteral("x\ty\tvalor");
    linhas.reserve(static_cast<qsizetype>(grade.size()) + 1);
    contagem = 0;
    const QString formato = QStringLiteral("%20.14e\t%20.14e\t%20.14e");
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const double v = grade[static_cast<std::size_t>(i) * ny + j];
            linhas << FormataPonto(formato, {x0 + lx / nx * (i + 0.5), y0 + ly / ny * (j + 0.5), v});
            ++contagem;
            // Empty cells and the zero border stay out of the range; otherwise they would pull
            // vmin down to 0.
            if (v > 0) {
                vmax = std::max(vmax, v);
                vmin = std::min(vmin, v);
            }
        }
    escreve(arquivo, linhas);
}
