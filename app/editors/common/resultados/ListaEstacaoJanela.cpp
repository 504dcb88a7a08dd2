/*
 * Reads the last stored time from a data set file, parses listed times, and starts worker threads
 * whose messages reach the window through a relay object. Each start function creates the relay in
 * the calling thread, hands it to the worker and ties its deletion to the worker's end. The relay
 * forwards a message only while its window pointer is set.
 */
#include "ListaEstacaoJanela.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "Estacoes.h"
#include "ImportLine.h"
#include "ListThreads.h"
#include "WindowMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

std::optional<double> UltimoTempoEstacao1(const QString& pasta)
{
    const QString arquivo = QDir(pasta).filePath(NomeArquivoEstacao(2, 1));
    if (!QFileInfo::exists(arquivo))
        return std::nullopt;
    try {
        corvane::ClientDataSet ds(arquivo);
        ds.open();
        const int tempo = ds.fieldIndex(QStringLiteral("TEMPO"));
        // Thrown inside the try, so a missing column ends in the same error text as a file that
        // fails to open.
        if (tempo < 0)
            throw std::runtime_error("TEMPO");
        // A last row of 7200000 gives 7200.0.
        return ds.rowCount() == 0 ? 0.0 : ds.floatAt(ds.rowCount() - 1, tempo) / 1000.0;
    } catch (const std::exception&) {
        const char* texto = QT_TRANSLATE_NOOP("Corvane", "O arquivo %s não pode ser lido. Verifique-o.");
        throw std::runtime_error(Format(traduz(texto), {arquivo}).toStdString());
    }
}

std::vector<double> TemposDaListaEstacao(const QStringList& textos)
{
    std::vector<double> tempos;
    tempos.reserve(static_cast<size_t>(textos.size()));
    for (const QString& t : textos) {
        // A skipped text shortens the result, so an index in it need not match the index in
        // textos.
        try {
            tempos.push_back(LeRealImportacao(t.trimmed()));
        } catch (const std::exception&) {
        }
    }
    return tempos;
}

TReceptorListaEstacao::TReceptorListaEstacao(QObject* janela) : janela_(janela)
{
}

bool TReceptorListaEstacao::event(QEvent* e)
{
    if (!corvane::WindowMessage::isMessage(e))
        return QObject::event(e);
    const auto* m = static_cast<const corvane::WindowMessage*>(e);
    // In the window thread: the window, when still connected, handles it now.
    if (QObject* janela = janela_.data())
        corvane::sendMessage(janela, m->number(), m->rawBlock(), m->wParam(), m->lParam());
    // The message counts as handled even when it was dropped.
    return true;
}

QPointer<TReceptorListaEstacao> IniciaListaEstacao(QObject* janela, const TPedidoListaEstacao& p)
{
    auto* receptor = new TReceptorListaEstacao(janela);
    auto* thread = new TMontaListaEstacao();
    thread->Inicializa(receptor, p.tempoInicial, p.tUltimo, p.dt, p.passoTemp);
    // The receiver goes after the thread has sent its list.
    QObject::connect(thread, &QThread::finished, receptor, &QObject::deleteLater);
    // Started last: the receiver must be set and the connection made before the thread can finish,
    // or the deletion would be missed.
    thread->start();
    // The pointer turns null once the receiver is deleted, so test it before use.
    return receptor;
}

QPointer<TReceptorListaEstacao> IniciaListaNos(QObject* janela, int totalNos)
{
    auto* receptor = new TReceptorListaEstacao(janela);
    auto* thread = new TMontaListaNosMalha();
    thread->Inicializa(receptor, totalNos);
    QObject::connect(thread, &QThread::finished, receptor, &QObject::deleteLater);
    thread->start();
    return receptor;
}
