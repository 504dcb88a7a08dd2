// The importers that read inside a window page or a dialog, for the
// importers' fuzzing (see ImporterFuzzing.h): the hydrodynamic stations page,
// the erosion-limit page and its interpolation cloud, the node-value filtering
// window's table import, the mesh view's contour
// files, the series resampling tool, the main window's wind tools and the
// animation manager's GIF files.
#include "ImporterFuzzing.h"

#include "AnimadorViews.h"
#include "ContornosMalha.h"
#include "DatabaseError.h"
#include "EditNum.h"
#include "GIFOptimizer.h"
#include "ImageMap.h"
#include "InterpolacaoLimiteSed.h"
#include "LimiteErosaoSed.h"
#include "MessageDlg.h"
#include "PaginaEstacoes.h"
#include "SeriesResampling.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"
#include "TextFileLines.h"
#include "TfrmFiltro.h"
#include "TfrmModeloHidrodinamico.h"
#include "ToolDialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace corvane::fuzz {

bool escapedExceptionText(const QString& text);

namespace {

// The hydrodynamic window on model 12, opened once per project.
std::unique_ptr<TfrmModeloHidrodinamico>& hydroWindow()
{
    static std::unique_ptr<TfrmModeloHidrodinamico> w;
    return w;
}

// Every question answered Yes; a message that is an exception's text is kept.
class Boxes {
public:
    Boxes()
    {
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            if (escaped_.isEmpty() && escapedExceptionText(r.text))
                escaped_ = r.text;
            return r.buttons & mbYes ? int(mrYes) : int(mrOk);
        });
    }
    ~Boxes() { corvane::setMessageBoxHook({}); }
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;
    void check() const
    {
        if (!escaped_.isEmpty())
            throw std::logic_error("the importer showed an exception's text: " + escaped_.toStdString());
    }

private:
    QString escaped_;
};

int count(const QString& sql)
{
    corvane::SqliteStatement q(ProjectConnection().handle(), sql);
    return q.step() ? q.value(0).toInt() : 0;
}

} // namespace

// The node-value filtering window on mesh 1 (15 nodes, 20 elements).
std::unique_ptr<TfrmFiltro>& filterWindow()
{
    static std::unique_ptr<TfrmFiltro> w;
    return w;
}

void openPageWindows()
{
    auto& w = hydroWindow();
    w = std::make_unique<TfrmModeloHidrodinamico>();
    w->show();
    if (!w->tblModelo().Locate(QStringLiteral("MDHID"), {12}))
        throw std::logic_error("model 12 is not in the hydrodynamic window");
    TServicosFiltro s;
    s.estudoId = [] { return 1; };
    s.pastaRascunho = [] { return QDir::tempPath(); };
    s.malhas = [](int) { return std::vector<TMalhaFiltro>{{1, QStringLiteral("fuzz"), 15, 20}}; };
    s.arquivoSalvar = [] { return QString(); };
    filterWindow() = std::make_unique<TfrmFiltro>(nullptr, s);
    filterWindow()->Prepara();
}

void releasePageWindows()
{
    filterWindow().reset();
    hydroWindow().reset();
}

// The filtering window's import of a node table: with and without a title
// line, the values in the second, first and fifth columns.
void importFilterTable(const QString& file)
{
    Boxes boxes;
    if (!filterWindow())
        throw std::logic_error("the filtering window is not open");
    const struct {
        bool titulo;
        int coluna;
    } casos[] = {{true, 2}, {false, 1}, {false, 5}};
    for (const auto& c : casos) {
        try {
            filterWindow()->Importa(file, c.titulo, c.coluna);
        } catch (const ComponentError&) {
        }
    }
    boxes.check();
}

// The stations page's import as its button runs it; every station stored
// names a node of the mesh or none.
void importHydroStations(const QString& file)
{
    Boxes boxes;
    auto& w = hydroWindow();
    if (!w)
        throw std::logic_error("the hydrodynamic window is not open");
    w->paginaDe<TPaginaEstacoes>()->ImportaEstacoes(file);
    boxes.check();
    if (count(QStringLiteral("SELECT COUNT(*) FROM ESTACAO WHERE MDHID = 12 AND NONUMERO IS NOT NULL AND "
                             "(NONUMERO < 1 OR NONUMERO > 15)")) > 0)
        throw std::logic_error("a station on a node outside the mesh was stored");
}

// The erosion-limit import, then the same lines as the interpolation's cloud,
// read as its dialog reads it (the column lists from line 1, then the whole
// file, the grid it suggests) and moved onto the mesh as its accept does.
void readErosionLimits(const QString& file, const QStringList& lines)
{
    TADOConnectionZV& c = ProjectConnection();
    const TImportacaoLimiteSed r = ImportaLimiteErosaoSed(c, kSedimentModel, 1, lines);
    if (r.linhaErro < 0 || r.linhaErro > lines.size())
        throw std::logic_error("the erosion-limit import named a line the file lacks: " + std::to_string(r.linhaErro));
    if (count(QStringLiteral("SELECT COUNT(*) FROM LIMITEEROSAOSED WHERE MSDID = %1").arg(kSedimentModel)) != 15)
        throw std::logic_error("the erosion-limit import changed the model's rows");
    try {
        const TNuvemLimiteSed cabeca = AnalisaNuvemLimiteSed(lines.mid(0, 1));
        (void)ItensColunasNuvemSed(cabeca);
        const TNuvemLimiteSed nuvem = AnalisaNuvemLimiteSed(lines);
        if (nuvem.titulos.isEmpty())
            return;
        const int ultima = static_cast<int>(nuvem.titulos.size()) - 1;
        const TGeometriaLimiteSed g = GeometriaNuvemSed(nuvem, 0, std::min(1, ultima), 0, 0);
        (void)PosicaoNuvemSed(g, 0, 0, 0, 40, 0, 20);
        (void)TransladaNuvemSed(nuvem, 0, std::min(1, ultima), std::min(2, ultima), -g.xMin, -g.yMin,
                                file + QStringLiteral(".transladada"));
    } catch (const ENuvemLimiteSed&) {
    }
}

// The mesh view's contour file, read over contours already there (the
// question answered Yes) and written back.
void readMeshContours(const QString& file)
{
    Boxes boxes;
    meshview::TImageMap mapa;
    meshview::TContornosMalha contornos(&mapa);
    for (int vez = 0; vez < 2; ++vez) {
        try {
            contornos.LeArquivo(file);
        } catch (const std::runtime_error&) {
        }
    }
    contornos.SalvaArquivo(file + QStringLiteral(".contornos"));
    boxes.check();
}

// The resampling tool at two intervals with each kind, the first line read as
// data and as titles (intervals of the seeds' scale: a mutated time of
// millions still ends in a few hundred thousand rows).
void resampleSeries(const QString& file)
{
    for (int tipo : {0, 1, 2, 3})
        for (double intervalo : {5.0, 60.0})
            try {
                LeArquivoColunas(file, file + QStringLiteral(".reamostrado"), intervalo, tipo, tipo == 1);
            } catch (const ComponentError&) {
            }
}

// The main window's two wind tools on the file, each wind form, the first
// line read as data and as titles: the speeds at 10 m written, the dominant
// and prevailing winds computed.
void runWindTools(const QString& file)
{
    Boxes boxes;
    TdlgTransformaVento10m a10m;
    TdlgTipoVento dominante;
    a10m.txtAlturaMedicao->setValue(3);
    a10m.txtNomeArquivoVento10m->setText(file + QStringLiteral(".10m"));
    for (TWindFileDialog* d : {static_cast<TWindFileDialog*>(&a10m), static_cast<TWindFileDialog*>(&dominante)}) {
        d->txtArquivo->setText(file);
        for (bool titulos : {false, true}) {
            d->chkTitulos->setChecked(titulos);
            d->PreencheColunas();
            for (QRadioButton* forma : {d->rgrUV, d->rgrAzimute, d->rgrAnguloX}) {
                forma->setChecked(true);
                try {
                    if (d == &a10m)
                        a10m.brnConverteVentoa10mClick();
                    else
                        dominante.btnCalculaDominanciaVentoClick();
                } catch (const ComponentError&) {
                }
            }
        }
    }
    boxes.check();
}

// A GIF file as the animation manager opens it: every frame drawn on its
// screen and pointed at, then the image written and read back.
void readAnimation(const QString& file)
{
    try {
        const gif::TGIFImage img = gif::TGIFImage::LoadFromFile(QFile::encodeName(file).toStdString());
        animador::FrameBox box;
        for (const auto& f : img.Images) {
            box.setFrame(&img, f.get());
            for (int k = 0; k < 3; ++k)
                (void)box.info(4 + f->Left + k * f->Width / 2, 4 + f->Top + k * f->Height / 2);
        }
        (void)gif::TGIFImage::LoadFromBytes(img.SaveToBytes());
    } catch (const std::runtime_error&) {
    }
}

} // namespace corvane::fuzz
