// The mesh view's information panel (what lies under the cursor), the node
// and section searches with their flash, and the depth and roughness
// isolines of the nodes and 1D profile points in view.
#include "TfrmVisualizaMalha.h"

#include "ColorMap.h"
#include "Coordinates.h"
#include "CurvaNivel.h"
#include "DelphiFormat.h"
#include "Mesh1DFiles.h"
#include "MeshViewRoutines.h"
#include "ShellState.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

namespace meshview {

namespace {

QString txt(const char* t)
{
    return QCoreApplication::translate("Corvane", t);
}

QString f4(double v)
{
    return FormatFloat(QStringLiteral("0.0000"), v);
}

} // namespace

// Takes an element index from 0 and prints numbers from 1. The last line printed is only a
// heading: imgMapaOverRegion writes the cursor's coordinates under it right after this call.
void TfrmVisualizaMalha::MostraInfoElemento(int e)
{
    const TElemento& el = Elementos[e];
    const int nv = el.numvertices;
    // The last position in vertice that may hold a node. A triangle gives 2 * 3 - 1 = 5, so
    // positions 0 to 5 are read; a quadrilateral gives 8 instead of the formula's 7, which takes
    // in a ninth position.
    const int ultimo = nv == 4 ? 8 : 2 * nv - 1;
    QStringList nos;
    double x[4] = {}, y[4] = {};
    // A negative entry means that the element has no node at that position, so it is left out of
    // the list.
    for (int k = 0; k <= ultimo; ++k)
        if (el.vertice[k] >= 0)
            nos << QString::number(el.vertice[k] + 1);
    // The area uses the corners alone, which are the first nv vertices; the second bound keeps k
    // inside the four-element arrays.
    for (int k = 0; k < nv && k < 4; ++k) {
        x[k] = NosM[el.vertice[k]].x;
        y[k] = NosM[el.vertice[k]].y;
        // Converts the local copies before the area is computed, as longitude and latitude would
        // give an area in square degrees. NosM keeps its geographic values.
        if (geografico)
            GeoParaMetrico(origem, x[k], y[k]);
    }
    txtInformacao->appendPlainText(txt("Elemento: ") + QString::number(e + 1));
    txtInformacao->appendPlainText(Format(QStringLiteral("%s: %s"), {txt("Nós"), nos.join(QStringLiteral(", "))}));
    txtInformacao->appendPlainText(Format(QStringLiteral("%s: %s"), {txt("Área"), f4(AreaElemento(x, y, nv))}));
    txtInformacao->appendPlainText(QStringLiteral(" "));
    txtInformacao->appendPlainText(txt("Coordenadas do Cursor:"));
}

// item is the node's index from 0 and n its number from 1, so node 42 arrives as (41, 42). The
// general data are printed for any node; the boundary data follow only if the test further down
// lets them through.
void TfrmVisualizaMalha::infoNo(int item, int n)
{
    const TNo& no = NosM[n - 1];
    auto linha = [this](const QString& t) { txtInformacao->appendPlainText(t); };
    linha(Format(QStringLiteral("%s: %d"), {txt("Nó"), n}));
    linha(QString());
    linha(txt("Coordenadas:"));
    if (geografico) {
        linha(QStringLiteral("Longitude = ") + FormatFloat(QStringLiteral("0.00000000"), no.x));
        linha(QStringLiteral(" Latitude = ") + FormatFloat(QStringLiteral("0.00000000"), no.y));
    } else {
        linha(QStringLiteral("     X = ") + FormatFloat(QStringLiteral("0.00"), no.x));
        linha(QStringLiteral("     Y = ") + FormatFloat(QStringLiteral("0.00"), no.y));
    }
    // The stored z is a depth, positive downwards. With z = 2.5 this line shows -2.500 as the
    // bottom level and the next one shows 2.500 as h.
    linha(Format(QStringLiteral("     %s = %s"), {txt("Z do Fundo"), FormatFloat(QStringLiteral("0.000"), -no.z)}));
    linha(Format(QStringLiteral("     h (bat.) = %s"), {FormatFloat(QStringLiteral("0.000"), no.z)}));
    linha(Format(QStringLiteral("     %s = %s"), {txt("Rugosidade"), f4(no.rugosidade)}));
    linha(Format(QStringLiteral("     %s = %s"),
                 {txt("Área de Influência"), FormatFloat(QStringLiteral("0.000"), no.areaInfluencia)}));
    // The size test is needed because NosFMS is a separate list that may not reach this node.
    if (ModoOperacao == TModoOperacao::Tolvikmentos && n - 1 < static_cast<int>(NosFMS.size()))
        linha(Format(QStringLiteral("     %s = %s"), {txt("Limite de Erosão"), f4(NosFMS[n - 1].limiteErosao)}));
    if (!no.elemento.empty()) {
        QStringList els;
        for (int e : no.elemento)
            els << QString::number(e + 1);
        linha(Format(QStringLiteral("%s: %s"), {txt("Elementos"), els.join(QStringLiteral(", "))}));
    }
    // Stands before the early return below, so a node without boundary data gets its menu set up
    // too.
    menuNo(item, n);
    const bool regiaoNo =
        item >= 0 && item < static_cast<int>(Regioes.size()) && (Regioes[item].tipo == 0 || Regioes[item].tipo == 5);
    // The test of NosM[item] comes last because it depends on the range check before it. Type 0 is
    // a node with no boundary data to show.
    if (!flagMostraTipoNo || !regiaoNo || item >= static_cast<int>(NosM.size()) || NosM[item].tipo == 0)
        return;
    const TNo& b = NosM[item];
    linha(QStringLiteral(" "));
    // Type 1 is a land boundary, 2 a water boundary, and 3 both at once, so a node of type 3
    // prints this block and the next.
    if (b.tipo == 1 || b.tipo == 3) {
        linha(txt("Dados de Fronteira de Terra:"));
        if (!b.TipoNo.isEmpty()) {
            linha(QStringLiteral("     __") + txt("Modelo Hidrodinâmico") + QStringLiteral("__"));
            linha(QStringLiteral("             Tipo = ") + b.TipoNo);
            linha(QStringLiteral("             Ângulo = ") + f4(b.angulo));
            linha(QStringLiteral("             Talude = ") + f4(b.talude));
            linha(QStringLiteral("             Valor = ") + f4(b.vazao));
            linha(QStringLiteral("             Cota Alag. = ") + f4(b.cotaAlag));
            infoFronteiraTransporte(item, false);
        }
    }
    if (b.tipo == 2 || b.tipo == 3) {
        linha(txt("Dados de Fronteira de Água:"));
        linha(QStringLiteral("     __") + txt("Modelo Hidrodinâmico") + QStringLiteral("__"));
        if (!b.TipoNoAberto.isEmpty()) {
            linha(QStringLiteral("             Tipo = ") + b.TipoNoAberto);
            linha(QStringLiteral("             Ângulo = ") + f4(b.angulo));
            linha(QStringLiteral("           Dif. Fase = ") + f4(b.diffase));
            linha(QStringLiteral("           Nível Médio = ") + f4(b.nivelmedio));
            linha(QStringLiteral("             Cota Alag. = ") + f4(b.cotaAlag));
        }
        // Outside the test on TipoNoAberto, so on open water the transport data are shown even
        // when the hydrodynamic type is blank.
        infoFronteiraTransporte(item, true);
    }
}

// The transport model's data of a boundary node: per substance of the
// model, the kind and value on land, the limit on open water.
void TfrmVisualizaMalha::infoFronteiraTransporte(int item, bool aberta)
{
    // In openings without transport data NosT is empty, and the panel then simply omits this
    // section.
    if (NosT.empty() || item >= static_cast<int>(NosT.size()))
        return;
    const TNoT& t = NosT[item];
    auto linha = [this](const QString& l) { txtInformacao->appendPlainText(l); };
    linha(QStringLiteral("     __") + txt("Modelo de Transporte") + QStringLiteral("__"));
    linha(QStringLiteral("            ") + txt("Tempo Transição") + QStringLiteral(" = ") +
          FormatFloat(aberta ? QStringLiteral("0.0000") : QStringLiteral("0.00"), t.tempoTransicao));
    linha(QStringLiteral("             ") + (aberta ? txt("Escalar: Limite") : txt("Escalar: (Tipo, Valor)")));
    // Row i of cmbTipoValor names the substance in slot indConc[i], as listaSubstancias stored
    // them. Both bounds are needed because ConfiguraModo empties the combo box but not indConc, so
    // indConc can still hold entries from an earlier opening.
    for (int i = 0; i < cmbTipoValor->count() && i < static_cast<int>(indConc.size()); ++i) {
        const TSubstFronteira& c = t.subst[indConc[i]];
        // A substance with type 1 and value 0.5 reads "name: (1, 0.5000)" on land; on open water
        // only its limit follows the name.
        linha(QStringLiteral("             ") + cmbTipoValor->itemText(i) +
              (aberta ? QStringLiteral(": ") + f4(c.limite)
                      : QStringLiteral(": (") + c.TipoNo + QStringLiteral(", ") + f4(c.valor) + QLatin1Char(')')));
    }
}

// Prints a 1D section and records it in SobreMalha1D and SobreSecao1D as the one under the cursor.
// The caller passes completa as false while the mesh is being edited, which drops the roughness
// column, the section type and the station name.
void TfrmVisualizaMalha::infoSecao1D(const TRegiao& r, bool completa)
{
    const TMesh1D& m = *malha1D[r.indice];
    // For a region of type 8, indice2 is a station and the section is looked up through it;
    // otherwise indice2 is the section itself. Since indice selects from both malha1D and
    // EstModelo1D, the two lists must be in the same order.
    const int s = r.tipo == 8 ? EstModelo1D[r.indice]->fEstacoes[r.indice2].secao : r.indice2;
    const TSecao1D& sec = *m.secao[s];
    SobreMalha1D = r.indice;
    SobreSecao1D = s;
    auto linha = [this](const QString& t) { txtInformacao->appendPlainText(t); };
    linha(txt("Malha 1D: ") + m.nome);
    linha(Format(QStringLiteral("%s %s"), {txt("Seção"), sec.nome}));
    linha(Format(QStringLiteral("   Coord. Pto. Dir.: (%s,%s)"), {f4(sec.XDireita), f4(sec.YDireita)}));
    linha(Format(QStringLiteral("   Coord. Pto. Esq.: (%s,%s)"), {f4(sec.XEsquerda), f4(sec.YEsquerda)}));
    linha(completa ? txt("   Perfil: (Distância da ME,h = -Z,Rugosidade)")
                   : txt("   Perfil: (Distância da ME,h = -Z)"));
    for (const TPerfil1D& p : sec.perfil)
        linha(QStringLiteral("      (") + f4(p.distancia) + QLatin1Char(',') + f4(p.h) +
              (completa ? QLatin1Char(',') + f4(p.Rugosidade) : QString()) + QLatin1Char(')'));
    if (!completa)
        return;
    static const char* const tipos[] = {"Fronteira Aberta",           "Interior do domínio",
                                        "Principal a Jus. de Confl.", "Secundário de Confluência",
                                        "Principal a Mon. de Confl.", "Fronteira de Montante"};
    // Section types run from 1 to 6 and the table from 0, so type 2 reads tipos[1]. Any other
    // value is shown as not yet defined.
    linha(QStringLiteral("   ") +
          (sec.tipo >= 1 && sec.tipo <= 6 ? txt(tipos[sec.tipo - 1]) : txt("Ainda não definido")));
    if (r.tipo == 8)
        linha(Format(QStringLiteral("%s: %s"), {txt("Estação"), EstModelo1D[r.indice]->fEstacoes[r.indice2].nome}));
}

// Rebuilds the panel for the cursor at window pixel (x, y) and records what lies there for the
// menus and tools. Region is an index into Regioes, negative when the cursor is over none. Three
// cases follow: no valid region, where the element or the bare coordinates are shown; mesh
// editing, with a short text; and the rest, chosen by region type.
void TfrmVisualizaMalha::imgMapaOverRegion(int x, int y, int Region)
{
    SobreNo = -1;
    // While the popup menu is open, the stored pixel and target must stay those for which it was
    // opened; otherwise moving the mouse towards a menu entry would change what the entry acts on.
    if (!popMenuAberto) {
        PosXWindow = x;
        PosYWindow = y;
        tagDlgDefineEstacao = -1;
    }
    txtInformacao->clear();
    double X = 0, Y = 0;
    imgMapa->WindowToReal(x, y, X, Y);
    // The quadtree numbers elements from 1 and the window from 0, so a result of 0 becomes -1, the
    // value tested below as no element.
    if (quadtree)
        sobreElemento = quadtree->QualElementoContemPonto(X, Y) - 1;
    MostrandoInfo = !(Region < 0 && sobreElemento < 0);
    LastRegion = Region;
    iniciaMenuNo();
    // Cleared on each call and set again only by the section and stretch branches, so the section
    // of an earlier cursor position does not linger.
    SobreSecao1D = -1;
    const QString fmt = geografico ? QStringLiteral("0.00000000") : QStringLiteral("0.00");
    const QString cx = geografico ? QStringLiteral("Longitude") : QStringLiteral("X");
    const QString cy = geografico ? QStringLiteral(" Latitude") : QStringLiteral("Y");
    auto cursor = [&] {
        txtInformacao->appendPlainText(QStringLiteral("  ") + cx + QStringLiteral(" = ") + FormatFloat(fmt, X));
        txtInformacao->appendPlainText(QStringLiteral("  ") + cy + QStringLiteral(" = ") + FormatFloat(fmt, Y));
    };
    // An index past the end of Regioes is treated like no region at all.
    const bool valida = Region >= 0 && Region < static_cast<int>(Regioes.size());
    if (!valida) {
        if (sobreElemento < 0) {
            txtInformacao->appendPlainText(txt("Coordenadas do Cursor:"));
            SobreNo = sobreElemento = -1;
        } else {
            MostraInfoElemento(sobreElemento);
        }
        cursor();
    } else if (funcaoAtiva == TFuncoes::EditaMalha) {
        const TRegiao& r = Regioes[Region];
        if (r.tipo == 0 || r.tipo == 5) {
            const TNo& n = NosM[r.indice];
            txtInformacao->appendPlainText(Format(QStringLiteral("%s: %d"), {txt("Nó"), r.indice + 1}));
            if (r.tipo == 5)
                txtInformacao->appendPlainText(txt("Nó interno"));
            txtInformacao->appendPlainText(QString());
            txtInformacao->appendPlainText(txt("Coordenadas:"));
            txtInformacao->appendPlainText(QStringLiteral("     ") + cx + QStringLiteral(" = ") +
                                           FormatFloat(fmt, n.x));
            txtInformacao->appendPlainText(QStringLiteral("     ") + cy + QStringLiteral(" = ") +
                                           FormatFloat(fmt, n.y));
            // Only a type 0 node becomes the current node, and only with at most one element
            // selected. Clearing sobreElemento then gives the node precedence over the element it
            // belongs to.
            if (ElemsSelecionados.size() <= 1 && r.tipo == 0) {
                SobreNo = r.indice;
                sobreElemento = -1;
            }
        } else if (r.tipo == 6) {
            infoSecao1D(r, false);
        }
    } else {
        const TRegiao& r = Regioes[Region];
        if (selecionaNos != 4)
            imagemComMenu = true;
        if (r.tipo == 0 || r.tipo == 5 || r.tipo == 2) {
            // n tells three cases apart: 0 for a node region whose number is still to be derived,
            // -1 for a station not tied to a node, and a positive number for the station's node. A
            // station on node 15 gives n = 15 and item = 14.
            int n = 0, item = r.indice;
            if (r.tipo == 2) {
                const TEstacao& e = Estacao[r.indice];
                mnuDefineEstacaoNo->setVisible(false);
                tagDlgEditaFronteira = r.indice;
                txtInformacao->appendPlainText(Format(QStringLiteral("%s: %s"), {txt("Estação"), e.nome}));
                if (e.no < 1) {
                    txtInformacao->appendPlainText(txt("Coordenadas:"));
                    txtInformacao->appendPlainText(
                        (geografico ? QStringLiteral("Longitude : ") : QStringLiteral("  X : ")) +
                        FormatFloat(fmt, e.x));
                    txtInformacao->appendPlainText(
                        (geografico ? QStringLiteral(" Latitude : ") : QStringLiteral("  Y : ")) +
                        FormatFloat(fmt, e.y));
                    // item is still the station's index here, not a node's. The negative n keeps
                    // it from being used to look up NosM below.
                    n = -1;
                } else {
                    n = e.no;
                    item = e.no - 1;
                }
            }
            if (!popMenuAberto)
                tagDlgDefineEstacao = item;
            if (item >= 0 && n >= 0 && item < static_cast<int>(NosM.size())) {
                if (n == 0)
                    n = item + 1;
                infoNo(item, n);
                const TNo& no = NosM[item];
                // SobreNo is set for a node that belongs to no element or is a corner of the first
                // element listed for it. The first numvertices entries are the corners, so a node
                // found only further along in vertice leaves SobreNo at -1.
                if (no.elemento.empty())
                    SobreNo = item;
                else {
                    const TElemento& el = Elementos[no.elemento.front()];
                    for (int c = 0; c < el.numvertices; ++c)
                        if (el.vertice[c] == item)
                            SobreNo = item;
                }
            }
        } else if (r.tipo == 6 || r.tipo == 8) {
            menuSecao1D(false);
            infoSecao1D(r, true);
            if (!popMenuAberto)
                tagDlgDefineEstacao = Region;
        } else if (r.tipo == 7) {
            // A type 7 region is the stretch between two sections of one mesh: indice2 is where it
            // starts and indice3 where it ends.
            const TMesh1D& m = *malha1D[r.indice];
            SobreMalha1D = r.indice;
            SobreSecao1D = r.indice2;
            ateSecao1D = r.indice3;
            menuSecao1D(true);
            txtInformacao->appendPlainText(txt("Malha 1D: ") + m.nome);
            txtInformacao->appendPlainText(
                Format(txt("Da Seção %s Até Seção %s"), {m.secao[r.indice2]->nome, m.secao[r.indice3]->nome}));
        } else {
            // The remaining regions are barrier points, numbered in one run across all barriers.
            // Subtracting each barrier's size finds the owner: with barriers of 4 and 3 points,
            // index 5 becomes 5 - 4 = 1, the second point of the second barrier.
            int v = r.indice;
            size_t b = 0;
            while (b < barreira.size() && v >= static_cast<int>(barreira[b].pontos.size())) {
                v -= static_cast<int>(barreira[b].pontos.size());
                ++b;
            }
            if (b < barreira.size()) {
                Selected = static_cast<int>(b);
                cmbBarreira->setCurrentIndex(Selected);
                // In this branch SobreNo is a point's position within the selected barrier, not a
                // mesh node.
                SobreNo = v;
            }
        }
    }
    // The panel was cleared at the start, so the measuring tools' lines have to be added again on
    // each call.
    if (funcaoAtiva == TFuncoes::CalcDistancia || funcaoAtiva == TFuncoes::TrilhaAngulo) {
        txtInformacao->appendPlainText(QString());
        for (const QString& l : strDistancia)
            txtInformacao->appendPlainText(l);
    }
    ajustaPainelInformacao();
}

void TfrmVisualizaMalha::circuloPiscante(QPoint c)
{
    // On a timer, so the window stays responsive while it flashes.
    piscaFigura(c, true);
}

// NoMarcado counts from 0, and a negative value means that nothing was chosen, which ends quietly.
// A number beyond the mesh, or a node whose indRegiao is negative, raises an error instead.
void TfrmVisualizaMalha::btnAchaNoClick()
{
    if (NoMarcado + 1 > static_cast<int>(NosM.size()) || (NoMarcado >= 0 && NosM[NoMarcado].indRegiao < 0))
        throw std::runtime_error(txt("Número de nó inválido.").toStdString());
    if (NoMarcado < 0)
        return;
    const TNo& n = NosM[NoMarcado];
    const TImageMap& m = *imgMapa;
    // WindowYI is the top of the view and the larger value, hence the reversed comparisons for y.
    // A node out of view is centred by passing the new left and top edges as fractions of the full
    // extent. With x from 0 to 1000, a view 200 wide and the node at 600, the result is (600 - 100
    // - 0) / 1000 = 0.5, a left edge at 500.
    if (n.x < m.WindowXI() || n.x > m.WindowXF() || n.y > m.WindowYI() || n.y < m.WindowYF())
        imgMapa->PosicionaJanelaVista(
            (n.x - (m.WindowXF() - m.WindowXI()) / 2 - m.RealXI()) / (m.RealXF() - m.RealXI()),
            (m.RealYI() - n.y - (m.WindowYI() - m.WindowYF()) / 2) / (m.RealYI() - m.RealYF()));
    // The pixel is computed only now, because moving the view changes where the node appears.
    circuloPiscante(pixel(n.x, n.y));
}

// The indices are checked in order, mesh before section, since the section count can be asked only
// of an existing mesh. Any invalid choice ends without a message, unlike the node search.
void TfrmVisualizaMalha::btnAchaSecaoClick()
{
    if (Secao1dMarcada < 0 || malha1dMarcada < 0 || malha1dMarcada >= static_cast<int>(malha1D.size()) ||
        Secao1dMarcada >= malha1D[malha1dMarcada]->NumSecoes())
        return;
    const TSecao1D& s = *malha1D[malha1dMarcada]->secao[Secao1dMarcada];
    const TImageMap& m = *imgMapa;
    auto fora = [&m](double x, double y) {
        return x < m.WindowXI() || x > m.WindowXF() || y > m.WindowYI() || y < m.WindowYF();
    };
    // One bank out of view is enough to move the map, and the new view is centred on the left
    // bank.
    if (fora(s.XEsquerda, s.YEsquerda) || fora(s.XDireita, s.YDireita))
        imgMapa->PosicionaJanelaVista(
            (s.XEsquerda - (m.WindowXF() - m.WindowXI()) / 2 - m.RealXI()) / (m.RealXF() - m.RealXI()),
            (m.RealYI() - s.YEsquerda - (m.WindowYI() - m.WindowYF()) / 2) / (m.RealYI() - m.RealYF()));
    const QPoint a = pixel(s.XEsquerda, s.YEsquerda), b = pixel(s.XDireita, s.YDireita);
    // The flash goes midway between the banks: pixels 100 and 160 give (160 - 100) / 2 + 100 =
    // 130.
    circuloPiscante({(b.x() - a.x()) / 2 + a.x(), (b.y() - a.y()) / 2 + a.y()});
}

// Gathers points as x, y and a value, which is depth or roughness according to the option chosen,
// and passes them to TracaIsolinhas. Mesh nodes come from the database and profile points from the
// loaded 1D meshes, so both kinds contribute to the same curves.
void TfrmVisualizaMalha::MostraIsolinhas()
{
    const TImageMap& m = *imgMapa;
    // Margins around the view, so that nodes just outside it also shape the curves near its edges.
    // A view 200 wide and 100 high is widened by 20 on each side.
    const double dx = 0.1 * (m.WindowXF() - m.WindowXI()), dy = 0.2 * (m.WindowYI() - m.WindowYF());
    const bool prof = rgrIsolinhaZFundo->isChecked();
    std::vector<Tpoint3D> pontos;
    if (MalhaID > 0) {
        auto num = [](double v) { return Format(QStringLiteral("%g"), {v}, FormatoPrograma()); };
        // The value column differs but stays third in both queries, because the loop below reads
        // the fields by position.
        const QString sql =
            (prof ? QStringLiteral("SELECT NoCoordenadaX as X, NoCoordenadaY as Y, NoCoordenadaZ as Z")
                  : QStringLiteral("SELECT NoCoordenadaX as X, NoCoordenadaY as Y, NoRugosidade as Rug")) +
            QStringLiteral("\nFROM [NO]\nWHERE (MalID = %1)").arg(MalhaID) +
            QStringLiteral("\n AND ( NoCoordenadaY >=") + num(m.WindowYF() - dy) +
            QStringLiteral(")\n AND ( NoCoordenadaY <=") + num(m.WindowYI() + dy) +
            QStringLiteral(")\n AND ( NoCoordenadaX >=") + num(m.WindowXI() - dx) +
            QStringLiteral(")\n AND ( NoCoordenadaX <=") + num(m.WindowXF() + dx) + QStringLiteral(")\n") +
            (prof ? QStringLiteral("ORDER BY NoCoordenadaZ") : QStringLiteral("ORDER BY NoRugosidade"));
        TADOQueryZv q(&ProjectConnection(), sql);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            pontos.push_back(
                {float(q.Fields(0).AsFloat()), float(q.Fields(1).AsFloat()), float(q.Fields(2).AsFloat())});
    }
    // These points are taken whether or not they lie in the view; the window limits apply to the
    // query alone.
    for (const auto& malha : malha1D)
        for (const auto& s : malha->secao)
            for (const TPerfil1D& p : s->perfil) {
                double x = 0, y = 0;
                PosicaoPontoPerfil(*s, p, x, y);
                pontos.push_back({float(x), float(y), float(prof ? p.h : p.Rugosidade)});
            }
    TracaIsolinhas(pontos);
}

// Derives the levels from the points' values, opens the colour scale for them, and then draws the
// curves in the scale's colours, so the scale has to exist before the drawing.
void TfrmVisualizaMalha::TracaIsolinhas(const std::vector<Tpoint3D>& pontos)
{
    // Returns before the wait cursor is switched on, so each HourGlass(true) that is reached has
    // its matching false at the end.
    if (pontos.empty())
        return;
    HourGlass(true);
    std::vector<double> valores;
    valores.reserve(pontos.size());
    for (const Tpoint3D& p : pontos)
        valores.push_back(p.z);
    // valores is given up here and must not be read afterwards; the drawing works from pontos.
    const std::vector<double> niveis = NiveisIsolinhas(std::move(valores));
    const bool prof = rgrIsolinhaZFundo->isChecked();
    const QPoint canto = mapToGlobal(QPoint(0, 0));
    escala_ =
        TfrmColorMap::CriaJanela(canto.y(), canto.x(), niveis, prof ? txt("h = -Z do fundo (m)") : txt("Rugosidade"),
                                 0x0000FF, 0x550000, false, prof ? 3 : 4);
    // CriaJanela may return null. The flag then says that there is no scale, and the curves are
    // not drawn, as their colour map comes from it.
    flagColorMapExists = escala_ != nullptr;
    if (escala_)
        DesenhaCurvasNivel(pontos, *imgMapa, niveis, escala_->GetColorMap(), false, false, 16000000.0);
    HourGlass(false);
}

// The option is forced only when the counter is exactly 1: at 0 the click just counts and redraws,
// at 1 rgrSemIsolinha is checked before the redraw, and from 2 on the user's choice stands.
void TfrmVisualizaMalha::rgIsolinhaClick()
{
    if (semIsolinha == 1)
        rgrSemIsolinha->setChecked(true);
    ++semIsolinha;
    AtualizaMapa();
}

} // namespace meshview
