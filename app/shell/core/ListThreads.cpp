/*
 * Builds long string lists on worker threads and hands each to its window as a shared message
 * block. Inicializa has to run before the thread starts, since run works only from the fields it
 * stored; deliver then sends the finished list, and ListaDaMensagem copies it out on the receiving
 * side. MontaTemposSaida gives the time list directly, through the same loop the time thread uses.
 */
#include "ListThreads.h"

#include "WindowMessages.h"

#include <cmath>

QStringList ListaDaMensagem(const corvane::WindowMessage& message)
{
    // The message number tells what the block holds, so it is checked before the block is read as
    // a string list.
    if (message.number() != WM_LISTA_TEMPOS && message.number() != WM_LISTA_NOS)
        return {};
    const std::shared_ptr<QStringList> list = message.block<QStringList>();
    return list ? *list : QStringList();
}

QStringList MontaTemposSaida(double tempoInicial, double ultimoTempo, double passoTempo, int printTempo,
                             const TFormatSettings& fs)
{
    QStringList out;
    appendOutputTimes(out, tempoInicial, ultimoTempo, passoTempo, printTempo, fs);
    return out;
}

void appendOutputTimes(QStringList& out, double tempoInicial, double ultimoTempo, double passoTempo, int printTempo,
                       const TFormatSettings& fs)
{
    // Written as a negation so that a step that is not a number is turned away too.
    if (!(passoTempo > 0))
        return;
    if (printTempo < 1)
        printTempo = 1;
    // Each time from its index, so long lists carry no accumulated rounding;
    // a time within a billionth of a step of the last one still counts.
    const double tolerance = passoTempo * 1e-9;
    // The start itself (k = 0) is not listed. With start 0, last time 10, step 2.5 and printTempo
    // 2, k runs from 1 to 4 and the even ones are kept: 5 and 10.
    for (long long k = 1;; ++k) {
        const double t = tempoInicial + static_cast<double>(k) * passoTempo;
        if (t > ultimoTempo + tolerance)
            break;
        if (k % printTempo == 0)
            out.append(FormatFloat(QStringLiteral("#0.000"), t, fs));
    }
}

namespace {

void deliver(const QPointer<QObject>& window, int number, std::shared_ptr<QStringList> list)
{
    QObject* target = window.data();
    if (!target)
        return; // the window is gone: the list goes with the thread
    // The cast to void shares ownership with the original pointer, so the list is still destroyed
    // as a QStringList.
    corvane::sendMessage(target, number, std::static_pointer_cast<void>(std::move(list)));
}

} // namespace

TMontaListaEstacao::TMontaListaEstacao(QObject* parent) : QThread(parent)
{
}

void TMontaListaEstacao::Inicializa(QObject* handle, double tempoInicial, double ultimoTempoEstacao, double passotempo,
                                    int printTempo)
{
    fHandle = handle;
    fTempoInicial = tempoInicial;
    fUltimoTempoEstacao = ultimoTempoEstacao;
    fPassoTempo = passotempo;
    fPrintTempo = printTempo;
    format_ = FormatSettings();
    // The object deletes itself once the thread has finished, so it must be created with new, and
    // no plain pointer to it may be used after that.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TMontaListaEstacao::run()
{
    // Without a positive step the window gets no message at all, not an empty list.
    if (!(fPassoTempo > 0))
        return;
    auto list = std::make_shared<QStringList>();
    try {
        // Appending straight into the list to be sent is what keeps the times already built if an
        // allocation throws.
        appendOutputTimes(*list, fTempoInicial, fUltimoTempoEstacao, fPassoTempo, fPrintTempo, format_);
    } catch (...) {
        // The window gets what was built: nothing more can be listed.
    }
    deliver(fHandle, WM_LISTA_TEMPOS, std::move(list));
}

TMontaListaNosMalha::TMontaListaNosMalha(QObject* parent) : QThread(parent)
{
}

void TMontaListaNosMalha::Inicializa(QObject* handle, int noFinal)
{
    fHandle = handle;
    fNoFinal = noFinal;
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TMontaListaNosMalha::run()
{
    auto list = std::make_shared<QStringList>();
    try {
        // A last number of zero or less reserves nothing and skips the loop; the window then gets
        // an empty list.
        list->reserve(fNoFinal > 0 ? fNoFinal : 0);
        for (int i = 1; i <= fNoFinal; ++i)
            list->append(QString::number(i));
    } catch (...) {
    }
    deliver(fHandle, WM_LISTA_NOS, std::move(list));
}
