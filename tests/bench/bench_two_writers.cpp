// Two instances of the program importing 3,000 measured levels a time into
// one project base, each a process with the program's own wait for the
// write lock (or the one given), for the given seconds (default 40); then the
// base's integrity, that every import is whole and none lost, and what the
// refused imports were told.
// bench_two_writers [seconds] [wait ms]
#include "ShellTestSupport.h"
#include "TwoWriters.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const double segundos = a.size() > 1 ? a[1].toDouble() : 40.0;
    const int esperaMs = a.size() > 2 ? a[2].toInt() : 0;
    if (!(segundos > 0) || esperaMs < 0) {
        std::fprintf(stderr, "usage: bench_two_writers [seconds > 0] [wait ms >= 0]\n");
        return 2;
    }
    shelltest::ScratchDir dir;
    const tidetest::ResultadoDoisEscritores r =
        tidetest::executaDoisEscritores(QStringLiteral(CORVANE_TIDE_WRITER), dir.path(), segundos, esperaMs);
    for (const QString& l : tidetest::descreve(r))
        std::printf("%s\n", l.toUtf8().constData());
    return r.problemas.isEmpty() ? 0 : 1;
}
