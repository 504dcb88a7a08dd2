// The hydrodynamic window under a run's load: 100,000 progress messages sent
// (blocking) from a worker thread to the window, and the result-time scan of
// a folder of 20,000 spatial result files against a plain listing of it.
#include "StudyFolders.h"
#include "TemposResultado.h"
#include "TfrmModeloHidrodinamico.h"
#include "WindowMessages.h"
#include "bench_timing.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

// Sends n messages from a worker while the calling thread runs an event loop. The sends block
// until the window has handled them, so this thread must process events; joining the worker before
// exec would leave both waiting.
double progressMessages(TfrmModeloHidrodinamico& w, int n)
{
    return bench::bestOf(3, [&] {
        std::atomic<bool> done{false};
        QEventLoop loop;
        std::thread worker([&] {
            // One status object serves all messages, so its allocation is not repeated per
            // message.
            auto status = std::make_shared<double>(0);
            for (int i = 0; i < n; ++i)
                corvane::sendMessage(&w, 1033, status, i, 0);
            done = true;
            // Queued, so the quit runs inside the loop; a direct quit before exec had started
            // would have no effect.
            QMetaObject::invokeMethod(
                &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
        });
        loop.exec();
        // The worker holds references to loop and done, so it has to end before they go out of
        // scope.
        worker.join();
    });
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is built, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("11.2.0"));
    TfrmModeloHidrodinamico w;
    w.show();
    const int n = 100000;
    const double t = progressMessages(w, n);
    std::printf("progress messages: %d in %.3f s, %.2f us per message\n", n, t, t / n * 1e6);

    QTemporaryDir dir;
    const int files = 20000;
    // Empty files are enough, as only names are looked up. Their times run from 0 to 19,999 x 3600
    // = 71,996,400 s.
    for (int k = 0; k < files; ++k) {
        QFile f(dir.path() + QLatin1Char('/') + NomeArquivoResultado(QStringLiteral("M"), k * 3600.0));
        f.open(QIODevice::WriteOnly);
    }
    const double plain = bench::bestOf(5, [&] {
        volatile auto count = QDir(dir.path()).entryList(QDir::Files).size();
        (void)count;
    });
    const double scan = bench::bestOf(5, [&] {
        // The folder is listed once per repetition, inside the timing; each existence test is then
        // a lookup in the set and not a disk access.
        const QSet<QString> names = ArquivosResultado(dir.path());
        TemposResultadoEntrada e;
        e.estado = QStringLiteral("OK");
        // The final time and the 3600 s spacing match the files created above.
        e.tempoFinal = (files - 1) * 3600.0;
        e.dt = 30;
        e.intEspacial = 3600;
        e.intTemporal = 3600;
        e.existeResultado = [&](double tt) { return names.contains(NomeArquivoResultado(QStringLiteral("M"), tt)); };
        volatile auto found = LeTemposResultado(e).tempos.size();
        (void)found;
    });
    std::printf("result times over %d files: %.2f ms, plain listing %.2f ms, ratio %.2f\n", files, scan * 1e3,
                plain * 1e3, scan / plain);
    return 0;
}
