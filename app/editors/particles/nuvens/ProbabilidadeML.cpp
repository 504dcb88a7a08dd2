/*
 * Counts, cell by cell, how often the particles of a series of result files reach a statistics
 * grid, and gives the counts as percentages. MarcaCelulasArquivo reads a file and hands its points
 * to MarcaPontos; marcaEvento then enlarges the grid where points fall outside it and marks the
 * cells. One family of questions counts events, each once per cell over all files, and the other
 * counts files. Both outputs divide by the matching total. TabelaToqueLitoral works apart from the
 * grid, grouping records by time or by source.
 */
#include "ProbabilidadeML.h"

#include "ClientDataSet.h"
#include "DelphiFormat.h"
#include "NuvemML.h"
#include "TextoCientificoPonto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
using P = TPerguntaProbabilidade;
constexpr int kFonteEmissario = 100000;

QString textoNumero(double v)
{
    return QString::number(v, 'g', 15);
}

// The cells of a grid of nx x ny spacings, in double so that no count wraps.
double celulasGrade(double nx, double ny)
{
    // Each axis has one cell more than it has spacings: 10 by 20 spacings make 11 * 21 = 231
    // cells.
    return (nx + 1) * (ny + 1);
}
} // namespace

// Depends on the order of the enumeration: the values up to LitoralN are the ones counted by
// event, so a new one must go on the right side of it.
bool FamiliaN(TPerguntaProbabilidade p)
{
    return int(p) <= int(P::LitoralN);
}

bool PerguntaConcentracao(TPerguntaProbabilidade p)
{
    return p == P::ConcentracaoN || p == P::ConcentracaoT;
}

int TEventosProbabilidade::evento(int fonte) const
{
    // Outfalls take the first events, the listed sources those after them. With two outfalls,
    // 100001 gives event 0, 200003 gives 1, and the first entry of fontes gives 2. An origin found
    // in neither gives -1, and MarcaPontos drops its points.
    if (fonte > kFonteEmissario && fonte < (emissarios + 1) * kFonteEmissario)
        return fonte / kFonteEmissario - 1;
    const auto it = std::find(fontes.begin(), fontes.end(), fonte);
    return it == fontes.end() ? -1 : emissarios + int(it - fontes.begin());
}

TContagemProbabilidade::TContagemProbabilidade(TPerguntaProbabilidade pergunta, const TGradeProbabilidade& grade,
                                               TEventosProbabilidade eventos, double limiteConcentracao,
                                               double limiteVida)
    : pergunta_(pergunta),
      grade_(grade),
      eventos_(std::move(eventos)),
      limiteConcentracao_(limiteConcentracao),
      limiteVida_(limiteVida)
{
    // Written as negations so that a spacing that is not a number is refused too.
    if (!(grade_.dx > 0) || !(grade_.dy > 0) || grade_.nx < 0 || grade_.ny < 0)
        throw std::runtime_error("A grade de estatística precisa de espaçamentos positivos.");
    const double pedidas = celulasGrade(grade_.nx, grade_.ny);
    // The layers are created empty before the size check, because confereTamanho multiplies the
    // cells by their number; the cells are allocated once the size has passed.
    if (FamiliaN(pergunta_))
        marcas_.resize(std::size_t(std::max(0, eventos_.numero())));
    confereTamanho(pedidas);
    const std::size_t celulas = std::size_t(grade_.nx + 1) * std::size_t(grade_.ny + 1);
    total_.assign(celulas, 0);
    for (auto& m : marcas_)
        m.assign(celulas, 0);
    if (!FamiliaN(pergunta_))
        ultimoArquivo_.assign(celulas, -1);
}

// Events are the whole in the N family, files read in the other. A cell reached by 2 of 5 events
// gives 40 per cent, however many files there are.
int TContagemProbabilidade::divisor() const
{
    return FamiliaN(pergunta_) ? eventos_.numero() : arquivos_;
}

bool TContagemProbabilidade::qualifica(const TPontoProbabilidade& p) const
{
    switch (pergunta_) {
    case P::ConcentracaoN:
    case P::ConcentracaoT:
        return p.valor >= limiteConcentracao_;
    case P::TempoVidaN:
    case P::TempoVidaT:
        // The limit is in hours and the value in seconds: a limit of 2 admits values up to 7200.
        return p.valor <= limiteVida_ * 3600;
    default:
        return true;
    }
}

void TContagemProbabilidade::confereTamanho(double celulas) const
{
    const double camadas = std::max(1, int(marcas_.size()));
    if (celulas > double(kMaximoCelulasProbabilidade) || celulas * camadas > double(kMaximoMarcasProbabilidade))
        throw std::runtime_error(QStringLiteral("A grade de estatística teria %1 células, além das %2 que o cálculo "
                                                "comporta. Aumente os espaçamentos da grade.")
                                     .arg(textoNumero(celulas))
                                     .arg(celulasPermitidas())
                                     .toStdString());
}

qint64 TContagemProbabilidade::celulasPermitidas() const
{
    const qint64 camadas = std::max<qint64>(1, qint64(marcas_.size()));
    // Both bounds apply at once: with 4 layers, each may hold at most a quarter of the marks.
    return std::min<qint64>(kMaximoCelulasProbabilidade, kMaximoMarcasProbabilidade / camadas);
}

void TContagemProbabilidade::amplia(const std::vector<const TPontoProbabilidade*>& pontos, double x0, double x1,
                                    double y0, double y1)
{
    TGradeProbabilidade& g = grade_;
    // Outwards by the overhang in whole spacings plus five, counted in double
    // so that a point far away cannot wrap the counts before the bound below.
    const auto passos = [](double falta, double d) { return RoundHalfEven(falta / d) + 5; };
    const double fa = x0 < g.xMin ? passos(g.xMin - x0, g.dx) : 0, fc = x1 > g.xMax ? passos(x1 - g.xMax, g.dx) : 0;
    const double fb = y0 < g.yMin ? passos(g.yMin - y0, g.dy) : 0, fe = y1 > g.yMax ? passos(y1 - g.yMax, g.dy) : 0;
    if (fa + fb + fc + fe == 0)
        return;
    const double celulas = celulasGrade(g.nx + fa + fc, g.ny + fb + fe);
    const double camadas = std::max(1, int(marcas_.size()));
    // Negated comparisons, so a count that is not a number is refused as well. This must precede
    // the casts to int below; grid and counts are still unchanged here.
    if (!(celulas <= double(celulasPermitidas())) || !(celulas * camadas <= double(kMaximoMarcasProbabilidade)))
        recusaPonto(pontos, celulas);
    const int a = int(fa), b = int(fb), c = int(fc), e = int(fe);
    ampliada_ = true;
    const TGradeProbabilidade antes = g;
    g.xMin -= g.dx * a;
    g.xMax += g.dx * c;
    g.yMin -= g.dy * b;
    g.yMax += g.dy * e;
    g.nx += a + c;
    g.ny += b + e;
    const std::size_t n = std::size_t(g.nx + 1) * std::size_t(g.ny + 1);
    // Copies a flat array into one of the new size, shifting each old cell by the a and b spacings
    // added on the low sides. The old ny is needed to read it. Totals, marks and last-file numbers
    // share one index, so all of them must move together.
    const auto move = [&](auto& v, auto vazio) {
        std::decay_t<decltype(v)> novo(n, vazio);
        for (int ix = 0; ix <= antes.nx; ++ix)
            for (int iy = 0; iy <= antes.ny; ++iy)
                novo[indice(ix + a, iy + b)] = v[std::size_t(ix) * std::size_t(antes.ny + 1) + std::size_t(iy)];
        v.swap(novo);
    };
    move(total_, int32_t(0));
    for (auto& m : marcas_)
        move(m, uint8_t(0));
    if (!ultimoArquivo_.empty())
        move(ultimoArquivo_, int32_t(-1));
}

void TContagemProbabilidade::recusaPonto(const std::vector<const TPontoProbabilidade*>& pontos, double celulas) const
{
    // The point that lies farthest off the grid, in spacings.
    const TGradeProbabilidade& g = grade_;
    const TPontoProbabilidade* longe = pontos.front();
    double maior = -1;
    for (const TPontoProbabilidade* p : pontos) {
        // Distance beyond each side in spacings, negative for a side the point does not cross, so
        // the largest of the four is the overhang.
        const double d =
            std::max({(g.xMin - p->x) / g.dx, (p->x - g.xMax) / g.dx, (g.yMin - p->y) / g.dy, (p->y - g.yMax) / g.dy});
        if (d > maior)
            maior = d, longe = p;
    }
    const QString onde =
        arquivo_.isEmpty() ? QString() : QStringLiteral(" do arquivo %1").arg(QFileInfo(arquivo_).fileName());
    throw std::runtime_error(QStringLiteral("O ponto (X=%1, Y=%2)%3 está longe demais da grade de estatística: para "
                                            "alcançá-lo a grade teria %4 células, além das %5 que o cálculo comporta. "
                                            "Aumente os espaçamentos ou ajuste os limites da grade.")
                                 .arg(textoNumero(longe->x), textoNumero(longe->y), onde, textoNumero(celulas))
                                 .arg(celulasPermitidas())
                                 .toStdString());
}

// camada is the event's layer, or -1 in the family counted by file.
void TContagemProbabilidade::marcaEvento(int camada, const std::vector<const TPontoProbabilidade*>& pontos)
{
    if (pontos.empty())
        return;
    double x0 = std::numeric_limits<double>::max(), x1 = -x0, y0 = x0, y1 = -x0;
    for (const TPontoProbabilidade* p : pontos) {
        x0 = std::min(x0, p->x), x1 = std::max(x1, p->x);
        y0 = std::min(y0, p->y), y1 = std::max(y1, p->y);
    }
    // Must come before any index is computed, since it can shift the origin and the row length.
    amplia(pontos, x0, x1, y0, y1);
    const TGradeProbabilidade& g = grade_;
    for (const TPontoProbabilidade* p : pontos) {
        // With xMin 0 and dx 10, x = 25 falls in cell 2. A point nx spacings from xMin takes index
        // nx, which exists because the axis has nx + 1 cells; the clamp absorbs rounding at the
        // edges.
        const int ix = std::clamp(int(std::floor((p->x - g.xMin) / g.dx)), 0, g.nx);
        const int iy = std::clamp(int(std::floor((p->y - g.yMin) / g.dy)), 0, g.ny);
        const std::size_t k = indice(ix, iy);
        if (camada >= 0) {
            uint8_t& m = marcas_[std::size_t(camada)][k];
            // The mark outlives the file, so an event adds to a cell at most once over the whole
            // series.
            if (!m) {
                m = 1;
                ++total_[k];
            }
        } else if (ultimoArquivo_[k] != arquivos_) {
            // Remembering the file's number stops further points of the same file from counting
            // the cell again, with no marks to clear between files.
            ultimoArquivo_[k] = arquivos_;
            ++total_[k];
        }
    }
}

void TContagemProbabilidade::MarcaPontos(const std::vector<TPontoProbabilidade>& pontos)
{
    // All positions are checked before the first mark, so a bad one leaves the counts as they
    // were.
    for (std::size_t r = 0; r < pontos.size(); ++r)
        if (!std::isfinite(pontos[r].x) || !std::isfinite(pontos[r].y))
            throw std::runtime_error(QStringLiteral("A posição do ponto %1 não é um número.").arg(r + 1).toStdString());
    if (FamiliaN(pergunta_)) {
        // The points of each event, in the event order.
        std::vector<std::vector<const TPontoProbabilidade*>> porEvento(std::size_t(eventos_.numero()));
        for (const TPontoProbabilidade& p : pontos)
            if (const int e = eventos_.evento(p.fonte); e >= 0 && qualifica(p))
                porEvento[std::size_t(e)].push_back(&p);
        for (std::size_t e = 0; e < porEvento.size(); ++e)
            marcaEvento(int(e), porEvento[e]);
    } else {
        std::vector<const TPontoProbabilidade*> todos;
        for (const TPontoProbabilidade& p : pontos)
            if (qualifica(p))
                todos.push_back(&p);
        marcaEvento(-1, todos);
    }
    // A file without a qualifying point counts too, since this is the divisor of the family
    // counted by file. It rises last because marcaEvento compares cells with the current number.
    ++arquivos_;
}

void TContagemProbabilidade::MarcaCelulasArquivo(const QString& arquivo)
{
    corvane::ClientDataSet ds;
    ds.loadFromFile(arquivo);
    const bool conc = PerguntaConcentracao(pergunta_);
    const int cX = ColunaArquivo(ds, "POSICAOX"), cY = ColunaArquivo(ds, "POSICAOY");
    // Columns the question does not need are not asked for, so a file without them is still
    // accepted.
    const int cV = conc                                                         ? ColunaArquivo(ds, "CONCENTRACAO")
                   : (pergunta_ == P::TempoVidaN || pergunta_ == P::TempoVidaT) ? ColunaArquivo(ds, "TEMPOVIDA")
                                                                                : -1;
    const int cF = FamiliaN(pergunta_) ? ColunaArquivo(ds, "FONTE") : -1;
    std::vector<TPontoProbabilidade> pontos(ds.rowCount());
    for (std::size_t r = 0; r < pontos.size(); ++r) {
        pontos[r] = {cF >= 0 ? ds.integerAt(r, cF) : 0, ds.floatAt(r, cX), ds.floatAt(r, cY),
                     cV >= 0 ? ds.floatAt(r, cV) : 0};
        if (!std::isfinite(pontos[r].x) || !std::isfinite(pontos[r].y))
            throw std::runtime_error(QStringLiteral("O arquivo %1 tem uma posição que não é um número no registro %2 "
                                                    "(POSICAOX=%3, POSICAOY=%4).")
                                         .arg(QFileInfo(arquivo).fileName())
                                         .arg(r + 1)
                                         .arg(textoNumero(pontos[r].x), textoNumero(pontos[r].y))
                                         .toStdString());
    }
    arquivo_ = arquivo;
    // arquivo_ serves the message of recusaPonto. The destructor clears it even when MarcaPontos
    // throws, so a later direct call does not name this file.
    struct Esquece {
        QString& a;
        ~Esquece() { a.clear(); }
    } esquece{arquivo_};
    MarcaPontos(pontos);
}

std::vector<double> TContagemProbabilidade::Percentagens() const
{
    std::vector<double> p(total_.size(), 0.0);
    const int d = divisor();
    if (d > 0)
        for (std::size_t k = 0; k < p.size(); ++k)
            p[k] = double(total_[k]) / d * 100;
    return p;
}

void TContagemProbabilidade::EscreveArquivo(const QString& arquivo) const
{
    // Written a block at a time into a file beside the chosen one, which
    // takes its name only once whole: a failure leaves the earlier file.
    QSaveFile f(arquivo);
    const auto falha = [&] {
        return std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(arquivo).toStdString());
    };
    if (!f.open(QIODevice::WriteOnly))
        throw falha();
    const int d = divisor();
    const TFormatSettings& ponto = FormatoPrograma();
    char buf[kTamanhoTextoCientifico];
    QByteArray bloco = "X\tY\tPERC\n";
    // Lines gather up to about 64 KiB, so a large grid is neither held whole as text nor written
    // line by line; the remainder goes out just before the commit.
    constexpr qsizetype kBloco = 1 << 16;
    for (int ix = 0; ix <= grade_.nx; ++ix)
        for (int iy = 0; iy <= grade_.ny; ++iy) {
            // The same formula as in Percentagens; the two must change together.
            const double p = d > 0 ? double(total_[indice(ix, iy)]) / d * 100 : 0.0;
            bloco.append(buf, TextoCientificoPonto(grade_.xMin + ix * grade_.dx, 9, buf));
            bloco += '\t';
            bloco.append(buf, TextoCientificoPonto(grade_.yMin + iy * grade_.dy, 9, buf));
            bloco += '\t';
            bloco += FormatFloat(QStringLiteral("0.000"), p, ponto).toLatin1();
            bloco += '\n';
            if (bloco.size() >= kBloco) {
                if (f.write(bloco) != bloco.size())
                    throw falha();
                bloco.clear();
            }
        }
    if (f.write(bloco) != bloco.size() || !f.commit())
        throw falha();
}

// Takes considerados files, skips pulados, and repeats, counting from primeiro. With n = 10,
// primeiro 1, considerados 2, pulados 3 and fim 10 it returns 1, 2, 6, 7. fim is exclusive; if
// either count is zero or below, nothing is skipped.
std::vector<int> SelecionaArquivosProbabilidade(int n, int primeiro, int considerados, int pulados, int fim)
{
    std::vector<int> out;
    fim = std::min(fim, n);
    for (int k = std::max(0, primeiro); k < fim; ++k) {
        if (considerados <= 0 || pulados <= 0) {
            out.push_back(k);
            continue;
        }
        const int ciclo = (k - primeiro) % (considerados + pulados);
        if (ciclo < considerados)
            out.push_back(k);
    }
    return out;
}

QStringList ArquivosResultadoOrdenados(const QString& pasta, const QString& prefixo)
{
    const QStringList nomes =
        QDir(pasta).entryList({prefixo + QStringLiteral("*.CDS")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList out;
    // The prefix went into a wildcard pattern, where a * or ? in it would match other names; this
    // test takes it literally.
    for (const QString& n : nomes)
        if (n.startsWith(prefixo, Qt::CaseInsensitive) && n.endsWith(QStringLiteral(".CDS"), Qt::CaseInsensitive))
            out << QDir(pasta).filePath(n);
    return out;
}

std::vector<TToqueLitoral> TabelaToqueLitoral(const QString& arquivoFora, bool porTempo,
                                              const std::vector<TFonteLitoral>& fontes, bool& vazio,
                                              const std::function<bool()>& cancelado)
{
    corvane::ClientDataSet ds;
    ds.loadFromFile(arquivoFora);
    const int cT = ColunaArquivo(ds, "TEMPO"), cF = ColunaArquivo(ds, "FONTE"), cM = ColunaArquivo(ds, "MASSA"),
              cV = ColunaArquivo(ds, "TEMPOVIDA");
    const std::size_t n = ds.rowCount();
    // A first record with origin 0 also sets vazio, though the groups are still built.
    vazio = n == 0 || ds.integerAt(0, cF) == 0;
    // The records in the order of the grouping field (file order among equals).
    std::vector<std::size_t> ordem(n);
    for (std::size_t r = 0; r < n; ++r)
        ordem[r] = r;
    const auto chave = [&](std::size_t r) { return porTempo ? ds.floatAt(r, cT) : double(ds.integerAt(r, cF)); };
    std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) { return chave(a) < chave(b); });
    std::vector<TToqueLitoral> linhas;
    for (std::size_t k = 0; k < n;) {
        // Asked between groups, so cancelling returns the groups finished so far.
        if (cancelado && cancelado())
            break;
        const double valor = chave(ordem[k]);
        TToqueLitoral t;
        t.minTempo = std::numeric_limits<double>::max();
        for (; k < n && chave(ordem[k]) == valor; ++k) {
            const std::size_t r = ordem[k];
            t.minTempo = std::min(t.minTempo, ds.floatAt(r, cV));
            t.massa += ds.floatAt(r, cM);
            t.fonte = ds.integerAt(r, cF);
        }
        // The stored time is in thousandths: 3600000 gives 3600.
        if (porTempo)
            t.tempo = valor / 1000;
        for (const TFonteLitoral& f : fontes)
            if (f.fonid == t.fonte) {
                t.numeroFonte = f.numero;
                // Mass over initial concentration: 500 at 250 gives 2. A concentration of 0 gives
                // 0 instead of a division by zero.
                t.volume = f.concentracaoInicial != 0 ? t.massa / f.concentracaoInicial : 0;
            }
        linhas.push_back(t);
    }
    return linhas;
}
