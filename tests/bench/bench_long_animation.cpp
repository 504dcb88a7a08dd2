// A long animation as the result maps make it: N pictures of W x H (300 of
// 1366 x 768 by default) exported one per time, joined into the animated
// GIF, read back and opened in the animation manager, and played picture by
// picture. Each stage prints its seconds and its peak resident memory (the
// peak is set back between stages); the last line is the highest peak in MB.
// The run fails (exit 1) when a stage's peak passes the bound given (MB,
// default 400), well below the pictures' total (300 x 1 MB as 8-bit frames,
// 300 x 4 MB as shown). Usage: bench_long_animation [pictures] [width]
// [height] [bound MB].
#include "AnimacaoGIF.h"
#include "GIFOptimizer.h"
#include "GifImage.h"
#include "TfrmAnimador.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using Relogio = std::chrono::steady_clock;

// The peak resident memory in MB since it was last set back.
double picoMB()
{
    std::ifstream status("/proc/self/status");
    for (std::string linha; std::getline(status, linha);)
        if (linha.rfind("VmHWM:", 0) == 0)
            return std::atof(linha.c_str() + 6) / 1024.0;
    return 0;
}

void zeraPico()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A map picture of time k: filled bands of a field moving with k, on white,
// with a frame and the time written in it.
QImage mapa(int k, int largura, int altura)
{
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::white);
    const int x0 = largura / 10, y0 = altura / 10, w = largura * 7 / 10, h = altura * 8 / 10;
    for (int y = 0; y < h; ++y) {
        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(y0 + y));
        for (int x = 0; x < w; ++x) {
            const double v = std::sin(0.01 * x + 0.05 * k) * std::cos(0.013 * y) + 0.3 * std::sin(0.004 * (x + y));
            const int banda = std::clamp(int((v + 1.3) * 8), 0, 20);
            linha[x0 + x] = qRgb(12 * banda, 255 - 10 * banda, 40 + 9 * banda);
        }
    }
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawRect(x0, y0, w, h);
    p.drawText(x0 + 10, y0 + 20, QString::number(600 * k));
    return img;
}

struct Etapa {
    const char* nome;
    Relogio::time_point inicio = Relogio::now();
    Etapa(const char* n) : nome(n) { zeraPico(); }
    double fim()
    {
        const double pico = picoMB();
        std::printf("%-40s %8.2f s  peak RSS %7.1f MB\n", nome,
                    std::chrono::duration<double>(Relogio::now() - inicio).count(), pico);
        std::fflush(stdout);
        return pico;
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int quadros = argc > 1 ? std::atoi(argv[1]) : 300;
    const int largura = argc > 2 ? std::atoi(argv[2]) : 1366;
    const int altura = argc > 3 ? std::atoi(argv[3]) : 768;
    const double limite = argc > 4 ? std::atof(argv[4]) : 400;
    QTemporaryDir pasta;
    std::printf("animation of %d pictures of %d x %d\n", quadros, largura, altura);
    double maior = 0;

    TOpcoesAnimacao o;
    o.ultimo = quadros - 1;
    o.arquivoAnimacao = pasta.filePath("filme.gif");
    TJanelaAnimacao j;
    TAnimacaoGIF a(o, pasta.path(), j);
    {
        Etapa e("pictures exported, one file a time");
        for (int k = 0; k < quadros; ++k) {
            a.acrescentaQuadro(QString::number(600 * k));
            corvane::GifImage um;
            um.addFrame(mapa(k, largura, altura));
            um.save(a.quadros().back().toStdString());
        }
        maior = std::max(maior, e.fim());
    }
    {
        Etapa e("animated GIF joined and read back");
        a.monta();
        maior = std::max(maior, e.fim());
    }
    std::printf("  file %.1f MB\n", QFileInfo(o.arquivoAnimacao).size() / 1e6);
    TfrmAnimador manager;
    {
        Etapa e("opened in the animation manager");
        manager.DoOpenFile(o.arquivoAnimacao);
        maior = std::max(maior, e.fim());
    }
    {
        Etapa e("every picture composed as shown");
        gif::TComposicaoAnimacao c(manager.GIF);
        long long soma = 0;
        for (int k = 0; k < c.Quadros(); ++k)
            soma += qRed(c.Quadro(k).imagem.pixel(largura / 2, altura / 2));
        maior = std::max(maior, e.fim());
        if (c.Quadros() != quadros) {
            std::printf("the animation has %d pictures, not %d\n", c.Quadros(), quadros);
            return 1;
        }
        std::printf("  (%lld)\n", soma);
    }
    {
        Etapa e("saved again by the manager");
        manager.GIF.SaveToFile(pasta.filePath("copia.gif").toStdString());
        maior = std::max(maior, e.fim());
    }
    std::printf("highest peak RSS %.1f MB (bound %.0f MB)\n", maior, limite);
    return maior <= limite ? 0 : 1;
}
