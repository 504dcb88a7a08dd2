/*
 * Turns a GIF image into what the manager shows: a tree of nodes, the panels to open for a node,
 * tables of property names and values, a hex dump and a palette grid. The image is only read. The
 * nodes carry plain pointers into it, tagged with tipo, and own nothing, so they must not be
 * followed once the image or the object they point to is gone.
 */
#include "GIFTree.h"

#include <QCoreApplication>

#include <cmath>

namespace gif {

namespace {

// The manager's texts in the program's language.
QString tx(const char* texto)
{
    return QCoreApplication::translate("TfrmAnimador", texto);
}

QString simNao(bool b)
{
    return b ? tx("Sim") : tx("Não");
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
    // Stored as the address of the TGIFExtension base, the type ElementosDoNo casts the void
    // pointer back to; the two must stay the same.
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

// A zero leaves its row out. The stored resolution is the bits per primary colour minus one, so 7
// gives 2 << 7 = 256 colours.
void resolucao(TLinhasPropriedade& r, int colorResolution, int bits)
{
    if (colorResolution > 0)
        r.emplace_back(tx("Resolução de cor"), tx("%1 cores").arg(2 << colorResolution));
    if (bits > 0)
        r.emplace_back(tx("Bits por pixel"), tx("%1 bits").arg(bits));
}

} // namespace

// Palettes come before their siblings: the global one before the frames, a local one before the
// frame's extensions. A palette without entries gets no node.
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
        // The looping block is no TGIFApplicationExtension, so together with the graphic control
        // it falls to the third branch and opens the same panels as a frame.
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
    TLinhasPropriedade r{{tx("Arquivo"), nomeArquivo},
                         {tx("Quadros"), QString::number(img.Images.size())},
                         {tx("Paleta global"), simNao(img.GlobalColorMap.Count() > 0)}};
    resolucao(r, img.ColorResolution, img.BitsPerPixel());
    return r;
}

TLinhasPropriedade PropriedadesDoQuadro(const TGIFFrame& f)
{
    TLinhasPropriedade r{
        {tx("Esquerda"), QString::number(f.Left)},           {tx("Topo"), QString::number(f.Top)},
        {tx("Largura"), QString::number(f.Width)},           {tx("Altura"), QString::number(f.Height)},
        {tx("Entrelaçado"), simNao(f.Interlaced)},           {tx("Extensões"), QString::number(f.Extensions.size())},
        {tx("Paleta local"), simNao(f.ColorMap.Count() > 0)}};
    // The colour resolution belongs to the logical screen, so 0 suppresses its row here.
    // BitsPerPixel gives at least 1 even for an empty map, so that case is tested first.
    resolucao(r, 0, f.ColorMap.Count() > 0 ? f.ColorMap.BitsPerPixel() : 0);
    return r;
}

TLinhasPropriedade PropriedadesDaPaleta(const TGIFColorMap& m)
{
    return {{tx("Quantidade"), QString::number(m.Count())},
            {tx("Otimizada"), simNao(m.otimizado)},
            {tx("Bits por pixel"), tx("%1 bits").arg(m.BitsPerPixel())}};
}

TLinhasPropriedade PropriedadesDaExtensao(const TGIFExtension& e)
{
    if (auto* t = dynamic_cast<const TGIFTextExtension*>(&e))
        return {{tx("Esquerda"), QString::number(t->Left)},
                {tx("Topo"), QString::number(t->Top)},
                {tx("Largura da grade"), QString::number(t->GridWidth)},
                {tx("Altura da grade"), QString::number(t->GridHeight)},
                {tx("Largura do caractere"), QString::number(t->CharWidth)},
                {tx("Altura do caractere"), QString::number(t->CharHeight)},
                {tx("Cor de fundo"), QString::number(t->BackgroundColor)},
                {tx("Cor do texto"), QString::number(t->ForegroundColor)}};
    if (auto* g = dynamic_cast<const TGIFGraphicControlExtension*>(&e)) {
        // QT_TRANSLATE_NOOP only marks the texts for translation. The array is built once, so tx
        // translates the chosen text at each call and follows a change of language.
        static const char* const kDisposal[] = {
            QT_TRANSLATE_NOOP("TfrmAnimador", "Não especificado"), QT_TRANSLATE_NOOP("TfrmAnimador", "Não descarta"),
            QT_TRANSLATE_NOOP("TfrmAnimador", "Fundo"), QT_TRANSLATE_NOOP("TfrmAnimador", "Anterior")};
        // Delay counts hundredths of a second, so 25 is shown as 250 mS. A disposal outside 0 to 3
        // has no name and gives an empty value.
        return {{tx("Atraso"), tx("%1 mS").arg(g->Delay * 10)},
                {tx("Transparente"), simNao(g->Transparent)},
                {tx("Cor transparente"), QString::number(g->TransparentColorIndex)},
                {tx("Espera o usuário"), simNao(g->UserInput)},
                {tx("Descarte"), g->Disposal >= 0 && g->Disposal <= 3 ? tx(kDisposal[g->Disposal]) : QString()}};
    }
    if (auto* l = dynamic_cast<const TGIFAppExtNSLoop*>(&e))
        return {{tx("Ciclos"), QString::number(l->Loops)}};
    if (auto* a = dynamic_cast<const TGIFApplicationExtension*>(&e))
        return {{tx("Identificador"), QString::fromLatin1(a->Identifier.c_str())},
                {tx("Autenticação"), QString::fromLatin1(a->Authentication.c_str())},
                {tx("Blocos de dados"), QString::number(a->Blocks.size())}};
    // Comments have no rows here; ElementosDoNo opens the text view for them.
    return {};
}

// Each row shows 16 bytes as hex and then as characters: 16 x 3 + 1 + 16 = 65 columns, the length
// of the dashed line. A block without bytes gives just its heading.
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
                    // Codes 91 to 96, such as brackets and the underscore, and those from 123 up
                    // become dots like the control codes.
                    chars += (c >= 32 && c <= 90) || (c >= 97 && c <= 122) ? QChar(c) : QChar('.');
                } else {
                    // Blanks as wide as a byte keep the character column aligned in a short last
                    // row.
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
    // Rows are the truncated root of n, and columns are n divided by the rows, rounded up. For n =
    // 10 that is 3 rows of 4, with the last 2 cells unused; for 256 it is 16 by 16.
    l.linhas = std::max(1, int(std::trunc(std::sqrt(double(n)))));
    l.colunas = (l.linhas + n - 1) / l.linhas;
    l.alturaCelula = h / l.linhas;
    l.larguraCelula = w / l.colunas;
    // Whole-pixel cells leave a remainder, which is split to centre the grid: 130 pixels over 4
    // columns give cells of 32 and an offset of 1.
    l.xOffset = (w - l.larguraCelula * l.colunas) / 2;
    l.yOffset = (h - l.alturaCelula * l.linhas) / 2;
    return l;
}

int TLayoutPaleta::indice(int x, int y, int n) const
{
    // Integer division rounds toward zero, so without the offset tests a point just left of the
    // grid would land in column 0. The size tests prevent a division by zero when the area is too
    // small for the grid.
    if (larguraCelula <= 0 || alturaCelula <= 0 || x < xOffset || y < yOffset)
        return -1;
    const int c = (x - xOffset) / larguraCelula, r = (y - yOffset) / alturaCelula;
    if (c >= colunas || r >= linhas)
        return -1;
    const int i = c + r * colunas;
    return i < n ? i : -1;
}

} // namespace gif
