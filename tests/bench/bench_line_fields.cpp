// A wind conversion of one line of N TAB-separated fields (speed and azimuth
// in the first two, the rest copied): the time of each of a few runs, and on
// the last line the median in milliseconds. A line walked once per field
// grows with the square of N; split once, it grows with N.
// Usage: bench_line_fields [N] [runs]
#include "ConverteDadosVento.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace corvane::convert;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QTemporaryDir dir;
    const QString entrada = dir.filePath(QStringLiteral("vento.txt"));
    const QString saida = dir.filePath(QStringLiteral("convertido.txt"));
    QByteArray linha = "5.5\t90";
    for (int c = 3; c <= n; ++c)
        linha += '\t' + QByteArray::number(c % 1000);
    linha += '\n';
    QFile f(entrada);
    if (!f.open(QIODevice::WriteOnly) || f.write(linha) != linha.size())
        return 1;
    f.close();

    OpcoesConversaoVento o;
    o.entrada = TipoVento::Azimute;
    o.saida = TipoVento::UV;
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        const RegistroVento reg = ConverteDadosVento(entrada, saida, o);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        std::printf("run %d: %d fields, %zu record(s), %.1f ms\n", r + 1, n, reg.velocidades.size(), ms.back());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%.1f\n", ms[ms.size() / 2]);
    return 0;
}
