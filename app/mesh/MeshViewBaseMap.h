// The base map behind the mesh view: the land and sea outline files (the map
// program's blanking layout: a header "n flag [pen [brush]]", then n lines
// "x y"), the picture composed from the background picture, a white frame
// and the outline polygons, and the light mesh colours over a dark picture.
#pragma once

#include "ColorMap.h"
#include "Contornos.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QImage;
class QPainter;

namespace meshview {

struct TCoresPoligono {
    TColor pen = 0;
    TColor brush = 0;
};
using TCorContorno = std::vector<TCoresPoligono>;

inline constexpr TColor kCorMar = 14802308;  // red 132, green 221, blue 225
inline constexpr TColor kCorTerra = 5424344; // red 216, green 196, blue 82

// A world rectangle: XI west, XF east, YI north, YF south.
struct TRetanguloMundo {
    double XI = 0, YI = 0, XF = 0, YF = 0;
};

// Removes and returns the next token (separators TAB, blank and comma; a run
// of them counts as one).
QString ProximoToken(QString& linha);

// Shows "Erro durante a leitura na linha %d do arquivo %s." (error box).
using TAvisoLeitura = std::function<void(const QString&)>;

// Reads one outline file, appending polygons and colours and widening the
// bounds. A malformed file empties `lista`, reports the line and answers false.
bool LeArquivoContorno(const QString& arquivo, TListaPoligono& lista, double& xmax, double& ymax, double& xmin,
                       double& ymin, TCorContorno& cores, TColor corPena, TColor corPincel,
                       const TAvisoLeitura& aviso = {});

struct TContornosMapa {
    TListaPoligono VTerra, VMar;
    TCorContorno VCorTerra, VCorMar;
    bool ExisteMapaContorno = false;
    double CoordXIMapaTela = 0, CoordYIMapaTela = 0, CoordXFMapaTela = 0, CoordYFMapaTela = 0;
};
// Both files; a missing file leaves its list empty.
void LeContornosMapa(const QString& arqTerra, const QString& arqMar, TContornosMapa& c,
                     const TAvisoLeitura& aviso = {});

// World to picture: py grows northward from the window's bottom edge.
void CoordenadaImagem(const TRetanguloMundo& janela, double x, double y, int& px, int& py, int largura, int altura);

// The smallest power of ten that brings both extents to at least 10^6 units
// (1 when one already is).
double EscalaMapaBase(double largura, double altura);

// The polygons on a painter whose y axis points north: closed ones (first
// mapped point equal to the last) filled and outlined through all points but
// the last, open ones as polylines.
void DesenhaPoligonos(const TListaPoligono& poligonos, QPainter& dc, const TRetanguloMundo& janela, int largura,
                      int altura, const TCorContorno& cores, bool pincelSolido);

// What the composed picture holds.
struct TPedidoMapaBase {
    TRetanguloMundo janela;  // the map window
    TRetanguloMundo limites; // the mesh bounds (XI = minx, YI = maxy, XF = maxx, YF = miny)
    bool comContornos = false;
    bool comImagem = false;
    bool soContornos = false; // outlines only (clear brush)
    QString arquivoImagem;    // background picture
    TRetanguloMundo imagem;   // its reference rectangle
    const TContornosMapa* contornos = nullptr;
};
// The picture as an SVG document in memory, of logical size Round(W s) by
// Round(H s); also returns s.
QByteArray ComposicaoMapaBase(const TPedidoMapaBase& pedido, double& escala);

// 1 - luminance / 255 of the mean colour of the image.
double EscuridaoMedia(const QImage& imagem);

// The drawing colours of the mesh ($00BBGGRR).
struct TCoresMalha {
    TColor linha = 0;
    TColor verticeSelecionado = 0;
    TColor no[4] = {0x880000, 0x6C7EA8, 0x808000, 0x000080}; // interior, land, open, both
    void Reinicia() { *this = TCoresMalha(); }
    // Over a dark background (darkness >= 0.5): white lines, light interior nodes.
    void AplicaFundo(double escuridao);
};

} // namespace meshview
