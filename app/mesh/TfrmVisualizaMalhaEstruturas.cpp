// The point buttons of the panels "Edição de Estrutura" and "Edição de
// Contorno", and the entry point that edits the outlines of a hydrodynamic
// model's floating structures.
#include "TEstruturasFlutuantes.h"
#include "TfrmVisualizaMalha.h"

#include "GuardedAction.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace meshview {

namespace {

QString txt(const char* t)
{
    return QCoreApplication::translate("Corvane", t);
}

// A group of speed buttons of which at most one is down (all may be up).
std::vector<QToolButton*> botoesPonto(QWidget* pai, QGridLayout* grade, std::initializer_list<const char*> dicas,
                                      std::function<void()> aoClicar)
{
    std::vector<QToolButton*> botoes;
    for (const char* d : dicas) {
        auto* b = new QToolButton(pai);
        b->setText(txt(d));
        b->setToolTip(txt(d));
        b->setCheckable(true);
        grade->addWidget(b, static_cast<int>(botoes.size()) / 2, static_cast<int>(botoes.size()) % 2);
        botoes.push_back(b);
    }
    for (QToolButton* b : botoes)
        QObject::connect(b, &QToolButton::clicked, b, [b, botoes, aoClicar](bool baixo) {
            if (baixo)
                for (QToolButton* o : botoes)
                    if (o != b)
                        o->setChecked(false);
            aoClicar();
        });
    return botoes;
}

// The point sub-mode of the first four buttons: 1 insert, 2 remove, 3 move,
// 4 insert several, 0 none down.
uint8_t modoDosBotoes(const std::vector<QToolButton*>& botoes)
{
    for (size_t k = 0; k < 4 && k < botoes.size(); ++k)
        if (botoes[k]->isChecked())
            return static_cast<uint8_t>(k + 1);
    return 0;
}

} // namespace

void TfrmVisualizaMalha::montaPaineisEdicao()
{
    estruturas = std::make_unique<TEstruturas>(imgMapa);
    auto* e = new QVBoxLayout(pnlEdicaoEstrutura);
    cmbEstrutura = new QComboBox(pnlEdicaoEstrutura);
    cmbEstrutura->setObjectName(QStringLiteral("cmbEstrutura"));
    e->addWidget(cmbEstrutura);
    auto* ge = new QGridLayout;
    e->addLayout(ge);
    botoesEstrutura = botoesPonto(
        pnlEdicaoEstrutura, ge,
        {"Inclui Pontos", "Remove Pontos", "Move Pontos", "Insere Vários Pontos", "Remove o contorno selecionado"},
        [this] { EditaPontosEstruturaClick(); });
    auto* gc = new QGridLayout(pnlEdicaoContorno);
    botoesContorno =
        botoesPonto(pnlEdicaoContorno, gc, {"Inclui Pontos", "Remove Pontos", "Move Pontos", "Insere Vários Pontos"},
                    [this] { EditaPontosContornoClick(); });
    for (QToolButton* b : botoesContorno)
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // "Insere Vários Pontos" is too long for half the panel: a row of its own.
    gc->removeWidget(botoesContorno[3]);
    gc->addWidget(botoesContorno[3], 2, 0, 1, 2);
    // The contour file and the removal, each across the panel; the
    // reading's full text, too long for the panel's width, is its hint.
    const struct {
        const char* nome;
        const char* texto;
        const char* dica;
        void (TfrmVisualizaMalha::*acao)();
    } acoes[] = {{"btnRecuperaContorno", "Recupera contorno", "Recupera de um Arquivo o Contorno",
                  &TfrmVisualizaMalha::btnRecuperaContornoClick},
                 {"btnSalvaContorno", "Salva contorno", "Salva contorno", &TfrmVisualizaMalha::btnSalvaContornoClick},
                 {"btnRemoveContorno", "Remove o contorno selecionado", "Remove o contorno selecionado",
                  &TfrmVisualizaMalha::btnRemoveContornoClick}};
    for (const auto& a : acoes) {
        auto* b = new QPushButton(txt(a.texto), pnlEdicaoContorno);
        b->setObjectName(QString::fromLatin1(a.nome));
        b->setToolTip(txt(a.dica));
        gc->addWidget(b, gc->rowCount(), 0, 1, 2);
        connect(b, &QPushButton::clicked, this, corvane::guarded(this, [this, acao = a.acao] { (this->*acao)(); }));
    }
}

void TfrmVisualizaMalha::editaPontos(TContornos& c, const std::vector<QToolButton*>& botoes)
{
    modoEdicao = modoDosBotoes(botoes);
    if (modoEdicao != 0) {
        // Drawn a second time in not-XOR, the rubber band disappears.
        c.MostraPontos(PosFimDistX, PosFimDistY);
        PosFimDistY = -50;
    } else if (c.SelecionadoFechado()) {
        PosFimDistY = -50;
    }
}

void TfrmVisualizaMalha::EditaPontosEstruturaClick()
{
    editaPontos(*estruturas, botoesEstrutura);
}

void TfrmVisualizaMalha::EditaPontosContornoClick()
{
    editaPontos(*contornos, botoesContorno);
}

void TfrmVisualizaMalha::EditaEstrutura(int malid, TEstruturasFlutuantes& estrut)
{
    TfrmVisualizaMalha& f = Instancia();
    f.MalhaID = malid;
    f.ConfiguraModo(TModoOperacao::EditarEstrutura, false);
    f.estruturas->Limpa();
    f.cmbEstrutura->clear();
    for (int k = 0; k < estrut.Count(); ++k) {
        const ::TEstruturaFlutuante s = estrut.GetItems(k);
        TEstruturaFlutuante item;
        item.id = s.id;
        item.nome = s.nome;
        item.tipo = s.tipo;
        item.TipoDistribuicao = s.TipoDistribuicao;
        item.intervaloTempo = s.intervaloTempo;
        item.editou = s.editou;
        for (const auto& v : s.Poligono)
            item.Poligono.push_back({v.param, v.x, v.y});
        f.estruturas->InsereEstrutura(item);
        f.cmbEstrutura->addItem(s.nome);
        if (s.editou)
            f.cmbEstrutura->setCurrentIndex(k);
    }
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.ShowModal();
    // The outlines as edited on the map; a vertex's other data stay with its position.
    const TListaPoligono& contornos = f.estruturas->Items();
    for (int k = 0; k < estrut.Count() && k < static_cast<int>(contornos.size()); ++k) {
        ::TEstruturaFlutuante s = estrut.GetItems(k);
        s.Poligono.resize(contornos[k].size());
        for (size_t v = 0; v < contornos[k].size(); ++v) {
            s.Poligono[v].x = contornos[k][v].x;
            s.Poligono[v].y = contornos[k][v].y;
        }
        estrut.SetItems(k, s);
    }
}

} // namespace meshview
