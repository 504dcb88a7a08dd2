// Exchange files and map-program layers of a 1D mesh.
#include "Mesh1DFiles.h"

#include "ArquivosRascunho.h"
#include "BaseLayer.h"
#include "DelphiFormat.h"
#include "MapFrame.h"
#include "MeshExport.h"
#include "PlotDocument.h"
#include "PostLayer.h"
#include "ShellState.h"

#include <QCoreApplication>
#include <cmath>
#include <set>

namespace meshview {

namespace {

QString txt(const char* t)
{
    return QCoreApplication::translate("Corvane", t);
}

QString par(double x, double y)
{
    return Format(QStringLiteral("%g\t%g"), {x, y});
}

// Takes the first overlay of a newly added map as the layer type the caller expects. Another type
// throws here, so callers use the result without a null check. The base map's scale is applied to
// the outline and label layers alike.
template <class L>
std::shared_ptr<L> camada(const TPlotDocument& plot, const std::shared_ptr<corvane::MapFrame>& f)
{
    auto l = std::dynamic_pointer_cast<L>(f->Overlays.at(0));
    if (!l)
        throw std::runtime_error("O mapa adicionado não tem a camada esperada.");
    AplicaEscalaMapaBase(plot, l);
    return l;
}

} // namespace

// The walk is depth first. With links 0 to 1, 0 to 2 and 1 to 2, and section 0 as the start, the
// result is (0,1), (1,2), (0,2). Sections that no initial section leads to add no links.
std::vector<std::pair<int, int>> LigacoesDaRede(const TMesh1D& malha)
{
    std::vector<std::pair<int, int>> ligacoes;
    std::set<std::pair<int, int>> vistas;
    const int n = malha.NumSecoes();
    // An explicit stack (section, next link to follow) keeps long rivers off
    // the call stack; each link is followed once, so braided and cyclic
    // networks end after every link.
    std::vector<std::pair<int, size_t>> pilha;
    for (int inicio : malha.SecoesIniciais()) {
        if (inicio < 0 || inicio >= n)
            continue;
        pilha.push_back({inicio, 0});
        while (!pilha.empty()) {
            // Both names refer into the stack's last element, so `k` advances in place. Neither
            // may be used after the push_back below, which can move the stack's storage.
            auto& [s, k] = pilha.back();
            const auto& para = malha.secao[s]->Para;
            if (k >= para.size()) {
                pilha.pop_back();
                continue;
            }
            const int d = para[k++].pos;
            // Targets outside the section array are skipped, and so is a pair already seen, be it
            // from a repeated entry in `Para`, a second path to the section or a cycle.
            if (d < 0 || d >= n || !vistas.insert({s, d}).second)
                continue;
            ligacoes.push_back({s, d});
            pilha.push_back({d, 0});
        }
    }
    return ligacoes;
}

// `Angulo` is in degrees and the factor turns it into radians. With the left bank at (100, 50), an
// angle of 90 and a distance of 20, the point falls at (100, 70).
void PosicaoPontoPerfil(const TSecao1D& s, const TPerfil1D& p, double& x, double& y)
{
    x = s.XEsquerda + p.distancia * std::cos(s.Angulo * 0.017453292519943295);
    y = s.YEsquerda + p.distancia * std::sin(s.Angulo * 0.017453292519943295);
}

QStringList LinhasArqProp(const TMesh1D& malha, double difRN)
{
    QStringList linhas{
        Format(QStringLiteral("X\tY\t%s\t%s\t%s"), {txt("Batimetria"), txt("Rugosidade"), txt("CotaFundo")})};
    for (const auto& s : malha.secao)
        for (const TPerfil1D& p : s->perfil) {
            double x = 0, y = 0;
            PosicaoPontoPerfil(*s, p, x, y);
            // The last column is the third with its sign reversed: h = 5 and difRN = 2 give 3 and
            // -3. Keep the column order, since the label layers read depth from column 3 and
            // roughness from column 4.
            linhas << Format(QStringLiteral("%g\t%g\t%g\t%g\t%g"), {x, y, p.h - difRN, p.Rugosidade, difRN - p.h});
        }
    return linhas;
}

QStringList LinhasSecoesBLN(const TMesh1D& malha)
{
    QStringList linhas;
    for (const auto& s : malha.secao) {
        linhas << QStringLiteral("3  1") << par(s->XEsquerda, s->YEsquerda) << par(s->GetXC(), s->GetYC())
               << par(s->XDireita, s->YDireita);
    }
    for (auto [a, b] : LigacoesDaRede(malha)) {
        const TSecao1D& s = *malha.secao[a];
        const TSecao1D& d = *malha.secao[b];
        linhas << QStringLiteral("2  1") << par(s.GetXC(), s.GetYC()) << par(d.GetXC(), d.GetYC());
    }
    return linhas;
}

QStringList LinhasNomesSecoes(const TMesh1D& malha)
{
    QStringList linhas;
    for (const auto& s : malha.secao)
        linhas << Format(QStringLiteral("%g\t%g\t%s"), {s->GetXC(), s->GetYC(), s->nome});
    return linhas;
}

void MontaArqProp(const TMesh1D& malha, const QString& ArqProp, double difRN)
{
    GravaLinhas(LinhasArqProp(malha, difRN), ArqProp);
}

// A layer on its own keeps the default position without offset. Combined layers use position 6 and
// are moved apart, names by -500 and depths by 500 in x, roughness by 400 in y; depth and
// roughness labels sit on the same profile points.
std::vector<TCamadaRotulo1D> CamadasRotulo1D(bool comNomes, bool comProf, bool comRug)
{
    std::vector<TCamadaRotulo1D> c;
    if (comNomes) {
        TCamadaRotulo1D r{txt("NomeSeções"), 3, 0, 1};
        r.nomes = true;
        if (comProf || comRug) {
            r.LabelPos = 6;
            r.xOffset = -500;
        }
        c.push_back(r);
    }
    if (comProf) {
        TCamadaRotulo1D r{txt("NumProfundidade"), 3, 2, 1};
        if (comNomes || comRug) {
            r.LabelPos = 6;
            r.xOffset = 500;
        }
        c.push_back(r);
    }
    if (comRug) {
        TCamadaRotulo1D r{txt("NumRugosidade"), 4, 2, 1};
        if (comProf || comNomes) {
            r.LabelPos = 6;
            r.yOffset = 400;
        }
        c.push_back(r);
    }
    return c;
}

void DesenhaMalhaSurfer(const TMesh1D& malha, const TPlotDocument& docPost, double, bool comNomes, bool comProf,
                        bool comRug, const QString& ArqNomeSecoes, const QString& ArqProp, const QString& fonte,
                        double tamFonte)
{
    const QString bln = DiretorioRascunho() + QLatin1Char('/') + kArquivoLinhasSecoes;
    // The files have to be on disk before the layers are added, because the plot is given only
    // their paths.
    GravaLinhas(LinhasSecoesBLN(malha), bln);
    if (comNomes)
        GravaLinhas(LinhasNomesSecoes(malha), ArqNomeSecoes);
    // One property file serves both the depth and the roughness layer.
    if (comProf || comRug)
        MontaArqProp(malha, ArqProp, 0);
    auto base = camada<corvane::BaseLayer>(docPost, docPost->AddBaseMap(bln.toStdString(), ""));
    base->Fill.Pattern = "None";
    base->name = txt("Malha").toStdString();
    base->Line.ForeColor = corvane::MapColor::fromBgr(0);
    base->Line.Style = "Solid";
    base->Line.width = 0;
    for (const TCamadaRotulo1D& r : CamadasRotulo1D(comNomes, comProf, comRug)) {
        const bool nomes = r.nomes;
        const QString arquivo = nomes ? ArqNomeSecoes : ArqProp;
        // Columns 1 and 2 hold x and y in both files; only the label column changes with the
        // layer.
        auto l = camada<corvane::PostLayer>(docPost, docPost->AddPostMap(arquivo.toStdString(), 1, 2, r.coluna, 0, 0));
        l->name = r.nome.toStdString();
        l->Symbol.Set = "Arial";
        l->Symbol.Index = 0;
        corvane::LabelFormatProps f;
        f.NumDigits = r.casas;
        f.type = 1;
        l->LabelFormat = f;
        l->LabelPos = r.LabelPos;
        l->LabelXOffset = r.xOffset;
        l->LabelYOffset = r.yOffset;
        // The caller's font and size apply to the section names; the numbers use fixed values.
        l->LabelFont.Face = nomes ? fonte.toStdString() : std::string("Arial");
        l->LabelFont.Size = nomes ? tamFonte : 1;
    }
}

} // namespace meshview
