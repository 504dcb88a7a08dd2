// The field lists of the propagation result files for every option set,
// and the files made from them as any netCDF tool sees them.
#include "CamposResultadoMPO.h"

#include "ClientDataSet.h"
#include "ShellTestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Reduces a field list to its names in order, so that comparing two QStringLists checks membership
// and sequence together and a failure prints readable names.
QStringList nomes(const TCamposArquivo& c)
{
    QStringList n;
    for (const auto& f : c)
        n << f.name;
    return n;
}

// Each option takes one bit, from bit 0 for the water depth up to bit 6 for the group celerity.
// EveryOptionCombination indexes its name table by the same bit positions, so the two must change
// together.
TOpcoesResultadoMPO opcoes(unsigned bits, int numFreqs, bool mono = true)
{
    TOpcoesResultadoMPO o;
    o.laminaDagua = bits & 1;
    o.velFundo = bits & 2;
    o.tensaoRadSXX = bits & 4;
    o.tensaoRadSXY = bits & 8;
    o.tensaoRadSYY = bits & 16;
    o.celeridadeOnda = bits & 32;
    o.celeridadeGrupo = bits & 64;
    o.numFreqs = numFreqs;
    o.monocromatico = mono;
    return o;
}

TEST(ResultFields, AllOptionsOff)
{
    // With a single frequency RCFID is absent from the result, division and surface lists, yet the
    // station list still starts with it.
    const TOpcoesResultadoMPO o = opcoes(0, 1);
    EXPECT_EQ(nomes(CamposResultMPO(o)), (QStringList{"ALTURA", "ANGULO"}));
    EXPECT_EQ(nomes(CamposEstacaoMPO(o)), (QStringList{"RCFID", "EPOID", "ALTURA", "ANGULO"}));
    EXPECT_EQ(nomes(CamposNumDivEmX(o)), (QStringList{"NUMDIV"}));
    EXPECT_EQ(nomes(CamposSuperficie(o)), (QStringList{"VS"}));
    EXPECT_EQ(nomes(CamposLinhaAmplitude()), (QStringList{"LAMREAL", "LAMIMAGINARIO"}));
}

// Every combination of the seven options, one and two frequencies, both runs.
TEST(ResultFields, EveryOptionCombination)
{
    // Entry i is the field that bit i of opcoes switches on, and the entries also stand in the
    // order the fields take in the lists.
    const char* opcionais[] = {"LAMINA", "VELFUNDO", "SXX", "SXY", "SYY", "CELONDA", "CELGRUPO"};
    for (unsigned bits = 0; bits < 128; ++bits)
        for (int nf : {1, 2})
            for (bool mono : {true, false}) {
                const TOpcoesResultadoMPO o = opcoes(bits, nf, mono);
                QStringList meio;
                for (int i = 0; i < 7; ++i)
                    if (bits & (1u << i))
                        meio << QString::fromLatin1(opcionais[i]);
                // 28 is 4 + 8 + 16, the three radiation stresses. NMO needs all of them: bits 12
                // (SXX and SXY) gives none, bits 28 does.
                const bool nmo = (bits & 28) == 28;
                QStringList result = QStringList{"ALTURA", "ANGULO"} + meio;
                // Only the result list depends on the kind of run here; the station list below
                // gets NMO whenever the three stresses are on.
                if (nmo && mono)
                    result << "NMO";
                if (nf > 1)
                    result << "RCFID";
                QStringList estacao = QStringList{"RCFID", "EPOID", "ALTURA", "ANGULO"} + meio;
                if (nmo)
                    estacao << "NMO";
                ASSERT_EQ(nomes(CamposResultMPO(o)), result) << bits << " " << nf << " " << mono;
                ASSERT_EQ(nomes(CamposEstacaoMPO(o)), estacao) << bits;
                ASSERT_EQ(nomes(CamposNumDivEmX(o)), nf > 1 ? QStringList({"NUMDIV", "RCFID"}) : QStringList{"NUMDIV"});
                ASSERT_EQ(nomes(CamposSuperficie(o)), nf > 1 ? QStringList({"VS", "RCFID"}) : QStringList{"VS"});
            }
}

TEST(ResultFields, TypesAndFileNames)
{
    const TCamposArquivo c = CamposEstacaoMPO(opcoes(0, 1));
    EXPECT_EQ(c[0].type, corvane::FieldType::Integer);
    EXPECT_EQ(c[1].type, corvane::FieldType::Integer);
    EXPECT_EQ(c[2].type, corvane::FieldType::Double);
    // With three frequencies the last field is RCFID, an integer, whereas a one-frequency list
    // would not end with it.
    EXPECT_EQ(CamposResultMPO(opcoes(0, 3)).back().type, corvane::FieldType::Integer);
    EXPECT_EQ(ArquivoResultadoMPO::Superficie(3), QStringLiteral("SUPERFICIE3.CDS"));
    EXPECT_EQ(CabecalhoArquivoInterpolacaoMPO(), QStringLiteral("X\tY\tSXX\tSXY\tSYY\tDIR-X\tDIR-Y\tUBM\twmsl\talt"));
}

TEST(ResultFields, NetCdfToolsSeeTheFields)
{
    const QString ncdump = QStandardPaths::findExecutable(QStringLiteral("ncdump"));
    if (ncdump.isEmpty())
        GTEST_SKIP() << "ncdump is not installed";
    shelltest::ScratchDir dir;
    // Bits 92 with two frequencies give RESULT.CDS the fields ALTURA, ANGULO, SXX, SXY, SYY,
    // CELGRUPO, NMO and RCFID, so both conditional fields are covered.
    const TOpcoesResultadoMPO o = opcoes(4 | 8 | 16 | 64, 2);
    const std::pair<QString, TCamposArquivo> arquivos[] = {
        {ArquivoResultadoMPO::Result, CamposResultMPO(o)},
        {ArquivoResultadoMPO::Estacao, CamposEstacaoMPO(o)},
        {ArquivoResultadoMPO::LinhaAmplitude, CamposLinhaAmplitude()}};
    for (const auto& [nome, campos] : arquivos) {
        const QString f = dir.path(nome);
        {
            // The inner scope ends the table's life before ncdump opens the file from another
            // process.
            corvane::ClientDataSet tbl;
            CriaArquivoResultadoMPO(tbl, f, campos);
            tbl.close();
        }
        QProcess p;
        p.start(ncdump, {QStringLiteral("-h"), f});
        ASSERT_TRUE(p.waitForFinished(10000));
        const QString saida = QString::fromUtf8(p.readAllStandardOutput());
        qsizetype depois = 0;
        for (const auto& c : campos) {
            // The quotes around the name demand a whole match, and starting at the previous hit
            // makes a field written too early come back as -1.
            const qsizetype i = saida.indexOf(QStringLiteral("cds_name = \"%1\"").arg(c.name), depois);
            ASSERT_GE(i, 0) << nome.toStdString() << " " << c.name.toStdString() << "\n" << saida.toStdString();
            depois = i; // in the list's order
        }
    }
}

} // namespace
