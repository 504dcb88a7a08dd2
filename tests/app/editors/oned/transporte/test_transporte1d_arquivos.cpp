// The file choosers of the graph and map dialogs go through the program's
// file-dialog hook: the picked file lands in the dialog's edit, a cancel
// leaves the edit as it was, and each chooser asks with its own kind of
// dialog (a save for the exchange file, an open of Surfer files for the base
// map, an open of the study's level files for the isolines).
#include "Transporte1DFixture.h"

#include "DialogoGrapherTransp1D.h"
#include "DialogoMapaTransp1D.h"
#include "FileDialogs.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "SettingsFrames.h"
#include "ShellState.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

namespace {

using transp1dtest::Transporte1DProject;

// What the hook saw of the dialog it replaced.
struct Pedido {
    int vezes = 0;
    TFileDialogZv::Kind tipo = TFileDialogZv::Open;
    QStringList filtros;
    QString inicial;
};

class EscolhaArquivos : public Transporte1DProject {
protected:
    void TearDown() override
    {
        TFileDialogZv::setHook({});
        Transporte1DProject::TearDown();
    }
    // The hook answers `arquivo` (empty: the user cancels).
    void responde(const QString& arquivo)
    {
        TFileDialogZv::setHook([this, arquivo](TFileDialogZv& d) {
            ++pedido.vezes;
            pedido.tipo = d.kind();
            pedido.filtros = d.Filters();
            pedido.inicial = d.FileName();
            if (arquivo.isEmpty())
                return false;
            d.setFileName(arquivo);
            return true;
        });
    }
    Pedido pedido;
};

TEST_F(EscolhaArquivos, EachChooserFillsItsEditThroughTheProgramsDialog)
{
    QDir().mkpath(base + QStringLiteral("Mapas"));
    const QString serie = base + QStringLiteral("Planilhas/serie.txt");
    const QString mapaBase = base + QStringLiteral("Mapas/costa.srf");
    const QString niveis = base + QStringLiteral("Mapas/niveis.lvl");
    shelltest::writeFile(niveis, "LVL3\n");

    TdlgGrapherTransp1D grafico;
    grafico.txtArquivoPerfil->setText(QStringLiteral("antes.txt"));
    TdlgSurferMapaTransp1D mapa;
    mapa.txtArqMapaBaseAlternativo->setText(QStringLiteral("antes.srf"));
    // The base map is offered with the map's own limits.
    mapa.chkDefineLImites->setChecked(true);
    // The level file is offered once prescribed levels are chosen.
    mapa.fraIsolinhas->chkUsaPadraoIsolinha->setChecked(true);
    mapa.fraIsolinhas->txtNomeArquivoLVL->setText(QStringLiteral("antes.lvl"));

    struct Caso {
        const char* nome;
        QAbstractButton* botao;
        QLineEdit* edicao;
        QString escolhido, anterior;
        TFileDialogZv::Kind tipo;
    };
    const Caso casos[] = {
        {"exchange file", grafico.btnAbreArquivoPerfil, grafico.txtArquivoPerfil, serie, "antes.txt",
         TFileDialogZv::Save},
        {"base map", mapa.btnProcuraMapaBaseAlternativo, mapa.txtArqMapaBaseAlternativo, mapaBase, "antes.srf",
         TFileDialogZv::Open},
        {"level file", mapa.fraIsolinhas->btnAbreArqLVL, mapa.fraIsolinhas->txtNomeArquivoLVL, niveis, "antes.lvl",
         TFileDialogZv::Open},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(c.botao->isEnabled());
        // Cancelled: the edit keeps its file.
        pedido = {};
        responde({});
        c.botao->click();
        EXPECT_EQ(pedido.vezes, 1) << "the program's dialog was not asked";
        EXPECT_EQ(pedido.tipo, c.tipo);
        EXPECT_EQ(c.edicao->text(), c.anterior);
        // Picked: the edit names the file.
        pedido = {};
        responde(c.escolhido);
        c.botao->click();
        EXPECT_EQ(pedido.vezes, 1);
        EXPECT_EQ(c.edicao->text(), c.escolhido);
    }
    // The exchange file's dialog offers the file the edit names.
    responde({});
    grafico.btnAbreArquivoPerfil->click();
    EXPECT_EQ(pedido.inicial, serie);
    // The base map's dialog lists Surfer maps.
    pedido = {};
    responde({});
    mapa.btnProcuraMapaBaseAlternativo->click();
    EXPECT_EQ(pedido.filtros, QStringList({"*.srf (*.srf)"}));
}

} // namespace
