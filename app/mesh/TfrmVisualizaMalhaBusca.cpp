// The mesh view's search lists: nodes and elements (filled by two
// background tasks), 1D meshes and their sections, the floating-structure
// outlines and the barriers, each marking what it names on the map.
#include "TfrmVisualizaMalha.h"

#include "DelphiFormat.h"

#include <QLineEdit>
#include <QToolButton>
#include <QtConcurrent/QtConcurrentRun>

namespace meshview {

namespace {

// TColor keeps red in its low byte, so 0x0000FF is red and 0xFF0000 is blue.
constexpr TColor kVermelho = 0x0000FF, kAzul = 0xFF0000;

// The 1-based numbers of the live records, one per line.
template <class T>
QString numerosVivos(const std::vector<T>& registros)
{
    // With three records of which the second has a negative indRegiao, the text is "1" and "3" on
    // two lines. No live record gives an empty text, which MontaCombos tests before splitting,
    // because splitting it would add one blank item.
    QStringList l;
    for (size_t k = 0; k < registros.size(); ++k)
        if (registros[k].indRegiao >= 0)
            l << QString::number(k + 1);
    return l.join(QLatin1Char('\n'));
}

} // namespace

void TfrmVisualizaMalha::MontaCombos()
{
    // The arrays are not written until both lists have been taken.
    QFuture<QString> nos = QtConcurrent::run([this] { return numerosVivos(NosM); });
    QFuture<QString> elementos = QtConcurrent::run([this] { return numerosVivos(Elementos); });
    // Clearing and refilling would otherwise emit the combos' change signals while the lists are
    // half built.
    const QSignalBlocker b1(cmbNo), b2(cmbelemento);
    const QString textoNos = nos.result();
    cmbNo->clear();
    if (!textoNos.isEmpty())
        cmbNo->addItems(textoNos.split(QLatin1Char('\n')));
    // A mark past the end of the array or on a record no longer live is dropped here, before
    // cmbNoChange can use it to repaint the old node.
    if (NoMarcado >= 0 && (NoMarcado >= static_cast<int>(NosM.size()) || NosM[NoMarcado].indRegiao < 0)) {
        NoMarcado = -1;
        cmbNo->setCurrentText(QString());
    }
    if (NoMarcado < 0)
        cmbNo->setCurrentText(QString());
    const QString textoElementos = elementos.result();
    cmbelemento->clear();
    if (!textoElementos.isEmpty())
        cmbelemento->addItems(textoElementos.split(QLatin1Char('\n')));
    cmbelemento->setCurrentText(QString());
    const QSignalBlocker b3(cmbSecao1d);
    cmbSecao1d->clear();
    // Without a marked 1D mesh the combo's row is used, and row 0 when the combo has none
    // (currentIndex is -1). The size test below covers an empty malha1D.
    const int m = malha1dMarcada >= 0 ? malha1dMarcada : std::max(0, cmbMalha1d->currentIndex());
    if (m < static_cast<int>(malha1D.size()))
        for (const auto& s : malha1D[m]->secao)
            cmbSecao1d->addItem(s->nome, s->ID);
    cmbSecao1d->setCurrentIndex(-1);
}

void TfrmVisualizaMalha::cmbNoChange()
{
    // The node marked before gets back the colour of its kind. The clamp keeps tipo inside the
    // four entries 0 to 3 of the palette.
    if (NoMarcado >= 0 && NoMarcado < static_cast<int>(NosM.size()))
        DesenhaNo(NoMarcado, cores.no[std::clamp(NosM[NoMarcado].tipo, 0, 3)], RaioNo());
    imgMapa->update();
    const QString texto = cmbNo->currentText().trimmed();
    // The list shows 1-based numbers but NoMarcado is an index: "5" marks NosM[4], and an empty
    // text gives -1, no node.
    NoMarcado = texto.isEmpty() ? -1 : StrToInt(texto) - 1;
    if (NoMarcado >= 0 && NoMarcado < static_cast<int>(NosM.size()))
        DesenhaNo(NoMarcado, kVermelho, RaioNo());
    imgMapa->update();
}

void TfrmVisualizaMalha::cmbelementoChange()
{
    const int anterior = ElementoMarcado;
    const int n = static_cast<int>(Elementos.size());
    if (anterior > 0 && anterior <= n) {
        // Both DesenhaElemento calls have the same form, so the mark reaches the drawing only
        // through ElementoMarcado. It is 0 while the old element is repainted, which makes that
        // one come out unmarked.
        ElementoMarcado = 0;
        DesenhaElemento(anterior, false, false);
        ElementoMarcado = anterior;
    }
    imgMapa->update();
    const QString texto = cmbelemento->currentText().trimmed();
    // Unlike NoMarcado this is the 1-based number itself, hence the tests against > 0 and <= n.
    ElementoMarcado = texto.isEmpty() ? -1 : StrToInt(texto);
    if (ElementoMarcado > 0 && ElementoMarcado <= n)
        DesenhaElemento(ElementoMarcado, false, false);
    imgMapa->update();
}

void TfrmVisualizaMalha::cmbMalha1dPropertiesChange()
{
    // The mesh is found by the key stored with the item, not by the row: carregaMalhas1D adds no
    // item for a mesh whose row is not found, so rows and malha1D indexes can differ.
    const QVariant id = cmbMalha1d->currentData();
    malha1dMarcada = -1;
    for (size_t i = 0; i < malha1D.size(); ++i)
        if (!id.isNull() && malha1D[i]->id == id.toInt()) {
            malha1dMarcada = static_cast<int>(i);
            break;
        }
    // The section list names the sections of the mesh picked.
    const QSignalBlocker b(cmbSecao1d);
    cmbSecao1d->clear();
    if (malha1dMarcada >= 0)
        for (const auto& s : malha1D[malha1dMarcada]->secao)
            cmbSecao1d->addItem(s->nome, s->ID);
    cmbSecao1d->setCurrentIndex(-1);
    // The old index counted in the sections of the previous mesh and would name another section in
    // this one.
    Secao1dMarcada = -1;
}

void TfrmVisualizaMalha::cmbSecao1dPropertiesChange()
{
    if (malha1dMarcada < 0 || malha1dMarcada >= static_cast<int>(malha1D.size()))
        return;
    const TMesh1D& m = *malha1D[malha1dMarcada];
    // The previous section goes back to blue before the new one is sought, so a choice that
    // matches nothing leaves no section red.
    if (Secao1dMarcada >= 0 && Secao1dMarcada < m.NumSecoes())
        DesenhaSecao1D(*m.secao[Secao1dMarcada], kAzul);
    Secao1dMarcada = -1;
    // The item's key; a section not stored yet (no key) by its place in the list.
    const int item = cmbSecao1d->findText(cmbSecao1d->currentText());
    const QVariant id = item >= 0 ? cmbSecao1d->itemData(item) : QVariant();
    if (!id.isNull() && id.toInt() >= 0) {
        for (int s = 0; s < m.NumSecoes() && Secao1dMarcada < 0; ++s)
            if (m.secao[s]->ID == id.toInt())
                Secao1dMarcada = s;
    } else if (!id.isNull() && item < m.NumSecoes()) {
        Secao1dMarcada = item;
    }
    if (Secao1dMarcada >= 0)
        DesenhaSecao1D(*m.secao[Secao1dMarcada], kVermelho);
    imgMapa->update();
}

void TfrmVisualizaMalha::cmbEstruturaChange()
{
    // The first structure button is released and the edit mode cleared along with the change of
    // structure.
    if (!botoesEstrutura.empty())
        botoesEstrutura.front()->setChecked(false);
    estruturas->Seleciona(cmbEstrutura->currentIndex());
    modoEdicao = 0;
    PosFimDistY = -50;
    AtualizaMapa();
    estruturas->SemPontoSelecionado();
}

void TfrmVisualizaMalha::cmbBarreiraChange()
{
    // The row is taken as it is, so an empty choice gives -1; the whole map is then redrawn.
    Selected = cmbBarreira->currentIndex();
    AtualizaMapa();
}

} // namespace meshview
