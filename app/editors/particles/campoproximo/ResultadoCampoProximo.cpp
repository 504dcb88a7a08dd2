/*
 * Reads the near-field results of one outfall from CAMPOPROXIMO.CDS and rewrites them with derived
 * values, either as tab-separated text or as a new dataset file. Each matching row gets its speed,
 * jet velocity and calendar date, plus the cloud cover and dew point that two time series give for
 * its instant. The text columns are fixed by position, and the table of series in the plotting
 * dialog counts on them, while the dataset has named fields in another order. The row count is
 * returned, and 0 still leaves a file with no data rows.
 */
#include "ResultadoCampoProximo.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DataPrograma.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "NuvemML.h"
#include "SharedRoutines.h"
#include "TInfTemporal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

using corvane::ClientDataSet;
using corvane::FieldType;

namespace {
// The stored columns copied, in the order of the text file's columns 9 to 19.
constexpr const char* kCopiadas[] = {"ZE", "PSUB", "HE", "HF", "XI", "DM", "T90", "RADSUP", "RADTOPO", "TEMP", "SAL"};

// The 22 titles must stay in the order in which the row loop fills cols: four times, flow, speed
// and its two components, the eleven copied columns, then clouds, dew point and jet velocity.
QString cabecalho()
{
    const char* pares[][2] = {{"Tempo", "Seg"}, {"Tempo", "Hora"}, {"Tempo", "dias"}, {"Tempo", "Data"}};
    QStringList c;
    for (const auto& p : pares)
        c << traduz(p[0]) + QLatin1Char('_') + traduz(p[1]);
    for (const char* w : {"Vazão", "Mod-Vel", "Vel_X", "Vel_Y", "Altura_Topo", "profundidade", "Esp_Campo_Proximo",
                          "Esp_Campo_Afastado", "Comp_Campo_Proximo", "Diluicao_Minima"})
        c << traduz(w);
    c << QStringLiteral("T90");
    for (const char* w :
         {"Rad_Sup", "Rad_Topo", "Temperatura", "Salinidade", "Cob_Nuvens", "Temp_Ponto_Orvalho", "Vel_Jato"})
        c << traduz(w);
    return c.join(QLatin1Char('\t'));
}

double valor(const TInfTemporal& s, double t)
{
    // Starts at 0, which is the result if getValor leaves v untouched.
    double v = 0;
    s.getValor(t, v, 1);
    return v;
}
} // namespace

int LeResultadoCampoProximo(const QString& dir, const QString& destino, int emiid, bool comoTexto,
                            const TDadosCampoProximo& d)
{
    const QString origem = QDir(dir).filePath(QStringLiteral("CAMPOPROXIMO.CDS"));
    // Checked first, so a missing source throws before the destination is removed or written.
    if (!QFileInfo::exists(origem))
        throw std::runtime_error(traduz("O arquivo %1 não foi encontrado").arg(origem).toStdString());
    const TInfTemporal tpo(
        static_cast<uint8_t>(d.tipoPontoOrvalho), std::vector<double>{d.pontoOrvalho.toDouble()}, d.intPontoOrvalho,
        QStringLiteral("SELECT EPOTEMPERATURA FROM EMISSARIOPONTOORVALHO WHERE MTLID=%1 ORDER BY EPOPASSOTEMPO")
            .arg(d.mtlid),
        1);
    const TInfTemporal neb(
        static_cast<uint8_t>(d.tipoCobNebulosa), std::vector<double>{d.cobNebulosa.toDouble()}, d.intCobNebulosa,
        QStringLiteral("SELECT ECNCOBERTNEBULOSA FROM EMISSARIOCOBNEBULOSA WHERE MTLID=%1 ORDER BY ECNPASSOTEMPO")
            .arg(d.mtlid),
        1);
    ClientDataSet cds;
    cds.loadFromFile(origem);
    const int cE = ColunaArquivo(cds, "EMIID"), cT = ColunaArquivo(cds, "TEMPO"), cQ = ColunaArquivo(cds, "QTOTAL"),
              cVX = ColunaArquivo(cds, "VX"), cVY = ColunaArquivo(cds, "VY");
    std::vector<int> copiadas;
    for (const char* n : kCopiadas)
        copiadas.push_back(ColunaArquivo(cds, n));
    // Total area of the orifices, by which the flow is divided: 10 diffusers with 2 orifices of
    // 0.1 m give about 0.157 m², so 0.5 m³/s leaves at about 3.18 m/s. The counts and the diameter
    // must not be zero.
    const double area =
        d.difusores * d.orificiosPorDifusor * d.diametroOrificio * d.diametroOrificio * (std::numbers::pi / 4);
    const double diaInicial = corvane::daysFromDateTime(d.dataInicial);

    QStringList linhas;
    ClientDataSet tabela;
    if (comoTexto)
        linhas << cabecalho();
    else {
        QFile::remove(destino);
        // The row loop fills fields by position with c++, so these definitions and the writes
        // there must keep the same order.
        tabela.addFieldDef(QStringLiteral("TEMPO"), FieldType::Double);
        tabela.addFieldDef(QStringLiteral("DT"), FieldType::String, 16);
        for (const char* n : {"QTOTAL", "VX", "VY"})
            tabela.addFieldDef(QString::fromLatin1(n), FieldType::Double);
        for (const char* n : kCopiadas)
            tabela.addFieldDef(QString::fromLatin1(n), FieldType::Double);
        for (const char* n : {"NEB", "TPO", "VELJATO", "MODVEL"})
            tabela.addFieldDef(QString::fromLatin1(n), FieldType::Double);
        tabela.createDataSet();
        tabela.setLogChanges(false);
    }
    int n = 0;
    for (std::size_t r = 0; r < cds.rowCount(); ++r) {
        if (cds.integerAt(r, cE) != emiid)
            continue;
        ++n;
        // TEMPO is in milliseconds, M in seconds, and t counts from the model's initial instant.
        // With TEMPO 7200000 and an initial instant of 3600, M is 7200 and t is 3600, so the date
        // falls one hour after dataInicial.
        const double M = cds.floatAt(r, cT) / 1000;
        const double t = M - d.instanteInicial;
        const double vx = cds.floatAt(r, cVX), vy = cds.floatAt(r, cVY), q = cds.floatAt(r, cQ);
        const double modvel = std::hypot(vx, vy);
        const double veljato = q / area;
        const double nebulosidade = valor(neb, t), orvalho = valor(tpo, t);
        const double dia = diaInicial + t / 86400;
        std::vector<double> v;
        for (int c : copiadas)
            v.push_back(cds.floatAt(r, c));
        // Positions 7 and 8 are RADSUP and RADTOPO in kCopiadas; reordering that list would
        // convert the wrong columns.
        v[7] *= kRadiacaoParaWm2;
        v[8] *= kRadiacaoParaWm2;
        if (comoTexto) {
            // Time appears four ways, in seconds, hours, days and as a date number, which are the
            // columns 1 to 4 that the dialog's time axis chooses from.
            std::vector<double> cols = {M, M / 3600, M / 86400, dia, q, modvel, vx, vy};
            cols.insert(cols.end(), v.begin(), v.end());
            cols.insert(cols.end(), {nebulosidade, orvalho, veljato});
            QStringList campos;
            for (double x : cols)
                campos << FormataReal(QStringLiteral("0.000000000E+00"), x);
            linhas << campos.join(QLatin1Char('\t'));
            continue;
        }
        const std::size_t l = tabela.rowCount();
        tabela.appendRows(1);
        int c = 0;
        tabela.setFloatAt(l, c++, M);
        tabela.setStringAt(l, c++, TextoDataPrograma(corvane::dateTimeFromDays(dia), true));
        for (double x : {q, vx, vy})
            tabela.setFloatAt(l, c++, x);
        for (double x : v)
            tabela.setFloatAt(l, c++, x);
        for (double x : {nebulosidade, orvalho, veljato, modvel})
            tabela.setFloatAt(l, c++, x);
    }
    if (comoTexto) {
        QFile f(destino);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(destino).toStdString());
        // Written as UTF-8 and without text translation, so lines end in a plain line feed on
        // every platform.
        f.write((linhas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    } else
        tabela.saveToFile(destino);
    return n;
}
