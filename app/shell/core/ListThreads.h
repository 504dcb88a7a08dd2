// Worker threads that build long lists for the model editors outside the
// window thread: the output times of a model (message 1069) and the node
// numbers of a mesh (message 1071). Each thread builds one list, sends it to
// its window and waits until the window has handled the message, then ends
// and frees itself.
//
// The message's block is a shared string list: the window copies it
// (ListaDaMensagem) and the list is freed once, when the last holder lets go.
#pragma once

#include "DelphiFormat.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <memory>

namespace corvane {
class WindowMessage;
}

// Message numbers of the two lists.
inline constexpr int WM_LISTA_TEMPOS = 1069;
inline constexpr int WM_LISTA_NOS = 1071;

// The list carried by a 1069 or 1071 message (empty for any other message).
QStringList ListaDaMensagem(const corvane::WindowMessage& message);

// The output times start + k·step (k = 1, 2, ...) up to the last time, every
// printTempo-th one, each with the mask "#0.000" in the given format.
QStringList MontaTemposSaida(double tempoInicial, double ultimoTempo, double passoTempo, int printTempo,
                             const TFormatSettings& fs);
// The same, appended to `out` as they are built.
void appendOutputTimes(QStringList& out, double tempoInicial, double ultimoTempo, double passoTempo, int printTempo,
                       const TFormatSettings& fs);

class TMontaListaEstacao : public QThread {
    Q_OBJECT
public:
    explicit TMontaListaEstacao(QObject* parent = nullptr);
    // Stores the fields and makes the thread free itself when it ends. The
    // user's regional settings are taken here, in the window thread.
    void Inicializa(QObject* handle, double tempoInicial, double ultimoTempoEstacao, double passotempo, int printTempo);

protected:
    void run() override;

private:
    double fTempoInicial = 0;
    double fUltimoTempoEstacao = 0;
    double fPassoTempo = 0;
    int fPrintTempo = 1;
    QPointer<QObject> fHandle;
    TFormatSettings format_;
};

class TMontaListaNosMalha : public QThread {
    Q_OBJECT
public:
    explicit TMontaListaNosMalha(QObject* parent = nullptr);
    void Inicializa(QObject* handle, int noFinal);

protected:
    void run() override;

private:
    int fNoFinal = 0;
    QPointer<QObject> fHandle;
};
