// The node popup menu of the mesh view (its items and which of them the last
// hover shows) and the height of the information panel.
#include "TfrmVisualizaMalha.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <algorithm>

namespace meshview {

namespace {

// The literal goes to Qt as UTF-8 source text, so the accented captions survive; without a
// matching translation Qt returns the source text itself.
QString txt(const char* t)
{
    return QCoreApplication::translate("Corvane", t);
}

} // namespace

// Creates the actions on popEditaNO, hidden. They stay in the menu from then on, and the hover
// routines below switch their visibility, so opening the menu builds nothing.
void TfrmVisualizaMalha::montaMenuNo()
{
    auto item = [this](const char* texto, const char* nome) {
        QAction* a = popEditaNO->addAction(txt(texto));
        a->setObjectName(QString::fromLatin1(nome));
        a->setVisible(false);
        return a;
    };
    mnuEditaNo = item("Edita Nó", "mnuEditaNo");
    mnuDefineEstacaoNo = item("Define Estação", "mnuDefineEstacaoNo");
    mnuEditaFronteira = item("Edita Fronteira", "mnuEditaFronteira");
    mnuMarcaNO = item("Marca Nó", "mnuMarcaNO");
    mnuDesmarcaNO = item("Desmarca Nó", "mnuDesmarcaNO");
    mnuDesmarcaTodos = item("Desmarca Todos Nós", "mnuDesmarcaTodos");
    mnuEditaSecao = item("Edita Seção", "mnuEditaSecao");
    mnuRemoveSecao = item("Remove Seção", "mnuRemoveSecao");
    mnuInsereSecao = item("Insere Seção", "mnuInsereSecao");
    // The image offers the menu only where the last hover found something for it.
    imgMapa->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request arrives in image coordinates, while popup wants screen ones. imagemComMenu is
    // the gate: iniciaMenuNo sets it from the hover and iniciaArrasto clears it, so a right-button
    // drag opens nothing.
    connect(imgMapa, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (imagemComMenu)
            popEditaNO->popup(imgMapa->mapToGlobal(p));
    });
}

// Puts the menu back to its state for a hover without a node or section; menuNo and menuSecao1D
// then turn on what applies.
void TfrmVisualizaMalha::iniciaMenuNo()
{
    mnuEditaFronteira->setVisible(false);
    // Modes in which a station can be defined with no node under the cursor. menuNo uses the
    // opposite kind of list, naming the modes that refuse it.
    static const TModoOperacao comEstacao[] = {TModoOperacao::verMalha,      TModoOperacao::ModeloHidro,
                                               TModoOperacao::Brisol,        TModoOperacao::Tolvikmentos,
                                               TModoOperacao::ModeloHidro1D, TModoOperacao::modeloSORVEL};
    mnuDefineEstacaoNo->setVisible(std::find(std::begin(comEstacao), std::end(comEstacao), ModoOperacao) !=
                                   std::end(comEstacao));
    for (QAction* a :
         {mnuDesmarcaTodos, mnuDesmarcaNO, mnuMarcaNO, mnuEditaNo, mnuRemoveSecao, mnuEditaSecao, mnuInsereSecao})
        a->setVisible(false);
    imagemComMenu = sobreElemento >= 0 && selecionaNos != 4;
    // Node numbers here start at 1, so -1 stands for no node; pressionaTrilha accepts the value
    // only when it is above zero.
    tagPopEditaNO = -1;
}

// n is the node number counted from 1 and must lie within NosM, because it is used as n - 1
// without a check. item counts from 0, so the selection lookup adds 1.
void TfrmVisualizaMalha::menuNo(int item, int n)
{
    const TNo& no = NosM[n - 1];
    if (permiteEdicao)
        tagDlgEditaNo = n;
    static const TModoOperacao semEstacao[] = {TModoOperacao::EditarMalha,    TModoOperacao::verMalha,
                                               TModoOperacao::EditarBarreira, TModoOperacao::selecaoNoFront,
                                               TModoOperacao::selecaoNos,     TModoOperacao::selecaoElementos};
    mnuDefineEstacaoNo->setVisible(
        mostraEstacao && std::find(std::begin(semEstacao), std::end(semEstacao), ModoOperacao) == std::end(semEstacao));
    mnuEditaNo->setVisible(permiteEdicao);
    tagPopEditaNO = n;
    mnuEditaFronteira->setVisible(permiteEdicaoFronteira && no.tipo != 0);
    // Outside the two node selection modes the marking items keep the visibility they had, which
    // after iniciaMenuNo is hidden.
    if (ModoOperacao != TModoOperacao::selecaoNoFront && ModoOperacao != TModoOperacao::selecaoNos)
        return;
    const auto p = std::find(nosSelecionados.begin(), nosSelecionados.end(), item + 1); // node numbers
    const bool marcado = p != nosSelecionados.end();
    mnuMarcaNO->setVisible(!marcado);
    mnuMarcaNO->setData(item + 1);
    mnuDesmarcaNO->setVisible(marcado);
    mnuDesmarcaTodos->setVisible(marcado);
    // The two items carry different data: marking stores the node number, unmarking the position
    // in nosSelecionados. With 4, 9, 12 selected and item 8, node 9 is found and the data is 1.
    // That position holds only while the list is unchanged.
    if (marcado)
        mnuDesmarcaNO->setData(static_cast<int>(p - nosSelecionados.begin()));
}

void TfrmVisualizaMalha::menuSecao1D(bool insere)
{
    // Section editing needs exactly one 1D mesh; with none or several the items stay hidden even
    // when editing is allowed.
    const bool umaMalha = permiteEdicao && MalhaID1D.size() == 1;
    if (insere) {
        mnuInsereSecao->setVisible(umaMalha);
        return;
    }
    mnuEditaSecao->setVisible(umaMalha);
    mnuRemoveSecao->setVisible(umaMalha);
    mnuEditaNo->setVisible(false);
}

void TfrmVisualizaMalha::ajustaPainelInformacao()
{
    // Blocks are paragraphs, so a wrapped line counts once; the extra line leaves room below the
    // text.
    const int linhas = txtInformacao->document()->blockCount() + 1;
    const QFontMetrics fm(txtInformacao->font());
    const int precisa = linhas * fm.lineSpacing();
    int altura = 0;
    if (precisa < pnlInformacao->height()) {
        // Text shorter than the panel shrinks it no further than 320 pixels: 11 lines of 16 need
        // 176, and the panel gets 320.
        altura = std::max(precisa, 320);
    } else {
        // Otherwise the panel may take what is left from its top edge to the bottom of the form,
        // less the visible panels in the list.
        int resto = height() - pnlInformacao->mapTo(this, QPoint(0, 0)).y();
        for (QWidget* w : {pngBusca, pnlVisualizacao, pnlGeraMalha, pnlEdicaoEstrutura, pnlEdicaoContorno})
            if (w->isVisible())
                resto -= w->height();
        altura = std::min(precisa, resto);
    }
    pnlInformacao->setFixedHeight(std::max(altura, 0));
    // Compared before the clamp to zero: if the other panels leave no room, the height is 0 and
    // the scroll bar is still turned on.
    const bool rola = altura < precisa;
    txtInformacao->setVerticalScrollBarPolicy(rola ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    txtInformacao->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtInformacao->moveCursor(QTextCursor::Start);
    txtInformacao->verticalScrollBar()->setValue(0);
}

} // namespace meshview
