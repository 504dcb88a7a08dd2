/*
 * Builds the station name dialog, one text field and two buttons placed on a dialog created for
 * the window. Cancel closes it with mrCancel. Aceita gets no handler in this class, so whoever
 * holds the public pointers decides what accepting a name means, and reads the text from
 * txtNomeEstacao.
 */
#include "dlgDefineEstacao.h"

#include "DialogZv.h"
#include "MeshViewDialogParts.h"
#include "PlainEdits.h"

namespace meshview {

TDialogoDefineEstacao::TDialogoDefineEstacao(QWidget* janela) : QObject(janela)
{
    dlgDefineEstacao = new TDialogZv(janela);
    dlgDefineEstacao->setObjectName(QStringLiteral("dlgDefineEstacao"));
    dlgDefineEstacao->setCaption(textoDialogo("Define Estação"));
    dlgDefineEstacao->resize(300, 110);
    (new QLabel(textoDialogo("Nome"), dlgDefineEstacao))->setGeometry(12, 8, 200, 18);
    txtNomeEstacao = new TEditZv(dlgDefineEstacao);
    txtNomeEstacao->setObjectName(QStringLiteral("txtNomeEstacao"));
    txtNomeEstacao->setGeometry(12, 26, 276, 24);
    btnAceitaEstacao = botaoDialogo(dlgDefineEstacao, "btnAceitaEstacao", "Aceita", {54, 70, 90, 28});
    btnCancelaEstacao = botaoDialogo(dlgDefineEstacao, "btnCancelaEstacao", "Cancela", {154, 70, 90, 28});
    connect(btnCancelaEstacao, &QPushButton::clicked, this, [this] { dlgDefineEstacao->Close(mrCancel); });
}

} // namespace meshview
