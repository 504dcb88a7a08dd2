// The mesh view's drawing: the full repaint, the mesh layer with its
// clickable regions (Map lines and the parallel Regioes), nodes with their
// labels, elements with cached translucent fills while editing, stations,
// 1D sections and reaches, barriers, contours, and the base map picture.
#include "TfrmVisualizaMalha.h"

#include "Coordinates.h"
#include "DelphiFormat.h"
#include "Mesh1DFiles.h"
#include "MeshViewRoutines.h"
#include "TAppControl.h"
#include "TDutosMH.h"
#include "TSoleirasMH.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

namespace meshview {

namespace {

// TColor keeps red in the lowest byte and blue in the highest, so 0x0000FF is red and 0xFF0000 is
// blue. ToQColor has to convert these values before Qt can use them.
constexpr TColor kVermelho = 0x0000FF, kVerde = 0x008000, kLima = 0x00FF00, kAzul = 0xFF0000, kCinza = 0x808080,
                 kCinzaClaro = 0xD3D3D3, kBranco = 0xFFFFFF, kPreto = 0;

// Builds the map line of a circular click area. Its radius stays 5 px at any zoom, independent of
// the marker radius that RaioNo gives.
QString circulo(QPoint p)
{
    return QStringLiteral("c,%1,%2,5").arg(p.x()).arg(p.y());
}

// The band of half-width 5 px around the line p1-p2.
QString faixa(QPoint p1, QPoint p2)
{
    // The offset (s, -c) is perpendicular to the line, and the corners follow the outline so the
    // band does not cross itself. From (10,20) to (50,20) the angle is 0, s = 0 and c = 5, giving
    // (10,15), (10,25), (50,25), (50,15). Two equal points give angle 0 and a band without width.
    const float teta = std::atan2(float(p2.y() - p1.y()), float(p2.x() - p1.x()));
    const int s = static_cast<int>(Round(5 * std::sin(teta))), c = static_cast<int>(Round(5 * std::cos(teta)));
    return QStringLiteral("p,%1,%2,%3,%4,%5,%6,%7,%8")
        .arg(p1.x() + s)
        .arg(p1.y() - c)
        .arg(p1.x() - s)
        .arg(p1.y() + c)
        .arg(p2.x() - s)
        .arg(p2.y() + c)
        .arg(p2.x() + s)
        .arg(p2.y() - c);
}

} // namespace

// The painter of the map picture: the one a repaint holds open for the mesh
// layer (one painter for hundreds of thousands of markers), else its own.
class TPintor {
public:
    // Qt allows one active painter per image, so while pintorAtivo is set it must be borrowed
    // rather than a second one opened. Without it, the painter made here ends with this object, so
    // two of these objects must not be alive at once outside a layer repaint.
    explicit TPintor(TfrmVisualizaMalha& f)
    {
        if (f.pintorAtivo) {
            p_ = f.pintorAtivo;
        } else {
            proprio_ = std::make_unique<QPainter>(&f.imgMapa->Picture());
            p_ = proprio_.get();
        }
        // A borrowed painter still carries the state of its last user, such as the XOR mode
        // DesenhaElemento sets for a marked element. Mode and pen are reset here, but the brush is
        // not, so callers that draw closed shapes must set their own.
        p_->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p_->setPen(QPen());
    }
    QPainter& operator*() { return *p_; }

private:
    std::unique_ptr<QPainter> proprio_;
    QPainter* p_ = nullptr;
};

namespace {

// The map image's map drawn on by the layer routines.
class TPintura : public TImageMapDesenho {
public:
    // Adapter that lets the sill and duct routines draw on the picture with the view's own
    // coordinate conversion. It holds a reference, so the map image must outlive it.
    explicit TPintura(TImageMap& m) : m_(m) {}
    QImage& Imagem() override { return m_.Picture(); }
    QPoint RealToWindow(double x, double y) const override
    {
        int px = 0, py = 0;
        m_.RealToWindow(x, y, px, py);
        return {px, py};
    }

private:
    TImageMap& m_;
};

} // namespace

QPoint TfrmVisualizaMalha::pixel(double x, double y) const
{
    int px = 0, py = 0;
    imgMapa->RealToWindow(x, y, px, py);
    return {px, py};
}

// The marker radius follows from the width and height of the visible window, so it is asked for
// again at each repaint instead of being stored.
int TfrmVisualizaMalha::RaioNo() const
{
    double jx = 0, jy = 0, jw = 1, jh = 1;
    imgMapa->PegaDadosJanelaVista(jx, jy, jw, jh);
    return RaioMarca(jw, jh);
}

// Appends one entry to Regioes and one line to the map, and returns the entry's position, which
// nodes keep in indRegiao. The two lists match by position only while they are cleared together
// and grow through this method. The meaning of indice, indice2 and indice3 depends on tipo, and
// none of them is range checked.
int TfrmVisualizaMalha::InsereRegiao(int indice, int tipo, int indice2, int indice3)
{
    const int k = static_cast<int>(Regioes.size());
    TRegiao r;
    r.tipo = tipo;
    r.indice = indice;
    // The second index is stored for 1D sections (6), 1D stations (8) and reaches (7). For a
    // barrier vertex (3) it helps to find the point below but is not kept in the region.
    if (tipo == 6 || tipo == 8)
        r.indice2 = indice2;
    if (tipo == 7) {
        r.indice2 = indice2;
        r.indice3 = indice3;
    }
    Regioes.push_back(r);
    QString linha;
    auto centro = [](const TSecao1D& s) { return std::pair{s.GetXC(), s.GetYC()}; };
    switch (tipo) {
    case 0:
    case 5:
        linha = circulo(pixel(NosM[indice].x, NosM[indice].y));
        break;
    case 1: {
        const TElemento& el = Elementos[indice];
        linha = QStringLiteral("p");
        for (int c = 0; c < el.numvertices; ++c) {
            const QPoint p = pixel(NosM[el.vertice[c]].x, NosM[el.vertice[c]].y);
            linha += QStringLiteral(",%1,%2").arg(p.x()).arg(p.y());
        }
        break;
    }
    case 2:
        linha = circulo(pixel(Estacao[indice].x, Estacao[indice].y));
        break;
    case 3: {
        // For barriers, indice counts the vertices of all barriers in sequence. Subtracting the
        // sizes of the earlier ones gives the local vertex: with barriers of 8 and 4 points,
        // indice 9 in barrier 1 becomes vertex 1.
        int v = indice;
        for (int b = 0; b < indice2; ++b)
            v -= static_cast<int>(barreira[b].pontos.size());
        const TPosicao& p = barreira[indice2].pontos[v];
        linha = circulo(pixel(p.x, p.y));
        break;
    }
    case 4:
        linha = circulo(pixel(polig[indice].x, polig[indice].y));
        break;
    case 6:
    case 8: {
        // A type 8 region takes the band of the section its station lies on, reached through the
        // station's secao, so it coincides with that section's type 6 band.
        const TSecao1D& s = tipo == 6 ? *malha1D[indice]->secao[indice2]
                                      : *malha1D[indice]->secao[EstModelo1D[indice]->fEstacoes[indice2].secao];
        linha = faixa(pixel(s.XDireita, s.YDireita), pixel(s.XEsquerda, s.YEsquerda));
        break;
    }
    case 7: {
        const auto [x1, y1] = centro(*malha1D[indice]->secao[indice2]);
        const auto [x2, y2] = centro(*malha1D[indice]->secao[indice3]);
        linha = faixa(pixel(x1, y1), pixel(x2, y2));
        break;
    }
    default:
        break;
    }
    // The line is appended even when it is empty, as for an unknown tipo, because skipping it
    // would shift each later line against Regioes.
    imgMapa->Map().append(linha);
    return k;
}

// Draws the marker of a 0-based node and the labels switched on by the check boxes. An index out
// of range is ignored, so callers may pass -1 for no node.
void TfrmVisualizaMalha::DesenhaNo(int no, TColor cor, int raio)
{
    if (no < 0 || no >= static_cast<int>(NosM.size()))
        return;
    const TNo& n = NosM[no];
    TPintor pintor(*this);
    QPainter& p = *pintor;
    const QColor c = ToQColor(cor);
    p.setPen(c);
    p.setBrush(c);
    const QPoint q = pixel(n.x, n.y);
    p.drawEllipse(QRect(q.x() - raio, q.y() - raio, 2 * raio, 2 * raio));
    p.setBrush(Qt::NoBrush);
    const QFontMetrics fm = p.fontMetrics();
    // drawText places the baseline at y, while the positions below are computed for the top of the
    // text, hence the added ascent.
    auto texto = [&](int x, int y, const QString& t) { p.drawText(x, y + fm.ascent(), t); };
    if (chkProfundidade->isChecked()) {
        const QString t = FormatFloat(QStringLiteral("0.000"), n.z);
        texto(static_cast<int>(Round(q.x() - 0.5 * fm.horizontalAdvance(t))), q.y() + raio + 1, t);
    }
    if (chkNos->isChecked())
        texto(q.x() + raio, static_cast<int>(Round(q.y() - 0.5 * fm.height())), QString::number(no + 1));
    if (chkRugosidade->isChecked()) {
        const QString t = FormatFloat(QStringLiteral("0.0000"), n.rugosidade);
        texto(q.x() - fm.horizontalAdvance(t) / 2, q.y() - raio - fm.height(), t);
    }
    if (chkLimiteErosao->isChecked() && no < static_cast<int>(NosFMS.size())) {
        const QString t = FormatFloat(QStringLiteral("0.00"), NosFMS[no].limiteErosao);
        texto(q.x() - fm.horizontalAdvance(t) / 2, q.y() - raio - fm.height(), t);
    }
    // Type 0 nodes get no boundary label. Of the others, type 1 can show the land label, type 2
    // the open one, and type 3 both.
    if (n.tipo == 0)
        return;
    if (chkTipoNoTerra->isChecked() && n.tipo != 2) {
        QString t = n.TipoNo;
        const int s = cmbTipoSubst->currentIndex();
        // The label comes from the chosen substance when transport nodes are loaded and the combo
        // selection is valid, otherwise from NosFMS in the Tolvikmentos mode, otherwise from the
        // node itself.
        if (!NosT.empty() && no < static_cast<int>(NosT.size()) && s >= 0 && s < static_cast<int>(indConc.size()))
            t = NosT[no].subst[indConc[s]].TipoNo;
        else if (ModoOperacao == TModoOperacao::Tolvikmentos && no < static_cast<int>(NosFMS.size()))
            t = NosFMS[no].TipoNo;
        // The depth already takes the place below the marker, so the land label moves to the right
        // when depths are shown.
        if (chkProfundidade->isChecked())
            texto(static_cast<int>(Round(q.x() + 2 * raio + 1)), q.y() - fm.height() / 2, t);
        else
            texto(static_cast<int>(Round(q.x() - fm.horizontalAdvance(t))), q.y() + raio + 1, t);
    }
    if (chkTipoNoAberta->isChecked() && n.tipo != 1) {
        const QString t = ModoOperacao == TModoOperacao::Tolvikmentos && no < static_cast<int>(NosFMS.size())
                              ? NosFMS[no].TipoNo
                              : n.TipoNoAberto;
        texto(static_cast<int>(Round(q.x() - fm.horizontalAdvance(t) / 2.0)), q.y() + raio + 1, t);
    }
}

// Renders the translucent fill of an element once into cache and afterwards just copies it to the
// polygon's top left corner. The cached image is not compared with the points, so the caller must
// clear it when the shape or the zoom changes.
void TfrmVisualizaMalha::DesenhaPoligonoTransparente(QImage& cache, const std::vector<QPoint>& pontos, bool selecionado)
{
    int minX = 10000000, minY = 10000000, maxX = -10000000, maxY = -10000000;
    for (const QPoint& q : pontos) {
        minX = std::min(minX, q.x());
        minY = std::min(minY, q.y());
        maxX = std::max(maxX, q.x());
        maxY = std::max(maxY, q.y());
    }
    // Elements whose box has width plus height of 10 px or less get no fill: 6 x 4 is skipped, 6 x
    // 5 is rendered. Boxes without width or height are left out too, as no image could be made for
    // them.
    if (cache.isNull() && std::abs(minX - maxX) + std::abs(minY - maxY) > 10 && maxX > minX && maxY > minY) {
        QImage b(maxX - minX, maxY - minY, QImage::Format_ARGB32_Premultiplied);
        // Fuchsia marks the pixels the polygon does not cover. The painter runs without
        // antialiasing, so no blended edge colours arise and an exact comparison finds the
        // background again.
        const QRgb fucsia = qRgb(255, 0, 255);
        b.fill(fucsia);
        {
            QPainter p(&b);
            p.setBrush(selecionado ? QColor(0, 0, 255) : QColor(128, 128, 128));
            QPolygon poly;
            for (const QPoint& q : pontos)
                poly << q - QPoint(minX, minY);
            p.drawPolygon(poly);
        }
        const int alfa = selecionado ? 80 : 30;
        for (int y = 0; y < b.height(); ++y) {
            QRgb* linha = reinterpret_cast<QRgb*>(b.scanLine(y));
            for (int x = 0; x < b.width(); ++x) {
                const QRgb c = linha[x];
                // The format is premultiplied, so each channel must be scaled by the alpha as
                // well. Grey 128 at alpha 30 becomes 128 * 30 / 255 = 15, and blue 255 at alpha 80
                // becomes 80.
                linha[x] = (c & 0xFFFFFF) == (fucsia & 0xFFFFFF)
                               ? 0
                               : qRgba(qRed(c) * alfa / 255, qGreen(c) * alfa / 255, qBlue(c) * alfa / 255, alfa);
            }
        }
        cache = b;
    }
    if (!cache.isNull()) {
        TPintor pintor(*this);
        QPainter& p = *pintor;
        p.drawImage(minX, minY, cache);
    }
}

// Draws one element by its 1-based number. Elements still being built, or with fewer than three
// corners, are skipped; their sides are shown by the rubber band. In the EditaMalha function the
// fill comes from the per-element image cache, otherwise it is painted directly.
void TfrmVisualizaMalha::DesenhaElemento(int elemento, bool destaca, bool semVertices)
{
    const int e = elemento - 1;
    if (e < 0 || e >= static_cast<int>(Elementos.size()))
        return;
    const TElemento& el = Elementos[e];
    if (el.numvertices < 3 || !el.fechado)
        return;
    std::vector<QPoint> pontos;
    for (int c = 0; c < el.numvertices; ++c)
        pontos.push_back(pixel(NosM[el.vertice[c]].x, NosM[el.vertice[c]].y));
    const QPolygon poly(QList<QPoint>(pontos.begin(), pontos.end()));
    const QColor linha = ToQColor(cores.linha);
    if (destaca) {
        // The corner markers are drawn before the painter below is created, since DesenhaNo opens
        // its own when no layer repaint is running.
        for (int c = 0; c < el.numvertices; ++c)
            DesenhaNo(el.vertice[c], kBranco, RaioNo());
        TPintor pintor(*this);
        QPainter& p = *pintor;
        p.setPen(linha);
        p.setBrush(ToQColor(cores.linha == kBranco ? kPreto : kBranco));
        p.drawPolygon(poly);
    }
    if (funcaoAtiva != TFuncoes::EditaMalha) {
        TPintor pintor(*this);
        QPainter& p = *pintor;
        p.setPen(linha);
        const bool ferramenta = funcaoAtiva == TFuncoes::SelElementos || funcaoAtiva == TFuncoes::EmEspera;
        if (ferramenta && (ElementoMarcado == elemento || el.Selecionado || el.SelPorOutrosGrupos)) {
            // With XOR the marking stays visible over what is already drawn, and drawing the same
            // polygon a second time restores the pixels beneath it.
            if (ElementoMarcado == elemento)
                p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.setBrush(ToQColor(el.Selecionado ? kAzul : kVerde));
        } else {
            p.setBrush(Qt::NoBrush);
        }
        p.drawPolygon(poly);
        return;
    }
    // The cached fills are in pixels of one window, so any pan or zoom makes all of them stale,
    // both the normal and the selected ones.
    if (imgMapa->WindowXI() != cacheXI || imgMapa->WindowYI() != cacheYI || imgMapa->WindowXF() != cacheXF ||
        imgMapa->WindowYF() != cacheYF) {
        Bmp.clear();
        BmpElemSel.clear();
    }
    // New elements extend both caches with null images, which are rendered at their first drawing.
    // Both vectors are resized together because both are indexed by e below.
    if (Bmp.size() < Elementos.size()) {
        Bmp.resize(Elementos.size());
        BmpElemSel.resize(Elementos.size());
    }
    bool visivel = false;
    for (const QPoint& q : pontos) {
        double x = 0, y = 0;
        imgMapa->WindowToReal(q.x(), q.y(), x, y);
        // Real y grows upwards: WindowYI is the upper limit and WindowYF the lower one, which is
        // why the y comparison runs the other way round than the x one.
        visivel = visivel || (imgMapa->WindowXI() <= x && x <= imgMapa->WindowXF() && imgMapa->WindowYF() <= y &&
                              y <= imgMapa->WindowYI());
    }
    if (!visivel)
        return;
    {
        // The inner block ends this painter before DesenhaPoligonoTransparente and DesenhaNo open
        // theirs.
        TPintor pintor(*this);
        QPainter& p = *pintor;
        p.setPen(linha);
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(poly);
    }
    // A missing image is about to be rendered for the current window, so that window is recorded
    // as the one the cache belongs to. Without this the next call would find a difference and
    // clear the cache again.
    if (Bmp[e].isNull()) {
        cacheXI = imgMapa->WindowXI();
        cacheYI = imgMapa->WindowYI();
        cacheXF = imgMapa->WindowXF();
        cacheYF = imgMapa->WindowYF();
    }
    // Selected and unselected fills have separate caches, so changing the selection does not force
    // an image to be rendered again.
    if (el.Selecionado) {
        DesenhaPoligonoTransparente(BmpElemSel[e], pontos, true);
        if (!semVertices)
            for (int c = 0; c < el.numvertices; ++c)
                DesenhaNo(el.vertice[c], cores.linha, RaioNo());
    } else {
        DesenhaPoligonoTransparente(Bmp[e], pontos, false);
    }
}

// Draws a cross inside a ring, both reaching 2 * raio from the centre, which makes stations twice
// the size of node markers. With mostraEstacao off nothing is drawn, though DesenhaMalha still
// registers the click region.
void TfrmVisualizaMalha::DesenhaEstacao(double x, double y, int raio)
{
    if (!mostraEstacao)
        return;
    TPintor pintor(*this);
    QPainter& p = *pintor;
    const QPoint q = pixel(x, y);
    const int d = 2 * raio;
    p.setPen(ToQColor(kVerde));
    p.drawLine(q.x() - d, q.y() - d, q.x() + d, q.y() + d);
    p.drawLine(q.x() - d, q.y() + d, q.x() + d, q.y() - d);
    p.setPen(QPen(ToQColor(kLima), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(q.x() - d, q.y() - d, 2 * d, 2 * d));
}

void TfrmVisualizaMalha::DesenhaSecao1D(const TSecao1D& s, TColor cor)
{
    TPintor pintor(*this);
    QPainter& p = *pintor;
    const QColor c = ToQColor(cor);
    p.setPen(c);
    p.setBrush(c);
    const QPoint a = pixel(s.XEsquerda, s.YEsquerda), b = pixel(s.XDireita, s.YDireita);
    p.drawLine(a, b);
    const int r = RaioNo();
    const QPoint m = pixel(s.GetXC(), s.GetYC());
    p.drawEllipse(QRect(m.x() - r, m.y() - r, 2 * r, 2 * r));
    if (chkNos->isChecked()) {
        // The name is placed at the middle of the drawn line, while the marker sits at the
        // section's own centre from GetXC and GetYC; the two points need not coincide.
        const int xm = a.x() + (b.x() - a.x()) / 2, ym = a.y() + (b.y() - a.y()) / 2;
        p.drawText(xm + r, ym - p.fontMetrics().height() + p.fontMetrics().ascent(), s.nome);
    }
}

void TfrmVisualizaMalha::DesenhaMalha1D(const TMesh1D& malha)
{
    for (const auto& s : malha.secao)
        DesenhaSecao1D(*s, kAzul);
    for (auto [a, b] : LigacoesDaRede(malha)) {
        {
            TPintor pintor(*this);
            QPainter& p = *pintor;
            p.setPen(ToQColor(kAzul));
            p.drawLine(pixel(malha.secao[a]->GetXC(), malha.secao[a]->GetYC()),
                       pixel(malha.secao[b]->GetXC(), malha.secao[b]->GetYC()));
        }
        // InsereRegiao uses this value to index malha1D, so malha.indice must equal the mesh's
        // position in that vector.
        InsereRegiao(malha.indice, 7, a, b);
    }
}

void TfrmVisualizaMalha::DesenhaBarreiras(int raio)
{
    TPintor pintor(*this);
    QPainter& p = *pintor;
    for (size_t i = 0; i < barreira.size(); ++i) {
        const TPoligono& b = barreira[i].pontos;
        p.setBrush(Qt::NoBrush);
        QPolygon poly;
        for (const TPosicao& v : b) {
            const QPoint q = pixel(v.x, v.y);
            p.drawEllipse(QRect(q.x() - raio, q.y() - raio, 2 * raio, 2 * raio));
            poly << q;
        }
        p.setPen(ToQColor(static_cast<int>(i) == Selected ? kVermelho : kVerde));
        // A barrier of exactly 8 points is drawn as a closed outline; any other count is drawn as
        // an open line.
        if (b.size() == 8)
            p.drawPolygon(poly);
        else
            p.drawPolyline(poly);
    }
}

// Draws what lies above the mesh: outlines, structures and the selection polygon in progress. It
// opens its own painter, so it must run after DesenhaMalha has closed the layer painter.
void TfrmVisualizaMalha::DesenhaContornos()
{
    if (funcaoAtiva == TFuncoes::GeraMalha)
        contornos->LimpaSelecao();
    if (funcaoAtiva == TFuncoes::CriaContorno || funcaoAtiva == TFuncoes::GeraMalha || chkContornoMalha->isChecked())
        contornos->desenha();
    if (funcaoAtiva == TFuncoes::EditaEstruturas)
        estruturas->desenha();
    if (!polig.empty()) {
        TPintor pintor(*this);
        QPainter& p = *pintor;
        p.setPen(ToQColor(kVermelho));
        p.setBrush(ToQColor(kVermelho));
        const int r = RaioNo();
        QPoint ant = pixel(polig[0].x, polig[0].y);
        p.drawEllipse(QRect(ant.x() - r, ant.y() - r, 2 * r, 2 * r));
        for (size_t k = 1; k < polig.size(); ++k) {
            const QPoint q = pixel(polig[k].x, polig[k].y);
            p.drawLine(ant, q);
            p.drawEllipse(QRect(q.x() - r, q.y() - r, 2 * r, 2 * r));
            ant = q;
        }
    }
    // The map was drawn again: no rubber band or drag marker is on it.
    LimpaSobreposicao();
}

// Rebuilds the click regions and draws the mesh layer in one pass. Later drawing covers earlier
// drawing, so the order is elements, the marked element, nodes, stations, 1D meshes, barriers and
// selection marks. Region numbers are given out anew, so numbers held from before a repaint are no
// longer valid.
void TfrmVisualizaMalha::DesenhaMalha()
{
    tagMapa = 1;
    imgMapa->Map().clear();
    tagMapa = 0;
    Regioes.clear();
    QPainter camada(&imgMapa->Picture());
    // From here to the reset below, each TPintor borrows this painter. A return added in between
    // would leave pintorAtivo pointing to a destroyed object.
    pintorAtivo = &camada;
    const int marcado = ElementoMarcado;
    // The mark is set aside so that the loop draws the element normally; it is then drawn once
    // more, marked, after its neighbours, whose outlines would otherwise cover it.
    ElementoMarcado = 0;
    // nosSelecionados holds 1-based numbers, and those outside the mesh are ignored. This loop
    // sets flags but does not clear them, so a deselection has to reset Selecionado elsewhere.
    for (int n : nosSelecionados)
        if (n >= 1 && n <= static_cast<int>(NosM.size()))
            NosM[n - 1].Selecionado = true;
    const int r = RaioNo();
    const int rs = static_cast<int>(Round(0.7 * r));
    for (size_t i = 0; i < Elementos.size(); ++i) {
        // A negative indRegiao takes an element or a node out of the drawing, and for nodes also
        // out of the click regions, while its place in the vector stays so that the other indices
        // remain valid.
        if (Elementos[i].indRegiao < 0)
            continue;
        DesenhaElemento(static_cast<int>(i + 1), false, false);
        if (Elementos[i].Selecionado)
            for (int c = 0; c < Elementos[i].numvertices; ++c)
                DesenhaNo(Elementos[i].vertice[c], cores.verticeSelecionado, rs);
    }
    ElementoMarcado = marcado;
    if (ElementoMarcado > 0)
        DesenhaElemento(ElementoMarcado, false, false);
    const bool editando = actEdicao->isChecked();
    for (size_t i = 0; i < NosM.size(); ++i) {
        TNo& n = NosM[i];
        if (n.indRegiao < 0)
            continue;
        if (!(editando && n.tipoNoElem != 0))
            n.indRegiao = InsereRegiao(static_cast<int>(i), n.tipoNoElem, 0, 0);
        // While editing, nodes get no markers of their own here; corners appear through the
        // selected elements, which keeps the repaint of a large mesh short.
        if (editando)
            continue;
        if (n.Selecionado)
            DesenhaNo(static_cast<int>(i), kVermelho, r);
        else if (ModoOperacao == TModoOperacao::selecaoElementos)
            DesenhaNo(static_cast<int>(i), kCinzaClaro, static_cast<int>(Round(0.6 * r)));
        else
            DesenhaNo(static_cast<int>(i), cores.no[std::clamp(n.tipo, 0, 3)], r);
    }
    if (ModoOperacao != TModoOperacao::EditarMalha)
        for (size_t k = 0; k < Estacao.size(); ++k) {
            InsereRegiao(static_cast<int>(k), 2, 0, 0);
            DesenhaEstacao(Estacao[k].x, Estacao[k].y, r);
        }
    if (NoMarcado >= 0 && !NosM.empty())
        DesenhaNo(NoMarcado, kVermelho, r);
    for (const auto& m : malha1D)
        DesenhaMalha1D(*m);
    for (size_t i = 0; i < malha1D.size(); ++i)
        for (int j = 0; j < malha1D[i]->NumSecoes(); ++j)
            InsereRegiao(static_cast<int>(i), 6, j, 0);
    for (size_t i = 0; i < EstModelo1D.size(); ++i) {
        if (!EstModelo1D[i])
            continue;
        for (size_t j = 0; j < EstModelo1D[i]->fEstacoes.size(); ++j) {
            InsereRegiao(static_cast<int>(i), 8, static_cast<int>(j), 0);
            DesenhaEstacao(EstModelo1D[i]->fEstacoes[j].x, EstModelo1D[i]->fEstacoes[j].y, r);
        }
    }
    // The counter runs on across the barriers and is not restarted for each, because InsereRegiao
    // subtracts the sizes of the earlier barriers to find the vertex.
    int c = 0;
    for (size_t j = 0; j < barreira.size(); ++j)
        for (size_t v = 0; v < barreira[j].pontos.size(); ++v)
            InsereRegiao(c++, 3, static_cast<int>(j), 0);
    DesenhaBarreiras(r);
    const TModoOperacao m = ModoOperacao;
    if (m == TModoOperacao::verMalha || m == TModoOperacao::selecaoNoFront || m == TModoOperacao::selecaoNos) {
        TPintor pintor(*this);
        QPainter& p = *pintor;
        p.setPen(ToQColor(kCinza));
        p.setBrush(ToQColor(kCinza));
        // These numbers are 1-based as well. Nodes that are also in the current selection are left
        // out, so the grey mark does not cover their red one.
        for (int n : nosSelecionadosOF) {
            if (n < 1 || n > static_cast<int>(NosM.size()) ||
                std::find(nosSelecionados.begin(), nosSelecionados.end(), n) != nosSelecionados.end())
                continue;
            const QPoint q = pixel(NosM[n - 1].x, NosM[n - 1].y);
            p.drawEllipse(QRect(q.x() - r, q.y() - r, 2 * r, 2 * r));
        }
    } else if (m == TModoOperacao::MarcarPosicao && xMarcado != kSemPosicao) {
        TPintor pintor(*this);
        QPainter& p = *pintor;
        p.setPen(ToQColor(kVermelho));
        const QPoint q = pixel(xMarcado, yMarcado);
        p.drawEllipse(QRect(q.x() - r, q.y() - r, 2 * r, 2 * r));
    }
    // The pointer is cleared before the painter ends, and both happen before the sills and ducts
    // are drawn, because those routines receive the picture itself and could not open a painter on
    // it otherwise.
    pintorAtivo = nullptr;
    camada.end();
    if (chkDutosSoleiras->isChecked() && soleira) {
        TPintura pintura(*imgMapa);
        // The coordinates are copied in the order of NosM, so a 0-based node index means the same
        // node in both lists.
        TNosDesenho nos(NosM.size());
        for (size_t k = 0; k < NosM.size(); ++k)
            nos[k] = {NosM[k].x, NosM[k].y};
        soleira->Desenha(pintura, nos);
        if (duto)
            duto->Desenha(pintura, nos);
    }
}

// Repaints the whole view from a white picture, from the base map up to the outlines. It does
// nothing until a picture exists, so it may be called before a map is loaded.
void TfrmVisualizaMalha::AtualizaMapa()
{
    if (imgMapa->Picture().isNull())
        return;
    fechaEscalaCores();
    imgMapa->Picture().fill(Qt::white);
    // The base map is refreshed before the isolines are drawn, or after them when chkContornos is
    // checked; exactly one of the two branches runs.
    if (!chkContornos->isChecked()) {
        imgMapa->SetShowMap(chkImagem->isChecked());
        imgMapa->Refresh();
    }
    if (rgrIsolinhaZFundo->isChecked() || rgrIsolinhaRugosidade->isChecked())
        MostraIsolinhas();
    if (chkContornos->isChecked()) {
        imgMapa->SetShowMap(true);
        imgMapa->Refresh();
    }
    const bool malha = chkMalha->isChecked();
    chkNos->setEnabled(malha);
    // Depth and roughness labels also need a stored mesh, with MalhaID above 0, while node numbers
    // are available for any mesh shown.
    chkProfundidade->setEnabled(malha && MalhaID > 0);
    chkRugosidade->setEnabled(malha && MalhaID > 0);
    for (QWidget* w :
         std::initializer_list<QWidget*>{btnAchaNo, btnAchaElemento, cmbNo, cmbelemento, cmbSecao1d, cmbMalha1d})
        w->setEnabled(malha);
    if (malha)
        DesenhaMalha();
    else
        imgMapa->Map().clear();
    // This comes after the mesh so that outlines and the selection polygon stay on top of it.
    DesenhaContornos();
    // A closed selection polygon is applied by the repaint as well.
    if (funcaoAtiva == TFuncoes::SelNos || funcaoAtiva == TFuncoes::SelNosFrontTerra)
        SelecionaNosPoligono();
    imgMapa->update();
}

// The map window over the picture's extent, widened by the outlines' one.
void TfrmVisualizaMalha::JanelaDaImagem()
{
    // YI is the top and YF the bottom, so the union takes the minimum of XI and YF and the maximum
    // of YI and XF. A picture from x 0 to 10 with outlines from -2 to 8 gives -2 to 10.
    double xi = imagemMundo.XI, yi = imagemMundo.YI, xf = imagemMundo.XF, yf = imagemMundo.YF;
    if (ExisteMapaContorno) {
        xi = std::min(xi, mapaContornos.CoordXIMapaTela);
        yf = std::min(yf, mapaContornos.CoordYFMapaTela);
        yi = std::max(yi, mapaContornos.CoordYIMapaTela);
        xf = std::max(xf, mapaContornos.CoordXFMapaTela);
    }
    imgMapa->SetRealXI(xi);
    imgMapa->SetRealYI(yi);
    imgMapa->SetRealXF(xf);
    imgMapa->SetRealYF(yf);
}

// Composes the base map for the current real window and loads it into the map image. The window
// must be settled first, because the origin and the request below are both read from it.
void TfrmVisualizaMalha::MontaMapaBase(bool comContornos, bool comImagem)
{
    const double largura = std::abs(imgMapa->RealXF() - imgMapa->RealXI());
    // A window narrower than 1 unit whose right edge is 0 or beyond 180 in size counts as having
    // no map, for example 500000.0 to 500000.5. The flags are members, so later calls also see no
    // map until they are set again.
    if (largura < 1 && (std::abs(imgMapa->RealXF()) > 180 || imgMapa->RealXF() == 0))
        ExisteMapa = ExisteMapaContorno = false;
    comContornos = comContornos && ExisteMapaContorno;
    comImagem = comImagem && ExisteMapa;
    if (comImagem)
        JanelaDaImagem();
    // The origin is the lower left corner whichever way the window's limits are ordered.
    // constroiElemento passes it to GeoParaMetrico for geographic meshes.
    origem = {std::min(imgMapa->RealXI(), imgMapa->RealXF()), std::min(imgMapa->RealYI(), imgMapa->RealYF())};
    // The colours restart for each map, and a map with an image then adapts them further down;
    // otherwise the adaptation to an earlier image would remain.
    cores.Reinicia();
    TPedidoMapaBase p;
    p.janela = {imgMapa->RealXI(), imgMapa->RealYI(), imgMapa->RealXF(), imgMapa->RealYF()};
    // The order is left, top, right, bottom, as in janela, hence the maximum y before the minimum.
    p.limites = {minxMalha, maxyMalha, maxxMalha, minyMalha};
    p.comContornos = comContornos;
    p.comImagem = comImagem;
    p.soContornos = chkContornoMapa->isChecked();
    p.arquivoImagem = NomeArqMapa;
    p.imagem = imagemMundo;
    // The request holds a pointer to the member, not a copy, so the outlines must not change
    // before ComposicaoMapaBase has returned.
    p.contornos = &mapaContornos;
    // The picture spans the map window: without picture and outlines only its frame.
    tagMapa = 1;
    imgMapa->LoadWMFFromBlob(ComposicaoMapaBase(p, escalaMapaBase));
    tagMapa = 0;
    if (comImagem) {
        imgMapa->SetShowMap(true);
        imgMapa->Refresh();
        // The mean darkness is read from the picture, so it has to be measured after the image has
        // been loaded and refreshed.
        cores.AplicaFundo(EscuridaoMedia(imgMapa->Picture()));
    }
}

// Renumbers the node regions without repainting. Regions of elements, stations, sections and
// barriers disappear until the next DesenhaMalha. Nodes with a negative number keep it, so 0, -1,
// 2 becomes 0, -1, 1.
void TfrmVisualizaMalha::RefazRegioesNos()
{
    Regioes.clear();
    imgMapa->Map().clear();
    for (size_t i = 0; i < NosM.size(); ++i)
        if (NosM[i].indRegiao >= 0)
            NosM[i].indRegiao = InsereRegiao(static_cast<int>(i), NosM[i].tipoNoElem, 0, 0);
}

// The node is 0-based here, whereas RedesenhaElemento below takes a 1-based element number.
void TfrmVisualizaMalha::DesenhaNoEdicao(int no, TColor cor)
{
    DesenhaNo(no, cor, RaioNo());
}

void TfrmVisualizaMalha::RedesenhaElemento(int elemento)
{
    DesenhaElemento(elemento, false, false);
}

// A handler in aoBipar replaces the system beep entirely, so refusals can be noticed without
// sound.
void TfrmVisualizaMalha::Bipe()
{
    if (aoBipar)
        aoBipar();
    else
        QApplication::beep();
}

// The cache notices a changed window but not a changed shape, so this must be called when corners
// move or elements are renumbered while the window stays the same.
void TfrmVisualizaMalha::DescartaImagensElementos()
{
    Bmp.clear();
    BmpElemSel.clear();
}

bool TfrmVisualizaMalha::EdicaoLigada() const
{
    return actEdicao->isChecked();
}

void TfrmVisualizaMalha::RegistraLog(const QString& texto)
{
    // Without an application control object the message is dropped silently, so the view also
    // works on its own.
    if (AppControl)
        AppControl->AddLog(texto);
}

} // namespace meshview
