// The station times of the profile combo as the window gets them: the last
// time of station 1's 2DH series, the list-building thread started for the
// current record, and its list (ListaTempos) turned back into seconds; and
// the node numbers of the model's mesh (ListaNosMalha) through the same kind
// of receiver.
//
// The thread sends its list and waits for the receiver to handle it. The
// receiver is a small object of the window thread that lives until the
// thread has ended, so the thread never addresses a freed window; the window
// disconnects it when another record becomes current or the window goes,
// and a list that arrives later is dropped.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>
#include <vector>

class TMontaListaEstacao;

// The arguments of the thread's Inicializa after the window handle.
struct TPedidoListaEstacao {
    double tempoInicial = 0; // MDHTEMPOINICIALSIMULACAO
    double tUltimo = 0;      // last time covered by the station results
    double dt = 0;           // MDHPASSOTEMPOSIMULACAO
    int passoTemp = 1;       // time steps between two station results
};

// The last TEMPO (ms) of station 1's 2DH series file in `pasta`, in seconds;
// none when the file is missing, 0 when it has no rows. Raises "O arquivo %s
// não pode ser lido. Verifique-o." for a file that cannot be read.
std::optional<double> UltimoTempoEstacao1(const QString& pasta);

// The seconds of the thread's texts ("#0.000" in the user's format, a point
// read too); a text that reads as no number is left out.
std::vector<double> TemposDaListaEstacao(const QStringList& textos);

class TReceptorListaEstacao : public QObject {
public:
    explicit TReceptorListaEstacao(QObject* janela);
    // A list that arrives from now on is dropped.
    void desliga() { janela_.clear(); }
    bool ligado() const { return !janela_.isNull(); }

protected:
    bool event(QEvent* e) override;

private:
    QPointer<QObject> janela_;
};

// Starts the list-building thread for `janela` (window thread only); the
// thread frees itself and its receiver when done. The receiver returned is
// the one to disconnect.
QPointer<TReceptorListaEstacao> IniciaListaEstacao(QObject* janela, const TPedidoListaEstacao& pedido);

// Starts the node-list thread (the numbers 1 to `totalNos`) for `janela`,
// as IniciaListaEstacao does.
QPointer<TReceptorListaEstacao> IniciaListaNos(QObject* janela, int totalNos);
