// Reading the node fields of one stored output time.
#include "ClientDataSet.h"
#include "ResultLayouts.h"
#include "ResultadoTempo.h"
#include "StudyFolders.h"
#include "TemposModelo.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes small M and N result files for two nodes into a temporary folder and reads them back
// through LeResultadoTempo into a CamposTempo. The return value tells whether the M file itself
// held wave columns; without them the waves come from the callback or stay zero. An
// EscolhaVertical3D makes U and V come from the N file instead. File names carry the time, so
// writer and reader must use the same tempo.
constexpr double tempo = 7200;

class ResultadoTempo : public ::testing::Test {
protected:
    QTemporaryDir pasta;

    // Two nodes with the given columns; column c of node k holds 10 c + k + 1.
    void gravaM(const QStringList& colunas)
    {
        TCamposArquivo campos;
        for (const QString& c : colunas)
            campos.push_back({c, corvane::FieldType::Double, 0});
        corvane::ClientDataSet ds(QDir(pasta.path()).filePath(NomeArquivoResultado("M", tempo)));
        CriaArquivoResultado(ds, campos);
        ds.appendRows(2);
        for (int c = 0; c < colunas.size(); ++c)
            for (int k = 0; k < 2; ++k)
                ds.setFloatAt(k, c, 10.0 * c + k + 1);
        // Overwrites the 12 that the loop put here, so colunas needs at least two names. The tests
        // expect the residue back as exactly 0.
        ds.setFloatAt(1, 1, 1e-21); // U of node 2: a residue
        ds.close();
    }
    bool le(CamposTempo& c, const std::function<void(double, CamposOnda&)>& ondas = {},
            const EscolhaVertical3D* vertical = nullptr)
    {
        return LeResultadoTempo(pasta.path(), tempo, vertical, {4, 4}, ondas, c);
    }
};

TEST_F(ResultadoTempo, WaveColumnsAsStored)
{
    gravaM({"elevacao", "U", "V", "UBM", "DPO"}); // DPO without HS
    CamposTempo c;
    EXPECT_TRUE(le(c));
    EXPECT_EQ(c.E, (std::vector<double>{1, 2}));
    EXPECT_EQ(c.U, (std::vector<double>{11, 0}));
    EXPECT_EQ(c.V, (std::vector<double>{21, 22}));
    EXPECT_EQ(c.ondas.UBM, (std::vector<double>{31, 32}));
    EXPECT_EQ(c.ondas.DPO, (std::vector<double>{41, 42}));
    // Columns absent from the file still give one zero per node, not an empty vector.
    EXPECT_EQ(c.ondas.HS, (std::vector<double>{0, 0}));
    EXPECT_EQ(c.ondas.TP, (std::vector<double>{0, 0}));

    // TP and HS are columns 5 and 6 here, so node 1 holds 51 and 61; the fields are found by name,
    // whatever their order.
    gravaM({"ELEVACAO", "U", "V", "UBM", "DPO", "TP", "HS"});
    EXPECT_TRUE(le(c, [](double, CamposOnda&) { FAIL() << "wave generation read with wave columns"; }));
    EXPECT_EQ(c.ondas.TP, (std::vector<double>{51, 52}));
    EXPECT_EQ(c.ondas.HS, (std::vector<double>{61, 62}));
}

TEST_F(ResultadoTempo, WavesFromTheWaveGenerationOrNone)
{
    gravaM({"ELEVACAO", "U", "V"});
    CamposTempo c;
    EXPECT_FALSE(le(c));
    for (const auto* a : {&c.ondas.UBM, &c.ondas.DPO, &c.ondas.TP, &c.ondas.HS})
        EXPECT_EQ(*a, (std::vector<double>{0, 0}));
    double lido = -1;
    // Still false although the callback fills the waves: the result speaks of the stored columns,
    // not of whether waves were obtained.
    EXPECT_FALSE(le(c, [&lido](double t, CamposOnda& o) {
        lido = t;
        o.UBM = {1, 2}, o.DPO = {3, 4}, o.TP = {5, 6}, o.HS = {7, 8};
    }));
    EXPECT_EQ(lido, tempo);
    EXPECT_EQ(c.ondas.HS, (std::vector<double>{7, 8}));
    // One UBM value for two nodes is refused.
    EXPECT_THROW(le(c, [](double, CamposOnda& o) { o.UBM = {1}; }), std::runtime_error);
}

TEST_F(ResultadoTempo, ThreeDimensionalVelocitiesReplaceTheMean)
{
    gravaM({"ELEVACAO", "U", "V"});
    EscolhaVertical3D v;
    v.pastaResultados = pasta.path();
    v.numPontosVertical = 3;
    v.niveis = {0};
    v.textoNivel = NomePlano(0, 3);
    corvane::ClientDataSet n(QDir(pasta.path()).filePath(NomeArquivoResultado("N", tempo)));
    // With a single stored level there is one row per node, so the row number below equals the
    // node index. Column 1 is U and column 2 is V; V of node 1 is left unset and expected as 0.
    CriaArquivoNiveis(n, CamposNiveis3D(), 2, v.niveis);
    n.setFloatAt(0, 1, 0.7), n.setFloatAt(1, 1, 0.9), n.setFloatAt(1, 2, -0.9);
    n.close();
    CamposTempo c;
    le(c, {}, &v);
    // The M file holds 11 for U of node 1; 0.7 shows that the N file won, while E below still
    // comes from M.
    EXPECT_EQ(c.U, (std::vector<double>{0.7, 0.9}));
    EXPECT_EQ(c.V, (std::vector<double>{0, -0.9}));
    EXPECT_EQ(c.E, (std::vector<double>{1, 2}));
    // A missing file fails.
    EXPECT_ANY_THROW(LeResultadoTempo(pasta.path(), tempo + 1, nullptr, {4, 4}, {}, c));
}

} // namespace
