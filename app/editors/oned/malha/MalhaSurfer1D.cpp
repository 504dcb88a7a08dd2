// "Surfer..." of the 1D mesh window: the map dialog over the mesh's extremes
// and, once it is accepted and its checks pass, the map.
#include "DialogoMapa1D.h"
#include "TfrmMalha1D.h"

#include "ComposicaoMapa.h"
#include "DataSource.h"
#include "Mesh1D.h"
#include "MessageDlg.h"
#include "SchemaColumns.h"
#include "SettingsFrames.h"
#include "ShellState.h"
#include "TAppSurfer.h"
#include "TFormModelo.h"

#include <QDir>

void TfrmMalha1D::mostraSurfer()
{
    const int m1did = M1DID();
    if (!m1did)
        return;
    SurferDoModulo().Connect(true, false);
    const meshview::TMesh1D malha(1, m1did);
    const meshview::TLimites& l = malha.Limites();
    dlgSurfer->prepara(m1did, l.minx, l.maxx, l.miny, l.maxy);
    if (!executaDialogoMapa(*dlgSurfer))
        return;
    TOpcoesMapa1D o = dlgSurfer->opcoes();
    if (!VerificaMapa1D(o, [this](const QString& q) { return Pergunta(q); }))
        return;
    o.diferencaRN = tabela_.FieldByName(QString::fromLatin1(col::MALHA1D::M1DDIFERENCARN)).AsFloat();
    const QString base = tabela_.FieldByName(QString::fromLatin1(col::MALHA1D::M1DNOMEARQUIVOGRAFICOBASE)).AsString();
    if (!base.isEmpty())
        o.arquivoMapaBase = DiretorioBase() + QStringLiteral("Mapas/") + base;
    corvane::postPendingEdit(tabela_);
    GeraMapa1D(this, malha, o, DiretorioRascunho());
}
