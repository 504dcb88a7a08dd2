// The gridded transfer of a coupled run: the text file of the run gridded
// field by field (linear triangulation) over the coupled nodes' box, at the
// GPO's resolution, and each grid sampled at the nodes.
#include "TSwelkin.h"

#include "Caminhos.h"
#include "GeraGradeArquivo.h"
#include "MensagensMPO.h"
#include "ProgramLog.h"
#include "SurferGridReader.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Each row ties one field to its column in RADIACAO.txt, its grid file, its index into the limits
// and the vector that receives it. The member pointer alvo lets a single loop fill a different
// vector of TCamposNosMPO per row, through saida.*c.alvo.
struct TCampoGrade {
    const char* texto;
    int32_t coluna;
    const char* arquivo;
    TLimitesMPO::Campo campo;
    std::vector<double> TCamposNosMPO::*alvo;
};

// Both passes of transfereGrade walk this table, so a grid is read back under the name it was
// written with. Values take columns 3 to 10 because X and Y hold 1 and 2; a change in the text
// file's column order must be repeated here.
const TCampoGrade kCampos[] = {
    {"Aguarde... Interpolando os valores de Sxx...", 3, "SXX.grd", TLimitesMPO::Sxx, &TCamposNosMPO::SXX},
    {"Aguarde... Interpolando os valores de Sxy (=Syx)...", 4, "SXY.grd", TLimitesMPO::Sxy, &TCamposNosMPO::SXY},
    {"Aguarde... Interpolando os valores de Syy...", 5, "SYY.grd", TLimitesMPO::Syy, &TCamposNosMPO::SYY},
    {"Aguarde... Interpolando os valores de Dir-X de onda...", 6, "DIRX.grd", TLimitesMPO::DirX, &TCamposNosMPO::dirx},
    {"Aguarde... Interpolando os valores de Dir-Y de onda...", 7, "DIRY.grd", TLimitesMPO::DirY, &TCamposNosMPO::diry},
    {"Aguarde... Interpolando os valores de Velocidade Orbital de Fundo...", 8, "UBM.grd", TLimitesMPO::Ubm,
     &TCamposNosMPO::UBM},
    {"Aguarde... Interpolando os valores de Efeito de Nível por Tensão de Radiação...", 9, "wmsl.grd",
     TLimitesMPO::Nivel, &TCamposNosMPO::wmsl},
    {"Aguarde... Interpolando os valores de Altura da Onda...", 10, "alt.grd", TLimitesMPO::Altura,
     &TCamposNosMPO::altura},
};

// The box starts inverted so that the first node replaces all four sides.
struct Caixa {
    double x0 = 999999999999, x1 = -999999999999, y0 = 999999999999, y1 = -999999999999;
};

} // namespace

void TSwelkin::transfereGrade(const TnosAcoplados& nos, const TLimitesMPO& lim, TCamposNosMPO& saida)
{
    Caixa b;
    for (size_t i = 0; i < nos.Quantidade(); ++i) {
        b.x0 = std::min(b.x0, nos.X[i]);
        b.x1 = std::max(b.x1, nos.X[i]);
        b.y0 = std::min(b.y0, nos.Y[i]);
        b.y1 = std::max(b.y1, nos.Y[i]);
    }
    // Nodes on one line (or one node) span no extent on a side: that side
    // takes one GPO spacing on each side so the grid has at least 2 x 2 nodes.
    const double passoX = fLTC / (fMR - 1), passoY = fLIO / (fNR - 1);
    if (b.x1 - b.x0 <= 0) {
        b.x0 -= passoX;
        b.x1 += passoX;
    }
    if (b.y1 - b.y0 <= 0) {
        b.y0 -= passoY;
        b.y1 += passoY;
    }
    const double ex = b.x1 - b.x0, ey = b.y1 - b.y0;
    // The box grows by 15% of its extent on each side, so that border nodes fall inside the grid,
    // but never past the depth grid.
    const double x0 = std::max(fGradeBat.minX, b.x0 - 0.15 * ex), x1 = std::min(fGradeBat.maxX, b.x1 + 0.15 * ex);
    const double y0 = std::max(fGradeBat.minY, b.y0 - 0.15 * ey), y1 = std::min(fGradeBat.maxY, b.y1 + 0.15 * ey);
    // The box keeps the GPO's spacing. With fLTC 1000 and fMR 101 the spacing is 10: nodes all at
    // x = 500 give 490 to 510, the margin makes it 487 to 513, and 26 * 100 / 1000 = 2.6 rounds to
    // 3.
    const double nX = std::max(2.0, std::nearbyint((x1 - x0) * (fMR - 1) / fLTC));
    const double nY = std::max(2.0, std::nearbyint((y1 - y0) * (fNR - 1) / fLIO));
    const QString texto = JuntaCaminhoMPO(fDirRascunho, QStringLiteral("RADIACAO.txt"));
    for (const TCampoGrade& c : kCampos) {
        EnviaStatus(MensagemMPO::Texto, 0, QString::fromUtf8(c.texto), 0, 0, TMsgDlgBtn(0), -1, true);
        // A uniform field gets no grid file. InterpolaNosAcoplados repeats this exact comparison
        // and then never opens the file, so the two tests must stay alike.
        if (lim.min[c.campo] == lim.max[c.campo])
            continue;
        TParamGrade p;
        p.arquivoDados = texto.toStdString();
        p.arquivoGrade = JuntaCaminhoMPO(fDirRascunho, QString::fromLatin1(c.arquivo)).toStdString();
        p.xMin = x0;
        p.xMax = x1;
        p.yMin = y0;
        p.yMax = y1;
        p.valorMin = lim.min[c.campo];
        p.valorMax = lim.max[c.campo];
        p.subDivisoesX = nX;
        p.subDivisoesY = nY;
        p.extensaoX = x1 - x0;
        p.extensaoY = y1 - y0;
        p.colX = 1;
        p.colY = 2;
        p.colValor = c.coluna;
        p.numPontos = 0;
        p.limiteRaioX = 0;
        p.limiteRaioY = 0;
        p.oferece = true;
        p.zLimiteMin = -1;
        p.zLimiteMax = -1;
        GeraGradeArquivo(mgTriangulacaoLinear, p);
    }
    EnviaStatus(MensagemMPO::Texto, 0,
                QStringLiteral("Aguarde... Calculando os valores para os pontos selecionados..."), 0, 0, TMsgDlgBtn(0),
                -1, true);
    for (const TCampoGrade& c : kCampos)
        InterpolaNosAcoplados(nos, JuntaCaminhoMPO(fDirRascunho, QString::fromLatin1(c.arquivo)), lim.min[c.campo],
                              lim.max[c.campo], saida.*c.alvo);
}

// A uniform field reaches every node without a grid. Otherwise the grid is
// read whole (it spans only the nodes' box at the GPO's resolution) and
// each node inside it takes the bilinear value; a node outside the grid
// keeps what it had (0) and is logged once.
void TSwelkin::InterpolaNosAcoplados(const TnosAcoplados& nos, const QString& arquivoGrade, double vMin, double vMax,
                                     std::vector<double>& alvo)
{
    // Node numbers count from 1: node 7 goes to alvo[6]. A number below 1 or beyond the vector is
    // dropped, so alvo must have its size before the call.
    auto poe = [&](size_t i, double v) {
        const int32_t no = nos.no[i] - 1;
        if (no >= 0 && static_cast<size_t>(no) < alvo.size())
            alvo[no] = v;
    };
    if (vMin == vMax) {
        for (size_t i = 0; i < nos.Quantidade(); ++i)
            poe(i, vMin);
        return;
    }
    TLeituraGradeSurfer L;
    std::vector<double> z;
    // The reader delivers the grid in blocks and L carries its state between calls. Each block is
    // appended to z until estado reaches 2; a failed read throws and leaves alvo untouched.
    do {
        if (!LeGradeSurfer(L, arquivoGrade))
            throw std::runtime_error(("not a Surfer 7 grid: " + arquivoGrade).toStdString());
        const size_t n = static_cast<size_t>(L.linhasLidas) * L.nColunas;
        const size_t antes = z.size();
        z.resize(antes + n);
        // An empty block may come with null pointers, which memcpy does not accept even for zero
        // bytes.
        if (n)
            std::memcpy(z.data() + antes, L.dados.constData(), n * sizeof(double));
    } while (L.estado != 2);
    const int nc = L.nColunas, nl = L.nLinhas;
    QStringList fora;
    for (size_t i = 0; i < nos.Quantidade(); ++i) {
        // Position in grid cells from the lower corner: Y = 125 with yMin 100 and dY 10 gives 2.5,
        // halfway between rows 2 and 3.
        const double fr = (nos.Y[i] - L.yMin) / L.dY, fc = (nos.X[i] - L.xMin) / L.dX;
        // The negated form also catches NaN, which fails every comparison. The size test keeps v
        // from reading past the end of z when fewer values arrived than the header announces.
        if (!(fr >= 0 && fc >= 0 && fr <= nl - 1 && fc <= nc - 1) || z.size() < static_cast<size_t>(nl) * nc) {
            fora << QString::number(nos.no[i]);
            continue;
        }
        const int r = std::min(static_cast<int>(fr), nl - 1), c = std::min(static_cast<int>(fc), nc - 1);
        // On the last row or column the neighbour is the line itself, with weight 0, so a node
        // exactly on the border takes the border's value.
        const int r2 = std::min(r + 1, nl - 1), c2 = std::min(c + 1, nc - 1);
        const double ty = fr - r, tx = fc - c;
        auto v = [&](int rr, int cc) { return z[static_cast<size_t>(rr) * nc + cc]; };
        // Columns are blended first, then rows. With tx 0.25, ty 0.5, values 1 and 3 on row r and
        // 5 and 7 on r2, the rows give 1.5 and 5.5 and the node gets 3.5.
        poe(i, (v(r, c) * (1 - tx) + v(r, c2) * tx) * (1 - ty) + (v(r2, c) * (1 - tx) + v(r2, c2) * tx) * ty);
    }
    if (!fora.isEmpty())
        corvane::addToProgramLog(
            QStringLiteral("Nós acoplados fora da grade %1: %2").arg(arquivoGrade, fora.join(", ")));
}
