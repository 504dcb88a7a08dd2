// Outline files and the composed base map of the mesh view.
#include "MeshViewBaseMap.h"

#include "DelphiFormat.h"
#include "TextFileLines.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace meshview {

namespace {

// Reads outline files into polygon lists with a parallel list of colours, and composes them with a
// background picture and a white frame into an SVG document. LeContornosMapa passes both files
// through LeArquivoContorno, which cuts lines with ProximoToken and widens one shared set of
// bounds. ComposicaoMapaBase picks a scale, places the background picture while y still points
// down, then flips the painter and draws frame and outlines at positions from CoordenadaImagem.
// EscuridaoMedia yields a darkness figure of the kind AplicaFundo takes to switch the mesh to
// light colours.
bool separador(QChar c)
{
    return c == QLatin1Char('\t') || c == QLatin1Char(' ') || c == QLatin1Char(',');
}

int inteiro(const QString& t)
{
    bool ok = false;
    const int v = t.toInt(&ok);
    // The exceptions thrown while parsing are caught in LeArquivoContorno, which turns them into
    // one message with the line number; their own texts are not shown.
    if (!ok)
        throw std::runtime_error("count");
    return v;
}

// A coordinate of an outline, in metres or degrees: beyond 10^10 (250 times
// round the Earth) the value is no place of a map, and its picture position
// would fit no integer.
double numero(const QString& t)
{
    constexpr double kMaiorCoordenada = 1e10;
    if (t.isEmpty())
        throw std::runtime_error("coordinate");
    const double v = StrToFloat(t, FormatoPrograma());
    if (std::fabs(v) > kMaiorCoordenada)
        throw std::runtime_error("coordinate");
    return v;
}

// A picture position as an integer: a point far outside the window (or a
// window without extent) is put at a distance the painter still takes.
int posicaoImagem(double v)
{
    constexpr double kLimite = 1e9;
    // A window without extent divides by zero: 0/0 is NaN and becomes 0, while any other distance
    // is infinite and is clamped to 10^9 in size, which still fits a 32-bit int. NaN is tested
    // first because clamp would let it through to the integer conversion.
    return std::isnan(v) ? 0 : static_cast<int>(Round(std::clamp(v, -kLimite, kLimite)));
}

} // namespace

QString ProximoToken(QString& linha)
{
    int i = 0;
    while (i < linha.size() && separador(linha[i]))
        ++i;
    int j = i;
    while (j < linha.size() && !separador(linha[j]))
        ++j;
    const QString token = linha.mid(i, j - i);
    // Drops the token and one separator after it; further separators are skipped by the next call.
    // "12  0,255" returns "12" and leaves " 0,255". A line of separators alone returns an empty
    // token and becomes empty, and min keeps the cut inside the line when the token ends it.
    linha = linha.mid(std::min<qsizetype>(j + 1, linha.size()));
    return token;
}

bool LeArquivoContorno(const QString& arquivo, TListaPoligono& lista, double& xmax, double& ymax, double& xmin,
                       double& ymin, TCorContorno& cores, TColor corPena, TColor corPincel, const TAvisoLeitura& aviso)
{
    QStringList linhas;
    // An unreadable file answers false without calling aviso and leaves lists and bounds as they
    // were.
    if (!readUserTextLines(arquivo, linhas))
        return false;
    int linha = 0; // lines read
    try {
        while (linha < linhas.size()) {
            QString l = linhas[linha++];
            QString tok = ProximoToken(l);
            while (tok.isEmpty() && !l.isEmpty())
                tok = ProximoToken(l);
            // Blank lines are skipped between polygons only. Among the points of a polygon a blank
            // line yields an empty token, which numero rejects.
            if (tok.isEmpty())
                continue;
            const int n = inteiro(tok);
            if (n < 0)
                throw std::runtime_error("count");
            // Polygon and colours are appended together, so that index k means the same outline in
            // both lists; DesenhaPoligonos pairs them that way. A count of 0 leaves an empty
            // polygon, which drawing passes over.
            lista.emplace_back();
            cores.push_back({corPena, corPincel});
            ProximoToken(l); // a flag the map program uses; not read here
            bool ok = false;
            // Pen and brush are optional and independent: a missing or non-numeric token fails
            // toInt and the caller's default stays. The header "4 1 255 65280" gives four points,
            // pen 255 and brush 65280; "4" alone keeps both defaults.
            const QString pena = ProximoToken(l);
            const int p = pena.toInt(&ok);
            if (ok)
                cores.back().pen = static_cast<TColor>(p);
            const QString pincel = ProximoToken(l);
            const int b = pincel.toInt(&ok);
            if (ok)
                cores.back().brush = static_cast<TColor>(b);
            for (int k = 0; k < n; ++k) {
                // The counter linha has already moved past the line in hand, so it equals that
                // line's 1-based number, as the error message needs. When the file ends too early
                // it names the last line.
                if (linha >= linhas.size())
                    throw std::runtime_error("missing line");
                QString pl = linhas[linha++];
                const double x = numero(ProximoToken(pl));
                const double y = numero(ProximoToken(pl));
                lista.back().push_back({x, y});
                xmax = std::max(xmax, x);
                xmin = std::min(xmin, x);
                ymax = std::max(ymax, y);
                ymin = std::min(ymin, y);
            }
        }
    } catch (const std::exception&) {
        // Empties the lists completely, including entries from before the call. The bounds keep
        // what the points read so far have added.
        lista.clear();
        cores.clear();
        if (aviso)
            aviso(Format(QCoreApplication::translate("Corvane", "Erro durante a leitura na linha %d do arquivo %s."),
                         {linha, arquivo}));
        return false;
    }
    return true;
}

void LeContornosMapa(const QString& arqTerra, const QString& arqMar, TContornosMapa& c, const TAvisoLeitura& aviso)
{
    // The bounds start inverted so that the first point replaces them all. If no point is read,
    // these extremes are what ends up in the CoordX and CoordY fields.
    double xmax = -1e300, ymax = -1e300, xmin = 1e300, ymin = 1e300;
    c.ExisteMapaContorno = false;
    c.VMar.clear();
    c.VCorMar.clear();
    c.VTerra.clear();
    c.VCorTerra.clear();
    if (!arqMar.isEmpty() && QFile::exists(arqMar)) {
        LeArquivoContorno(arqMar, c.VMar, xmax, ymax, xmin, ymin, c.VCorMar, kCorMar, kCorMar, aviso);
        // The flag follows the existence of the file, not the result of the read, so it can be
        // true while the lists are empty.
        c.ExisteMapaContorno = true;
    }
    if (!arqTerra.isEmpty() && QFile::exists(arqTerra)) {
        LeArquivoContorno(arqTerra, c.VTerra, xmax, ymax, xmin, ymin, c.VCorTerra, kCorTerra, kCorTerra, aviso);
        c.ExisteMapaContorno = true;
    }
    c.CoordXIMapaTela = xmin;
    c.CoordYIMapaTela = ymax;
    c.CoordXFMapaTela = xmax;
    c.CoordYFMapaTela = ymin;
}

void CoordenadaImagem(const TRetanguloMundo& j, double x, double y, int& px, int& py, int largura, int altura)
{
    // With XI = 0, XF = 10 and largura = 1000, x = 2.5 gives 250. For y the origin is the south
    // edge YF, so py counts upward and needs a painter with a flipped y axis.
    px = posicaoImagem((x - j.XI) / (j.XF - j.XI) * largura);
    py = posicaoImagem((y - j.YF) / (j.YI - j.YF) * altura);
}

double EscalaMapaBase(double largura, double altura)
{
    // The search stops as soon as either extent reaches 10^6, so the longer one decides. For 50 by
    // 0.02, s = 10^4 gives 500000 and goes on, and s = 10^5 gives 5000000 and stops, with the
    // short side at 2000.
    double s = 1;
    // A window without extent would never reach the size; 10^15 ends the search.
    while (largura * s < 1000000 && altura * s < 1000000 && s < 1e15)
        s *= 10;
    return s;
}

void DesenhaPoligonos(const TListaPoligono& poligonos, QPainter& dc, const TRetanguloMundo& janela, int largura,
                      int altura, const TCorContorno& cores, bool pincelSolido)
{
    for (size_t k = 0; k < poligonos.size(); ++k) {
        const TPoligono& pol = poligonos[k];
        if (pol.empty())
            continue;
        // A polygon without an entry in cores is drawn with the default colours, pen 0 and brush
        // 0.
        const TCoresPoligono cor = k < cores.size() ? cores[k] : TCoresPoligono{};
        QPen pen(ToQColor(cor.pen));
        pen.setCosmetic(true);
        dc.setPen(pen);
        dc.setBrush(pincelSolido ? QBrush(ToQColor(cor.brush)) : QBrush(Qt::NoBrush));
        QPolygon pts;
        for (const TPosicao& p : pol) {
            int px = 0, py = 0;
            CoordenadaImagem(janela, p.x, p.y, px, py, largura, altura);
            pts << QPoint(px, py);
        }
        // Ends are compared after rounding to picture positions, so world points that differ by
        // less than that still close the outline. The repeated point is dropped because
        // drawPolygon joins last to first itself. A single point stays a polyline.
        if (pts.size() > 1 && pts.first() == pts.last()) {
            pts.removeLast();
            dc.drawPolygon(pts);
        } else {
            dc.drawPolyline(pts);
        }
        dc.setPen(Qt::NoPen);
        dc.setBrush(Qt::NoBrush);
    }
}

QByteArray ComposicaoMapaBase(const TPedidoMapaBase& p, double& escala)
{
    const TRetanguloMundo& j = p.janela;
    // The picture size spans the window and the mesh bounds together. YI is the north edge, so the
    // height takes the larger YI and the smaller YF.
    const double W = std::abs(std::max(j.XF, p.limites.XF) - std::min(j.XI, p.limites.XI));
    const double H = std::abs(std::max(j.YI, p.limites.YI) - std::min(j.YF, p.limites.YF));
    escala = EscalaMapaBase(W, H);
    // A window without a real extent (an empty mesh spans the whole real
    // range) gets a picture of the frame alone at a plain size: its own
    // size would not fit a pixel count.
    constexpr double kMaiorLado = 1e9;
    const bool cabe = W * escala <= kMaiorLado && H * escala <= kMaiorLado;
    const int largura = cabe ? static_cast<int>(Round(W * escala)) : 1000;
    const int altura = cabe ? static_cast<int>(Round(H * escala)) : 1000;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(largura, altura));
    svg.setViewBox(QRect(0, 0, largura, altura));
    QPainter dc(&svg);
    if (p.comImagem) {
        const double s = escala;
        // The painter is not flipped yet, so y is subtracted from altura. With altura = 1000, s =
        // 1000 and the window's YF = 0, a picture from 0.2 to 0.8 north gets its lower edge at 800
        // and its upper edge at 200.
        const QPointF sw((p.imagem.XI - j.XI) * s, altura - (p.imagem.YF - j.YF) * s);
        const QPointF ne((p.imagem.XF - j.XI) * s, altura - (p.imagem.YI - j.YF) * s);
        const QRectF alvo(QPointF(std::round(sw.x()), std::round(ne.y())),
                          QPointF(std::round(ne.x()), std::round(sw.y())));
        if (p.arquivoImagem.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            QSvgRenderer vetor(p.arquivoImagem);
            vetor.render(&dc, alvo);
        } else {
            const QImage foto(p.arquivoImagem);
            if (!foto.isNull())
                dc.drawImage(alvo, foto);
        }
    }
    // y northward from the bottom edge, as CoordenadaImagem gives it.
    dc.translate(0, altura);
    // Together with the translation this maps (px, py) to (px, altura - py). The translation must
    // come first, or the drawing would land outside the page; the background picture was placed
    // before it, or it would appear mirrored.
    dc.scale(1, -1);
    QPen branca(Qt::white);
    branca.setCosmetic(true);
    dc.setPen(branca);
    QPolygon quadro;
    for (auto [x, y] : {std::pair{j.XI, j.YI}, {j.XI, j.YF}, {j.XF, j.YF}, {j.XF, j.YI}, {j.XI, j.YI}}) {
        int px = 0, py = 0;
        CoordenadaImagem(j, x, y, px, py, largura, altura);
        quadro << QPoint(px, py);
    }
    dc.drawPolyline(quadro);
    if (p.comContornos && p.contornos) {
        // The sea goes first so that the land is painted over it where both are filled.
        DesenhaPoligonos(p.contornos->VMar, dc, j, largura, altura, p.contornos->VCorMar, !p.soContornos);
        DesenhaPoligonos(p.contornos->VTerra, dc, j, largura, altura, p.contornos->VCorTerra, !p.soContornos);
    }
    // The generator completes the document when painting ends, so the buffer may be read only
    // after this.
    dc.end();
    return buffer.data();
}

double EscuridaoMedia(const QImage& imagem)
{
    if (imagem.isNull())
        return 0;
    // The conversion gives each pixel 32 bits, which lets the scan lines be read as QRgb whatever
    // the format of the source.
    const QImage im = imagem.convertToFormat(QImage::Format_RGB32);
    qint64 r = 0, g = 0, b = 0;
    for (int y = 0; y < im.height(); ++y) {
        const QRgb* linha = reinterpret_cast<const QRgb*>(im.constScanLine(y));
        for (int x = 0; x < im.width(); ++x) {
            r += qRed(linha[x]);
            g += qGreen(linha[x]);
            b += qBlue(linha[x]);
        }
    }
    const qint64 n = qint64(im.width()) * im.height();
    // The channel means are integer divisions, so a mean of 100.7 counts as 100. A black image
    // gives 1, a white one about 0, and a pure red one 1 - 0.299 = 0.701.
    return 1 - (0.299 * double(r / n) + 0.587 * double(g / n) + 0.114 * double(b / n)) / 255;
}

void TCoresMalha::AplicaFundo(double escuridao)
{
    // A lighter background changes nothing, and it does not bring the dark colours back after an
    // earlier dark one; that takes Reinicia.
    if (escuridao < 0.5)
        return;
    linha = 16777215;
    verticeSelecionado = 16777215;
    no[0] = 14020607;
}

} // namespace meshview
