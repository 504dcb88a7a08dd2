// One year at 1 min (527,040 heights of 2024) of a five-constituent station
// through the tide prediction window's path: the series store, the
// prediction into it, the grid source and the first page of the heights
// grid drawn offscreen; against the bare PREVISAO call into arrays of the
// same size. Prints seconds of each, their ratio, the store's bytes and the
// resident memory the window's path added.
#include "DadosMare.h"
#include "PrevisaoMare.h"
#include "ShellTestSupport.h"
#include "TMare.h"
#include "TUserDataSource.h"
#include "TdmKqz.h"
#include "bench_timing.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QTableView>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Resident and peak resident memory of the process (kB).
long statusKb(const char* key)
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::string(key).size()));
    return -1;
}

const corvane::PrevisaoBinding& linked()
{
    static const corvane::PrevisaoBinding b{&::PREVISAO, &::AJUSTADT};
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shelltest::ScratchDir scratch;
    const QString file = scratch.path(QStringLiteral("bench.mdb"));
    shelltest::copyTemplate(file);
    shelltest::execRaw(
        file, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'e');"
                             "INSERT INTO PREVISAOMARE (PRMID, ESTID, PRMNOMEESTACAO, PRMLATITUDE, PRMLONGITUDE) "
                             "VALUES (1, 1, 'Porto', -23, -43);"
                             "INSERT INTO CONSTANTESDAPREVISAO VALUES (1, 42, 0.45, 80);"
                             "INSERT INTO CONSTANTESDAPREVISAO VALUES (1, 49, 0.20, 95);"
                             "INSERT INTO CONSTANTESDAPREVISAO VALUES (1, 37, 0.08, 60);"
                             "INSERT INTO CONSTANTESDAPREVISAO VALUES (1, 18, 0.06, 150);"
                             "INSERT INTO CONSTANTESDAPREVISAO VALUES (1, 11, 0.11, 100);"));
    shelltest::Recorder recorder;
    std::unique_ptr<TdmKqz> module = shelltest::openModule(file, recorder);
    module->SetEstudoID(1);
    setPrevisaoMotor(&linked());

    TParametrosPrevisao p;
    p.latitude = -23;
    p.longitude = -43;
    p.dataInicialAlt = QDate(2024, 1, 1);
    p.dataFinalAlt = QDate(2024, 12, 31);
    p.intervaloAlt = 1;
    const TDadosMare conjunto;
    const TConstantesPrevisao k = LeConstantesPrevisao(1, 0, 1, nullptr);
    const int32_t n = NumAlturasMotor(p);

    // The bare call into arrays the caller owns.
    std::vector<int32_t> dia(static_cast<size_t>(n));
    std::vector<double> hora(static_cast<size_t>(n)), altura(static_cast<size_t>(n)),
        freq(static_cast<size_t>(conjunto.ntotal));
    int32_t nExt = 0;
    int32_t codigo = 0;
    const double bare = bench::bestOf(3, [&] {
        TSaidaPrevisao s{n, &nExt, dia.data(), freq.data(), altura.data(), hora.data()};
        codigo = MontaArgsPrevisao(conjunto, PeriodoDaEstacao(p), k, s).callWith(&::PREVISAO);
    });
    if (codigo != PREVISAO_OK) {
        std::printf("PREVISAO returned %d\n", codigo);
        return 1;
    }

    // The window's path: store, prediction, source and the first grid page.
    TMare* mare = nullptr;
    TUserDataSource fonte(&mare);
    QTableView grade;
    // Fixed row heights: the header keeps no size per row of the series.
    grade.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grade.verticalHeader()->setDefaultSectionSize(grade.fontMetrics().height() + 6);
    grade.resize(400, 600);
    grade.setModel(&fonte);
    grade.show();
    QApplication::processEvents();
    // Measured from the shown, empty grid.
    const long antes = statusKb("VmRSS:");
    mare = new TMare;
    const double janela = bench::bestOf(3, [&] {
        fonte.setDataMustChange(true);
        fonte.DataChanged();
        codigo = CalculaPrevisao(conjunto, p, k, *mare);
        fonte.setDataMustChange(false);
        fonte.DataChanged();
        grade.viewport()->repaint();
        QApplication::processEvents();
    });
    const long depois = statusKb("VmRSS:");
    std::printf("heights: %d (code %d), rows shown: %d\n", n, codigo, fonte.rowCount());
    std::printf("bare PREVISAO: %.3f s\n", bare);
    std::printf("window path:   %.3f s (%.2f x the bare call)\n", janela, janela / bare);
    std::printf(
        "store: %.1f MB (three arrays of %d entries); resident memory added by the path: %.1f MB; "
        "peak of the process: %.1f MB\n",
        static_cast<double>(mare->Size()) * (sizeof(int32_t) + 2 * sizeof(double)) / 1e6, mare->Size(),
        static_cast<double>(depois - antes) / 1e3, static_cast<double>(statusKb("VmHWM:")) / 1e3);
    grade.setModel(nullptr);
    delete mare;
    setPrevisaoMotor(nullptr);
    return 0;
}
