// Depths and currents of a wave propagation model on its grids: the point
// files, their gridding, and the sampling of the grid files on the GPO and
// on the offshore grid.
#include "TSwelkin.h"

#include "Caminhos.h"

#include "AmostraGrade.h"
#include "GeraGradeArquivo.h"
#include "MensagensMPO.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace {

// Code of a grid the run cannot use (an old format, or blanked where the
// grid is sampled).
constexpr int kGradeInutilizavel = 999;

const QString kRefazBatimetria = QStringLiteral("Refaz a interpolação da grade de batimetria?");
const QString kVerifiqueBatimetria = QStringLiteral("Verifique os dados de batimetria e a grade de interpolação.");

// An empty field counts as constant. The test also keeps the iterators below from being
// dereferenced when there is no element.
bool constante(const std::vector<double>& v)
{
    if (v.empty())
        return true;
    const auto [mn, mx] = std::minmax_element(v.begin(), v.end());
    return *mn == *mx;
}

} // namespace

// Grids one value column of a point file over the extent of `g`. Columns count from 1, with x and
// y in the first two, and zMin and zMax must be the limits of the column that colValor names.
void TSwelkin::geraGrade(const QString& pontos, const QString& grade, const TGrade& g, double zMin, double zMax,
                         int32_t colValor)
{
    TParamGrade p;
    p.arquivoDados = pontos.toStdString();
    p.arquivoGrade = grade.toStdString();
    p.xMin = g.minX;
    p.xMax = g.maxX;
    p.yMin = g.minY;
    p.yMax = g.maxY;
    p.valorMin = zMin;
    p.valorMax = zMax;
    p.subDivisoesX = g.numDivX;
    p.subDivisoesY = g.numDivY;
    p.extensaoX = g.maxX - g.minX;
    p.extensaoY = g.maxY - g.minY;
    p.colX = 1;
    p.colY = 2;
    p.colValor = colValor;
    p.numPontos = 0;
    // The search radii are a fifth of the grid's extent on each axis: a grid 5000 wide and 2000
    // high gets 1000 and 400.
    p.limiteRaioX = 0.2 * (g.maxX - g.minX);
    p.limiteRaioY = 0.2 * (g.maxY - g.minY);
    p.oferece = false;
    p.zLimiteMin = -1;
    p.zLimiteMax = -1;
    // Nothing is asked and every failure reaches the caller.
    GeraGradeArquivo(g.MetodoInterpolacao, p);
}

// Writes the point file and grids it if asked, then samples the grid file into fDrLargo and fDR.
// Without regridding, the existing grid file is sampled as it stands. It stops with false at the
// first grid that cannot be used.
bool TSwelkin::InterpolaBatimetria(QObject* /*hnd*/, bool pergunta, bool modeloAoLargo, bool RefazGrid)
{
    EnviaStatus(MensagemMPO::Texto, 0,
                QStringLiteral("Aguarde... Obtendo os valores de batimetria para o Modelo de Propagação de Ondas."), 24,
                0, TMsgDlgBtn(0), -1, true);
    const QString pontos = JuntaCaminhoMPO(fDirRascunho, QStringLiteral("PROF%1.TXT").arg(fMPOID));
    const QString grade = JuntaCaminhoMPO(fDiretorioResultados, QStringLiteral("BAT-%1.grd").arg(fMPOID));
    // The user's answer replaces the caller's RefazGrid, but only if there is a grid file to keep.
    // Without one the caller's value holds.
    if (QFileInfo::exists(grade) && pergunta)
        RefazGrid = EnviaStatus(ModelMessage::PerguntaOndas, 0, kRefazBatimetria, 1, 0, TMsgDlgBtn(0), -1, true);

    if (!fBatimetria)
        fBatimetria = std::make_unique<TBatimetria>();
    std::vector<double> vmin, vmax;
    // Called even when nothing is regridded, in which case it computes the limits and writes no
    // file.
    fBatimetria->CriaArquivo(pontos, fNivelMedio, vmin, vmax, RefazGrid);
    // The depth is column 3 of the point file, but its limits are at index 0, because
    // TBatimetria::CriaArquivo puts the depth ahead of x and y there.
    if (RefazGrid)
        geraGrade(pontos, grade, fGradeBat, vmin[0], vmax[0], 3);

    if (modeloAoLargo && !InterpolaGrade(grade, fDrLargo, true, false))
        return false;
    if (!InterpolaGrade(grade, fDR, false, false))
        return false;
    // A flat bottom is reported but does not stop the model, unlike a uniform current, for which
    // InterpolaCorrente returns false.
    if (constante(fDR))
        EnviaStatus(ModelMessage::Erro, 0, kVerifiqueBatimetria, 0, 0, TMsgDlgBtn(0), -1, true);
    return true;
}

// Fills fUR and fVR for one grid, offshore or local. After an offshore call they do not fit the
// local grid, and Executa samples them again between its two runs.
bool TSwelkin::InterpolaCorrente(bool fazGrid, bool modeloAoLargo)
{
    // Without currents the arrays still get one value per grid point, and no file is read or
    // written.
    if (fICUR != 1) {
        const size_t n = modeloAoLargo ? Geometria(true).numPontos() : Geometria(false).numPontos();
        // The arrays keep the values of an earlier run; new ones hold zeros.
        try {
            fUR.resize(n);
            fVR.resize(n);
        } catch (const std::exception& e) {
            if (modeloAoLargo)
                throw;
            EnviaStatus(ModelMessage::Erro, 0, QString::fromUtf8(e.what()), 0, 0, TMsgDlgBtn(0), -1, true);
        }
        return true;
    }
    EnviaStatus(MensagemMPO::Texto, 0,
                QStringLiteral("Aguarde... Obtendo os valores de corrente para o Modelo de Propagação de Ondas."), 24,
                0, TMsgDlgBtn(0), -1, true);
    const QString pontos = JuntaCaminhoMPO(fDirRascunho, QStringLiteral("COR%1.TXT").arg(fMPOID));
    const QString gradeX = JuntaCaminhoMPO(fDirRascunho, QStringLiteral("GRID-X%1.GRD").arg(fMPOID));
    const QString gradeY = JuntaCaminhoMPO(fDirRascunho, QStringLiteral("GRID-Y%1.GRD").arg(fMPOID));
    if (!fCorrente)
        fCorrente = std::make_unique<TCorrente>();
    std::vector<double> vmin, vmax;
    if (fazGrid) {
        fCorrente->CriaArquivo(pontos, vmin, vmax);
        // Here the limits follow the file's columns: u is column 3 with limits at index 2, v is
        // column 4 with limits at index 3. Passing fazGrid as false reuses the grid files already
        // on disk.
        geraGrade(pontos, gradeX, fGradeCor, vmin[2], vmax[2], 3);
    }
    if (!InterpolaGrade(gradeX, fUR, modeloAoLargo, fazGrid))
        return false;
    if (fazGrid)
        geraGrade(pontos, gradeY, fGradeCor, vmin[3], vmax[3], 4);
    if (!InterpolaGrade(gradeY, fVR, modeloAoLargo, fazGrid))
        return false;
    // Only u is tested, which matches what the message reports.
    if (constante(fUR)) {
        EnviaMensagem(MensagemMPO::CorrenteUniforme, 0, 0);
        return false;
    }
    return true;
}

// Samples a grid file at the points of the chosen grid. An unusable grid gives false with the code
// recorded by falhaGrade, while an exception is reported and then raised again, so callers must
// expect both.
bool TSwelkin::InterpolaGrade(const QString& NomeArqGrade, std::vector<double>& Valor, bool modeloAoLargo,
                              bool /*fazGrid*/)
{
    TLeituraGradeSurfer leitura;
    ResultadoAmostra r;
    try {
        r = AmostraGrade(NomeArqGrade, Geometria(modeloAoLargo), Valor, leitura);
    } catch (const std::exception&) {
        EnviaStatus(MensagemMPO::ErroVerificacao, 0,
                    QStringLiteral("Verifique as dimensões da grade de batimetria do modelo %1.").arg(fTitulo), 1, 0,
                    TMsgDlgBtn(0), -1, true);
        leitura.fluxo.reset();
        throw;
    }
    if (r == ResultadoAmostra::FormatoAntigo) {
        // The stream is released before the file is removed, since Windows normally refuses to
        // delete an open file. With the file gone, the next InterpolaBatimetria does not ask about
        // regridding.
        leitura.fluxo.reset();
        QFile::remove(NomeArqGrade);
        return falhaGrade(
            QStringLiteral("Batimetria esta guardada em uma versão antiga. Será necessário refazer a batimetria."));
    }
    if (r == ResultadoAmostra::SemValor)
        return falhaGrade(kVerifiqueBatimetria);
    return true;
}

// The run cannot go on with this grid: the code is recorded and the
// callers stop.
bool TSwelkin::falhaGrade(const QString& texto)
{
    // The first error code is kept, while the text is that of the latest failure. The result is
    // false in every case, so callers can return it directly.
    if (codErro() == 0)
        setCodErro(kGradeInutilizavel);
    fmsgErro = texto;
    EnviaStatus(ModelMessage::Erro, 0, texto, 0, 0, TMsgDlgBtn(0), -1, true);
    return false;
}
