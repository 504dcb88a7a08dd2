/*
 * Turns the output options of a run into ordered column lists and creates empty datasets from
 * them. The list builders share the same helpers, so the optional columns keep one order in the
 * grid and station files, and CriaArquivoResultadoMPO accepts any of the lists.
 */
#include "CamposResultadoMPO.h"

#include "ClientDataSet.h"
#include "SchemaColumns.h"

using corvane::FieldType;

namespace {

void real(TCamposArquivo& c, const char* nome)
{
    c.push_back({QString::fromLatin1(nome), FieldType::Double, 0});
}

void inteiro(TCamposArquivo& c, const char* nome)
{
    c.push_back({QString::fromLatin1(nome), FieldType::Integer, 0});
}

// The optional fields shared by RESULT.CDS and ESTACAO.CDS, in their order.
void opcionais(TCamposArquivo& c, const TOpcoesResultadoMPO& o)
{
    if (o.laminaDagua)
        real(c, "LAMINA");
    if (o.velFundo)
        real(c, "VELFUNDO");
    if (o.tensaoRadSXX)
        real(c, "SXX");
    if (o.tensaoRadSXY)
        real(c, "SXY");
    if (o.tensaoRadSYY)
        real(c, "SYY");
    if (o.celeridadeOnda)
        real(c, "CELONDA");
    if (o.celeridadeGrupo)
        real(c, "CELGRUPO");
}

void rcfidSeVariasFrequencias(TCamposArquivo& c, const TOpcoesResultadoMPO& o)
{
    // With a single frequency the column is left out, since it would tell no records apart.
    if (o.numFreqs > 1)
        inteiro(c, col::REFDIFCOMPFREQUENCIA::RCFID);
}

} // namespace

QString ArquivoResultadoMPO::Superficie(int n)
{
    return QStringLiteral("SUPERFICIE%1.CDS").arg(n);
}

TCamposArquivo CamposResultMPO(const TOpcoesResultadoMPO& o)
{
    TCamposArquivo c;
    real(c, "ALTURA");
    real(c, "ANGULO");
    opcionais(c, o);
    // Having the three stresses is not enough here: a spectral run gets no NMO column in this
    // file, while the station list below asks only for the stresses.
    if (o.comNMO() && o.monocromatico)
        real(c, "NMO");
    rcfidSeVariasFrequencias(c, o);
    return c;
}

TCamposArquivo CamposEstacaoMPO(const TOpcoesResultadoMPO& o)
{
    TCamposArquivo c;
    // Unlike the other lists, the station records carry the frequency id even when there is only
    // one.
    inteiro(c, col::REFDIFCOMPFREQUENCIA::RCFID);
    inteiro(c, col::ESTACAOMPO::EPOID);
    real(c, "ALTURA");
    real(c, "ANGULO");
    opcionais(c, o);
    if (o.comNMO())
        real(c, "NMO");
    return c;
}

TCamposArquivo CamposNumDivEmX(const TOpcoesResultadoMPO& o)
{
    TCamposArquivo c;
    real(c, "NUMDIV");
    rcfidSeVariasFrequencias(c, o);
    return c;
}

TCamposArquivo CamposSuperficie(const TOpcoesResultadoMPO& o)
{
    TCamposArquivo c;
    real(c, "VS");
    rcfidSeVariasFrequencias(c, o);
    return c;
}

TCamposArquivo CamposLinhaAmplitude()
{
    TCamposArquivo c;
    real(c, "LAMREAL");
    real(c, "LAMIMAGINARIO");
    return c;
}

QString CabecalhoArquivoInterpolacaoMPO()
{
    return QStringLiteral("X\tY\tSXX\tSXY\tSYY\tDIR-X\tDIR-Y\tUBM\twmsl\talt");
}

void CriaArquivoResultadoMPO(corvane::ClientDataSet& tbl, const QString& arquivo, const TCamposArquivo& campos)
{
    // Definitions left from an earlier use of the table would otherwise stay in front of the new
    // ones.
    tbl.clearFieldDefs();
    for (const corvane::FieldDef& f : campos)
        tbl.addFieldDef(f.name, f.type, f.size);
    tbl.setFileName(arquivo);
    tbl.createDataSet();
}
