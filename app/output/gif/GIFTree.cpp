#include "GIFTree.h"

#include <cmath>

namespace gif {

namespace {

QString simNao(bool b)
{
    return b ? QStringLiteral("Yes") : QStringLiteral("No");
}

TNoGIF no(const QString& texto, int icone, const void* objeto, TNoGIF::Tipo tipo)
{
    TNoGIF n;
    n.texto = texto;
    n.icone = icone;
    n.objeto = objeto;
    n.tipo = tipo;
    return n;
}

TNoGIF noExtensao(const TGIFExtension& e)
{
    const void* o = &e;
    if (dynamic_cast<const TGIFGraphicControlExtension*>(&e))
        return no(QString::fromUtf8("Extensão de Controle Gráfico"), 9, o, TNoGIF::Extensao);
    if (dynamic_cast<const TGIFTextExtension*>(&e))
        return no(QString::fromUtf8("Extensão de texto"), 6, o, TNoGIF::Extensao);
    if (dynamic_cast<const TGIFCommentExtension*>(&e))
        return no(QString::fromUtf8("Extensão de Comentário"), 5, o, TNoGIF::Extensao);
    if (dynamic_cast<const TGIFAppExtNSLoop*>(&e))
        return no(QString::fromUtf8("Extensão de Ciclo"), 1, o, TNoGIF::Extensao);
    if (dynamic_cast<const TGIFApplicationExtension*>(&e))
        return no(QString::fromUtf8("Extensão de Apicativo"), 2, o, TNoGIF::Extensao);
    return no(QString::fromUtf8("Extensão Desconhecida"), 3, o, TNoGIF::Extensao);
}

void resolucao(TLinhasPropriedade& r, int colorResolution, int bits)
{
    if (colorResolution > 0)
        r.emplace_back("Color resolution", QString("%1 colors").arg(2 << colorResolution));
    if (bits > 0)
        r.emplace_back("Bits per pixel", QString("%1 bits").arg(bits));
}

} // namespace

TNoGIF MontaArvore(const TGIFImage& img, const QString& nome)
{
    TNoGIF raiz = no(nome, 0, &img, TNoGIF::Imagem);
    if (img.GlobalColorMap.Count() > 0)
        raiz.filhos.push_back(no("Paleta Global", 8, &img.GlobalColorMap, TNoGIF::Paleta));
    for (size_t i = 0; i < img.Images.size(); ++i) {
        const TGIFFrame& f = *img.Images[i];
        TNoGIF q = no(QString("Imagem %1").arg(i), 4, &f, TNoGIF::Quadro);
        if (f.ColorMap.Count() > 0)
            q.filhos.push_back(no("Paleta Local", 8, &f.ColorMap, TNoGIF::Paleta));
        for (const auto& e : f.Extensions)
            q.filhos.push_back(noExtensao(*e));
        raiz.filhos.push_back(std::move(q));
    }
    return raiz;
}

TVisibleElements ElementosDoNo(const TNoGIF* n, bool propriedades, bool previa)
{
    if (!n || !n->objeto)
        return 0;
    TVisibleElements e = propriedades ? veProperties : 0;
    if (previa) {
        const auto* ext = n->tipo == TNoGIF::Extensao ? static_cast<const TGIFExtension*>(n->objeto) : nullptr;
        if (n->tipo == TNoGIF::Imagem)
            e |= veStatus | vePreview | vePainter;
        else if (ext &&
                 (dynamic_cast<const TGIFCommentExtension*>(ext) || dynamic_cast<const TGIFTextExtension*>(ext) ||
                  dynamic_cast<const TGIFApplicationExtension*>(ext)))
            e |= vePreview | veTextView;
        else if (n->tipo == TNoGIF::Quadro || ext)
            e |= vePreview | veFrame | vePaletteInfo;
        else if (n->tipo == TNoGIF::Paleta)
            e |= vePreview | vePaletteView | vePaletteInfo;
    }
    if ((e & vePreview) && (e & veProperties))
        e |= veSplitter;
    return e;
}

TLinhasPropriedade PropriedadesDaImagem(const TGIFImage& img, const QString& nomeArquivo)
{
    TLinhasPropriedade r{{"Filename", nomeArquivo},
                         {"Frames", QString::number(img.Images.size())},
                         {"Global palette", simNao(img.GlobalColorMap.Count() > 0)}};
    resolucao(r, img.ColorResolution, img.BitsPerPixel());
    return r;
}

TLinhasPropriedade PropriedadesDoQuadro(const TGIFFrame& f)
{
    TLinhasPropriedade r{{"Left", QString::number(f.Left)},
                         {"Top", QString::number(f.Top)},
                         {"Width", QString::number(f.Width)},
                         {"Height", QString::number(f.Height)},
                         {"Interlaced", simNao(f.Interlaced)},
                         {"Extensions", QString::number(f.Extensions.size())},
                         {"Local palette", simNao(f.ColorMap.Count() > 0)}};
    resolucao(r, 0, f.ColorMap.Count() > 0 ? f.ColorMap.BitsPerPixel() : 0);
    return r;
}

TLinhasPropriedade PropriedadesDaPaleta(const TGIFColorMap& m)
{
    return {{"Count", QString::number(m.Count())},
            {"Optimized", simNao(m.otimizado)},
            {"Bits per pixel", QString("%1 bits").arg(m.BitsPerPixel())}};
}

TLinhasPropriedade PropriedadesDaExtensao(const TGIFExtension& e)
{
    if (auto* t = dynamic_cast<const TGIFTextExtension*>(&e))
        return {{"Left", QString::number(t->Left)},
                {"Top", QString::number(t->Top)},
                {"Grid width", QString::number(t->GridWidth)},
                {"Grid height", QString::number(t->GridHeight)},
                {"Char width", QString::number(t->CharWidth)},
                {"Char height", QString::number(t->CharHeight)},
                {"Background color", QString::number(t->BackgroundColor)},
                {"Foreground color", QString::number(t->ForegroundColor)}};
    if (auto* g = dynamic_cast<const TGIFGraphicControlExtension*>(&e)) {
        static const char* const kDisposal[] = {"None specified", "Do not dispose", "Background", "Previuos"};
        return {{"Delay", QString("%1 mS").arg(g->Delay * 10)},
                {"Transparent", simNao(g->Transparent)},
                {"Transparent color", QString::number(g->TransparentColorIndex)},
                {"Prompt", simNao(g->UserInput)},
                {"Disposal", g->Disposal >= 0 && g->Disposal <= 3 ? kDisposal[g->Disposal] : QString()}};
    }
    if (auto* l = dynamic_cast<const TGIFAppExtNSLoop*>(&e))
        return {{"Loops", QString::number(l->Loops)}};
    if (auto* a = dynamic_cast<const TGIFApplicationExtension*>(&e))
        return {{"Identifier", QString::fromLatin1(a->Identifier.c_str())},
                {"Authentication", QString::fromLatin1(a->Authentication.c_str())},
                {"Data blocks", QString::number(a->Blocks.size())}};
    return {};
}

QString DumpBlocos(const TGIFApplicationExtension& e)
{
    QString s;
    for (size_t i = 0; i < e.Blocks.size(); ++i) {
        const auto& b = e.Blocks[i];
        s += QString::asprintf("Block: %.2d   Size: %.3d bytes\n", int(i), int(b.size()));
        s += QString(65, '-') + "\n";
        for (size_t at = 0; at < b.size(); at += 16) {
            QString hex, chars;
            for (size_t k = at; k < at + 16; ++k) {
                if (k < b.size()) {
                    const uint8_t c = b[k];
                    hex += QString::asprintf("%.2X ", c);
                    chars += (c >= 32 && c <= 90) || (c >= 97 && c <= 122) ? QChar(c) : QChar('.');
                } else {
                    hex += "   ";
                }
            }
            s += hex + " " + chars + "\n";
        }
        s += "\n";
    }
    return s;
}

TLayoutPaleta LayoutPaleta(int n, int w, int h)
{
    TLayoutPaleta l;
    if (n <= 0)
        return l;
    l.linhas = std::max(1, int(std::trunc(std::sqrt(double(n)))));
    l.colunas = (l.linhas + n - 1) / l.linhas;
    l.alturaCelula = h / l.linhas;
    l.larguraCelula = w / l.colunas;
    l.xOffset = (w - l.larguraCelula * l.colunas) / 2;
    l.yOffset = (h - l.alturaCelula * l.linhas) / 2;
    return l;
}

int TLayoutPaleta::indice(int x, int y, int n) const
{
    if (larguraCelula <= 0 || alturaCelula <= 0 || x < xOffset || y < yOffset)
        return -1;
    const int c = (x - xOffset) / larguraCelula, r = (y - yOffset) / alturaCelula;
    if (c >= colunas || r >= linhas)
        return -1;
    const int i = c + r * colunas;
    return i < n ? i : -1;
}

} // namespace gif
