// What the particle window offers its pages beyond the framework's window:
// the study's folders, the mesh of the current model and the mesh view's
// selections. The window fills it once; page tests fill it with fakes.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct TBarreiraDesenho {
    int barid = 0;
    QString nome;
    bool editou = false;
    std::vector<std::pair<double, double>> pontos;
};

struct TServicosDriftan {
    // The results folder of a sub-folder name of the current study.
    std::function<QString(const QString& dir)> diretorioResultados;
    // The current model's mesh is in longitude and latitude.
    std::function<bool()> malhaGeografica;
    // The extent of a mesh's nodes; false when it has none.
    std::function<bool(int malid, double& minx, double& miny, double& maxx, double& maxy)> extensaoMalha;
    // The mesh dialog (the parameters page's button).
    std::function<void()> alteraMalha;
    // The result inventory again (after a change of the output times).
    std::function<void()> inventaria;
    // The mesh view: land nodes chosen (in and out; true when changed),
    // a region's elements (the others' drawn as taken), barriers drawn.
    std::function<bool(int malid, std::vector<int>& nos)> selecionaNosFrontTerra;
    std::function<bool(int malid, int regid, const std::vector<int>& outras, std::vector<int>& elementos)>
        selecionaElementosRegiao;
    std::function<void(int malid, std::vector<TBarreiraDesenho>& barreiras)> criaBarreira;
    // The release window of the model's sources shown on the parameters
    // page (an unset end leaves its edit as it was).
    std::function<void(std::optional<double> inicio, std::optional<double> fim)> mostraLancamento;
    // Shows the control of a dialog stored by an error's code, once.
    std::function<QWidget*()> focoDialogoFonte;
    std::function<QWidget*()> focoDialogoRegiao;
    // A position marked on the mesh view (in and out); false when none.
    std::function<bool(int malid, double& x, double& y)> marcaPosicao;
    // The volumes a boom collected in the run, in the result window.
    std::function<void(int cttid)> mostraContencao;
};
