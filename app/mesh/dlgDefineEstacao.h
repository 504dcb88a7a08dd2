// The controls of the mesh view's station dialog "Define Estação": the name
// of a new 2DH or 1D station. The window runs it (TfrmVisualizaMalhaDialogos.cpp).
#pragma once

#include <QObject>

class QPushButton;
class QWidget;
class TDialogZv;
class TEditZv;

namespace meshview {

class TDialogoDefineEstacao : public QObject {
    Q_OBJECT
public:
    explicit TDialogoDefineEstacao(QWidget* janela);

    TDialogZv* dlgDefineEstacao;
    TEditZv* txtNomeEstacao;
    QPushButton *btnAceitaEstacao, *btnCancelaEstacao;
};

} // namespace meshview
