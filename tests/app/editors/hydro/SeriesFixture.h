// Synthetic result folders for the series writers: a 15-node mesh of two
// 9-node quadrilaterals (a 5 x 3 grid of nodes 50 m apart, depth 2 m,
// roughness 0.05 m), station files (E2D of 4 to 9 fields, E3D) and spatial
// files (M) written by the test.
#pragma once

#include "ClientDataSet.h"
#include "DelphiFormat.h"
#include "Estacoes.h"
#include "Marquel.h"
#include "ResultLayouts.h"
#include "SeriesContexto.h"
#include "StudyFolders.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace seriestest {

using corvane::ClientDataSet;
using corvane::FieldType;

constexpr int kNumNos = 15;

// One row of a 2DH station file; fields a file lacks are not written.
struct LinhaE2D {
    double tempo = 0; // ms
    double E = 0, U = 0, V = 0, DPO = 0, ATO = 0, UBM = 0, TP = 0, HS = 0;
};

// One node of a spatial file.
struct ValoresM {
    double E = 0, U = 0, V = 0, UBM = 0, DPO = 0, TP = 0, HS = 0;
};

inline QStringList lerLinhas(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!l.isEmpty() && l.back().isEmpty())
        l.pop_back();
    return l;
}

class SeriesFixture : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    std::vector<double> h = std::vector<double>(kNumNos, 2.0);
    std::vector<double> rugosidade = std::vector<double>(kNumNos, 0.05);
    std::vector<double> xc, yc;
    std::vector<int32_t> elementos;
    ContextoSeries ctx;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 5; ++i) {
                xc.push_back(50.0 * i);
                yc.push_back(50.0 * j);
            }
        // Two quadrilaterals, column-major (2 rows by 9 columns).
        const int e1[9] = {1, 3, 13, 11, 2, 8, 12, 6, 7}, e2[9] = {3, 5, 15, 13, 4, 10, 14, 8, 9};
        for (int c = 0; c < 9; ++c)
            elementos.insert(elementos.end(), {e1[c], e2[c]});
        ctx.pastaResultados = pasta.path();
        ctx.malha = MalhaSeries{h, rugosidade, xc, yc, elementos, 2};
        ctx.calcEst = &::CALCEST;
        ctx.dataInicial = 45000;
    }

    QString caminho(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }

    // A 2DH station file of `numCampos` fields (4, 6, 7, 8 or 9).
    void gravaE2D(int numero, int numCampos, const std::vector<LinhaE2D>& linhas)
    {
        const QStringList todos{"TEMPO", "ELEVACAO", "U", "V", "DPO", "ATO", "UBM", "TP", "HS"};
        ClientDataSet ds;
        for (int c = 0; c < numCampos; ++c)
            ds.addFieldDef(todos[c], FieldType::Double);
        ds.createDataSet();
        for (const LinhaE2D& l : linhas) {
            const std::size_t r = ds.rowCount();
            ds.appendRows(1);
            const double v[9] = {l.tempo, l.E, l.U, l.V, l.DPO, l.ATO, l.UBM, l.TP, l.HS};
            for (int c = 0; c < numCampos; ++c)
                ds.setFloatAt(r, c, v[c]);
        }
        ds.saveToFile(caminho(NomeArquivoEstacao(2, numero)));
    }

    // Rows every dt seconds from 0, n rows, values by row index.
    static std::vector<LinhaE2D> serie(int n, double dt, const std::function<LinhaE2D(int k)>& f)
    {
        std::vector<LinhaE2D> v;
        for (int k = 0; k < n; ++k) {
            LinhaE2D l = f(k);
            l.tempo = k * dt * 1000.0;
            v.push_back(l);
        }
        return v;
    }

    // A 3D station file: velocity (U, V) of every level at every time.
    void gravaE3D(int numero, const std::vector<double>& temposMs, int numNiveis,
                  const std::function<std::pair<double, double>(int tempo, int nivel)>& f)
    {
        ClientDataSet ds;
        CriaArquivoResultado(ds, {{"NIVEL", FieldType::SmallInt, 0},
                                  {"TEMPO", FieldType::Double, 0},
                                  {"U", FieldType::Double, 0},
                                  {"V", FieldType::Double, 0}});
        for (std::size_t i = 0; i < temposMs.size(); ++i)
            for (int k = 0; k < numNiveis; ++k) {
                const std::size_t r = ds.rowCount();
                ds.appendRows(1);
                const auto [u, v] = f(static_cast<int>(i), k);
                ds.setIntegerAt(r, 0, k);
                ds.setFloatAt(r, 1, temposMs[i]);
                ds.setFloatAt(r, 2, u);
                ds.setFloatAt(r, 3, v);
            }
        ds.saveToFile(caminho(NomeArquivoEstacao(3, numero)));
    }

    // The spatial file of time t; without TP when semTP.
    void gravaM(double t, bool ondas, const std::function<ValoresM(int no)>& f, bool semTP = false)
    {
        TCamposArquivo campos = CamposHidro(ondas);
        if (semTP)
            std::erase_if(campos, [](const corvane::FieldDef& d) { return d.name == "TP"; });
        ClientDataSet ds(caminho(NomeArquivoResultado("M", t)));
        CriaArquivoResultado(ds, campos);
        ds.appendRows(kNumNos);
        for (int k = 0; k < kNumNos; ++k) {
            const ValoresM v = f(k + 1);
            const auto poe = [&](const char* nome, double x) {
                const int c = ds.fieldIndex(nome);
                if (c >= 0)
                    ds.setFloatAt(k, c, x);
            };
            poe("ELEVACAO", v.E), poe("U", v.U), poe("V", v.V);
            if (ondas)
                poe("UBM", v.UBM), poe("DPO", v.DPO), poe("TP", v.TP), poe("HS", v.HS);
        }
        ds.close();
    }
};

// The user's regional format set to Brazilian Portuguese for a scope.
class FormatoBrasileiro {
public:
    FormatoBrasileiro() : antes_(FormatSettings())
    {
        FormatSettings() = formatSettingsOf(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    ~FormatoBrasileiro() { FormatSettings() = antes_; }

private:
    TFormatSettings antes_;
};

} // namespace seriestest
